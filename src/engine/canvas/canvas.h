#pragma once
// A canvas: the root of an interface tree. A screen canvas covers the window, scaled from its reference
// resolution (1920x1080) to match the window's height, so its width in canvas units follows the aspect ratio.
// A world canvas lies on its object in the world (health bars, floating labels) and is handed to the renderer
// as a draw list on a plane. Canvases lay out, draw and hit-test with no window.
//
// CanvasSystem, one per world, holds the window size, turns the frame's touches into pointer events on the
// screen canvases (in the world's input phase) and builds the draw lists for the renderer.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/pointer.h"
#include "engine/canvas/rect.h"
#include "engine/render/draw_list.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class FontLibrary;
class Input;
class Object;
struct RenderScene;
}  // namespace engine

namespace engine::ui {

class Graphic;

enum class RenderMode : int { ScreenSpace = 0, WorldSpace = 1 };

class Canvas : public ComponentBase<Canvas> {
public:
    static constexpr glm::vec2 kReferenceResolution{1920.0f, 1080.0f};

    RenderMode renderMode = RenderMode::ScreenSpace;
    glm::vec2 referenceResolution = kReferenceResolution;
    float matchHeight = 1.0f;  // 0 matches the width, 1 the height, between blends them
    int sortOrder = 0;         // higher draws above and takes touches first
    // World canvases: world units per canvas unit, and window pixels per canvas unit to rasterise text at.
    float worldUnitsPerCanvasUnit = 0.01f;
    float worldPixelsPerUnit = 1.0f;
    bool billboard = false;

    // Window pixels per canvas unit.
    float scale() const;
    glm::vec2 size() const;
    std::uint64_t sizeStamp() const;

    // Lays out the tree (layout groups) and rebuilds the draw list.
    const DrawList& Build();
    const DrawList& drawList() const { return drawList_; }
    void UpdateLayout();

    // The topmost object that takes touches under a canvas point, or null. `anyHit` says whether something
    // that blocks touches was hit at all.
    Object* Raycast(glm::vec2 canvasPoint) const;
    // Window pixels (origin bottom left, y up, as touches come) to canvas units.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    // The other way: where a canvas point lies on the window (for a player program that taps controls).
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    DrawList drawList_;
    mutable glm::vec2 lastSize_{0};
    mutable std::uint64_t sizeStamp_ = 0;
};

class CanvasSystem {
public:
    static constexpr float kDragThreshold = 12.0f;    // canvas units a finger moves before a press is a drag
    static constexpr float kDoubleTapSeconds = 0.3f;  // between taps that count as one click sequence
    static constexpr float kDoubleTapDistance = 40.0f;

    CanvasSystem();

    // The current world's system, made on first use.
    static CanvasSystem& Current();

    glm::vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::vec2 pixels);

    // The screen canvases in drawing order (lowest sort order first, then by enabling order).
    std::vector<Canvas*> ScreenCanvases() const;
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // Whether a finger (0 is the mouse) is over an interface object that takes touches.
    bool IsPointerOverInterface(int fingerId = 0) const;
    bool IsScreenPointOverInterface(glm::vec2 screen) const;
    // The object that takes touches under a window point, on the topmost canvas that has one.
    Object* Raycast(glm::vec2 screen, Canvas** canvasHit = nullptr) const;

    // Turns the frame's touches into pointer events. The world calls it in its input phase.
    void ProcessInput(const Input& input);
    // Builds every canvas; the screen canvases are joined into one list for the renderer, world canvases keep
    // their own.
    const DrawList& BuildOverlay();
    glm::vec2 overlaySize() const;
    // Builds everything and hands it to the renderer's scene: the screen canvases as the overlay, each world
    // canvas as a plane at its object.
    void Submit(RenderScene& scene);

    // The control that keys act on; null for none.
    PointerTarget* selected() const { return selected_.get(); }
    void SetSelected(PointerTarget* target);
    // Whether keys moved or pressed the selection since the last touch: only then is the selected control
    // marked, so a player who only taps never sees a mark stay on the last button tapped.
    bool keysInUse() const { return keysInUse_; }

    FontLibrary& fonts() const;
    void SetFonts(FontLibrary* fonts) { fonts_ = fonts; }

private:
    friend class Canvas;
    struct Finger;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Press(Finger& finger, glm::vec2 screen);
    void Move(Finger& finger, glm::vec2 screen);
    void Release(Finger& finger, glm::vec2 screen, bool canceled);
    void Hover(Finger& finger, glm::vec2 screen);
    void Navigate(const Input& input);
    PointerEventData EventAt(const Finger& finger, glm::vec2 screen) const;

    glm::vec2 screenSize_{1280.0f, 720.0f};
    std::uint64_t screenStamp_ = 1;
    std::vector<Canvas*> canvases_;
    std::unique_ptr<std::unordered_map<int, Finger>> fingers_;
    DrawList overlay_;
    FontLibrary* fonts_ = nullptr;
    Handle<PointerTarget> lastClickTarget_;
    float lastClickTime_ = -1.0f;
    glm::vec2 lastClickPosition_{0};
    int lastClickCount_ = 0;
    glm::vec2 lastMousePosition_{-1.0f};
    Handle<PointerTarget> selected_;
    bool keysInUse_ = false;
};

// The nearest enabled component up from `object` (itself included) that handles presses, or drags.
PointerTarget* FindPressTarget(Object* object);
PointerTarget* FindDragTarget(Object* object);

}  // namespace engine::ui
