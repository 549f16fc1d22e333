/*
 * Runs the map between nodes: it deals the route's remaining nodes to a row of buttons and reacts
 * when one is entered, skipped or finished. The window reads the route from `PlayerManager`,
 * rewrites its texts and hands nodes to the buttons. A tapped button saves the run and opens the
 * battle or the room. A finished node comes back through the window's `DoNextWay`, which finds the
 * button by the node's `seq` and slides it on to the next node. Window and buttons share the
 * `GameWay` objects, whose `index` records the slot a node sits in and whose `isUsed` takes it off
 * the map.
 */
#include "run/windows/WindowsGaming.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"
#include "run/windows/RunWindowPictures.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsMain.h"
#include "run/windows/WindowsStore.h"
#include "ui/WindowRules.h"
#include "ui/WindowsBattleTips.h"

namespace {

bool IsBattle(WayType type) {
    return type == WayType::Battle || type == WayType::EliteBattle || type == WayType::BossBattle;
}

// Battles that count against the level's skip limit and pay for being skipped; the boss cannot be skipped.
bool IsSkippableBattle(WayType type) {
    // Splits battles from rooms for the skip rules: a room is passed by without touching the limit
    // and without pay.
    return type == WayType::Battle || type == WayType::EliteBattle;
}

// The button label of a node type (words).
int LabelTextId(WayType type) {
    // There is no default case, so a compiler that checks enum switches can point out a type added
    // later. The 0 after the switch only answers values outside the enum.
    switch (type) {
        case WayType::Battle:
            return AttrConstan::Battle;
        case WayType::EliteBattle:
            return AttrConstan::EliteBattle;
        case WayType::BossBattle:
            return AttrConstan::BossBattle;
        case WayType::Campfire:
            return AttrConstan::Campfire;
        case WayType::Store:
            return AttrConstan::Store;
        case WayType::MapEvent:
            return AttrConstan::MapEvent;
    }
    return 0;
}

// The interface picture of a room type; 0 for battles, whose picture is their layout's.
int RoomPictureId(WayType type) {
    // These are interface picture ids, which `GetSprite` looks up through `CardManager`. There 0
    // means "no room picture, ask for the node's own".
    switch (type) {
        case WayType::Store:
            return 1;
        case WayType::Campfire:
            return 2;
        case WayType::MapEvent:
            return 3;
        default:
            return 0;
    }
}

// Answers 0 when there is no run or when `GetAttr` leaves the value alone, so callers need no
// check of their own.
float RunAttr(int attrId) {
    float value = 0.0f;
    if (PlayerManager::Instance) PlayerManager::Instance->GetAttr(attrId, value);
    return value;
}

std::string EnemyNames(const GameWay& way, bool withCounts) {
    return PlayerManager::Instance ? PlayerManager::Instance->GetEnemyNames(way, withCounts) : std::string();
}

// The nodes-left line: a format of the words with the count in yellow.
std::string RemainingText(int count) {
    return engine::Format(TextName(AttrConstan::RemainingLevels, UiTextType::Words),
                          SkillDescOverwriteUnit::GetYellowText(static_cast<float>(count)));
}

}  // namespace

// ---- The map button

void UISelectGameWay::Awake() {
    // Awake runs as the component is added, before the builder binds its fields: the rest is read off the
    // button's own object then.
    const engine::ui::RectTransform* rect =
        rectTransform ? rectTransform.get() : gameObject().GetComponent<engine::ui::RectTransform>();
    // Taken once, so the button must stand at its resting place when it is created. Every slide
    // ends on this point and `StopSliding` returns to it.
    const glm::vec2 resting = rect ? rect->anchoredPosition() : glm::vec2(0.0f);
    cache = glm::vec3(resting, 0.0f);
    // The canvas's y runs downward, so the point above the button has the smaller y.
    up = cache - glm::vec3(0.0f, SlideDistance, 0.0f);
    down = cache + glm::vec3(0.0f, SlideDistance, 0.0f);
}

