/*
 * Turns reward events into short tweened animations on pooled copies of templates. A reward call
 * checks its input, raises the window, takes a copy, places it at a canvas point, fills in its
 * content and builds a timeline whose last tween sends the copy back to its pool. Cards and relics
 * run independently of one another, while floating texts are also kept in a list per counter so
 * that a new one can start next to the latest. Points stay in canvas space until the last step,
 * and move targets are right only for a copy that PlaceAtCanvasPoint has anchored.
 */
#include "ui/WindowsAnim.h"

#include <algorithm>
#include <cmath>

#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/HeroConfData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/world/pool.h"
#include "engine/world/transform.h"
#include "engine/world/tween.h"
#include "run/PlayerManager.h"
#include "scene/SpawnTools.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"

namespace {

constexpr int kAttrTextType = 1;
constexpr float kReturnDelay = 0.1f;
constexpr float kTextShakeStrength = 2.0f;
constexpr float kCardShakeStrength = 80.0f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;
// The random place of a further card of one batch: a whole-number offset, upper bounds excluded.
constexpr int kRandomOffsetX = 500;
constexpr int kRandomOffsetY = 300;

// Null in gives null out, so callers can pass an unset marker straight in and test the result
// once.
engine::ui::RectTransform* RectOf(const engine::Object* object) {
    return object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// Places `copy` so that its pivot lies on a canvas point: anchored to its parent's pivot, its anchored position
// is the point in the parent's own space.
void PlaceAtCanvasPoint(engine::Object& copy, glm::vec2 canvasPoint) {
    engine::ui::RectTransform* rect = RectOf(&copy);
    if (!rect) return;
    const engine::Transform* parent = copy.transform().parent();
    const engine::ui::RectTransform* parentRect = parent ? RectOf(&parent->gameObject()) : nullptr;
    if (!parentRect) {
        // Without a parent rectangle there is no local space to convert into, so the canvas point
        // is used as it is. AnchoredFor has to make the same choice, or a copy would start in one
        // space and move in another.
        rect->SetAnchoredPosition(canvasPoint);
        return;
    }
    rect->SetAnchor(parentRect->pivot());
    rect->SetAnchoredPosition(parentRect->CanvasToLocal(canvasPoint));
}

// The anchored position that puts `copy`'s pivot on a canvas point, once it is anchored as above.
glm::vec2 AnchoredFor(const engine::Object& copy, glm::vec2 canvasPoint) {
    const engine::Transform* parent = copy.transform().parent();
    const engine::ui::RectTransform* parentRect = parent ? RectOf(&parent->gameObject()) : nullptr;
    return parentRect ? parentRect->CanvasToLocal(canvasPoint) : canvasPoint;
}

// A shake of an interface rectangle's anchored position about where it stands when the shake begins; it jolts
// `vibrato` times a second, each jolt turned away from the opposite of the last by up to `randomness` degrees,
// and ends exactly where it began. Interface objects are placed by their anchored position, not their
// transform, so the transform shake would not show.
engine::Tween ShakeAnchored(engine::ui::RectTransform& rect, float duration, glm::vec2 strength, int vibrato,
                            float randomness, bool fadeOut) {
    struct State {
        bool started = false;
        glm::vec2 origin{0.0f};
        std::vector<glm::vec2> jolts;
    };
    // Shared because the callback needs the origin and the jolts on every step, long after this
    // function has returned.
    auto state = std::make_shared<State>();
    // A 0.5 s shake at 20 a second gives 10 jolts and a 0.7 s one gives 14. The minimum of 1 keeps
    // the division by `count` below valid for very short shakes.
    const int count = std::max(1, static_cast<int>(std::lround(duration * static_cast<float>(vibrato))));
    // Directions come from a fixed walk, so the same call shakes the same way every time.
    float angle = 0.0f;
    for (int i = 0; i < count; ++i) {
        // The remainder runs from 0 to 18, so the bracket runs from -1 to 1. With a randomness of
        // 90, i = 0 turns by -90 and gives an angle of 90; i = 1 has remainder 18, turns by +90
        // and gives 360.
        const float turn = randomness * (static_cast<float>((i * 37) % 19) / 9.0f - 1.0f);
        angle += 180.0f + turn;
        const float radians = angle * 3.14159265f / 180.0f;
        // With fading and 10 jolts the strength falls from 1.0 through 0.9 down to 0.1.
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        // The product is taken per component, so a strength of (2, 0) leaves only the sideways
        // part of each direction.
        state->jolts.push_back(glm::vec2(std::cos(radians), std::sin(radians)) * strength * amplitude);
    }
    state->jolts.push_back(glm::vec2(0.0f));
    const engine::Handle<engine::ui::RectTransform> target(&rect);
    return engine::TweenValue(0.0f, 1.0f, duration, [state, target, count](float t) {
        engine::ui::RectTransform* shaken = target.get();
        if (!shaken) return;
        // The origin is read on the first step, not when the tween is built, because the shake
        // sits behind a wait in its timeline.
        if (!state->started) {
            state->started = true;
            state->origin = shaken->anchoredPosition();
        }
        // Time is cut into `count` equal stretches, each blending from one jolt to the next. With
        // 10 jolts, t = 0.25 gives 2.5: halfway from the second jolt to the third. The first
        // stretch starts from no offset.
        const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count);
        const int from = std::min(static_cast<int>(at), count);
        const int to = std::min(from + 1, count);
        const float blend = at - static_cast<float>(from);
        const glm::vec2 previous = from == 0 ? glm::vec2(0.0f) : state->jolts[static_cast<std::size_t>(from - 1)];
        const glm::vec2 next = state->jolts[static_cast<std::size_t>(to - 1 < 0 ? 0 : to - 1)];
        // At the end the offset is forced to zero; the blend alone would leave the rectangle
        // standing on its last jolt.
        const glm::vec2 offset = t >= 1.0f ? glm::vec2(0.0f) : previous + (next - previous) * blend;
        shaken->SetAnchoredPosition(state->origin + offset);
    });
}

// `to` is an anchored position, not a canvas point, so callers convert it with AnchoredFor first.
engine::Tween MoveAnchored(engine::ui::RectTransform& rect, glm::vec2 to, float duration) {
    const engine::Handle<engine::ui::RectTransform> target(&rect);
    return engine::TweenAnchoredMove(
        [target] {
            const engine::ui::RectTransform* moved = target.get();
            return moved ? moved->anchoredPosition() : glm::vec2(0.0f);
        },
        [target](glm::vec2 value) {
            if (engine::ui::RectTransform* moved = target.get()) moved->SetAnchoredPosition(value);
        },
        to, duration);
}

// Gives a copy back to the pool of its template a moment after its animation ended.
void ReturnLater(engine::Object& copy) {
    // The template's name is worked out from the copy, so callers need not remember which template
    // it came from.
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(copy), copy, kReturnDelay);
}

