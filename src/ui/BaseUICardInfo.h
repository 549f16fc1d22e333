#pragma once
// The panels that explain what a card, relic or map-event text names: a small card for the first card the text
// refers to, and a list with one line per card feature, relic or buff named, each its name over its explained
// description. The popup's panel is filled on demand; the follow panels rebuild from their source every frame.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "cards/view/CardObject.h"
#include "data/LanguageData.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

class Card;

// The referenced-card pane every panel shows, as handles of the panel's own fields.
struct SmallCardPane {
    engine::Object* smallCard = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Text* tvName = nullptr;
    engine::ui::Text* tvType = nullptr;
    engine::ui::Text* tvDesc = nullptr;
    engine::ui::Text* tvCs = nullptr;
    engine::ui::Text* tvRange = nullptr;
};

// The fields of that pane, first in every panel.
struct SmallCardFields {
    engine::Handle<engine::Object> smallCard;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> tvName;
    engine::Handle<engine::ui::Text> tvType;
    engine::Handle<engine::ui::Text> tvDesc;
    engine::Handle<engine::ui::Text> tvCs;
    engine::Handle<engine::ui::Text> tvRange;

    SmallCardPane Pane() const;
};
BOOST_DESCRIBE_STRUCT(SmallCardFields, (), (smallCard, image, tvName, tvType, tvDesc, tvCs, tvRange))

// Where a follow panel stands: its own rectangle and the area it moves in, taken from its object and parent when
// not set.
struct FollowPlacement {
    engine::Handle<engine::ui::RectTransform> rectTransform;
    engine::Handle<engine::ui::RectTransform> parent;

    void TakeRects(engine::Object& panel);
    // Places the panel over a world object, `offset` away; false when it cannot be placed.
    bool PlaceOver(const engine::Object& target, glm::vec2 offset);
};
BOOST_DESCRIBE_STRUCT(FollowPlacement, (), (rectTransform, parent))

// The description panel of the information popup, for a card or a relic.
class BaseUICardInfo : public engine::ComponentBase<BaseUICardInfo>, public SmallCardFields {
public:
    engine::Handle<engine::Object> buffInfo;
    // Each line's parent object is shown and hidden with it.
    std::vector<engine::Handle<engine::ui::Text>> buffDescs;
    std::shared_ptr<Card> lastShowCard;
    std::vector<int> cardIds;
    std::vector<int> buffIds;
    std::vector<BuffInfo> buffInfos;
    BOOST_DESCRIBE_CLASS(BaseUICardInfo, (SmallCardFields), (buffInfo, buffDescs), (), ())

    void Show(std::shared_ptr<Card> card);
    // Describes `lastShowCard`; nothing without one.
    void Show();
    // Describes a relic.
    void Show(int reliceId);
};

// The popup panel that follows the card held by the battle UI facade.
class UICardInfo : public engine::SingletonComponent<UICardInfo, BaseUICardInfo>, public FollowPlacement {
public:
    BOOST_DESCRIBE_CLASS(UICardInfo, (FollowPlacement), (), (), ())

    void Awake() override;
    void Update() override;
    // Places the panel over a world object, `offset` away, at the scale of the object's first child.
    void SetPosition(const engine::Object& target, glm::vec2 offset);
};

// The tooltip of the highlighted hand card; it follows the card on screen.
class CardInfo : public engine::ComponentBase<CardInfo>, public SmallCardFields {
public:
    engine::Handle<engine::Object> buffInfo;
    std::vector<engine::Handle<engine::ui::Text>> buffDescs;
    engine::Handle<engine::ui::RectTransform> targetRT;
    engine::Handle<engine::ui::RectTransform> parentRT;
    engine::Handle<CardObject> lastShowCard;
    std::vector<int> smallCardIds;
    std::vector<int> buffIds;
    std::vector<BuffInfo> buffInfos;
    BOOST_DESCRIBE_CLASS(CardInfo, (SmallCardFields), (buffInfo, buffDescs, targetRT, parentRT, lastShowCard), (), ())

    void Awake() override;
    void Update() override;
    // Puts `uiTarget` over a point of the card view's world, at scale 1.
    void WorldToUI(glm::vec3 wpos, engine::ui::RectTransform& uiTarget);

private:
    // Puts the panes on the side of the card with more room.
    void KeepOnScreen(engine::ui::RectTransform& target);

    bool panesOnLeft = false;
};

// The panel that follows the relic picked in the relic bar.
class UIRelicInfo : public engine::SingletonComponent<UIRelicInfo>, public SmallCardFields, public FollowPlacement {
public:
    engine::Handle<engine::Object> relicInfo;
    std::vector<engine::Handle<engine::ui::Text>> relicDescs;
    int lastSelectId = 0;
    std::vector<int> cardIds;
    std::vector<int> buffIds;
    BOOST_DESCRIBE_CLASS(UIRelicInfo, (SmallCardFields, FollowPlacement), (relicInfo, relicDescs, lastSelectId), (), ())

    void Awake() override;
    void Update() override;
    void SetPosition(const engine::Object& target, glm::vec2 offset);
};

// The panel of the map-event option under the pointer: the card and relic it offers.
class EventSelectInfo : public engine::SingletonComponent<EventSelectInfo>, public SmallCardFields {
public:
    engine::Handle<engine::Object> relicInfo;
    engine::Handle<engine::ui::Image> relicImg;
    std::vector<engine::Handle<engine::ui::Text>> relicDescs;
    std::vector<int> relicIds;
    std::vector<int> cardIds;
    std::vector<int> buffIds;
    BOOST_DESCRIBE_CLASS(EventSelectInfo, (SmallCardFields), (relicInfo, relicImg, relicDescs), (), ())

    void Update() override;
};

// Shared fills of the panels.
namespace card_info {
// The small card for a card id, from the card's template and base values. `everyKind` rewrites move skills and
// skills of no damage or recovery kind too (the popup's card panel); the other panels leave their plain text.
void FillSmallCard(const SmallCardPane& pane, int cardId, bool everyKind);
// The relic panel: the small card for the first card the relic's text names, and the relic's lines (its yellow
// name over its expanded description, then one line per buff it names) in `list`.
void FillRelicLines(int relicId, const SmallCardPane& pane, bool everyKind, engine::Object* list,
                    const std::vector<engine::Handle<engine::ui::Text>>& lines, std::vector<int>& cardIds,
                    std::vector<int>& buffIds);
// Line i shows entry i; lines without an entry are hidden with their parent.
void ShowLines(const std::vector<engine::Handle<engine::ui::Text>>& lines, const std::vector<std::string>& entries);
}  // namespace card_info