// The one place where a button takes on a node. It also makes the button clickable again after
// `GetNextWay` has locked it, so each path that changes the node has to end here.
void UISelectGameWay::Open(const std::shared_ptr<GameWay>& way) {
    if (!way) {
        gameWay = nullptr;
        clickable = false;
        gameObject().SetActive(false);
        return;
    }
    gameWay = way;
    clickable = true;
    // The slot is written onto the shared node; `DealSaved` reads it back to put the node on the
    // same button.
    way->index = index;
    // Set on each opening because a button is reused: one that showed the boss must get its skip
    // control back for another node.
    if (engine::Object* skip = close.get()) skip->SetActive(way->type != WayType::BossBattle);
    gameObject().SetActive(true);
    SetTextContent();
    if (engine::ui::Image* picture = image.get()) {
        picture->SetSprite(WindowsGaming::GetSprite(way->type, way->id));
        // A node without a picture keeps a dim seat instead of a white square.
        picture->colour = picture->sprite ? engine::Colour(1) : engine::Colour(0.16f, 0.18f, 0.22f, 1.0f);
    }
}

void UISelectGameWay::SetTextContent() {
    if (!gameWay) return;
    if (engine::ui::Text* label = text.get()) label->SetText(TextName(LabelTextId(gameWay->type), UiTextType::Words));
}

void UISelectGameWay::Click() {
    if (!clickable || !gameWay) return;
    // This copy keeps the node alive through the calls below. Starting the battle may hand the
    // node back at once, and with no further node on the route the button then clears its own
    // `gameWay`.
    const std::shared_ptr<GameWay> way = gameWay;
    PlayerManager* run = PlayerManager::Instance;
    if (!run) {
        engine::Log::Error("The map button {0} was tapped with no run", index);
        return;
    }
    // The map closes before the node opens: a node that cannot be played hands itself back at once and opens
    // the map again, which must then stay open.
    WindowsGaming* map = WindowsGaming::Instance;
    // The two branches save at different moments. A battle is saved after it has started, and only
    // if the map stayed closed; a map that is showing again means the node was handed back. A room
    // is saved before its window opens.
    if (IsBattle(way->type)) {
        if (map) map->Close();
        run->StartBattle(way);
        // Handed back: no battle started, so there is nothing to save.
        if (!map || !map->gameObject().activeSelf()) run->SavePlayerData(way);
    } else {
        run->SavePlayerData(way);
        if (map) map->Close();
        OpenRoom(way);
    }
    PlayUiSound(UiSounds::LittleClick);
}

void UISelectGameWay::Close() {
    if (!clickable || !gameWay) return;
    PlayerManager* run = PlayerManager::Instance;
    if (!run) {
        engine::Log::Error("The map button {0} was skipped with no run", index);
        return;
    }
    const std::shared_ptr<GameWay> way = gameWay;
    if (IsSkippableBattle(way->type)) {
        const DataManager* data = DataManager::Instance();
        // Without level data the limit is 0, and since 0 >= 0 every battle skip is then refused.
        const int limit = data ? data->GetLevelConf().abandonBattleMax : 0;
        // The attribute counts the skips already made. With a limit of 2, skips at counts 0 and 1
        // go through and raise it to 1 and 2; the next finds 2 >= 2, shows the toast and leaves
        // the node where it is.
        if (RunAttr(AttrConstan::AbandonBattleTimes) >= static_cast<float>(limit)) {
            if (WindowsBattleTips* toast = WindowsBattleTips::Instance)
                toast->Open(engine::Format(TextDesc(AttrConstan::Tip_AbandonBattle, UiTextType::Tips), limit), true,
                            WindowsGaming::SkipLimitTipSeconds);
            return;
        }
        PlayerManager::AddAttr4Player(AttrConstan::AbandonBattleTimes, 1.0f);
    }
    // The node must be marked before the save and before the count is rewritten, or it would still
    // be among the remaining ones in both.
    way->isUsed = true;
    if (IsSkippableBattle(way->type))
        PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, WindowsGaming::SkipBattleGold);
    // No node is passed because none is being entered, unlike the saves in `Click`.
    run->SavePlayerData(nullptr);
    GetNextWay(run->GetNextWay());
    // A skip that hides the button ends no slide, so the count is brought up to date here as well.
    if (WindowsGaming::Instance) WindowsGaming::Instance->UpdateBattleCount();
}

// Both tweens have to be ended, as the drop runs on its own beside the slide. `clickable` is not
// restored here, so a caller must go on to `Open` or to a new slide, as the callers in this code
// do. A button without a running tween is left untouched.
void UISelectGameWay::StopSliding() {
    if (!slide.IsActive() && !drop.IsActive()) return;
    slide.Kill();
    drop.Kill();
    SetLocalPosition(cache);
}

