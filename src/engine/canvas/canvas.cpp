/*
 * Lays out, draws and hit-tests trees of interface objects, and turns touches, mouse and keys into
 * pointer and selection events. A Canvas applies layout first, then walks its tree depth first to
 * draw, handing alpha and clip down, or in reverse to find the front object under a point.
 * CanvasSystem keeps the enabled canvases and a Finger record per touch id, which carries press,
 * drag and hover targets from frame to frame. Its input hook feeds touches through Press, Move and
 * Release, and then keys through Navigate. Submit builds the canvases and gives the render scene
 * pointers to draw lists that remain owned here.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/font_library.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/platform/input.h"
#include "engine/render/render_scene.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine::ui {
namespace {

// Clip rectangle of a world canvas: nothing is cut.
constexpr float kUnbounded = 1.0e7f;

// The context is passed by value, so what an object changes reaches its descendants but not its
// siblings. Parents draw before their children and earlier children before later ones, which puts
// later ones on top.
void DrawTree(const Object& object, DrawContext base) {
    if (!object.activeInHierarchy()) return;
    const RectTransform* rect = RectOf(object);
    // An object without a rectangle draws nothing itself and hands the context on unchanged.
    if (!rect) {
        for (const Object* child : object.children())
            DrawTree(*child, base);
        return;
    }
    const UiParts& parts = rect->parts();
    // Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 draws at 0.25. At zero
    // the whole subtree is skipped.
    if (parts.group) base.alpha *= parts.group->alpha;
    if (base.alpha <= 0.0f) return;
    base.toCanvas = rect->localToCanvas();
    base.rect = rect->rect();
    const Rect clip{base.clip.x, base.clip.y, base.clip.width, base.clip.height};
    const Rect bounds = rect->canvasRect();
    // Rows scrolled out of a list are cut away anyway: skip making their triangles.
    const Rect visible = Rect::Intersect(clip, bounds);
    // Only this object's own graphics are skipped here. Children may reach beyond its bounds, so
    // they are still visited.
    if (visible.width > 0 && visible.height > 0) {
        for (Graphic* graphic : parts.graphics) {
            if (!graphic->isActiveAndEnabled()) continue;
            // Each graphic gets a fresh copy, so one cannot alter the context of the next.
            DrawContext context = base;
            graphic->Draw(context);
        }
    }
    // Narrowed after the object's own graphics are drawn, so it cuts the children only. Taking the
    // intersection makes nested clips add up: a clip spanning 0 to 100 and a list spanning 50 to
    // 150 leave 50 to 100.
    if (parts.clips) base.clip = ClipRect{visible.x, visible.y, visible.width, visible.height};
    for (const Object* child : object.children())
        DrawTree(*child, base);
}

// Searches in the reverse of draw order, so the first hit is the object seen in front. It returns
// the object whose graphic was hit; finding who handles the event is left to FindTarget.
Object* RaycastTree(const Object& object, glm::vec2 point, Rect clip) {
    if (!object.activeInHierarchy()) return nullptr;
    const RectTransform* rect = RectOf(object);
    const UiParts* parts = rect ? &rect->parts() : nullptr;
    // Ends the search for the whole subtree, so the touch can reach whatever lies behind it.
    if (parts && parts->group && !parts->group->blocksRaycasts) return nullptr;
    Rect childClip = clip;
    if (parts && parts->clips) childClip = Rect::Intersect(clip, rect->canvasRect());
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Object* hit = RaycastTree(**it, point, childClip)) return hit;
    // The object is tested after its children, because they are drawn over it, and against the
    // inherited clip, because its own clip applies only to the children.
    if (!parts || parts->graphics.empty() || !clip.Contains(point)) return nullptr;
    // The test runs in the object's own space, where its rectangle is axis-aligned even if the
    // object is rotated or scaled on the canvas.
    const glm::vec2 local = rect->CanvasToLocal(point);
    const Rect own = rect->rect();
    if (!own.Contains(local)) return nullptr;
    for (const Graphic* graphic : parts->graphics)
        if (graphic->isActiveAndEnabled() && graphic->raycastTarget && graphic->Hit(local, own))
            return const_cast<Object*>(&object);
    return nullptr;
}

// Parents are applied before their children, so a nested group works inside the rectangle its
// parent has just given it.
void LayoutTree(Object& object) {
    if (!object.activeInHierarchy()) return;
    if (const RectTransform* rect = RectOf(object))
        for (LayoutGroup* group : rect->parts().layouts)
            if (group->isActiveAndEnabled()) group->Apply();
    for (Object* child : object.children())
        LayoutTree(*child);
}

// Walks from the hit object towards the root and returns the nearest enabled target that pick
// accepts, so touching a label inside a button finds the button. A null object gives null.
template <class Pick>
PointerTarget* FindTarget(Object* object, Pick pick) {
    for (Object* at = object; at; at = at->parent()) {
        for (PointerTarget* target : at->GetComponents<PointerTarget>())
            if (target->isActiveAndEnabled() && pick(*target)) return target;
        // Checked after the object's own targets, so a target on the canvas object still counts
        // but nothing above it does.
        if (at->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Unscaled time keeps double-tap timing the same when game time is slowed or paused.
float Now() {
    World* world = World::Current();
    return world ? world->clock().unscaledTime() : 0.0f;
}

}  // namespace

namespace {

PointerTarget* SelectableOn(const Object& object) {
    if (!object.activeInHierarchy()) return nullptr;
    for (PointerTarget* target : object.GetComponents<PointerTarget>())
        if (target->isActiveAndEnabled() && target->CanBeSelected()) return target;
    return nullptr;
}

// Steps over siblings that cannot be selected and stops at either end without wrapping. From index
// 1 of 5, a step of 1 tries 2, 3 and 4. A step of 0 would never leave the starting index.
PointerTarget* SelectableSibling(const Object& object, int step) {
    const Object* parent = object.parent();
    if (!parent) return nullptr;
    const auto& siblings = parent->children();
    for (int i = object.GetSiblingIndex() + step; i >= 0 && i < static_cast<int>(siblings.size()); i += step)
        if (PointerTarget* found = SelectableOn(*siblings[static_cast<std::size_t>(i)])) return found;
    return nullptr;
}

}  // namespace

// Up and down follow the order of the children, not their screen positions, and stay within one
// parent.
PointerTarget* PointerTarget::FindOnUp() const {
    return SelectableSibling(gameObject(), -1);
}
PointerTarget* PointerTarget::FindOnDown() const {
    return SelectableSibling(gameObject(), 1);
}

PointerTarget* FindPressTarget(Object* object) {
    return FindTarget(object, [](const PointerTarget& t) { return t.HandlesPress(); });
}

// Searched separately from the press target, so one touch can press a button and drag the list
// around it.
PointerTarget* FindDragTarget(Object* object) {
    return FindTarget(object, [](const PointerTarget& t) { return t.HandlesDrag(); });
}

// ---- Canvas ----

float Canvas::scale() const {
    if (renderMode == RenderMode::WorldSpace) return worldPixelsPerUnit;
    const glm::vec2 screen = CanvasSystem::Current().screenSize();
    // Guards the divisions and logarithms below, which need positive values; until a screen size
    // is known the scale is 1.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Blend the two axes' scales in log space, so 0.5 sits halfway between matching width and height.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // For a reference of 1000 by 1000 and a screen of 4000 by 1000, the logs are 2 and 0. A
    // matchHeight of 0.5 gives 1, so the scale is 2; 0 would give 4 and 1 would give 1.
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(matchHeight, 0.0f, 1.0f));
}

// The size is worked out on each call, in canvas units: a screen of 4000 by 1000 at scale 2 gives
// 2000 by 500.
glm::vec2 Canvas::size() const {
    glm::vec2 size;
    if (renderMode == RenderMode::WorldSpace) {
        const RectTransform* rect = RectOf(gameObject());
        size = rect ? rect->sizeDelta() : referenceResolution;
    } else {
        size = CanvasSystem::Current().screenSize() / scale();
    }
    // The stamp moves only when the answer differs from the last one, so comparing stamps is
    // enough to notice a resize.
    if (size != lastSize_) {
        lastSize_ = size;
        ++sizeStamp_;
    }
    return size;
}

// Calls size() first, because the stamp is updated only there and would otherwise miss a recent
// change.
std::uint64_t Canvas::sizeStamp() const {
    (void)size();
    return sizeStamp_;
}

void Canvas::UpdateLayout() {
    LayoutTree(gameObject());
}

// Layout runs before the walk, so the rectangles are current when drawn. The returned list is a
// member that the next Build clears.
const DrawList& Canvas::Build() {
    drawList_.Clear();
    UpdateLayout();
    const glm::vec2 extent = size();
    ClipRect clip{0, 0, extent.x, extent.y};
    if (renderMode == RenderMode::WorldSpace) clip = ClipRect{-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded};
    DrawContext context{drawList_, CanvasSystem::Current().fonts(), clip, 1.0f, Affine2D(1.0f), Rect{}, scale()};
    DrawTree(gameObject(), context);
    return drawList_;
}

// Takes canvas units and does not update the layout itself; CanvasSystem::Raycast does that just
// before calling it.
Object* Canvas::Raycast(glm::vec2 canvasPoint) const {
    const glm::vec2 extent = size();
    return RaycastTree(gameObject(), canvasPoint, Rect{0, 0, extent.x, extent.y});
}

// Screen y counts down from the top and canvas y up from the bottom. At scale 2 in a window 1000
// high, screen (200, 300) becomes (100, 350).
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
    const glm::vec2 window = CanvasSystem::Current().screenSize();
    const float s = scale();
    return {screen.x / s, (window.y - screen.y) / s};
}

// The inverse of ScreenToCanvas: at the same scale and height, (100, 350) goes back to (200, 300).
glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    const glm::vec2 window = CanvasSystem::Current().screenSize();
    const float s = scale();
    return {canvasPoint.x * s, window.y - canvasPoint.y * s};
}

void Canvas::OnEnable() {
    CanvasSystem::Current().Register(*this);
}
// The system stores plain pointers, so a canvas must leave its list before it goes away.
void Canvas::OnDisable() {
    CanvasSystem::Current().Unregister(*this);
}

// ---- CanvasSystem ----

struct CanvasSystem::Finger {
    int id = 0;
    bool down = false;
    bool dragging = false;
    // Handles, because an event handler may destroy these objects while the finger is still down;
    // they are tested before an event is sent.
    Handle<PointerTarget> press;
    Handle<PointerTarget> drag;
    // What was actually hit, which may be a child of the target that handles the press.
    Handle<Object> pressObject;
    Handle<Canvas> canvas;
    // In units of the canvas above, or in screen pixels if there was none.
    glm::vec2 pressPosition{0};
    glm::vec2 lastPosition{0};
    // The enabled targets from the hit object up to its canvas, kept so the next Hover can tell
    // which were entered or left.
    std::vector<Handle<PointerTarget>> hovered;
};

// The hook is added only when a world is current, so an instance made without one gets no input
// unless ProcessInput is called directly.
CanvasSystem::CanvasSystem() : fingers_(std::make_unique<std::unordered_map<int, Finger>>()) {
    if (World* world = World::Current())
        world->AddHook(FramePhase::Input, [this, world](float) { ProcessInput(world->Service<Input>()); });
}

// With no world, one static instance stands in, so canvas code still has a screen size and fonts
// to ask for. Its canvases and selection are separate from those of a world's system.
CanvasSystem& CanvasSystem::Current() {
    World* world = World::Current();
    if (!world) {
        static CanvasSystem detached;
        return detached;
    }
    return world->Service<CanvasSystem>();
}

// The new selection is stored before either callback, so a handler that asks for it sees the new
// state. Selecting the current target again sends nothing.
void CanvasSystem::SetSelected(PointerTarget* target) {
    if (target == selected_.get()) return;
    const Handle<PointerTarget> previous = selected_;
    selected_ = target;
    if (previous) previous->OnDeselect();
    // Read again from the handle, since OnDeselect may have destroyed the target or changed the
    // selection.
    if (PointerTarget* now = selected_.get()) now->OnSelect();
}

void CanvasSystem::Navigate(const Input& input) {
    // Noted even when nothing is selected; the next press clears it.
    if (input.GetKeyDown(Key::Up) || input.GetKeyDown(Key::Down) || input.GetKeyDown(Key::Return)) keysInUse_ = true;
    PointerTarget* current = selected_.get();
    // A target that was disabled or destroyed takes no keys, and a disabled one is dropped here
    // without an OnDeselect call.
    if (current && !current->isActiveAndEnabled()) {
        selected_ = nullptr;
        current = nullptr;
    }
    if (!current) return;
    // One key acts per frame, with Up tested first. If there is no neighbour that way, the
    // selection stays where it is.
    if (input.GetKeyDown(Key::Up)) {
        if (PointerTarget* next = current->FindOnUp()) SetSelected(next);
    } else if (input.GetKeyDown(Key::Down)) {
        if (PointerTarget* next = current->FindOnDown()) SetSelected(next);
    } else if (input.GetKeyDown(Key::Return)) {
        current->OnSubmit();
    }
}

void CanvasSystem::SetScreenSize(glm::vec2 pixels) {
    // Empty sizes are ignored, so the last usable size stays in force, and an unchanged size does
    // not move the stamp.
    if (pixels.x <= 0 || pixels.y <= 0 || pixels == screenSize_) return;
    screenSize_ = pixels;
    ++screenStamp_;
}

FontLibrary& CanvasSystem::fonts() const {
    return fonts_ ? *fonts_ : FontLibrary::Shared();
}

void CanvasSystem::Register(Canvas& canvas) {
    // A canvas listed twice would be built and drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

// Returns back to front, so the last one is in front. The stable sort keeps registration order for
// equal values: A, B, C with orders 1, 0, 1 come out as B, A, C.
std::vector<Canvas*> CanvasSystem::ScreenCanvases() const {
    std::vector<Canvas*> screen;
    for (Canvas* canvas : canvases_)
        if (canvas->renderMode == RenderMode::ScreenSpace) screen.push_back(canvas);
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return screen;
}

// Tries screen canvases from front to back and stops at the first hit; world canvases are not
// tested. Layout is updated first, so objects moved since the last draw are hit where they will be
// drawn.
Object* CanvasSystem::Raycast(glm::vec2 screen, Canvas** canvasHit) const {
    const auto screenCanvases = ScreenCanvases();
    for (auto it = screenCanvases.rbegin(); it != screenCanvases.rend(); ++it) {
        (*it)->UpdateLayout();
        if (Object* hit = (*it)->Raycast((*it)->ScreenToCanvas(screen))) {
            if (canvasHit) *canvasHit = *it;
            return hit;
        }
    }
    // A miss still reports the front canvas, which gives the caller a space to express the
    // position in.
    if (canvasHit) *canvasHit = screenCanvases.empty() ? nullptr : screenCanvases.back();
    return nullptr;
}

bool CanvasSystem::IsScreenPointOverInterface(glm::vec2 screen) const {
    return Raycast(screen) != nullptr;
}

bool CanvasSystem::IsPointerOverInterface(int fingerId) const {
    World* world = World::Current();
    if (!world) return false;
    const Input& input = world->Service<Input>();
    for (const Touch& touch : input.touches())
        if (touch.fingerId == fingerId) return IsScreenPointOverInterface(touch.position);
    // The mouse has a position even when it is not among the touches; another finger id that is
    // not touching gives false.
    if (fingerId == Input::kMouseFinger) return IsScreenPointOverInterface(input.mousePosition());
    return false;
}

PointerEventData CanvasSystem::EventAt(const Finger& finger, glm::vec2 screen) const {
    PointerEventData event;
    event.fingerId = finger.id;
    // The canvas found at the press is used for the whole gesture, so positions stay in one space
    // even when the finger passes over another canvas.
    const Canvas* canvas = finger.canvas.get();
    if (!canvas) {
        const auto screenCanvases = ScreenCanvases();
        canvas = screenCanvases.empty() ? nullptr : screenCanvases.back();
    }
    event.position = canvas ? canvas->ScreenToCanvas(screen) : screen;
    // Measured from the last stored position, so the event must be made before lastPosition is
    // updated.
    event.delta = event.position - finger.lastPosition;
    event.pressPosition = finger.pressPosition;
    event.hit = finger.pressObject;
    event.dragging = finger.dragging;
    return event;
}

// Compares the targets now under the finger with the previous ones. Moving between two buttons on
// one panel sends exit to the first and enter to the second, while a target on the panel is in
// both chains and hears nothing. Exits go out before enters.
void CanvasSystem::Hover(Finger& finger, glm::vec2 screen) {
    std::vector<Handle<PointerTarget>> chain;
    for (Object* at = Raycast(screen); at; at = at->parent()) {
        for (PointerTarget* target : at->GetComponents<PointerTarget>())
            if (target->isActiveAndEnabled()) chain.emplace_back(target);
        if (at->GetComponent<Canvas>()) break;
    }
    const PointerEventData event = EventAt(finger, screen);
    const auto previous = finger.hovered;
    // Stored before any handler runs, and the loops below use local lists, so a handler cannot
    // disturb them.
    finger.hovered = chain;
    for (const auto& old : previous)
        if (old && std::find(chain.begin(), chain.end(), old) == chain.end()) old->OnPointerExit(event);
    for (const auto& now : chain)
        if (now && std::find(previous.begin(), previous.end(), now) == previous.end()) now->OnPointerEnter(event);
}

void CanvasSystem::Press(Finger& finger, glm::vec2 screen) {
    Canvas* canvas = nullptr;
    Object* hit = Raycast(screen, &canvas);
    finger.canvas = canvas;
    finger.down = true;
    keysInUse_ = false;
    finger.dragging = false;
    finger.pressObject = hit;
    finger.press = FindPressTarget(hit);
    finger.drag = FindDragTarget(hit);
    finger.pressPosition = canvas ? canvas->ScreenToCanvas(screen) : screen;
    // Starting both positions at the same point makes the first delta zero.
    finger.lastPosition = finger.pressPosition;
    // Comes after the canvas and positions are set, since the events it sends are built from them.
    Hover(finger, screen);
    if (PointerTarget* press = finger.press.get()) {
        if (press->CanBeSelected()) SetSelected(press);
        // Fetched again because the selection callbacks may have destroyed the target.
        if (PointerTarget* still = finger.press.get()) still->OnPointerDown(EventAt(finger, screen));
    }
}

void CanvasSystem::Move(Finger& finger, glm::vec2 screen) {
    Hover(finger, screen);
    if (!finger.down) return;
    PointerEventData event = EventAt(finger, screen);
    // The distance is in canvas units and must exceed the threshold. Once started, the drag goes
    // on even if the finger returns to where it began.
    if (!finger.dragging && finger.drag && glm::length(event.position - finger.pressPosition) > kDragThreshold) {
        finger.dragging = true;
        event.dragging = true;
        // Once the finger drags a list or slider, the button it went down on is let go without a click.
        if (PointerTarget* press = finger.press.get(); press && press != finger.drag.get()) {
            press->OnPointerUp(event);
            finger.press = nullptr;
        }
        if (PointerTarget* drag = finger.drag.get()) drag->OnBeginDrag(event);
    }
    // Also runs in the call that began the drag, so the movement that crossed the threshold is
    // delivered too.
    if (finger.dragging)
        if (PointerTarget* drag = finger.drag.get()) drag->OnDrag(event);
    finger.lastPosition = event.position;
}

void CanvasSystem::Release(Finger& finger, glm::vec2 screen, bool canceled) {
    // Built before the state is cleared, so OnPointerUp and OnPointerClick still see whether the
    // finger was dragging.
    PointerEventData event = EventAt(finger, screen);
    const Handle<PointerTarget> press = finger.press;
    const Handle<PointerTarget> drag = finger.drag;
    const bool wasDragging = finger.dragging;
    // Cleared before any callback, so a handler already finds the finger lifted.
    finger.down = false;
    finger.dragging = false;
    finger.press = nullptr;
    finger.drag = nullptr;
    if (press) press->OnPointerUp(event);
    // A click needs the finger to lift over the target it pressed, with no drag and no cancel. The
    // handle is tested again because OnPointerUp may have destroyed the target.
    if (press && !canceled && !wasDragging && press.get() == FindPressTarget(Raycast(screen))) {
        const float now = Now();
        // Time and distance are measured from the previous click, not the first, so a quick run on
        // one target counts 1, 2, 3 and so on. Anything else starts again at 1.
        const bool again = lastClickTarget_ == press && now - lastClickTime_ <= kDoubleTapSeconds &&
                           glm::length(event.position - lastClickPosition_) <= kDoubleTapDistance;
        lastClickCount_ = again ? lastClickCount_ + 1 : 1;
        lastClickTarget_ = press;
        lastClickTime_ = now;
        lastClickPosition_ = event.position;
        event.clickCount = lastClickCount_;
        press->OnPointerClick(event);
    }
    // Runs for a cancelled touch too, so a drag target that still exists hears that the drag
    // ended.
    if (wasDragging && drag) {
        event.dragging = false;
        drag->OnEndDrag(event);
    }
}

void CanvasSystem::ProcessInput(const Input& input) {
    bool mouseTouched = false;
    for (const Touch& touch : input.touches()) {
        // Creates the record the first time an id is seen.
        Finger& finger = (*fingers_)[touch.fingerId];
        finger.id = touch.fingerId;
        if (touch.fingerId == Input::kMouseFinger) mouseTouched = true;
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(finger, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A touch first seen without its Began phase is pressed here, so Move has a press
                // to work from.
                if (!finger.down) Press(finger, touch.position);
                Move(finger, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (finger.down) Release(finger, touch.position, touch.phase == TouchPhase::Canceled);
                if (touch.fingerId != Input::kMouseFinger) {
                    // A lifted finger hovers nothing; the mouse still points at whatever is under it.
                    const PointerEventData event = EventAt(finger, touch.position);
                    const auto hovered = std::move(finger.hovered);
                    for (const auto& target : hovered)
                        if (target) target->OnPointerExit(event);
                    // Must come last: erasing the record leaves the finger reference dangling.
                    fingers_->erase(touch.fingerId);
                }
                break;
        }
    }
    // The mouse hovers only when it moves, so a lifted finger 0 of a touch screen does not jump to it.
    if (!mouseTouched && input.mousePosition() != lastMousePosition_) {
        Finger& mouse = (*fingers_)[Input::kMouseFinger];
        mouse.id = Input::kMouseFinger;
        if (!mouse.down) Hover(mouse, input.mousePosition());
    }
    lastMousePosition_ = input.mousePosition();
    // Runs after the pointers, so keys start from whatever a press in this frame selected.
    Navigate(input);
}

const DrawList& CanvasSystem::BuildOverlay() {
    // Done before any canvas is built, so trimming does not happen between making a list and
    // returning it.
    fonts().TrimAtlases();
    overlay_.Clear();
    // World canvases are only built here; their lists stay separate for Submit to pick up.
    for (Canvas* canvas : canvases_)
        if (canvas->renderMode == RenderMode::WorldSpace) canvas->Build();
    // Appended back to front, so the batches of the front canvas are drawn last.
    for (Canvas* canvas : ScreenCanvases()) {
        const DrawList& list = canvas->Build();
        overlay_.batches.insert(overlay_.batches.end(), list.batches.begin(), list.batches.end());
    }
    return overlay_;
}

// The scene receives pointers, not copies, so the canvases and their lists must stay as they are
// until it has been drawn.
void CanvasSystem::Submit(RenderScene& scene) {
    // Must run before the loop, which reads the draw lists that this call fills for the world
    // canvases.
    scene.overlay = &BuildOverlay();
    scene.overlaySize = overlaySize();
    for (Canvas* canvas : canvases_) {
        if (canvas->renderMode != RenderMode::WorldSpace || canvas->drawList().batches.empty()) continue;
        const Object& object = canvas->gameObject();
        const RectTransform* rect = RectOf(object);
        CanvasRecord record;
        record.drawList = &canvas->drawList();
        record.model = object.transform().localToWorldMatrix();
        record.unitSize = canvas->worldUnitsPerCanvasUnit;
        // Turns the pivot fraction into canvas units: (0.5, 0.5) on a canvas of 400 by 200 gives
        // (200, 100).
        record.pivot = rect ? rect->pivot() * canvas->size() : glm::vec2(0);
        record.billboard = canvas->billboard;
        record.layerBit = LayerBit(object.layer());
        scene.canvases.push_back(record);
    }
}

// Reports the size of the front screen canvas, or the reference resolution when there is none.
glm::vec2 CanvasSystem::overlaySize() const {
    const auto screenCanvases = ScreenCanvases();
    return screenCanvases.empty() ? Canvas::kReferenceResolution : screenCanvases.back()->size();
}

}  // namespace engine::ui