// Drops dead handles along with `copy`, so passing null only clears out the dead ones. The order
// of the rest is kept, which leaves the latest text at the back.
void Forget(std::vector<engine::Handle<engine::Object>>& running, const engine::Object* copy) {
    running.erase(
        std::remove_if(running.begin(), running.end(),
                       [copy](const engine::Handle<engine::Object>& entry) { return !entry || entry.get() == copy; }),
        running.end());
}

// Zero counts as a loss here and comes out red.
std::string GoldText(const std::string& label, float value) {
    const std::string text = engine::Format("{0} {1}", label, value);
    return value > 0 ? SkillDescOverwriteUnit::GetYellowText(text) : SkillDescOverwriteUnit::GetRedText(text);
}

std::string AttrText(const std::string& label, float value) {
    // The plus is written out because a positive number brings no sign of its own, while a
    // negative one does. Zero takes the red branch without a sign.
    if (value > 0) return SkillDescOverwriteUnit::GetGreenText(engine::Format("{0} +{1}", label, value));
    return SkillDescOverwriteUnit::GetRedText(engine::Format("{0} {1}", label, value));
}

}  // namespace

void WindowsAnim::Start() {
    // While this stays null, SpawnAtPoint looks the pool up itself, so showing a card does not
    // depend on this having run.
    if (engine::Object* face = uiCard.get()) pool = SpawnTools::Spawn(*face);
}

void WindowsAnim::Bring() {
    // Callers come here only after their template checks, so a call rejected by those does not
    // raise the window.
    ShowWindow(gameObject(), main.get());
}

glm::vec2 WindowsAnim::CanvasPointOf(const engine::Object* marker) {
    const engine::ui::RectTransform* rect = RectOf(marker);
    // The centre is taken rather than the pivot, so a marker with some size, such as a portrait,
    // is met in its middle.
    return rect ? rect->canvasRect().Centre() : glm::vec2(0.0f);
}

void WindowsAnim::AddGold(int attrId, float value) {
    // Other attributes are dropped without a message, so a caller may pass any change through.
    if (attrId != AttrConstan::GoldCoin) return;
    const std::string label = TextName(attrId, kAttrTextType);
    engine::Object* anchor = gold.get();
    if (label.empty() || !anchor) return;
    FloatText(*anchor, kGoldCounter, GoldText(label, value));
}

