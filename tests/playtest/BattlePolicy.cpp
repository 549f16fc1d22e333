#include "playtest/BattlePolicy.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/BaseClick.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/SkillRange.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/controls.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsDialog.h"
#include "ui/WindowsInofs.h"

namespace playtest {
namespace {

constexpr float kAfterPlay = 2.5f;
// How far an untargeted card is dragged up, in card-camera units (the play threshold is 2.5).
constexpr float kPlayDrag = 4.0f;
// The hand is never busy for longer than this with dealing and rearranging.
constexpr float kHandSettleLimit = 5.0f;

// The registered units; none when the registry is empty.
std::vector<std::shared_ptr<BaseUnit>> Registered(const DataManager& data) {
    auto units = data.GetUnitsAtRuntime();
    return units ? std::move(*units) : std::vector<std::shared_ptr<BaseUnit>>{};
}

// The greedy player: the selected hero plays the first card it can aim well, then the next hero, then the
// turn ends.
class BattlePolicy {
public:
    BattlePolicy(Player& player, RunReport& report, std::mt19937& random)
        : player_(player), report_(report), random_(random) {}

    // Plays the heroes' turn now under way, card by card, and ends it.
    void PlayHeroesTurn() {
        std::vector<int> tried;
        while (!player_.Over() && InHeroesTurn()) {
            const int hero = Selected();
            if (hero && std::find(tried.begin(), tried.end(), hero) == tried.end()) {
                if (PlayOneCard(hero)) continue;
                tried.push_back(hero);
            }
            if (!SelectAnother(tried)) break;
        }
        if (!player_.Over() && InHeroesTurn()) EndTurn();
    }

    bool random = false;

private:
    static int Selected() {
        return SelectUnitManager::Instance() ? SelectUnitManager::Instance()->selectInstanceID : 0;
    }

    // Tries the hand's cards, best first: attacks that reach a foe, then a walk toward one when no attack
    // reaches, then the rest; true when a card left the hand.
    bool PlayOneCard(int hero) {
        HandCardManager* hand = HandCardManager::Instance;
        if (!hand || !SettleHand()) return false;
        std::vector<engine::Handle<CardObject>> cards = hand->handCards;
        if (random) std::shuffle(cards.begin(), cards.end(), random_);
        std::stable_sort(cards.begin(), cards.end(),
                         [&](const auto& a, const auto& b) { return Preference(hero, a) < Preference(hero, b); });
        for (const auto& shown : cards) {
            // A card touched twice in quick succession opens its description over the hand: put it away first.
            DismissPopup();
            if (!shown || !shown->interactable || Preference(hero, shown) == kNever) continue;
            const auto card = shown->GetRuntimeCard();
            const CardList* before = CardManager::GetHandCards(hero);
            const std::size_t count = before ? before->size() : 0;
            if (!card || !SettleHand() || !shown || !Aim(hero, *shown, *card)) continue;
            if (!player_.Wait(kAfterPlay) || !player_.Check()) return false;
            const CardList* after = CardManager::GetHandCards(hero);
            if (after && after->size() < count) {
                ++report_.cardsPlayed;
                return true;
            }
        }
        return false;
    }

    static constexpr int kNever = 99;

    // Closes the information popup the way a player does, by its close control; true when it was open.
    bool DismissPopup() {
        WindowsInofs* popup = WindowsInofs::Instance;
        if (!popup || !popup->gameObject().activeInHierarchy()) return false;
        for (const Tappable& control : Screen::Controls()) {
            if (control.window != popup->gameObject().name()) continue;
            if (control.name.find("Close") == std::string::npos) continue;
            player_.Tap(control.screen);
            if (!popup->gameObject().activeInHierarchy()) return true;
        }
        // Its close control is not in reach (the popup sits half off the screen): close it as its button does.
        popup->Close();
        player_.Wait(kAfterTouch);
        return true;
    }

    // Waits while the hand deals or rearranges its cards, as a player waits before touching one.
    bool SettleHand() {
        for (float waited = 0; waited < kHandSettleLimit; waited += kAfterTouch) {
            const HandCardManager* hand = HandCardManager::Instance;
            if (!hand || !hand->IsAnimating()) return true;
            if (!player_.Wait(kAfterTouch)) return false;
        }
        return true;
    }

