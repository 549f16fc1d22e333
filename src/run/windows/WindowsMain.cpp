/*
 * Keeps the run's status bar current and floats short texts over it when gold or a hero's
 * attribute changes. Each frame `Update` copies step, gold, names and portraits from
 * `PlayerManager` into the interface. `AddGold` and `OccupationAddAttr` word a change and pass it
 * to `FloatText`, which animates a pooled copy of the template and gives it back at the end. The
 * last methods turn places on the bar into world points of the card camera. Heroes are addressed
 * by their slot in the run's role list, which is also the slot of their name and portrait.
 */
#include "run/windows/WindowsMain.h"

#include <algorithm>

#include "actors/controllers/FllowCamera.h"
#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "engine/canvas/canvas.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/world/pool.h"
#include "engine/world/tween.h"
#include "run/PlayerManager.h"
#include "run/windows/RunWindowPictures.h"
#include "scene/SpawnTools.h"
#include "ui/WindowRules.h"
#include "ui/WindowsHero.h"
#include "ui/front/WindowsSetting.h"

namespace {

// The text type of attribute names.
constexpr int kAttrTextType = 1;
// A floating text shakes this far along x, with this many jolts.
constexpr float kShakeStrength = 2.0f;
constexpr int kShakeVibrato = 20;
constexpr float kDespawnDelay = 0.1f;

// The cast cuts toward zero: 12.9 shows as 12 and -0.5 as 0. Without a run the answer is 0.
int Truncated(int attrId) {
    float value = 0.0f;
    if (PlayerManager::Instance) PlayerManager::Instance->GetAttr(attrId, value);
    return static_cast<int>(value);
}

engine::ui::RectTransform* RectOf(const engine::Object& object) {
    return object.GetComponent<engine::ui::RectTransform>();
}

// The centre of an interface object in canvas units.
glm::vec2 CanvasCentre(const engine::Object& object) {
    const engine::ui::RectTransform* rect = RectOf(object);
    return rect ? rect->canvasRect().Centre() : glm::vec2(0.0f);
}

// The anchored position that puts the centre of a child anchored at its parent's top-left corner on a canvas
// point.
glm::vec2 PlaceUnder(const engine::Object& parent, glm::vec2 canvasPoint) {
    const engine::ui::RectTransform* rect = RectOf(parent);
    if (!rect) return canvasPoint;
    const engine::Rect area = rect->canvasRect();
    // For a parent whose area begins at (100, 20), the canvas point (340, 50) becomes (240, 30).
    // This holds only with the anchor and the centred pivot that `FloatText` sets beforehand.
    return canvasPoint - glm::vec2(area.x, area.y);
}

}  // namespace

void WindowsMain::Update() {
    // This test also covers `ShowRoles`, which uses the run without checking it again.
    if (!PlayerManager::Instance || PlayerManager::Instance->GetRoleInfos().empty()) return;
    if (engine::ui::Text* text = step.get()) text->SetText(std::to_string(Truncated(AttrConstan::Step)));
    if (engine::ui::Text* text = gold.get()) text->SetText(std::to_string(Truncated(AttrConstan::GoldCoin)));
    ShowRoles();
}

void WindowsMain::ShowRoles() {
    const std::vector<RoleInfo>& roles = PlayerManager::Instance->GetRoleInfos();
    // The cache only grows and is at least as long as `heroImgs`, so every portrait slot that
    // passes the check below has an entry.
    shownPortraits_.resize(std::max(shownPortraits_.size(), heroImgs.size()));
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (i < heroNames.size())
            if (engine::ui::Text* name = heroNames[i].get())
                name->SetText(SkillDescOverwriteUnit::GetYellowText(roles[i].GetName()));
        // Names and portraits are checked apart because the lists may differ in length; a role
        // beyond either simply has no widget there.
        if (i >= heroImgs.size()) continue;
        engine::ui::Image* portrait = heroImgs[i].get();
        if (!portrait) continue;
        CardConf conf;
        CardManager::GetMapEventConfData(roles[i].roleId, ImageType::Avatar, conf);
        // The portrait is decoded once per picture, not every frame.
        if (conf.sprite == shownPortraits_[i]) continue;
        // Noted before the picture is fetched, so a name is asked for once and again only after
        // the role's picture changes.
        shownPortraits_[i] = conf.sprite;
        run_pictures::ShowAvatar(*portrait, run_pictures::SpriteOf(conf.sprite));
    }
}