void UISelectGameWay::GetNextWay(const std::shared_ptr<GameWay>& nextWay) {
    StopSliding();
    if (!nextWay) {
        Open(nullptr);
        return;
    }
    // Locks the button for the slide: until `Open` runs again it still holds the old node, which
    // must not be entered or skipped a second time.
    clickable = false;
    // Claims the node before it is visible. An `index` of -1 means "not shown yet" to `DealSaved`,
    // so a late claim would leave the node looking free while the button is still moving.
    nextWay->index = index;
    engine::ui::RectTransform* rect = rectTransform.get();
    if (!rect) {
        Open(nextWay);
        return;
    }
    // The tween functions hold handles instead of raw pointers and test them on each call, so a
    // button destroyed during the slide is not touched.
    const engine::Handle<engine::ui::RectTransform> target = rect;
    auto getter = [target] { return target ? target->anchoredPosition() : glm::vec2(0.0f); };
    auto setter = [target](glm::vec2 position) {
        if (target) target->SetAnchoredPosition(position);
    };
    const glm::vec2 resting(cache);
    const engine::Handle<UISelectGameWay> self = this;
    // The slide runs on while the map is hidden, so a button always comes back clickable.
    slide = engine::MakeSequence();
    slide.SetOwner(gameObject());
    // In seconds from the start: wait to 0.3, shake to 0.8, wait to 1.3, then the drop begins and
    // ends at 2.1, where the next node is put on the button above the view. The slide's own wait
    // lasts until 2.3, and the move to rest ends at 3.1. The 1.0 interval must stay longer than
    // the 0.8 drop, or both tweens would move the button at once.
    slide.AppendInterval(0.3f)
        .Append(engine::TweenValue(
            0.0f, 1.0f, 0.5f,
            [setter, resting](float t) { setter(resting + glm::vec2(run_pictures::ShakeOffset(t, 60.0f, 20), 0.0f)); }))
        .AppendInterval(0.5f)
        .AppendCallback([self, getter, setter, nextWay] {
            UISelectGameWay* button = self.get();
            if (!button) return;
            // Kept in its own member so that `StopSliding` can end it. Its completion is what
            // swaps the node while the button is out of sight.
            button->drop = engine::TweenAnchoredMove(getter, setter, glm::vec2(button->down), 0.8f);
            button->drop.SetOwner(button->gameObject()).OnComplete([self, nextWay] {
                if (UISelectGameWay* arrived = self.get()) arrived->ArriveFromAbove(nextWay);
            });
        })
        .AppendInterval(1.0f)
        .Append(engine::TweenAnchoredMove(getter, setter, resting, 0.8f));
}

void UISelectGameWay::OpenRoom(const std::shared_ptr<GameWay>& way) {
    switch (way->type) {
        case WayType::Campfire:
            if (WindowsCampfire::Instance) WindowsCampfire::Instance->Open(way);
            return;
        case WayType::Store:
            if (WindowsStore::Instance) WindowsStore::Instance->Open(way);
            return;
        case WayType::MapEvent:
            if (WindowsEvents::Instance) WindowsEvents::Instance->Open(way);
            return;
        default:
            // `Click` sends the battle types elsewhere, so only a type without a window arrives
            // here.
            engine::Log::Error("The node {0} has no room window", way->ToString());
    }
}

// Moves the button first and fills it second, so the new node never shows at the lower point. From
// here the button is clickable, although the move down to rest is still to come.
void UISelectGameWay::ArriveFromAbove(const std::shared_ptr<GameWay>& nextWay) {
    SetLocalPosition(up);
    Open(nextWay);
    if (WindowsGaming::Instance) WindowsGaming::Instance->UpdateBattleCount();
}

void UISelectGameWay::SetLocalPosition(glm::vec3 position) {
    if (engine::ui::RectTransform* rect = rectTransform.get()) rect->SetAnchoredPosition(glm::vec2(position));
}

// Compares `seq` and not the pointer, so a node matches even if the caller holds another object
// for it. The answer is true as well when the route has no further node and the button is hidden.
bool UISelectGameWay::DoNextWay(const std::shared_ptr<GameWay>& way) {
    if (!way || !gameWay || gameWay->seq != way->seq) return false;
    PlayerManager* run = PlayerManager::Instance;
    GetNextWay(run ? run->GetNextWay() : nullptr);
    return true;
}

void UISelectGameWay::OnPointerEnter(const engine::ui::PointerEventData&) {
    // During a slide this is still the old node; on an empty button it is null, which hides the
    // tip.
    if (WindowsGaming::Instance) WindowsGaming::Instance->ShowTip(gameWay);
}

