#pragma once
// Settings that hold for an object and everything below it: an opacity that multiplies down the tree, whether
// its controls answer, and whether touches stop on it at all (a toast or an animation overlay lets them through).
// RectMask cuts the drawing and the touches of everything below an object to its rectangle.
#include "engine/world/component.h"

namespace engine::ui {

class CanvasGroup : public ComponentBase<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void SetAlpha(float value) { alpha = value; }
};

class RectMask : public ComponentBase<RectMask> {};

}  // namespace engine::ui