    // Lower is better: an attack in reach 0, a walk 1 (only when no attack reaches), a skill 2, an attack out
    // of reach never.
    int Preference(int hero, const engine::Handle<CardObject>& shown) const {
        const auto card = shown ? shown->GetRuntimeCard() : nullptr;
        const auto range = card ? RangeOf(*card) : nullptr;
        if (!range) return kNever;
        if (random) return 0;
        switch (card->CT) {
            case CardType::Attack:
                return Reaches(hero, *range) ? 0 : kNever;
            case CardType::Move:
                return AnyAttackReaches(hero) ? kNever : 1;
            default:
                return 2;
        }
    }

    static std::shared_ptr<SkillRange> RangeOf(const Card& card) {
        const DataManager* data = DataManager::Instance();
        return data && card.skill ? data->GetSkillRange(card.skill->RangId) : nullptr;
    }

    static bool Reaches(int hero, const SkillRange& range) {
        const std::vector<int> foes = Units(false);
        if (foes.empty()) return false;
        const int reach =
            static_cast<int>(range.Radius + (range.Type == TargetType::TileEnemy ? range.RadiusByTarget : 0));
        if (range.LaunchType == LaunchType::Auto) return Distance(Cells(hero), Cells(Nearest(hero, foes))) <= reach;
        return Distance(Cells(hero), Cells(Nearest(hero, foes))) <= reach;
    }

    bool AnyAttackReaches(int hero) const {
        HandCardManager* hand = HandCardManager::Instance;
        for (const auto& shown : hand ? hand->handCards : std::vector<engine::Handle<CardObject>>{}) {
            const auto card = shown ? shown->GetRuntimeCard() : nullptr;
            const auto range = card ? RangeOf(*card) : nullptr;
            if (range && card->CT == CardType::Attack && Reaches(hero, *range)) return true;
        }
        return false;
    }

    // Touches the card and its target the way a player would.
    bool Aim(int hero, const CardObject& shown, Card& card) {
        const auto at = Screen::OfWorld("Card Camera", shown.transform().position());
        const auto range = RangeOf(card);
        if (!at || !range) return false;
        if (range->LaunchType == LaunchType::Auto) {
            const auto to = Screen::OfWorld("Card Camera", shown.transform().position() + glm::vec3(0, kPlayDrag, 0));
            if (!to) return false;
            player_.Drag(*at, *to);
            return true;
        }
        const std::optional<glm::vec2> target = TargetOf(hero, *range);
        if (!target) return false;
        player_.Tap(*at);
        player_.Tap(*target);
        return true;
    }

    std::optional<glm::vec2> TargetOf(int hero, const SkillRange& range) {
        const std::vector<int> foes = Units(false);
        const std::vector<int> friends = Units(true);
        switch (range.Type) {
            case TargetType::Enemy:
            case TargetType::TileEnemy:
                return foes.empty() ? std::nullopt : Screen::OfUnit(Nearest(hero, foes));
            case TargetType::Teammate:
            case TargetType::TileTeammate:
                return Screen::OfUnit(MostHurt(friends));
            case TargetType::Tile:
            case TargetType::AnyTile:
                return foes.empty() ? std::nullopt : WalkToward(hero, Nearest(hero, foes), range.Radius);
            default:
                return Screen::OfUnit(hero);
        }
    }

    static std::vector<int> Units(bool heroes) {
        std::vector<int> ids;
        if (const DataManager* data = DataManager::Instance()) {
            for (const auto& unit : Registered(*data)) {
                if (unit && !unit->IsDying() && (dynamic_cast<PlayerUnit*>(unit.get()) != nullptr) == heroes) {
                    ids.push_back(unit->objInstanceId);
                }
            }
        }
        return ids;
    }

    static std::vector<glm::ivec2> Cells(int unitObjId) {
        const MyControllerMono* mono = PublicDataManager::FindController(unitObjId);
        const UnitPathFinding* path = mono ? mono->gameObject().GetComponent<UnitPathFinding>() : nullptr;
        return path ? path->positions : std::vector<glm::ivec2>{};
    }

