#pragma once
// Controls: a button with normal, pressed, selected and disabled looks and click listeners; a toggle that shows its
// tick object while on; a slider dragged along its width. Each answers only while it and every CanvasGroup above it are
// interactable. Listeners run after the control's own state changed and may open or close windows, or destroy the
// control itself.
#include <functional>
#include <vector>

#include "engine/canvas/colour.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/sprite.h"
#include "engine/world/handle.h"

namespace engine::ui {

class RectTransform;

// How a control's picture looks in each state; an empty sprite keeps the picture it has.
struct ControlLook {
    Colour normal{1, 1, 1, 1};
    Colour pressed{0.82f, 0.78f, 0.70f, 1};
    Colour disabled{0.55f, 0.55f, 0.58f, 0.6f};
    Colour selected{1.0f, 0.86f, 0.55f, 1};  // the control that keys act on, while keys are in use
    SpriteRef normalSprite, pressedSprite, disabledSprite;
};

// True when no CanvasGroup from `object` up forbids interaction.
bool GroupsAllowInteraction(const Object& object);

class Button : public ComponentBase<Button, PointerTarget> {
public:
    using Listener = std::function<void()>;

    bool interactable = true;
    ControlLook look;
    Handle<Image> target;  // the picture that shows the look; its own Image when empty

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void SetInteractable(bool value);
    // Runs the listeners as a tap would.
    void Click();
    bool pressed() const { return pressed_; }
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    bool CanBeSelected() const override { return IsInteractable(); }
    void OnSubmit() override;
    void Start() override { ApplyLook(); }
    void LateUpdate() override { ApplyLook(); }
    void RemapReferences(const CloneMap& map) override { target.Remap(map); }

private:
    void ApplyLook();

    std::vector<Listener> listeners_;
    bool pressed_ = false;
};

class Toggle : public ComponentBase<Toggle, PointerTarget> {
public:
    using Listener = std::function<void(bool)>;

    bool interactable = true;
    Handle<Object> tick;  // shown exactly while on

    bool isOn() const { return on_; }
    void SetIsOn(bool on);
    // Changes the state and the tick without telling the listeners (restoring a stored setting).
    void SetIsOnWithoutNotify(bool on);
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    void OnPointerClick(const PointerEventData& event) override;
    bool CanBeSelected() const override { return interactable; }
    void OnSubmit() override { OnPointerClick({}); }
    void Start() override { ShowTick(); }
    void RemapReferences(const CloneMap& map) override { tick.Remap(map); }

private:
    void ShowTick();

    bool on_ = false;
    std::vector<Listener> listeners_;
};

class Slider : public ComponentBase<Slider, PointerTarget> {
public:
    using Listener = std::function<void(float)>;

    bool interactable = true;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Handle<RectTransform> fill;    // stretched from the left to the value
    Handle<RectTransform> handle;  // placed at the value

    float value() const { return value_; }
    float normalizedValue() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool HandlesDrag() const override { return true; }
    void Start() override { ShowValue(); }
    void RemapReferences(const CloneMap& map) override {
        fill.Remap(map);
        handle.Remap(map);
    }

private:
    void SetFromPointer(glm::vec2 canvasPoint);
    void Store(float value, bool notify);
    void ShowValue();

    float value_ = 0.0f;
    std::vector<Listener> listeners_;
};

}  // namespace engine::ui
