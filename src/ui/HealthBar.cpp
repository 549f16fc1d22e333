/*
 * Draws a unit's live attributes over it in the battle scene. HealthBar uses the canvas it was
 * given or builds one in Start, then on each Update turns a fixed canvas with the camera, restores
 * the ring's rotation and writes the current values. PlayerTitel collects its slot images in Start
 * and on each Update fills in texts and bars and switches slots on or off. Both find their
 * controller among the parents when none is set, and a frame without a unit leaves the last values
 * standing.
 */
#include "ui/HealthBar.h"

#include "actors/MyControllerMono.h"
#include "actors/controllers/FllowCamera.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/theme.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/world/world.h"

namespace {

namespace ui = engine::ui;

// The widget's size in canvas units, the world size of a unit, and its height above the unit's feet.
constexpr glm::vec2 kBarCanvas{260.0f, 90.0f};
// The 260 by 90 canvas thus measures 1.04 by 0.36 world units.
constexpr float kBarUnitSize = 0.004f;
constexpr float kBarHeight = 1.6f;
constexpr int kRingSegments = 10;

// Takes whatever the lookup leaves in the value, which starts at 0; the call's own result is not
// passed on, so a caller can't tell a missing attribute from a zero one.
float Live(const std::shared_ptr<BaseUnit>& unit, int attrId) {
    float value = 0.0f;
    UnitGeneralCalculation::GetAttrValue(unit, attrId, value, 0.0f, ValueChannel::Stat);
    return value;
}

// Anchors and pivot are all zero, so a part is placed by its top-left corner, measured from the
// parent's. The track at x 100 with width 160 therefore ends at 260, the widget's right edge.
engine::Object& Part(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    engine::Object& child = parent.world().CreateObject(name, &parent);
    child.SetLayer(parent.layer());
    auto& place = child.AddComponent<ui::RectTransform>();
    place.SetAnchors({0, 0}, {0, 0});
    place.SetPivot({0, 0});
    place.SetAnchoredPosition(at);
    place.SetSize(size);
    return child;
}

ui::Text& Label(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize) {
    auto& text = Part(parent, name, at, size).AddComponent<ui::Text>();
    engine::TextSettings settings;
    settings.size = fontSize;
    settings.bold = true;
    settings.wrap = false;
    settings.align = engine::TextAlign::Centre;
    settings.verticalAlign = engine::TextVerticalAlign::Middle;
    text.SetSettings(settings);
    text.colour = ui::Theme::Default().text;
    return text;
}

// The widget in the theme's look: a ring of hit points with the block inside it, and a bar of hit points.
void BuildWidget(HealthBar& bar) {
    const ui::Theme& theme = ui::Theme::Default();
    engine::Object& owner = bar.gameObject();
    engine::Object& root = owner.world().CreateObject("HealthBarCanvas", &owner);
    root.SetLayer(owner.layer());
    root.transform().SetLocalPosition({0.0f, kBarHeight, 0.0f});
    root.AddComponent<ui::RectTransform>().SetSize(kBarCanvas);
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.renderMode = ui::RenderMode::WorldSpace;
    canvas.worldUnitsPerCanvasUnit = kBarUnitSize;
    canvas.worldPixelsPerUnit = 1.0f;
    canvas.billboard = true;
    // Start takes a set canvas handle as the sign that the widget exists and then builds nothing.
    bar.canvas = &canvas;

    auto& ringBack = Part(root, "RingBack", {0, 0}, {90, 90}).AddComponent<ui::Image>();
    ringBack.sprite = theme.roundSprite;
    ringBack.colour = theme.slate;
    auto& ring = Part(root, "Ring", {0, 0}, {90, 90}).AddComponent<ui::SegmentedRing>();
    ring.segments = kRingSegments;
    ring.thickness = 0.22f;
    ring.colour = theme.bad;
    bar.healthBar = &ring;
    bar.text = &Label(root, "Block", {0, 0}, {90, 90}, 40.0f);

    auto& track = Part(root, "Track", {100, 30}, {160, 32}).AddComponent<ui::Image>();
    track.sprite = theme.fillSprite;
    track.colour = theme.slate;
    // Slicing needs a border to cut along; a sprite without one keeps the image's default type.
    if (track.sprite && track.sprite->border != glm::vec4(0)) track.type = ui::ImageType::Sliced;
    // Inset by 4 units on each side of the track: 100 + 4, 30 + 4, 160 - 8 and 32 - 8.
    auto& fill = Part(root, "Fill", {104, 34}, {152, 24}).AddComponent<ui::Image>();
    fill.sprite = theme.fillSprite;
    fill.colour = theme.bad;
    fill.type = ui::ImageType::Filled;
    fill.fillMethod = ui::FillMethod::Horizontal;
    bar.hpFiled = &fill;
    bar.hpTmp = &Label(root, "Hp", {100, 0}, {160, 90}, 30.0f);
    // Shares its box with the Block label and gets the same text in ShowValues; Start hides this
    // one, so the two numbers don't overlap.
    bar.defenseTmp = &Label(root, "Defense", {0, 0}, {90, 90}, 30.0f);
}

// The ring keeps the turn it started with as seen by the camera. A billboard canvas is turned by the renderer
// alone, so there the ring's turn is kept relative to the canvas: pinning its world rotation would turn it with
// every step the unit turns, about its corner, off the widget.
bool FacedByRenderer(const HealthBar& bar) {
    const ui::Canvas* widget = bar.canvas.get();
    return widget && widget->billboard;
}

// Must choose between local and world rotation by the same test as KeepRingPose. The cached value
// carries no mark of its space, so changing the canvas's billboard setting after Start would
// restore it in the wrong one.
glm::quat RingPose(const HealthBar& bar, const ui::SegmentedRing& ring) {
    return FacedByRenderer(bar) ? ring.transform().localRotation() : ring.transform().rotation();
}

void KeepRingPose(const HealthBar& bar, ui::SegmentedRing& ring) {
    if (FacedByRenderer(bar))
        ring.transform().SetLocalRotation(bar.healthBarCacheRotation);
    else
        ring.transform().SetRotation(bar.healthBarCacheRotation);
}

}  // namespace

