/*
 * Turns touches and key presses into input events with world frames between them, and works out
 * where objects stand on the screen. Gestures pass time through Player::Wait, which ticks the
 * world and watches for faults and stalls, so a run can get its outcome in the middle of a tap or
 * drag. The first outcome given to Finish stays, and Wait and Check return false from then on.
 * Player ticks the world it was handed while Screen looks at the current one, so positions match
 * the play only while the two are the same.
 */
#include "playtest/Touch.h"

#include <algorithm>
#include <thread>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "playtest/Invariants.h"

namespace playtest {
namespace {

constexpr int kFinger = 0;
constexpr int kDragSteps = 8;
constexpr const char* kInterface = "Interface";

// Null when there is no world, no root of that name or no canvas on it; callers then report
// nothing shown and nothing to tap.
engine::ui::Canvas* ScreenCanvas() {
    engine::World* world = engine::World::Current();
    engine::Object* root = world ? world->persistentScene().FindRoot(kInterface) : nullptr;
    return root ? root->GetComponent<engine::ui::Canvas>() : nullptr;
}

// An object counts as inside itself, and a null object is inside nothing.
bool Inside(const engine::Object* object, const engine::Object& ancestor) {
    for (const engine::Object* at = object; at; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

bool TakesPresses(const engine::Object& object) {
    for (const auto* target : object.GetComponents<engine::ui::PointerTarget>()) {
        if (!target->isActiveAndEnabled() || !target->HandlesPress()) continue;
        // A button that is not interactable is passed over instead of ending the search, since
        // another target on the same object may still take the press.
        if (const auto* button = dynamic_cast<const engine::ui::Button*>(target); button && !button->IsInteractable())
            continue;
        return true;
    }
    return false;
}

void Collect(engine::Object& object, const std::string& window, std::vector<Tappable>& out) {
    if (!object.activeInHierarchy()) return;
    // Children are drawn above their parent: the later, the more in front.
    const std::vector<engine::Object*> children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        Collect(**it, window, out);
    // The object is added after its children because it lies behind them: a panel holding A and
    // then B gives B, A, panel. An inactive object has already ended the walk for its whole
    // subtree.
    if (!TakesPresses(object) || !Screen::Reaches(object)) return;
    if (const auto at = Screen::OfControl(object)) out.push_back({&object, *at, window, object.name()});
}

}  // namespace

void Player::PlayInRealTime() {
    if (!world_) return;
    realTime_ = true;
    wallStart_ = std::chrono::steady_clock::now();
    worldStart_ = world_->clock().preciseRealTime();
}

bool Player::Wait(float seconds) {
    // Time passes in whole frames, rounded up: a wait of kFrameSeconds runs one frame and a wait
    // of 0.05 seconds runs two.
    for (float t = 0; t < seconds; t += kFrameSeconds) {
        if (!world_) return false;
        world_->Tick(kFrameSeconds);
        if (realTime_) {
            const std::chrono::duration<double> ahead(world_->clock().preciseRealTime() - worldStart_);
            // The wake-up time is counted from the start of real-time play, not from the previous
            // frame, so one slow frame is caught up by the next ones and small delays do not add
            // up.
            std::this_thread::sleep_until(wallStart_ + std::chrono::duration_cast<std::chrono::nanoseconds>(ahead));
        }
        report_.gameSeconds += kFrameSeconds;
        // A unit flung off the board is caught on the frame it leaves, while the cause is still in view.
        if (std::string fault = UnitsStayOnTheBoard(); !fault.empty()) return Finish("broken", fault);
        const std::string state = GameStateText();
        // Any change in the state text restarts the stall timer. It counts game seconds, so a slow
        // machine does not make a run look stuck.
        if (state != lastState_) {
            lastState_ = state;
            lastProgress_ = report_.gameSeconds;
        } else if (report_.gameSeconds - lastProgress_ > stuckSeconds_) {
            return Finish("stuck", engine::Format("nothing moved for {0} game seconds in {1}", stuckSeconds_, state));
        }
        if (Over()) return false;
    }
    return !Over();
}

bool Player::Check() {
    if (Over()) return false;
    if (std::string fault = CheckInvariants(); !fault.empty()) return Finish("broken", fault);
    if (std::string fault = CheckRun(); !fault.empty()) return Finish("broken", fault);
    return true;
}

void Player::Tap(glm::vec2 screen) {
    // Two taps within the game's double-tap window open a description instead of acting: a player who means
    // two separate taps leaves a moment between them.
    if (const float since = report_.gameSeconds - lastTap_; since < kTapGap) Wait(kTapGap - since);
    lastTap_ = report_.gameSeconds;
    QuickTap(screen);
    // QuickTap has already waited kQuickTapPause after the release; this adds the rest, so that
    // kAfterTouch passes in all.
    Wait(kAfterTouch - kQuickTapPause);
}

// Goes round the gap that Tap keeps: the second press comes one frame and a short pause after the
// first, about 0.13 seconds. It counts as two touches.
void Player::DoubleTap(glm::vec2 screen) {
    QuickTap(screen);
    QuickTap(screen);
}

void Player::QuickTap(glm::vec2 screen) {
    ++touches_;
    engine::Input& input = engine::Input::Current();
    input.TouchDown(kFinger, screen);
    // A frame passes with the finger down, so that the press and the release do not fall into the
    // same frame.
    Wait(kFrameSeconds);
    input.TouchUp(kFinger, screen);
    Wait(kQuickTapPause);
}

void Player::Drag(glm::vec2 from, glm::vec2 to) {
    ++touches_;
    engine::Input& input = engine::Input::Current();
    input.TouchDown(kFinger, from);
    Wait(kFrameSeconds);
    for (int i = 1; i <= kDragSteps; ++i) {
        // The first move is already an eighth of the way and the last is exactly at the target:
        // from x 100 to x 180 the finger goes 10 pixels a frame.
        input.TouchMove(kFinger, from + (to - from) * (static_cast<float>(i) / kDragSteps));
        Wait(kFrameSeconds);
    }
    input.TouchUp(kFinger, to);
    Wait(kAfterTouch);
}

void Player::PressBack() {
    ++touches_;
    engine::Input& input = engine::Input::Current();
    input.KeyDown(engine::Key::Back);
    Wait(kFrameSeconds);
    input.KeyUp(engine::Key::Back);
    Wait(kAfterTouch);
}

// Later outcomes are dropped, so the reason reported is the first thing that happened and not
// something that followed from it. The result lets Wait and Check return the call directly.
bool Player::Finish(std::string outcome, std::string reason) {
    if (outcome_.empty()) {
        outcome_ = std::move(outcome);
        report_.reason = std::move(reason);
    }
    return false;
}

glm::vec2 Screen::Size() {
    return engine::ui::CanvasSystem::Current().screenSize();
}

std::optional<glm::vec2> Screen::OfWorld(const char* camera, glm::vec3 at) {
    engine::World* world = engine::World::Current();
    // Without a world the list is empty and the result is nullopt. Otherwise the first scene whose
    // root of this name carries a camera decides; the point's depth is dropped, and the point
    // itself may lie outside the window.
    for (engine::Scene* scene : world ? world->scenes() : std::vector<engine::Scene*>{}) {
        engine::Object* object = scene->FindRoot(camera);
        const auto* lens = object ? object->GetComponent<engine::Camera>() : nullptr;
        if (!lens) continue;
        const glm::vec3 point = lens->WorldToScreenPoint(at);
        return glm::vec2(point.x, point.y);
    }
    return std::nullopt;
}

std::optional<glm::vec2> Screen::OfUnit(int unitObjId) {
    const MyControllerMono* mono = PublicDataManager::FindController(unitObjId);
    if (!mono) return std::nullopt;
    return OfWorld("Main Camera", mono->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
}

std::optional<glm::vec2> Screen::OfCell(glm::ivec2 cell) {
    return OfWorld("Main Camera", SqGrid::GetPhyPosition(cell.x, cell.y));
}

std::optional<glm::vec2> Screen::OfControl(const engine::Object& control) {
    const auto* rect = control.GetComponent<engine::ui::RectTransform>();
    const engine::ui::Canvas* canvas = nullptr;
    // Takes the nearest canvas, starting at the control itself, so this also works for controls on
    // other canvases, whereas Reaches accepts only those under the screen canvas.
    for (const engine::Object* o = &control; o && !canvas; o = o->parent())
        canvas = o->GetComponent<engine::ui::Canvas>();
    if (!rect || !canvas) return std::nullopt;
    return canvas->CanvasToScreen(rect->canvasRect().Centre());
}

bool Screen::Reaches(const engine::Object& control) {
    const auto* rect = control.GetComponent<engine::ui::RectTransform>();
    const engine::ui::Canvas* canvas = ScreenCanvas();
    if (!rect || !canvas || !Inside(&control, canvas->gameObject())) return false;
    // The ray may stop at a label inside the control, which still counts; a window drawn over the
    // centre gives a hit outside the control and so false.
    const engine::Object* hit = canvas->Raycast(rect->canvasRect().Centre());
    return hit && Inside(hit, control);
}

std::vector<Tappable> Screen::Controls() {
    std::vector<Tappable> found;
    engine::ui::Canvas* canvas = ScreenCanvas();
    if (!canvas) return found;
    const std::vector<engine::Object*> windows = canvas->gameObject().children();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        Collect(**it, (*it)->name(), found);
    return found;
}

std::vector<std::string> Screen::ShownWindows() {
    std::vector<std::string> names;
    if (engine::ui::Canvas* canvas = ScreenCanvas()) {
        for (engine::Object* window : canvas->gameObject().children()) {
            if (window->activeInHierarchy()) names.push_back(window->name());
        }
    }
    return names;
}

}  // namespace playtest
