/*
 * Keeps a list of options with one chosen index, and builds the open list as a temporary object
 * tree on the canvas. A tap toggles between Open and Close; a row's callback sets the value and
 * then closes the list. The list's handle is the only record of being open, so there is no
 * separate flag to keep in step.
 */
#include "engine/canvas/dropdown.h"

#include <algorithm>

#include "engine/canvas/builder.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Keeps the index where it still exists: index 4 with three new options becomes 2. With no
    // options it becomes 0 and the caption is empty. Listeners are not told of this change.
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    ShowCaption();
}

void Dropdown::SetValueWithoutNotify(int value) {
    if (options_.empty()) return;
    value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // The comparison below uses the clamped result, so asking for index 9 while the last of three
    // options is chosen notifies nobody.
    if (value_ == before) return;
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        if (listener) listener(value_);
}

void Dropdown::ShowCaption() {
    if (Text* text = caption.get())
        text->SetText(value_ >= 0 && static_cast<std::size_t>(value_) < options_.size() ? options_[value_] : "");
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!interactable || !GroupsAllowInteraction(gameObject())) return;
    if (isOpen())
        Close();
    else
        Open();
}

void Dropdown::Open() {
    // Drops a list that is already open; overwriting its handle would leave it on the canvas with
    // nothing to close it.
    Close();
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const RectTransform* own = RectOf(gameObject());
    if (!canvas || !own || options_.empty()) return;
    const Theme& theme = Theme::Default();
    const Rect at = own->canvasRect();
    const float rowHeight = theme.buttonHeight;
    // Rows have a gap of 8 between them and a padding of 8 at both ends: three rows of 60 need 3 *
    // 68 + 8 = 212.
    const float height = static_cast<float>(options_.size()) * (rowHeight + 8) + 8;
    const float canvasHeight = canvas->size().y;
    // Below the control when it fits, else above it, else from the top of the canvas.
    float top = at.Bottom() + 8;
    // For a control from 900 to 960 on a canvas 1080 high, that list would end at 968 + 212 =
    // 1180, so it starts at 900 - 8 - 212 = 680 instead.
    if (top + height > canvasHeight) top = std::max(0.0f, at.y - 8 - height);

    // The callbacks belong to the list, which hangs under the canvas and not under this control,
    // so they hold a handle they can test instead of a bare pointer.
    Handle<Dropdown> self(this);
    Node column = build::Column(8, Padding::All(8)).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0});
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const int index = static_cast<int>(i);
        column.Child(build::Button(
                         options_[i],
                         [self, index] {
                             if (!self) return;
                             self->SetValue(index);
                             self->Close();
                         },
                         index == value_ ? ButtonRole::Primary : ButtonRole::Quiet)
                         .Height(rowHeight));
    }
    Node list = build::Group("DropdownList")
                    .Fill()
                    .BlockTouches()
                    .With([self](Object& o) {
                        o.AddComponent<PointerEvents>().onClick.push_back([self](const PointerEventData&) {
                            if (self) self->Close();
                        });
                    })
                    .Child(build::Panel()
                               .Name("Options")
                               .Anchor({0, 0})
                               .At(at.x, top)
                               .Size(at.width, height)
                               .Child(std::move(column)));
    // Being a child of the canvas object, the list is not cut by a RectMask that lies between the
    // canvas and the control.
    list_ = &list.Build(canvas->gameObject());
}

void Dropdown::Close() {
    Object* open = list_.get();
    // Cleared first, so isOpen() is already false while the list is being taken down.
    list_ = nullptr;
    if (!open) return;
    // Out of the way at once; gone at the frame's end.
    open->SetActive(false);
    Destroy(open);
}

}  // namespace engine::ui