void WindowsAnim::OccupationAddAttr(int index, int attrId, float value) {
    const std::string label = TextName(attrId, kAttrTextType);
    if (label.empty()) return;
    // The negative test must come first, since the cast would turn -1 into a huge index. An unset
    // marker is treated like a missing one.
    if (index < 0 || static_cast<std::size_t>(index) >= heros.size() || !heros[static_cast<std::size_t>(index)]) {
        engine::Log::Error("WindowsAnim has no hero marker [{0}]", index);
        return;
    }
    FloatText(*heros[static_cast<std::size_t>(index)], index, AttrText(label, value));
}

std::vector<engine::Handle<engine::Object>>& WindowsAnim::RunningTexts(int counter) {
    // The gold counter is -1 and OccupationAddAttr rejects negative indices, so gold and hero
    // texts cannot share a list.
    return counter == kGoldCounter ? goldNumberList : attrNumberDict[counter];
}

void WindowsAnim::FloatText(engine::Object& anchor, int counter, const std::string& text) {
    engine::ui::Text* textTemplate = uiAttr.get();
    engine::Object* parent = main.get();
    engine::Pool* textPool = textTemplate ? SpawnTools::Spawn(textTemplate->gameObject()) : nullptr;
    if (!textPool || !parent) return;
    Bring();
    const glm::vec2 anchorPoint = CanvasPointOf(&anchor);
    // The column comes from the anchor and the heights from the two signs, so texts of different
    // counters rise between the same levels.
    const glm::vec2 start(anchorPoint.x, CanvasPointOf(signDown.get()).y);
    const glm::vec2 end(anchorPoint.x, CanvasPointOf(signUp.get()).y);
    engine::Object* copy = textPool->Spawn(parent);
    if (!copy) return;
    // Running texts of the same counter stack: a new one starts at the marker child of the latest.
    std::vector<engine::Handle<engine::Object>>& running = RunningTexts(counter);
    glm::vec2 at = start;
    // Dead handles must go before `back()` is used, because the next line follows that handle
    // without testing it.
    Forget(running, nullptr);
    // The marker is read where it stands now. In the built layout it lies 60 units from the text's
    // centre and a text is 56 high, so texts shown in quick succession do not overlap while they
    // wait.
    if (!running.empty() && running.back()->childCount() > 0) at = CanvasPointOf(running.back()->children().front());
    PlaceAtCanvasPoint(*copy, at);
    copy->transform().SetLocalRotation(anchor.transform().rotation());
    // The closing tween shrinks a copy to nothing, so one taken from the pool again needs its full
    // size back.
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* label = copy->GetComponent<engine::ui::Text>()) label->SetText(text);
    running.push_back(copy);

    engine::ui::RectTransform* rect = RectOf(copy);
    if (!rect) return;
    const engine::Handle<WindowsAnim> self(this);
    const engine::Handle<engine::Object> handle(copy);
    engine::Sequence timeline = engine::MakeSequence();
    // The text waits until 0.5 s, shakes until 1.0 s, then moves and shrinks together until 1.5 s.
    timeline.Insert(textNumberWaitTime, ShakeAnchored(*rect, textNumberShowTime, glm::vec2(kTextShakeStrength, 0.0f),
                                                      kShakeVibrato, kShakeRandomness, true));
    const float moveAt = textNumberWaitTime + textNumberShowTime;
    // The end point is converted once, here, so a marker that moves later does not redirect a text
    // already running.
    timeline.Insert(moveAt, MoveAnchored(*rect, AnchoredFor(*copy, end), textNumberMoveTime));
    timeline.Insert(moveAt,
                    engine::TweenScale(copy->transform(), 0.0f, textNumberMoveTime).OnComplete([self, handle, counter] {
                        engine::Object* done = handle.get();
                        // The text leaves its list before it goes back to the pool, so no later
                        // text stacks on a returned copy. The window may be gone by now, hence the
                        // handle.
                        if (WindowsAnim* anim = self.get()) Forget(anim->RunningTexts(counter), done);
                        if (done) ReturnLater(*done);
                    }));
    timeline.SetOwner(*copy);
}

engine::Object* WindowsAnim::SpawnAtPoint(engine::Object& original, glm::vec2 offset) {
    // Only the card face has a kept pool; any other template is looked up on each call.
    engine::Pool* from = &original == uiCard.get() && pool ? pool : SpawnTools::Spawn(original);
    engine::Object* copy = from ? from->Spawn(&gameObject()) : nullptr;
    if (!copy) return nullptr;
    // The offset is added in canvas units, before the conversion into the parent's space.
    PlaceAtCanvasPoint(*copy, CanvasPointOf(point.get()) + offset);
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    return copy;
}

glm::vec2 WindowsAnim::HeroPoint(int occupation) const {
    if (const PlayerManager* run = PlayerManager::Instance) {
        const auto& roles = run->GetRoleInfos();
        for (std::size_t i = 0; i < roles.size(); ++i) {
            // Role i belongs to marker i, so both lists must be in the same order. With classes 3,
            // 5 and 8 in the run, class 5 leads to heros[1].
            if (roles[i].occupationId != occupation) continue;
            return i < heros.size() && heros[i] ? CanvasPointOf(heros[i].get()) : glm::vec2(0.0f);
        }
    }
    return glm::vec2(0.0f);
}

