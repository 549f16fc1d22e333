#pragma once
// A list button that keys and pads can walk: when selected it brings itself into its scroll list's view, and
// its companion can use an action-bar item on submit.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine::ui {
class RectTransform;
class ScrollView;
}  // namespace engine::ui

class CustomButtonHelper : public engine::ComponentBase<CustomButtonHelper> {
public:
    enum class ParentType : int { None = 0, VerticalScroll = 1, HorizontalScroll = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ParentType, None, VerticalScroll, HorizontalScroll)
    enum class ActionType : int { UnKnow = 0, ActionBar = 1, ActionBarSetting = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ActionType, UnKnow, ActionBar, ActionBarSetting)

    ParentType parentType = ParentType::None;
    ActionType actionType = ActionType::UnKnow;
    // The action-bar slot the button stands for.
    int index = 0;
    engine::Handle<engine::ui::ScrollView> scroll;
    engine::Handle<engine::ui::RectTransform> viewPortRect;
    engine::Handle<engine::ui::RectTransform> myRect;
    float viewPortTopPoint = 0;
    float viewPortHigh = 0;
    float viewPortBtmPoint = 0;
    float contentHigh = 0;
    float contentSpacing = 0;
    bool scrollInitialized = false;
    BOOST_DESCRIBE_CLASS(CustomButtonHelper, (), (parentType, actionType, index), (), ())

    void ScrollInit();
    void ScrollRedirect();
    void Submit();
    void Cancel() {}
    // Measures the content's height; the list runs it before each layout pass.
    void MeasureContent();
    void LateUpdate() override { MeasureContent(); }
};

class CustomButton : public engine::ComponentBase<CustomButton, engine::ui::Button> {
public:
    engine::Handle<CustomButtonHelper> helper;

    void Start() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    void OnCancel() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // The highlight is the button's own picture: opaque while selected, invisible otherwise.
    void SetHighlightAlpha(float alpha);
};
