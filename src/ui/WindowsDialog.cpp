/*
 * Runs one shared message box. Each way of opening it stores the callbacks, shows the window with
 * the right buttons and fills the body; confirming or cancelling closes it and then runs the
 * matching callback. A body given as a text id is remembered in contentId, so a language change
 * can fill it again, while a ready text sets contentId to 0 and stays as passed. The labels are
 * filled at Start and on a language change, not at opening.
 */
#include "ui/WindowsDialog.h"

#include "cards/SkillDescOverwriteUnit.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"
#include "ui/WindowRules.h"

namespace {

void ShowButton(const engine::Handle<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* control = button.get()) control->gameObject().SetActive(shown);
}

// Confirm beside cancel, or alone in the middle.
void PlaceConfirm(const engine::Handle<engine::ui::Button>& button, bool besideCancel) {
    engine::ui::Button* control = button.get();
    auto* rect = control ? control->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    // Only x is set, 220 beside a cancel button and 0 alone; y keeps its current value.
    if (rect)
        rect->SetAnchoredPosition({besideCancel ? WindowsDialog::ButtonOffset : 0.0f, rect->anchoredPosition().y});
}

}  // namespace

void WindowsDialog::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsDialog::Start() {
    FillLabels();
}

void WindowsDialog::FillLabels() {
    SetText(title, TextName(TitleTextId, UiTextType::Words));
    SetText(confirm, TextName(ConfirmTextId, UiTextType::Words));
    SetText(cancel, TextName(CancelTextId, UiTextType::Words));
}

void WindowsDialog::FillBody() {
    // With contentId 0 the body came as a ready text, which a language change must not overwrite.
    if (contentId > 0)
        SetText(desc, SkillDescOverwriteUnit::ParseText4SundryDesc(TextDesc(contentId, UiTextType::Tips)));
}

void WindowsDialog::Show(bool withCancel) {
    ShowWindow(gameObject(), main.get());
    ShowButton(cancalButton, withCancel);
    PlaceConfirm(confirmButton, withCancel);
}

void WindowsDialog::Open(int id) {
    Open(id, nullptr);
}

void WindowsDialog::Open(const std::string& content) {
    Open(content, nullptr);
}

void WindowsDialog::Open(int id, DioalgDelegate onConfirm) {
    contentId = id;
    confirmCallback = std::move(onConfirm);
    // The box is reused, so a cancel callback left from an earlier opening is dropped here.
    cancalCallback = nullptr;
    Show(false);
    FillBody();
}

void WindowsDialog::Open(const std::string& content, DioalgDelegate onConfirm) {
    contentId = 0;
    confirmCallback = std::move(onConfirm);
    cancalCallback = nullptr;
    Show(false);
    SetText(desc, content);
}

void WindowsDialog::Open(const std::string& content, DioalgDelegate onConfirm, DioalgDelegate onCancel) {
    contentId = 0;
    confirmCallback = std::move(onConfirm);
    cancalCallback = std::move(onCancel);
    // This first lays out a lone confirm; the last two calls bring cancel back and move confirm to
    // x 220.
    Show(false);
    SetText(desc, content);
    ShowButton(cancalButton, true);
    PlaceConfirm(confirmButton, true);
}

void WindowsDialog::Confirm() {
    // Closing comes first: if the callback opened a new message, a later Close would hide it.
    Close();
    // The callback may open the dialog again: call a copy.
    if (DioalgDelegate callback = confirmCallback) callback();
}

void WindowsDialog::Cancel() {
    Close();
    // A copy runs here too, because Open replaces cancalCallback, and a function object must not
    // be replaced while it is running.
    if (DioalgDelegate callback = cancalCallback) callback();
}

void WindowsDialog::Close() {
    HideWindow(gameObject(), true);
}

bool WindowsDialog::IsOpen() const {
    return gameObject().activeSelf();
}

void WindowsDialog::SetLanguage() {
    FillLabels();
    FillBody();
}
