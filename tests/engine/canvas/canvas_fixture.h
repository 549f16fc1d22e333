#pragma once
// A world with one screen canvas at the reference size, and fingers to touch it with: positions are given in
// canvas units and turned into window pixels (y up) as a real touch would arrive.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/input.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine::ui::testing {

class CanvasFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    CanvasFixture() {
        CanvasSystem::Current().SetScreenSize({1920, 1080});
        root = &world.CreateObject("Canvas");
        root->AddComponent<RectTransform>();
        canvas = &root->AddComponent<Canvas>();
    }

    // An object with its top-left corner at `r`'s position in its parent, and a picture that takes touches.
    Object& Box(const std::string& name, Object* parent, Rect r, bool picture = true) {
        Object& object = world.CreateObject(name, parent ? parent : root);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({r.x, r.y});
        rect.SetSizeDelta({r.width, r.height});
        if (picture) object.AddComponent<Image>();
        return object;
    }

    Input& input() { return world.Service<Input>(); }
    glm::vec2 Screen(glm::vec2 p) const { return canvas->CanvasToScreen(p); }
    void Frame(float seconds = kFrame) {
        input().BeginFrame();
        world.Tick(seconds);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Tap(glm::vec2 p, int finger = 0) {
        input().TouchDown(finger, Screen(p));
        Frame();
        input().TouchUp(finger, Screen(p));
        Frame();
    }
    // Presses at `from`, moves to `to` over `steps` frames, and lifts there unless told to hold.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, bool lift = true) {
        input().TouchDown(0, Screen(from));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input().TouchMove(0, Screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
            Frame();
        }
        if (!lift) return;
        input().TouchUp(0, Screen(to));
        Frame();
    }

    World world;
    Object* root = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::ui::testing
