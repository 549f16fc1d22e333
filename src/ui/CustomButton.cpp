/*
 * Keeps a selected list button inside its scroll list's visible area and turns a submit into the
 * use of an action-bar item. CustomButton handles the selection and submit events and forwards
 * them to a CustomButtonHelper on the same object, which Start looks up; without one, just the
 * base button's behaviour and the highlight remain. The helper finds its list once, on first need,
 * while LateUpdate keeps the content height current for ScrollRedirect. A normalised scroll
 * position of 1 is the list's start and 0 its end.
 */
#include "ui/CustomButton.h"

#include "actors/PublicDataManager.h"
#include "combat/BaseUnit.h"
#include "combat/UnitBlocks.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/log.h"
#include "engine/world/object.h"

namespace {

// Canvas y runs down; the list's arithmetic reads heights upwards, so positions are taken negated.
float UpOf(float canvasY) {
    return -canvasY;
}

}  // namespace

void CustomButtonHelper::ScrollInit() {
    if (scrollInitialized) return;
    // Set before the search, so a button with no list above it searches once and not on every
    // LateUpdate.
    scrollInitialized = true;
    engine::ui::ScrollView* found = gameObject().GetComponentInParent<engine::ui::ScrollView>();
    if (found && &found->gameObject() == &gameObject()) found = nullptr;
    if (!found) return;
    scroll = found;
    viewPortRect = found->gameObject().GetComponent<engine::ui::RectTransform>();
    myRect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (engine::ui::RectTransform* viewport = viewPortRect.get()) {
        const engine::Rect area = viewport->canvasRect();
        viewPortTopPoint = UpOf(area.y);
        viewPortHigh = area.height;
        viewPortBtmPoint = viewPortTopPoint - viewPortHigh;
    }
    if (engine::ui::RectTransform* content = found->content.get()) {
        const auto* group = content->gameObject().GetComponent<engine::ui::LayoutGroup>();
        if (group && group->kind == engine::ui::LayoutKind::Column) contentSpacing = group->spacing;
    }
}

void CustomButtonHelper::MeasureContent() {
    if (parentType == ParentType::None) return;
    ScrollInit();
    engine::ui::ScrollView* list = scroll.get();
    if (!list) return;
    if (engine::ui::RectTransform* content = list->content.get()) contentHigh = content->size().y;
}

void CustomButtonHelper::ScrollRedirect() {
    if (parentType == ParentType::None) return;
    ScrollInit();
    engine::ui::ScrollView* list = scroll.get();
    engine::ui::RectTransform* own = myRect.get();
    if (!list || !own) return;
    engine::ui::RectTransform* content = list->content.get();
    if (!content) return;
    const engine::Rect area = own->canvasRect();
    const float pivotUp = 1.0f - own->pivot().y;
    const float a = UpOf(area.y + area.height * own->pivot().y);
    const float b = area.height;
    const int s = gameObject().GetSiblingIndex();
    const engine::Object& holder = content->gameObject();
    const int n = holder.childCount();
    const float v = list->verticalNormalizedPosition();
    // Until MeasureContent has run, contentHigh is 0 and the range is not positive, so only the
    // end items can move the list.
    const float range = contentHigh - viewPortHigh;
    auto hasHelper = [&holder](int index) {
        const engine::Object* child = holder.GetChild(index);
        return child && child->GetComponent<CustomButtonHelper>() != nullptr;
    };
    float position = v;
    // With a top pivot, a is the button's top edge and a - b its bottom. Top -650, height 100,
    // viewport bottom -700, spacing 10: 50 units are hidden, so the list moves 60 units, or 0.1 of
    // a range of 600.
    if (a - b < viewPortBtmPoint) {
        // A last item without a helper can't be selected into view itself, so its neighbour
        // scrolls to the very end and shows it too.
        if (s == n - 1 || (s == n - 2 && !hasHelper(n - 1)))
            position = 0.0f;
        else if (range > 0.0f)
            position = v - (b + viewPortBtmPoint + contentSpacing - a) / range;
    } else if (a > viewPortTopPoint) {
        // Mirrors the lower case: a leading item without a helper is revealed by the second one.
        if (s == 0 || (s == 1 && !hasHelper(0)))
            position = 1.0f;
        else if (range > 0.0f)
            position = v + (a + b * (1.0f - pivotUp) - viewPortTopPoint) / range;
    } else {
        return;
    }
    list->SetVerticalNormalizedPosition(position);
}

void CustomButtonHelper::Submit() {
    // The other action types leave the submit to the base button's own listeners.
    if (actionType != ActionType::ActionBar) return;
    const std::shared_ptr<PlayerUnit> hero = PublicDataManager::GetPlayerUnit();
    if (hero && hero->actions) hero->actions->UseItem(index);
}

void CustomButton::Start() {
    engine::ui::Button::Start();
    helper = gameObject().GetComponent<CustomButtonHelper>();
}

void CustomButton::SetHighlightAlpha(float alpha) {
    look.normal.a = alpha;
    look.pressed.a = alpha;
}

void CustomButton::OnSelect() {
    engine::ui::Button::OnSelect();
    SetHighlightAlpha(1.0f);
    if (CustomButtonHelper* companion = helper.get()) companion->ScrollRedirect();
}

void CustomButton::OnDeselect() {
    engine::ui::Button::OnDeselect();
    SetHighlightAlpha(0.0f);
}

void CustomButton::OnSubmit() {
    engine::Log::Info("OnSubmit");
    engine::ui::Button::OnSubmit();
    if (CustomButtonHelper* companion = helper.get()) companion->Submit();
}

void CustomButton::OnCancel() {
    engine::Log::Info("OnCancel");
}

// The helper handle is not in a described member list, so it is remapped by hand.
void CustomButton::RemapReferences(const engine::CloneMap& map) {
    ComponentBase::RemapReferences(map);
    helper.Remap(map);
}