void UISelectGameWay::OnPointerExit(const engine::ui::PointerEventData&) {
    if (WindowsGaming::Instance) WindowsGaming::Instance->ShowTip(nullptr);
}

// ---- The map

void WindowsGaming::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsGaming::ShowFront() {
    engine::ui::Image* picture = main.get();
    ShowWindow(gameObject(), picture ? &picture->gameObject() : nullptr);
    // The map may have been closed with the pointer still on a button, so a tip from the last
    // visit could be open.
    if (engine::Object* panel = tip.get()) panel->SetActive(false);
    if (WindowsMain::Instance) WindowsMain::Instance->Open();
}

// Levels count from 1 and the list from 0. With three pictures level 2 gives 1, level 5 is held at
// 2, and level 0, the value without a run, is held at 0. The empty list is answered first because
// `std::clamp` must not get an upper bound of -1 below its lower bound of 0.
std::size_t WindowsGaming::BackgroundIndex() const {
    if (backgrounds.empty()) return 0;
    const int level = static_cast<int>(RunAttr(AttrConstan::Scene)) - 1;
    return static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(backgrounds.size()) - 1));
}

// Stops at the first picture that cannot be had instead of passing over it, since a gap would move
// the later pictures to the wrong level. If nothing was loaded, the list stays empty and the next
// `Open` tries again.
void WindowsGaming::LoadBackgrounds() {
    for (const int pictureId : MapPictureIds) {
        CardConf conf;
        if (!CardManager::GetUIConfData(pictureId, conf)) break;
        engine::SpriteRef picture = run_pictures::SpriteOf(conf.sprite);
        if (!picture) break;
        backgrounds.push_back(std::move(picture));
    }
}

void WindowsGaming::Open(bool needInit, bool isLoad) {
    ShowFront();
    if (backgrounds.empty()) LoadBackgrounds();
    if (engine::ui::Image* picture = main.get(); picture && !backgrounds.empty()) {
        picture->SetSprite(backgrounds[BackgroundIndex()]);
        // The slate ground stands in only until a level's picture is there; the picture keeps its own colours.
        picture->colour = engine::Colour(1);
    }
    // Runs even without `needInit`, because the texts must be current each time the map opens; the
    // list it answers is needed only for dealing.
    const std::vector<std::shared_ptr<GameWay>> remaining = SetTextContent();
    if (!needInit) return;
    if (isLoad)
        DealSaved(remaining);
    else
        DealFresh(remaining);
}

// Deals in route order and ignores any earlier `index`. With five nodes and three buttons, slots 0
// to 2 get the first three nodes, and the other two keep their `index` until a button moves on to
// them.
void WindowsGaming::DealFresh(const std::vector<std::shared_ptr<GameWay>>& remaining) {
    for (std::size_t slot = 0; slot < selectWays.size(); ++slot) {
        UISelectGameWay* button = selectWays[slot].get();
        if (!button) continue;
        button->StopSliding();
        if (slot < remaining.size()) {
            remaining[slot]->index = static_cast<int>(slot);
            button->Open(remaining[slot]);
        } else {
            button->Open(nullptr);
        }
    }
}

// Works in two passes: nodes with a saved slot go back to it, then the free buttons take the nodes
// never shown, in route order. With three buttons and nodes A (index 2), B (-1) and C (-1), A
// returns to slot 2, B takes slot 0 and C slot 1.
void WindowsGaming::DealSaved(const std::vector<std::shared_ptr<GameWay>>& remaining) {
    const int slots = static_cast<int>(selectWays.size());
    std::vector<bool> taken(selectWays.size(), false);
    for (const auto& button : selectWays)
        if (button) button->StopSliding();
    for (const auto& way : remaining) {
        if (way->index < 0 || way->index >= slots) continue;
        const auto slot = static_cast<std::size_t>(way->index);
        if (UISelectGameWay* button = selectWays[slot].get()) button->Open(way);
        taken[slot] = true;
    }
    auto unshown = remaining.begin();
    for (std::size_t slot = 0; slot < selectWays.size(); ++slot) {
        if (taken[slot]) continue;
        UISelectGameWay* button = selectWays[slot].get();
        if (!button) continue;
        // The search goes on from the last node dealt. That node no longer matches, because its
        // `index` was changed from -1 to a slot. Once the end is reached it stays there, and the
        // other free buttons are hidden.
        unshown = std::find_if(unshown, remaining.end(), [](const auto& way) { return way->index == -1; });
        if (unshown == remaining.end()) {
            button->Open(nullptr);
            continue;
        }
        (*unshown)->index = static_cast<int>(slot);
        button->Open(*unshown);
    }
}

