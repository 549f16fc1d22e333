/*
 * Turns pointer events and key submits into state changes of buttons, toggles and sliders, and
 * shows that state on other objects. A user's action first passes the control's own flag and the
 * groups above it, then the state is stored, the picture, tick or bar is updated, and the
 * listeners run last. Setting a toggle or slider from code skips the interaction test.
 */
#include "engine/canvas/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/world/object.h"

namespace engine::ui {

bool GroupsAllowInteraction(const Object& object) {
    for (const Object* at = &object; at; at = at->parent())
        if (const auto* group = at->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}

// ---- Button ----

bool Button::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // Without this, a button disabled in mid-press would look pressed again once it is enabled.
    if (!value) pressed_ = false;
    ApplyLook();
}

void Button::Click() {
    // A listener may clear the list or destroy this button: run from a copy.
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        if (listener) listener();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerExit(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Click();
}

void Button::OnSubmit() {
    if (IsInteractable()) Click();
}

// Runs from LateUpdate as well as from the events, because a group above can change, or the
// selection move, without this button being told. It overwrites the picture's colour, so a tint
// set there directly does not last.
void Button::ApplyLook() {
    Image* picture = target ? target.get() : gameObject().GetComponent<Image>();
    if (!picture) return;
    const bool enabled = IsInteractable();
    const CanvasSystem& canvases = CanvasSystem::Current();
    const bool selected = canvases.keysInUse() && canvases.selected() == this;
    picture->colour = !enabled ? look.disabled : pressed_ ? look.pressed : selected ? look.selected : look.normal;
    const SpriteRef& sprite = !enabled ? look.disabledSprite : pressed_ ? look.pressedSprite : look.normalSprite;
    // A state without its own sprite goes back to the normal one; otherwise the pressed sprite
    // would stay after release.
    if (sprite)
        picture->sprite = sprite;
    else if (look.normalSprite)
        picture->sprite = look.normalSprite;
}

// ---- Toggle ----

void Toggle::SetIsOn(bool on) {
    // Setting the same state again tells nobody, so a listener that sets the toggle to the value
    // it was given does not loop.
    if (on == on_) return;
    SetIsOnWithoutNotify(on);
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        if (listener) listener(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    ShowTick();
}

void Toggle::ShowTick() {
    if (Object* shown = tick.get()) shown->SetActive(on_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (interactable && GroupsAllowInteraction(gameObject())) SetIsOn(!on_);
}

// ---- Slider ----

float Slider::normalizedValue() const {
    if (maxValue <= minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    Store(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Store(value, false);
}

void Slider::Store(float value, bool notify) {
    // std::clamp needs its lower bound first, so the limits are sorted in case minValue is above
    // maxValue.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Shown even when the value is unchanged, since the limits that place it may have moved.
    ShowValue();
    if (!changed || !notify) return;
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        if (listener) listener(v);
}

void Slider::ShowValue() {
    const float t = normalizedValue();
    if (RectTransform* bar = fill.get()) {
        // The anchors carry the value, so the bar follows a resized slider by itself: at t = 0.25
        // it covers the left quarter.
        bar->SetAnchors({0, 0}, {t, 1});
        bar->SetSizeDelta({0, 0});
        bar->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* knob = handle.get()) {
        knob->SetAnchors({t, 0.5f}, {t, 0.5f});
        knob->SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(glm::vec2 canvasPoint) {
    const RectTransform* rect = RectOf(gameObject());
    if (!rect || !interactable || !GroupsAllowInteraction(gameObject())) return;
    const Rect r = rect->rect();
    if (r.width <= 0) return;
    // With a left edge at -100 and a width of 200, a local x of 50 gives t = 0.75; limits of 0 and
    // 10 make that 7.5, which whole numbers round to 8.
    const float t = std::clamp((rect->CanvasToLocal(canvasPoint).x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    SetFromPointer(event.position);
}
void Slider::OnDrag(const PointerEventData& event) {
    SetFromPointer(event.position);
}

}  // namespace engine::ui
