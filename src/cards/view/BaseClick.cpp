/*
 * Turns clicks on the pile buttons into a request to the battle UI, and clicks on the end-turn
 * button into the end of the heroes' round. PlayEnd reads the turn loop in every Update to decide
 * whether its image shows and its button answers. Its Click either opens a dialog, whose two
 * answers lead to EndRound or ShowHero, or calls EndRound at once. tipTurn ties successive clicks
 * together by holding the round already warned about.
 */
#include "cards/view/BaseClick.h"

#include <string>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/FllowCamera.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/core/format.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowRules.h"
#include "ui/WindowsDialog.h"

namespace {

// The depth of the hand in the card camera's world.
constexpr float kHandDepth = -0.1f;
// The text type of role names.
constexpr int kRoleTextType = 0;

// Without a battle UI the click has no effect.
void ShowPile(EventPosition from) {
    if (CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance) facade->ShowCard(from);
}

// The heroes of the battle who have played no card this round, in registry order.
std::vector<std::shared_ptr<BaseUnit>> IdleHeroes() {
    std::vector<std::shared_ptr<BaseUnit>> heroes;
    const DataManager* data = DataManager::Instance();
    const auto units = data ? data->GetUnitsAtRuntime() : nullptr;
    if (!units) return heroes;
    for (const auto& unit : *units) {
        if (!std::dynamic_pointer_cast<PlayerUnit>(unit)) continue;
        float played = 0.0f;
        UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::An_Total_PlayCardCount, played, 0.0f,
                                             ValueChannel::Stat);
        // The count is a float attribute, but comparing it with exactly 0 is sound for whole
        // numbers.
        if (played == 0.0f) heroes.push_back(unit);
    }
    return heroes;
}

}  // namespace

// ---- Pile buttons

void BasePile::UpdateCount(int count) {
    if (engine::ui::Text* label = countText.get()) label->SetText(std::to_string(count));
}

glm::vec3 BasePile::GetWorldPostion() const {
    const FllowCamera* rig = FllowCamera::Instance;
    glm::vec3 world(0.0f);
    // Without a camera rig, or when the conversion fails, the centre of the card world stands in,
    // so callers get a usable point either way.
    if (!rig || !rig->InterfaceToCardWorld(gameObject(), 0.0f, world)) return glm::vec3(0.0f, 0.0f, kHandDepth);
    return {world.x, world.y, kHandDepth};
}

void DrawPile::Click() {
    ShowPile(EventPosition::DrawPile);
}

void DiscardPile::Click() {
    ShowPile(EventPosition::DiscardPile);
}

void AshesPile::Click() {
    ShowPile(EventPosition::AshesPile);
}

// ---- End-turn button

void PlayEnd::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void PlayEnd::OnEnable() {
    // Forgets the last warned round, so that the same round number after a new enabling warns
    // again.
    tipTurn = -1;
}

void PlayEnd::OnDisable() {
    // A battle may end in the heroes' turn; the next battle's bar must not come up showing it.
    if (engine::ui::Image* shown = image.get()) shown->gameObject().SetActive(false);
}

void PlayEnd::Start() {
    // The listener holds a handle instead of a bare pointer, so a click that arrives after the
    // button is gone finds nothing to call.
    if (engine::ui::Button* control = button.get())
        control->AddListener([self = engine::Handle<PlayEnd>(this)] {
            if (PlayEnd* end = self.get()) end->Click();
        });
    Arrow();
    SetTextContent();
}

void PlayEnd::Update() {
    const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    const bool heroesTurn = loop && loop->et == EventTime::YourRoundStart;
    bool ready = false;
    if (heroesTurn) {
        const SelectUnitManager* input = SelectUnitManager::Instance();
        // With no input manager or no controller for the selected unit, ready stays false and the
        // button cannot be pressed.
        const MyControllerMono* mono = input ? PublicDataManager::FindController(input->selectInstanceID) : nullptr;
        // A card under way holds the turn; a stun, which lasts past the heroes' turn, does not.
        ready = mono && (mono->CurrentCharacterState == CharacterState::Idle || mono->IsStunned());
    }
    if (engine::ui::Image* shown = image.get()) shown->gameObject().SetActive(heroesTurn);
    if (engine::ui::Button* control = button.get()) control->SetInteractable(ready);
}

void PlayEnd::Click() {
    // The phase is checked again because Click can also be called through BaseClick, where the
    // button's interactable state does not apply.
    const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    if (!loop || loop->et != EventTime::YourRoundStart) return;
    // In round 3 the first click with an idle hero stores 3, opens the dialog and returns; a
    // second click in round 3 skips this block and ends the round. With no idle hero, or no dialog
    // to show, the round ends on the first click.
    if (tipTurn != loop->round) {
        if (TargetingArrow* arrow = Arrow()) arrow->EnableArrow(false);
        const auto heroes = IdleHeroes();
        if (!heroes.empty() && WindowsDialog::Instance) {
            tipTurn = loop->round;
            // Names joined by blanks, none after the last: the text's own blank follows it.
            std::string names;
            for (const auto& hero : heroes) {
                if (!names.empty()) names += " ";
                names += SkillDescOverwriteUnit::GetYellowText(TextName(hero->roleId, kRoleTextType));
            }
            // The dialog may outlast this button, so both answers go through a handle.
            const engine::Handle<PlayEnd> self(this);
            WindowsDialog::Instance->Open(
                engine::Format(TextDesc(NoActionTipId, UiTextType::Tips), names),
                [self] {
                    if (PlayEnd* end = self.get()) end->EndRound();
                },
                [self] {
                    if (PlayEnd* end = self.get()) end->ShowHero();
                });
            return;
        }
    }
    EndRound();
}

// The arrow belongs to the level's scene, which arrives after the button and changes with every level.
TargetingArrow* PlayEnd::Arrow() {
    if (!targetingArrow) {
        if (SelectUnitManager* input = SelectUnitManager::Instance()) {
            // Must run before the field is read, since it looks up the scene's parts. The result
            // may still be empty, so callers test for null.
            input->FindSceneParts();
            targetingArrow = input->targetingArrow;
        }
    }
    return targetingArrow.get();
}

void PlayEnd::EndRound() {
    if (TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) loop->PlayEndThisRound();
}

void PlayEnd::ShowHero() {
    SelectUnitManager* input = SelectUnitManager::Instance();
    if (!input) return;
    // The list is made afresh, as the one shown in the dialog is not kept. A hero without a
    // controller is passed over for the next.
    for (const auto& hero : IdleHeroes()) {
        if (MyControllerMono* mono = PublicDataManager::FindController(hero->objInstanceId)) {
            input->TrySwitchCharacter(mono, true);
            return;
        }
    }
}

// Called from Start and again through SetLanguage, so the caption follows a change of language.
void PlayEnd::SetTextContent() {
    if (engine::ui::Text* caption = end.get()) caption->SetText(TextName(CaptionTextId, UiTextType::Words));
}