void WindowsGaming::Close() {
    gameObject().SetActive(false);
}

// Brings the map back without dealing again, so the other buttons keep their nodes and any slide
// of their own. The loop ends at the first button that held the node.
void WindowsGaming::DoNextWay(const std::shared_ptr<GameWay>& gameWay) {
    ShowFront();
    UpdateBattleCount();
    for (const auto& handle : selectWays)
        if (UISelectGameWay* button = handle.get(); button && button->DoNextWay(gameWay)) break;
}

// Counts every unused node of the route, rooms included, whether a button shows it or not.
void WindowsGaming::UpdateBattleCount() {
    int count = 0;
    if (PlayerManager* run = PlayerManager::Instance)
        for (const auto& way : run->GetSceneInfo().gameWays)
            if (way && !way->isUsed) ++count;
    if (engine::ui::Text* text = subTitle.get()) text->SetText(RemainingText(count));
}

std::vector<std::shared_ptr<GameWay>> WindowsGaming::SetTextContent() {
    std::vector<std::shared_ptr<GameWay>> remaining;
    int level = 0;
    std::string bossNames;
    if (PlayerManager* run = PlayerManager::Instance) {
        const SceneInfo& scene = run->GetSceneInfo();
        level = scene.level;
        for (const auto& way : scene.gameWays) {
            if (!way || way->isUsed) continue;
            remaining.push_back(way);
            if (way->type == WayType::BossBattle) bossNames = EnemyNames(*way, false);
        }
    }
    // Any level other than 1 or 2 gets the third title, also the 0 that stands when there is no
    // run.
    const int titleId = level == 1 ? AttrConstan::Act1 : level == 2 ? AttrConstan::Act2 : AttrConstan::Act3;
    if (engine::ui::Text* text = title.get()) text->SetText(TextName(titleId, UiTextType::Words));
    if (engine::ui::Text* text = boosName.get())
        text->SetText(engine::Format("{0}{1}", TextName(AttrConstan::BossIs, UiTextType::Words),
                                     SkillDescOverwriteUnit::GetYellowText(bossNames)));
    if (engine::ui::Text* text = subTitle.get()) text->SetText(RemainingText(static_cast<int>(remaining.size())));
    return remaining;
}

// Tries the room's shared picture first and falls back to the picture kept for the node's id if
// the room has no entry or an empty name. Battles go straight to the second step. Null tells the
// button to show its dim seat.
engine::SpriteRef WindowsGaming::GetSprite(WayType type, int wayId) {
    if (const int pictureId = RoomPictureId(type); pictureId != 0) {
        CardConf conf;
        if (CardManager::GetUIConfData(pictureId, conf) && !conf.sprite.empty())
            return run_pictures::SpriteOf(conf.sprite);
    }
    std::string picture;
    if (PlayerManager::Instance && PlayerManager::Instance->GetSprite(wayId, picture))
        return run_pictures::SpriteOf(picture);
    return nullptr;
}

void WindowsGaming::ShowTip(const std::shared_ptr<GameWay>& gameWay) {
    engine::Object* panel = tip.get();
    if (!gameWay) {
        if (panel) panel->SetActive(false);
        return;
    }
    // The tip id is found by adding the enum's value to `Tip_Battle`, so the tip ids must follow
    // each other in the same order as `WayType`.
    std::string content = TextDesc(AttrConstan::Tip_Battle + static_cast<int>(gameWay->type), UiTextType::Tips);
    if (IsBattle(gameWay->type))
        content =
            engine::Format("{0}\r\n{1}", SkillDescOverwriteUnit::GetYellowText(EnemyNames(*gameWay, true)), content);
    if (engine::ui::Text* text = tipText.get()) text->SetText(content);
    if (panel) panel->SetActive(true);
}

// Only rewrites texts: the list of nodes is dropped and nothing is dealt, so a language change
// leaves buttons and slides as they are.
void WindowsGaming::SetLanguage() {
    SetTextContent();
    for (const auto& handle : selectWays)
        if (UISelectGameWay* button = handle.get()) button->SetTextContent();
}