void HealthBar::Start() {
    if (!mono) mono = gameObject().GetComponentInParent<MyControllerMono>();
    // Has to come before the ring's pose is read and the labels are hidden, because building the
    // widget is what fills those handles.
    if (!canvas) BuildWidget(*this);
    if (const FllowCamera* rig = FllowCamera::Instance)
        if (const engine::Camera* camera = rig->sceneCamrea.get()) mainCamera = &camera->gameObject();
    if (ui::SegmentedRing* ring = healthBar.get()) healthBarCacheRotation = RingPose(*this, *ring);
    // Both labels are only hidden: ShowValues goes on writing their texts, so switching one on
    // shows a current number.
    if (ui::Text* label = hpTmp.get()) label->gameObject().SetActive(false);
    if (ui::Text* label = defenseTmp.get()) label->gameObject().SetActive(false);
}

void HealthBar::Update() {
    ui::Canvas* widget = canvas.get();
    // A billboard canvas is turned to each camera by the renderer; only a fixed one is turned here.
    if (const engine::Object* camera = mainCamera.get(); camera && widget && !widget->billboard) {
        engine::Transform& pose = widget->transform();
        const engine::Transform& view = camera->transform();
        // Aims along the camera's viewing direction and not at the camera's position, so bars stay
        // parallel to the screen wherever they stand in the picture.
        pose.LookAt(pose.position() + view.forward(), view.up());
    }
    // Comes after the canvas is turned, since that turn carries the ring, its child, along and
    // would undo a world rotation set earlier.
    if (ui::SegmentedRing* ring = healthBar.get()) KeepRingPose(*this, *ring);
    ShowValues();
}

