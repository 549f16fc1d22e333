/*
 * Lists a pile of cards in a fixed set of card widgets, under a title taken from where the cards
 * come from. LoadCard stores the cards with their origin and fills the widgets; upgrades and
 * language changes then work on those widgets without loading the pile again.
 */
#include "ui/WindowsPile.h"

#include <boost/describe/enum_to_string.hpp>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "ui/CardTexts.h"

void WindowsPile::LoadCard(EventPosition fromPosition, IntoHandType type, std::vector<std::shared_ptr<Card>> showCards,
                           int owner) {
    IOpen();
    ShowWindow(gameObject(), main.get());
    // A preview left open from the last visit would otherwise show up with the new pile.
    if (UIUpgrade* preview = uIUpgrade.get()) preview->gameObject().SetActive(false);
    if (engine::ui::ScrollView* scroll = scrollbar.get()) scroll->SetVerticalNormalizedPosition(1.0f);
    from = fromPosition;
    selectType = type;
    cards = std::move(showCards);
    occupation = owner;
    SetTitle();
    // The widgets set the limit: with 10 widgets and 4 cards, widgets 4 to 9 are hidden, and cards
    // beyond the last widget are not shown.
    for (std::size_t i = 0; i < childs.size(); ++i) {
        UICard* widget = childs[i].get();
        if (!widget) continue;
        const bool shown = i < cards.size();
        if (shown) widget->Init(cards[i], from, selectType, occupation);
        widget->gameObject().SetActive(shown);
    }
}

void WindowsPile::Close() {
    IClose();
    HideWindow(gameObject(), false);
    CardManager::UpdatePileCount();
}

void WindowsPile::OpenUpdage(std::shared_ptr<Card> originCard) {
    UIUpgrade* preview = uIUpgrade.get();
    if (!preview) return;
    preview->gameObject().SetActive(true);
    preview->Open(std::move(originCard));
}

void WindowsPile::Updage(const std::shared_ptr<Card>& originCard) {
    for (const engine::Handle<UICard>& child : childs) {
        UICard* widget = child.get();
        // Hidden widgets are skipped because they may still hold a card of an earlier pile. The
        // search ends at the first widget that reports true.
        if (!widget || !widget->gameObject().activeSelf()) continue;
        if (widget->Updage(originCard)) return;
    }
}

void WindowsPile::SetTextContent() {
    SetTitle();
    for (const engine::Handle<UICard>& child : childs) {
        if (UICard* widget = child.get()) widget->UpdateInfo();
    }
}

void WindowsPile::SetTitle() {
    // The title is looked up by the enumerator's name as spelled in the code, so renaming an
    // EventPosition value changes what is passed here.
    if (engine::ui::Text* text = title.get())
        text->SetText(card_text::EnumName(boost::describe::enum_to_string(from, "")));
}