void WindowsAnim::FillCard(engine::Object& copy, const std::shared_ptr<Card>& card) {
    // A pooled face may still show an earlier card, so it is filled again on every use.
    if (auto* face = copy.GetComponent<UICard4Anim>()) face->Init(card);
}

void WindowsAnim::CardTimeline(engine::Object& copy, glm::vec2 shakeAxis, std::optional<glm::vec2> moveTo) {
    engine::ui::RectTransform* rect = RectOf(&copy);
    if (!rect) return;
    const engine::Handle<engine::Object> handle(&copy);
    engine::Sequence timeline = engine::MakeSequence();
    timeline.Insert(CardWaitTimes, ShakeAnchored(*rect, CardShowTimes, shakeAxis * kCardShakeStrength, kShakeVibrato,
                                                 kShakeRandomness, true));
    // The shake ends at 0.3 + 0.7 = 1.0 s. Shrinking starts then, together with the move if there
    // is one, and at 0.5 s long it ends at 1.5 s.
    const float finalAt = CardWaitTimes + CardShowTimes;
    if (moveTo)
        timeline.Insert(finalAt, MoveAnchored(*rect, AnchoredFor(copy, *moveTo), CardToDiscardPileAnimationTime));
    timeline.Insert(finalAt,
                    engine::TweenScale(copy.transform(), 0.0f, CardToDiscardPileAnimationTime).OnComplete([handle] {
                        if (engine::Object* done = handle.get()) ReturnLater(*done);
                    }));
    timeline.SetOwner(copy);
}

void WindowsAnim::AddRelic(int occupation, int relicId) {
    engine::Object* icon = uiRelic.get();
    if (!icon) return;
    Bring();
    const glm::vec2 target = HeroPoint(occupation);
    engine::Object* copy = SpawnAtPoint(*icon, glm::vec2(0.0f));
    if (!copy) return;
    if (auto* image = copy->GetComponent<engine::ui::Image>()) {
        CardConf conf;
        CardManager::GetItemConfData(relicId, conf);
        const engine::ImageRef picture = engine::PictureRef{conf.sprite}.Get();
        // An unknown picture clears the sprite, so a reused copy does not show the relic it
        // carried before.
        image->sprite = picture ? std::make_shared<engine::Sprite>(engine::Sprite{picture}) : nullptr;
    }
    CardTimeline(*copy, glm::vec2(1.0f, 0.0f), target);
}

void WindowsAnim::AddCardToDeck(int occupation, const std::shared_ptr<Card>& card) {
    engine::Object* face = uiCard.get();
    if (!face || !card) return;
    Bring();
    const glm::vec2 target = HeroPoint(occupation);
    engine::Object* copy = SpawnAtPoint(*face, glm::vec2(0.0f));
    if (!copy) return;
    FillCard(*copy, card);
    CardTimeline(*copy, glm::vec2(1.0f, 0.0f), target);
}

glm::vec2 WindowsAnim::RandomOffset(bool random) {
    if (!random) return glm::vec2(0.0f);
    // This gives whole numbers from -500 to 499 across and, below, from -300 to 299 in height.
    const int x = CommonUtil::Random(-kRandomOffsetX, kRandomOffsetX);
    const int y = CommonUtil::Random(-kRandomOffsetY, kRandomOffsetY);
    return glm::vec2(static_cast<float>(x), static_cast<float>(y));
}

void WindowsAnim::UpadgerInDeck(int, const std::shared_ptr<Card>& card, bool random) {
    engine::Object* face = uiCard.get();
    if (!face || !card) return;
    Bring();
    engine::Object* copy = SpawnAtPoint(*face, RandomOffset(random));
    if (!copy) return;
    FillCard(*copy, card);
    // No target is passed, so the card shakes up and down and shrinks on the spot; the hero's
    // class plays no part.
    CardTimeline(*copy, glm::vec2(0.0f, 1.0f), std::nullopt);
}

void WindowsAnim::DelCardInDeck(int, const std::shared_ptr<Card>& card, bool random) {
    engine::Object* face = uiCard.get();
    if (!face || !card) return;
    Bring();
    engine::Object* copy = SpawnAtPoint(*face, RandomOffset(random));
    if (!copy) return;
    FillCard(*copy, card);
    // Only the start is scattered: all cards of a batch head for the same point. In the built
    // layout it is level with the spawn point, so a card without an offset leaves sideways.
    CardTimeline(*copy, glm::vec2(1.0f, 0.0f), CanvasPointOf(rightPoint.get()));
}
