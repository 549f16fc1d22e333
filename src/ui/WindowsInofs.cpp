/*
 * Runs the information popup, which shows a unit, a card or a relic by switching its inner panels
 * on and off. The Open overloads build on each other: the shortest fills the content, the next
 * adds the confirm button and callback, the longest moves the panel. The panel is sized to its
 * content first and pushed back onto the screen after that, since the size decides whether it
 * fits. What was opened is remembered in selectId, selectCard and openType, so a language change
 * can refill it.
 */
#include "ui/WindowsInofs.h"

#include "battle/SelectUnitManager.h"
#include "cards/Card.h"
#include "data/DataEnums.h"
#include "ui/CardTexts.h"
#include "ui/IntoHandType.h"
#include "ui/WindowRules.h"

namespace {

constexpr int kConfirmWordId = 132;
constexpr int kBuyWordId = 158;
// The popup keeps this far from the screen's edges, whatever offset it is opened with.
constexpr float kScreenMargin = 16.0f;

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The form for components: it switches the object the component sits on and skips an unset handle.
template <class T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (T* target = component.get()) target->gameObject().SetActive(shown);
}

}  // namespace

void WindowsInofs::Awake() {
    // This must be read before an opening moves the panel, because Close returns the panel to this
    // position.
    if (engine::ui::RectTransform* rect = mainRect.get()) cacheAnchoredPosition = rect->anchoredPosition();
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsInofs::Open(WindowsInofOpenType type, int id, std::shared_ptr<Card> card) {
    ShowWindow(gameObject(), main.get());
    selectId = id;
    // An opening without a card clears the earlier one, so SetTextContent cannot bring it back.
    selectCard = std::move(card);
    openType = type;
    // A relic and a card share itemPanel and uiCardInfo, so each of these cases also hides the
    // other's face, which may still be on from the last opening.
    switch (type) {
        case WindowsInofOpenType::Relic:
            SetShown(itemPanel.get(), true);
            SetShown(relicImage, true);
            SetShown(characterInfo, false);
            SetShown(uiCard, false);
            card_text::ShowItemPicture(relicImage.get(), id);
            if (BaseUICardInfo* info = uiCardInfo.get()) info->Show(id);
            break;
        case WindowsInofOpenType::Card:
            SetShown(itemPanel.get(), true);
            SetShown(uiCard, true);
            SetShown(characterInfo, false);
            SetShown(relicImage, false);
            if (UICard* face = uiCard.get()) face->Init(selectCard, EventPosition::Info, IntoHandType::None, 0);
            if (BaseUICardInfo* info = uiCardInfo.get()) info->Show(selectCard);
            break;
        case WindowsInofOpenType::Character:
            SetShown(itemPanel.get(), false);
            SetShown(characterInfo, true);
            if (WindowsCharacterInfo* view = characterInfo.get()) view->ShowInfo(id);
            break;
    }
    // Confirm starts hidden; the overload with a fromType runs this one first and then decides
    // about the button.
    SetShown(confirm.get(), false);
    FitToContent();
    KeepOnScreen();
}

void WindowsInofs::Open(WindowsInofOpenType type, WindowsInofFromType fromType, int id, std::shared_ptr<Card> card,
                        InfoDelegate callback) {
    Open(type, id, std::move(card));
    from = fromType;
    const bool withConfirm = from == WindowsInofFromType::Confirm || from == WindowsInofFromType::Store ||
                             from == WindowsInofFromType::Reward;
    SetShown(confirm.get(), withConfirm);
    // This needs the new value of from to choose the label, and openType and selectId as the short
    // overload has set them.
    SetTextContent();
    confirmCallback = std::move(callback);
    // The first fit ran with the button hidden. A relic without a small card now grows from 520 to
    // 520 + 130 = 650 if confirm is shown.
    FitToContent();
    KeepOnScreen();
}

void WindowsInofs::Open(WindowsInofOpenType type, WindowsInofFromType fromType, int id, glm::vec2 offset,
                        std::shared_ptr<Card> card, InfoDelegate callback) {
    Open(type, fromType, id, std::move(card), std::move(callback));
    // The offset is added to the position the earlier fit left, so the panel may cross the edge
    // again and has to be pushed back once more.
    if (engine::ui::RectTransform* rect = mainRect.get()) rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
    KeepOnScreen();
}

void WindowsInofs::FitToContent() {
    engine::ui::RectTransform* rect = mainRect.get();
    const engine::Object* items = itemPanel.get();
    if (!rect) return;
    const BaseUICardInfo* info = uiCardInfo.get();
    const engine::Object* beside = info ? info->smallCard.get() : nullptr;
    // A character opening hides itemPanel but leaves the flags of the card and the relic picture
    // alone, so those count only while itemPanel is shown.
    const bool itemShown = items && items->activeSelf();
    const bool wide = !itemShown || (beside && beside->activeSelf());
    const engine::Object* button = confirm.get();
    // Unlike cardAlone, this allows explaining lines: a relic takes the low panel whenever no
    // small card is shown.
    const bool relicAlone = itemShown && !wide && relicImage.get() && relicImage->gameObject().activeSelf();
    const engine::Object* lines = info ? info->buffInfo.get() : nullptr;
    const bool explained = lines && lines->activeSelf();
    UICard* face = uiCard.get();
    const bool cardAlone = itemShown && !wide && !explained && face && face->gameObject().activeSelf();
    const float height = relicAlone ? RelicHeight + (button && button->activeSelf() ? ConfirmBand : 0.0f) : FullHeight;
    const float width = wide ? WideWidth : cardAlone ? CardAloneWidth : NarrowWidth;
    rect->SetSizeDelta({width, height});
    if (engine::ui::RectTransform* cardRect = face ? engine::ui::RectOf(face->gameObject()) : nullptr) {
        // A card 300 wide gets (720 - 300) * 0.5 = 210. The margin is set in the other case too,
        // because the same widget may still be centred from an earlier opening.
        const float left = cardAlone ? (CardAloneWidth - cardRect->sizeDelta().x) * 0.5f : ItemLeft;
        cardRect->SetAnchoredPosition({left, cardRect->anchoredPosition().y});
    }
}

void WindowsInofs::KeepOnScreen() {
    if (engine::ui::RectTransform* rect = mainRect.get()) KeepInsideParent(*rect, kScreenMargin);
}

// Meant to be called after Open, which sizes the main panel and fits it to the screen without
// regard to a companion.
void WindowsInofs::Accompany(engine::Object& panel) {
    engine::ui::RectTransform* rect = mainRect.get();
    const engine::ui::RectTransform* area = engine::ui::RectOf(gameObject());
    // Close only hides the panel and leaves it a child of this window, so a repeated call can skip
    // this step.
    if (panel.parent() != &gameObject()) panel.SetParent(&gameObject(), false);
    panel.SetAsLastSibling();
    panel.SetActive(true);
    companion = &panel;
    const engine::ui::RectTransform* beside = engine::ui::RectOf(panel);
    if (!rect || !area || !beside) return;
    const engine::Rect whole = area->rect();
    // The panel's rectangle is taken in its parent, which is this window by now. If the window
    // starts at x 0 and the panel at 1400, right is 1384, and the main panel gets the span from 16
    // to 1384, a width of 1368.
    const float right = RectInParent(*beside).x - kScreenMargin;
    KeepInside(*rect, engine::Rect{whole.x + kScreenMargin, whole.y + kScreenMargin, right - whole.x - kScreenMargin,
                                   whole.height - 2 * kScreenMargin});
}

void WindowsInofs::SetTextContent() {
    // None has no branch here, as an opening with it hides the confirm button.
    if (engine::ui::Text* label = confirmTv.get()) {
        if (from == WindowsInofFromType::Confirm || from == WindowsInofFromType::Reward)
            label->SetText(TextName(kConfirmWordId, UiTextType::Words));
        else if (from == WindowsInofFromType::Store)
            label->SetText(TextName(kBuyWordId, UiTextType::Words));
    }
    // The id is a unit object id, a card id or a relic id by what was opened; read as another kind it would look up
    // a relic that is none.
    if (selectId != 0 && openType == WindowsInofOpenType::Character) {
        if (WindowsCharacterInfo* view = characterInfo.get()) view->ShowInfo(selectId);
    }
    if (selectId != 0 && openType == WindowsInofOpenType::Relic) {
        if (BaseUICardInfo* info = uiCardInfo.get()) info->Show(selectId);
    }
    // A card is refilled from the held object, not from selectId. Close lets go of it, so a later
    // language change skips this part.
    if (selectCard) {
        if (UICard* face = uiCard.get()) face->Init(selectCard, EventPosition::Info, IntoHandType::None, 0);
        if (BaseUICardInfo* info = uiCardInfo.get()) info->Show(selectCard);
    }
}

void WindowsInofs::Close() {
    if (SelectUnitManager* input = SelectUnitManager::Instance()) input->invalidTime = InputRestAfterClose;
    if (engine::ui::RectTransform* rect = mainRect.get()) rect->SetAnchoredPosition(cacheAnchoredPosition);
    HideWindow(gameObject(), false);
    if (engine::Object* panel = companion.get()) panel->SetActive(false);
    companion = nullptr;
    selectCard = nullptr;
}

void WindowsInofs::Confirm() {
    // Closing first keeps a popup that the callback opens from being hidden at once. Close leaves
    // confirmCallback in place, so it can still be copied afterwards.
    Close();
    // The callback may reopen this popup with a new one; it runs from its own copy.
    const InfoDelegate callback = confirmCallback;
    if (callback) callback();
}

void WindowsInofs::SetLanguage() {
    SetTextContent();
}
