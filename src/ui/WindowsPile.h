#pragma once
// The pile window: a list of card widgets with a title naming where the cards come from; picking a card does
// what the list's pick action says. Here stands what the battle's card lists need of it.
#include <memory>
#include <vector>

#include "data/DataEnums.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

class Card;
enum class IntoHandType : int;

class WindowsPile : public engine::SingletonComponent<WindowsPile> {
public:
    engine::Handle<engine::Object> main;
    // The back control; hidden when the player has to pick.
    engine::Handle<engine::Object> goBack;

    // Fills the window with the cards of a list.
    void LoadCard(EventPosition from, IntoHandType selectType, std::vector<std::shared_ptr<Card>> cards,
                  int occupation);
    // Close sound, window hidden, pile counters of the selected hero refreshed.
    void Close();
    // Title and card widgets again in the current language.
    void SetTextContent();

    // What the window lists.
    EventPosition from = EventPosition::All;
    IntoHandType selectType{};
    std::vector<std::shared_ptr<Card>> cards;
    int occupation = 0;
};