void WindowsMain::Open() {
    gameObject().SetActive(true);
    if (engine::Object* content = main.get()) content->SetActive(true);
}

void WindowsMain::Close() {
    gameObject().SetActive(false);
}

// Translates the tapped slot into an occupation, which is what the hero page is opened by.
void WindowsMain::OnSelectHero(int index) {
    const PlayerManager* run = PlayerManager::Instance;
    if (!run || index < 0 || static_cast<std::size_t>(index) >= run->GetRoleInfos().size()) {
        engine::Log::Error("No hero of the run in slot {0}", index);
        return;
    }
    OpenHeroPage(run->GetRoleInfos()[static_cast<std::size_t>(index)].occupationId);
}

void WindowsMain::OpenHeroPage(int occupation) {
    if (WindowsHero::Instance) WindowsHero::Instance->Open(occupation);
}

void WindowsMain::OpenSetting() {
    if (WindowsSetting::Instance) WindowsSetting::Instance->TryOpen();
}

void WindowsMain::AddGold(int attrId, float value) {
    // May be called for any attribute; only gold has a floating text here.
    if (attrId != AttrConstan::GoldCoin) return;
    engine::Object* anchor = gold ? &gold->gameObject() : nullptr;
    if (!anchor) return;
    const std::string label = TextName(attrId, kAttrTextType);
    // Zero counts as a loss and is shown in red. Gains carry no plus sign here, unlike the hero
    // texts, and a negative value brings its own minus.
    const std::string content = value > 0
                                    ? SkillDescOverwriteUnit::GetYellowText(engine::Format("{0} {1}", label, value))
                                    : SkillDescOverwriteUnit::GetRedText(engine::Format("{0} {1}", label, value));
    // The -1 says that the text belongs to no hero, so it is not queued behind others.
    FloatText(*anchor, content, -1);
}

void WindowsMain::OccupationAddAttr(int index, int attrId, float value) {
    if (index < 0 || static_cast<std::size_t>(index) >= heroNames.size() || !heroNames[index]) {
        engine::Log::Error("No hero name in slot {0} for a floating text", index);
        return;
    }
    const std::string label = TextName(attrId, kAttrTextType);
    const std::string content = value > 0
                                    ? SkillDescOverwriteUnit::GetGreenText(engine::Format("{0} +{1}", label, value))
                                    : SkillDescOverwriteUnit::GetRedText(engine::Format("{0} {1}", label, value));
    FloatText(heroNames[static_cast<std::size_t>(index)]->gameObject(), content, index);
}