    static int Distance(const std::vector<glm::ivec2>& a, const std::vector<glm::ivec2>& b) {
        int best = 999;
        for (const auto& p : a)
            for (const auto& q : b)
                best = std::min(best, std::abs(p.x - q.x) + std::abs(p.y - q.y));
        return best;
    }

    static int Nearest(int from, const std::vector<int>& others) {
        const auto mine = Cells(from);
        int best = others.front();
        for (const int id : others) {
            if (Distance(mine, Cells(id)) < Distance(mine, Cells(best))) best = id;
        }
        return best;
    }

    static int MostHurt(const std::vector<int>& ids) {
        int best = ids.empty() ? 0 : ids.front();
        float lowest = 1e9f;
        for (const int id : ids) {
            const auto unit = DataManager::Instance()->GetUnitAtRuntime(id);
            float hp = 0;
            if (unit && unit->GetAttr(AttrConstan::HP, hp, ValueChannel::Stat) && hp < lowest) {
                lowest = hp;
                best = id;
            }
        }
        return best;
    }

    // The free cell within the walk's reach that comes nearest to the foe.
    static std::optional<glm::vec2> WalkToward(int hero, int foe, float reach) {
        SqGrid* grid = SqGrid::Instance();
        const auto mine = Cells(hero);
        const auto theirs = Cells(foe);
        if (!grid || mine.empty()) return std::nullopt;
        std::optional<glm::ivec2> best;
        int bestDistance = Distance(mine, theirs);
        for (int x = 0; x < grid->width; ++x) {
            for (int y = 0; y < grid->height; ++y) {
                const MapNode* node = SqGrid::GetMapNode(x, y);
                const int away = Distance(mine, {{x, y}});
                if (!node || node->UnitId != MapNode::kFree || away < 1 || away > static_cast<int>(reach)) continue;
                const int toFoe = Distance({{x, y}}, theirs);
                if (toFoe < bestDistance) {
                    bestDistance = toFoe;
                    best = glm::ivec2(x, y);
                }
            }
        }
        return best ? Screen::OfCell(*best) : std::nullopt;
    }

    // Taps a hero not yet tried; false when every hero was.
    bool SelectAnother(const std::vector<int>& tried) {
        DismissPopup();
        for (const int id : Units(true)) {
            if (std::find(tried.begin(), tried.end(), id) != tried.end()) continue;
            const auto at = Screen::OfUnit(id);
            if (!at) continue;
            player_.Tap(*at);
            if (Selected() == id) return player_.Check();
        }
        return false;
    }

    void EndTurn() {
        DismissPopup();
        engine::World* world = engine::World::Current();
        const PlayEnd* end = nullptr;
        for (engine::Scene* scene : world->scenes()) {
            for (engine::Object* root : scene->roots()) {
                if (!end) end = root->GetComponentInChildren<PlayEnd>();
            }
        }
        const engine::Object* control = end && end->button ? &end->button->gameObject() : nullptr;
        const auto at = control ? Screen::OfControl(*control) : std::nullopt;
        if (!at) {
            player_.Finish("broken", "the end-turn button cannot be found on screen");
            return;
        }
        player_.Tap(*at);
        // A warning about heroes who can still act asks to confirm.
        const WindowsDialog* dialog = WindowsDialog::Instance;
        if (dialog && dialog->gameObject().activeInHierarchy() && dialog->confirmButton) {
            if (const auto confirm = Screen::OfControl(dialog->confirmButton->gameObject())) player_.Tap(*confirm);
        }
        player_.Check();
    }

    Player& player_;
    RunReport& report_;
    std::mt19937& random_;
};

}  // namespace

bool InHeroesTurn() {
    const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    const WindowsAction* bar = WindowsAction::Instance;
    return loop && loop->et == EventTime::YourRoundStart && bar && bar->IsOpen();
}

void PlayHeroesTurn(Player& player, RunReport& report, std::mt19937& random, bool shuffled) {
    BattlePolicy policy(player, report, random);
    policy.random = shuffled;
    policy.PlayHeroesTurn();
}

}  // namespace playtest