void HealthBar::ShowValues() {
    const MyControllerMono* owner = mono.get();
    std::shared_ptr<BaseUnit> unit = owner ? owner->GetBaseUnit() : nullptr;
    // A scene object whose unit was registered without it being handed over is read through the registry.
    if (!unit && owner && DataManager::Instance()) unit = DataManager::Instance()->GetUnitAtRuntime(owner->instanceID);
    if (!unit) return;
    const float maxHp = Live(unit, AttrConstan::MaxHP);
    const float hp = Live(unit, AttrConstan::HP);
    const float block = Live(unit, AttrConstan::DefensePhy);
    // A maximum of 0 gives an empty bar instead of a division by zero; 45 of 60 points give 0.75.
    const float share = maxHp > 0.0f ? hp / maxHp : 0.0f;
    if (ui::Image* fill = hpFiled.get()) fill->SetFillAmount(share);
    if (ui::Text* label = hpTmp.get()) label->SetText(engine::Format("{0}/{1}", hp, maxHp));
    const std::string blockText = engine::Format("{0}", block);
    if (ui::Text* label = defenseTmp.get()) label->SetText(blockText);
    if (ui::Text* label = text.get()) label->SetText(blockText);
    if (ui::SegmentedRing* ring = healthBar.get()) {
        // Checked on every call, so a ring hidden at 0 comes back as soon as the unit has hit
        // points again.
        ring->gameObject().SetActive(hp > 0.0f);
        // Lit up to the share left, the ring hides the share of hit points lost.
        ring->SetFill(share);
    }
}

void PlayerTitel::Start() {
    if (!mono) mono = gameObject().GetComponentInParent<MyControllerMono>();
    auto slotsOf = [](const engine::Handle<engine::Object>& grid, std::vector<engine::Handle<ui::Image>>& images) {
        // Cleared first, so that a second run doesn't list the slots twice.
        images.clear();
        const engine::Object* holder = grid.get();
        if (!holder) return;
        for (const engine::Object* slot : holder->children()) {
            const engine::Object* first = slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
            ui::Image* image = first ? first->GetComponent<ui::Image>() : nullptr;
            // A slot without an image still adds an empty handle, which keeps each index equal to
            // the slot's place in the grid; UpdateData compares these indices with counts.
            images.emplace_back(image);
            // Hides the picture inside the slot, while the slot object itself stays as it was.
            if (image) image->gameObject().SetActive(false);
        }
    };
    slotsOf(airPoints, airPointImages);
    slotsOf(buffsGrid, buffsImages);
}

void PlayerTitel::UpdateData() {
    const MyControllerMono* owner = mono.get();
    const DataManager* data = DataManager::Instance();
    // Looks the unit up by the controller's instance id on each call and keeps no reference to it
    // between frames.
    const std::shared_ptr<BaseUnit> unit = owner && data ? data->GetUnitAtRuntime(owner->instanceID) : nullptr;
    if (!unit) return;
    const float hp = Live(unit, AttrConstan::HP);
    const float sp = Live(unit, AttrConstan::SP);
    if (ui::Text* label = hpTv.get()) label->SetText(engine::Format("{0}", hp));
    if (ui::Text* label = spTv.get()) label->SetText(engine::Format("{0}", sp));
    if (ui::Text* label = lvTv.get()) label->SetText(engine::Format("{0}", Live(unit, AttrConstan::Level)));
    const float maxHp = Live(unit, AttrConstan::MaxHP);
    const float maxSp = Live(unit, AttrConstan::MaxSP);
    if (ui::Image* fill = hpImg.get()) fill->SetFillAmount(maxHp > 0.0f ? hp / maxHp : 0.0f);
    if (ui::Image* fill = spImg.get()) fill->SetFillAmount(maxSp > 0.0f ? sp / maxSp : 0.0f);
    const float air = Live(unit, AttrConstan::AirActionPoint);
    // Slot i lights when the points exceed i: 2 points light slots 0 and 1, and 2.5 would light a
    // third. Points beyond the number of slots are not shown.
    for (std::size_t i = 0; i < airPointImages.size(); ++i)
        if (ui::Image* slot = airPointImages[i].get()) slot->gameObject().SetActive(air > static_cast<float>(i));
    const auto buffIds = unit->GetBaseBuffIds(true);
    // A null list counts as no buffs. Just the count matters here: the first slots are switched
    // on, and their pictures are left alone.
    const std::size_t shownBuffs = buffIds ? buffIds->size() : 0;
    for (std::size_t i = 0; i < buffsImages.size(); ++i)
        if (ui::Image* slot = buffsImages[i].get()) slot->gameObject().SetActive(i < shownBuffs);
}