// The text rises at the anchor's x from the height of `signDown` to that of `signUp`; a missing
// sign is replaced by the anchor's own height. With a `heroIndex` of 0 or more, it is also queued
// behind that hero's running texts.
void WindowsMain::FloatText(engine::Object& anchor, const std::string& content, int heroIndex) {
    engine::Object* bar = main.get();
    engine::ui::Text* pattern = template_.get();
    if (!bar || !pattern) return;
    engine::Pool* pool = SpawnTools::Spawn(pattern->gameObject());
    engine::Object* copy = pool ? pool->Spawn(bar) : nullptr;
    if (!copy) return;
    const glm::vec2 anchorPoint = CanvasCentre(anchor);
    const float startY = signDown ? CanvasCentre(*signDown).y : anchorPoint.y;
    const float endY = signUp ? CanvasCentre(*signUp).y : anchorPoint.y;
    glm::vec2 start(anchorPoint.x, startY);
    if (heroIndex >= 0) {
        // Texts of one hero must not cover each other. The new one starts at the first child of
        // the latest running text, if there is one, so that child marks the place for the next
        // line. Emptied handles are removed first, because `back()` is used without a further
        // test.
        std::vector<engine::Handle<engine::Object>>& running = textNumberDict[heroIndex];
        std::erase_if(running, [](const auto& text) { return !text; });
        if (!running.empty())
            if (engine::Object* marker = running.back()->childCount() > 0 ? running.back()->GetChild(0) : nullptr)
                start = CanvasCentre(*marker);
        running.push_back(copy);
    }
    const glm::vec2 end(anchorPoint.x, endY);
    engine::ui::RectTransform* rect = RectOf(*copy);
    if (!rect) return;
    rect->SetAnchor({0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    const glm::vec2 from = PlaceUnder(*bar, start);
    const glm::vec2 to = PlaceUnder(*bar, end);
    rect->SetAnchoredPosition(from);
    // Copies are reused and the last animation shrank this one to 0, so without the reset it would
    // stay invisible.
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* text = copy->GetComponent<engine::ui::Text>()) text->SetText(content);
    copy->SetActive(true);

    const engine::Handle<engine::ui::RectTransform> target = rect;
    const engine::Handle<engine::Object> text = copy;
    const engine::Handle<WindowsMain> self = this;
    // Copied by value because the callback runs much later, when the template may be gone, and the
    // pool is found by this name.
    const std::string templateName = pattern->gameObject().name();
    auto setter = [target](glm::vec2 position) {
        if (target) target->SetAnchoredPosition(position);
    };
    auto getter = [target] { return target ? target->anchoredPosition() : glm::vec2(0.0f); };
    engine::Sequence timeline = engine::MakeSequence();
    timeline.SetOwner(*copy);
    // Waits, shakes in place, then moves to the end point while shrinking; `Join` makes the
    // shrinking run alongside the move, and both take `textNumberMoveTime`. The callback comes
    // last, when nothing animates the copy any more.
    timeline.AppendInterval(textNumberWaitTime)
        .Append(engine::TweenValue(
            0.0f, 1.0f, textNumberShowTime,
            [setter, from](float t) {
                setter(from + glm::vec2(run_pictures::ShakeOffset(t, kShakeStrength, kShakeVibrato), 0.0f));
            }))
        .Append(engine::TweenAnchoredMove(getter, setter, to, textNumberMoveTime))
        .Join(engine::TweenScale(copy->transform(), 0.0f, textNumberMoveTime))
        .AppendCallback([self, text, heroIndex, templateName] {
            // The text leaves the queue before it returns to the pool, or a later text could take
            // its start from a copy no longer in use. The index test also keeps gold's -1 from
            // creating an entry in the map.
            if (WindowsMain* window = self.get(); window && heroIndex >= 0)
                std::erase_if(window->textNumberDict[heroIndex], [&text](const auto& other) { return other == text; });
            if (engine::Object* done = text.get()) SpawnTools::DeSpawn(templateName, *done, kDespawnDelay);
        });
}

// Goes from canvas to screen to world, with `planeZ` handed on as the z of the screen point.
// Without a camera or a canvas the answer is the zero vector, which a caller cannot tell from a
// real point at the origin.
glm::vec3 WindowsMain::GetWorldPosition4CardCamera(const engine::Object& trans, float planeZ) const {
    const FllowCamera* cameras = FllowCamera::Instance;
    const engine::Camera* cardCamera = cameras ? cameras->cardCamera.get() : nullptr;
    const engine::ui::Canvas* canvas = trans.GetComponentInParent<engine::ui::Canvas>(true);
    if (!cardCamera || !canvas) return glm::vec3(0.0f);
    const glm::vec2 screen = canvas->CanvasToScreen(CanvasCentre(trans));
    return cardCamera->ScreenToWorldPoint({screen.x, screen.y, planeZ});
}

glm::vec3 WindowsMain::GetCenterPosition4CardCamera() const {
    return center ? GetWorldPosition4CardCamera(*center, 1.0f) : glm::vec3(0.0f);
}

glm::vec3 WindowsMain::GetRightDownPosition4CardCamera() const {
    return rightDown ? GetWorldPosition4CardCamera(*rightDown, 1.0f) : glm::vec3(0.0f);
}

glm::vec3 WindowsMain::GetHeroPosition4CardCamera(int occupation) const {
    // Slot 0 is also the answer for an unknown occupation or a missing run. With occupations 4 and
    // 7 in the run, 7 gives slot 1, while 9 gives slot 0, the first hero's portrait.
    std::size_t slot = 0;
    if (const PlayerManager* run = PlayerManager::Instance) {
        const std::vector<RoleInfo>& roles = run->GetRoleInfos();
        const auto found = std::find_if(roles.begin(), roles.end(),
                                        [occupation](const RoleInfo& role) { return role.occupationId == occupation; });
        if (found != roles.end()) slot = static_cast<std::size_t>(found - roles.begin());
    }
    if (slot >= heroImgs.size() || !heroImgs[slot]) return glm::vec3(0.0f);
    return GetWorldPosition4CardCamera(heroImgs[slot]->gameObject(), 1.0f);
}
