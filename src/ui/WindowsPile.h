#pragma once
// The pile window: a page with a title naming where the cards come from and a scrolling grid of card widgets;
// picking a card does what the list's pick action says. It hosts the upgrade preview of the run's upgrade picks.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/DataEnums.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "ui/IntoHandType.h"
#include "ui/UICard.h"
#include "ui/UIUpgrade.h"
#include "ui/WindowRules.h"

class Card;

class WindowsPile : public engine::SingletonComponent<WindowsPile, PageWindows> {
public:
    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::LayoutGroup> gridLayout;
    // The widget the list's widgets were made from.
    engine::Handle<UICard> cardTemplate;
    engine::Handle<engine::ui::ScrollView> scrollbar;
    // The back control; hidden when the player has to pick.
    engine::Handle<engine::Object> goBack;
    // The list's widgets; their number is the most cards the window shows.
    std::vector<engine::Handle<UICard>> childs;
    engine::Handle<UIUpgrade> uIUpgrade;
    // The list shown.
    EventPosition from = EventPosition::All;
    // The rest of what the window lists: the pick, the cards and the hero they belong to.
    IntoHandType selectType = IntoHandType::None;
    std::vector<std::shared_ptr<Card>> cards;
    int occupation = 0;
    BOOST_DESCRIBE_CLASS(WindowsPile, (), (main, title, gridLayout, cardTemplate, scrollbar, goBack, childs, uIUpgrade),
                         (), ())

    // Opens the window on a list: widget i shows card i, the widgets beyond the list are hidden.
    void LoadCard(EventPosition from, IntoHandType selectType, std::vector<std::shared_ptr<Card>> showCards,
                  int occupation);
    // Close sound, window hidden, pile counters of the selected hero refreshed.
    void Close();
    // Shows the upgrade preview for a card of the list.
    void OpenUpdage(std::shared_ptr<Card> originCard);
    // Offers the card to the shown widgets in order, up to the first that holds it.
    void Updage(const std::shared_ptr<Card>& originCard);
    // Title and card widgets again in the current language.
    void SetTextContent();

private:
    void SetTitle();
};
