/*
 * Plays the banner as one tween sequence and starts the battle when the sequence completes.
 * TakeRestingLayout has to run before the first Open, because RestoreLayout puts the swords and
 * the caption back to the values cached there. Open builds the sequence and Finish follows it,
 * first restoring the layout and then starting music, turn loop, bar and guide. Cancel is the
 * other way out: it restores the layout and starts nothing.
 */
#include "run/windows/WindowsStartBattle.h"

#include "actors/PublicDataManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/transform.h"
#include "run/RunRecords.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsGuide.h"

namespace {

engine::ui::RectTransform* RectOf(engine::Component* component) {
    return component ? component->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// A missing component or rect gives zero. The z is filled with 0, and RestoreLayout drops it
// again.
glm::vec3 AnchoredOf(engine::Component* component) {
    const auto* rect = RectOf(component);
    return rect ? glm::vec3(rect->anchoredPosition(), 0.0f) : glm::vec3(0.0f);
}

}  // namespace

// Call it only while the swords are at rest, or a position from the middle of the banner becomes
// the resting one.
void WindowsStartBattle::TakeRestingLayout() {
    swordLeftCachePosition = AnchoredOf(swordLeft.get());
    swordRightCachePosition = AnchoredOf(swordRight.get());
    if (swordLeft) swordLeftCacheRotation = swordLeft->transform().localRotation();
    if (swordRight) swordRightCacheRotation = swordRight->transform().localRotation();
    if (text) textScale = text->transform().localScale();
}

void WindowsStartBattle::Open(std::shared_ptr<GameWay> gameWay) {
    if (!swordLeft || !swordRight || !text || !main || !center) return;
    // Ends an earlier run, so that its completion does not start a battle alongside the new one.
    sequence.Kill();
    const TextInfo* words = nullptr;
    if (const auto* data = DataManager::Instance();
        data && data->GetTextInfo(StartBattleTextId, AttrConstan::Type_Sundry, words))
        text->SetText(words->Name);
    gameObject().SetActive(true);
    main->SetActive(true);
    text->gameObject().SetActive(false);
    swordLeft->gameObject().SetActive(true);
    swordRight->gameObject().SetActive(true);
    playing = true;

    const glm::vec3 meet = center->transform().position();
    // The call-back holds a handle and tests it, since the caption may be gone by the time the
    // swords meet.
    engine::Handle<engine::ui::Text> caption(text.get());
    sequence = engine::MakeSequence();
    // Joined tweens run together with the appended one. With the default times the swords meet at
    // 0.55 s, the caption starts to grow at 0.9 s and the whole banner lasts 1.8 s. The end angles
    // of -1870 and -1730 lie 70 degrees either side of five full turns (-1800), so the swords
    // finish as mirror images.
    sequence.AppendInterval(waitTimes)
        .Append(engine::TweenLocalRotate(swordLeft->transform(), glm::vec3(0, 0, LeftSwordAngle), animTimes))
        .Join(engine::TweenLocalRotate(swordRight->transform(), glm::vec3(0, 0, RightSwordAngle), animTimes))
        .Join(engine::TweenMove(swordLeft->transform(), meet, animTimes))
        .Join(engine::TweenMove(swordRight->transform(), meet, animTimes).OnComplete([caption] {
            if (caption) caption->gameObject().SetActive(true);
        }))
        .AppendInterval(animTimes)
        .Append(engine::TweenScale(text->transform(), TextGrowth, scaleTimes))
        .AppendInterval(showTiems);
    sequence.SetOwner(*this);
    // The call-back takes over the pointer and keeps the node alive for Finish.
    sequence.OnComplete([this, gameWay = std::move(gameWay)] { Finish(gameWay); });
}

void WindowsStartBattle::Cancel() {
    // With nothing running the layout is left untouched.
    if (!playing && !sequence.IsActive()) return;
    sequence.Kill();
    RestoreLayout();
}

// The layout goes back first, so the banner is hidden and `playing` is false before the other
// systems start. A null node counts as an ordinary battle, and types without music of their own
// keep the ordinary track.
void WindowsStartBattle::Finish(const std::shared_ptr<GameWay>& gameWay) {
    RestoreLayout();
    const WayType type = gameWay ? gameWay->type : WayType::Battle;
    int music = AttrConstan::AudioClip_BattleBg;
    if (type == WayType::BossBattle) music = AttrConstan::AudioClip_BossBattleBg;
    if (type == WayType::EliteBattle) music = AttrConstan::AudioClip_EliteBattleBg;
    PublicDataManager::PlayBgAudioClip(music);
    if (TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) loop->NewBattle();
    if (WindowsAction* bar = WindowsAction::Instance) bar->Open();
    if (WindowsGuide* guide = WindowsGuide::Instance) guide->Open();
}

void WindowsStartBattle::RestoreLayout() {
    playing = false;
    if (main) main->SetActive(false);
    if (text) {
        text->gameObject().SetActive(false);
        text->transform().SetLocalScale(textScale);
    }
    // The swords were moved by world position but are put back by anchored position, the form in
    // which TakeRestingLayout cached them.
    const auto rest = [](engine::ui::Image* sword, glm::vec3 position, const glm::quat& rotation) {
        if (!sword) return;
        sword->gameObject().SetActive(false);
        if (auto* rect = RectOf(sword)) rect->SetAnchoredPosition(glm::vec2(position));
        sword->transform().SetLocalRotation(rotation);
    };
    rest(swordLeft.get(), swordLeftCachePosition, swordLeftCacheRotation);
    rest(swordRight.get(), swordRightCachePosition, swordRightCacheRotation);
}
