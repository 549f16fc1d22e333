#pragma once
// The information popup: a unit's character view, or a card or relic beside the panel that explains what its
// text names, optionally with a confirm button that runs the caller's callback (a pick, a purchase, a reward).
#include <functional>
#include <memory>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "ui/BaseUICardInfo.h"
#include "ui/UICard.h"
#include "ui/WindowsCharacterInfo.h"

class Card;
class ILanguageLocalization;

enum class WindowsInofOpenType : int { Character = 0, Card = 1, Relic = 2 };
BOOST_DESCRIBE_ENUM(WindowsInofOpenType, Character, Card, Relic)

// Where the popup was opened from; it decides the confirm button and its label.
enum class WindowsInofFromType : int { None = 0, Confirm = 1, Store = 2, Reward = 3 };
BOOST_DESCRIBE_ENUM(WindowsInofFromType, None, Confirm, Store, Reward)

class WindowsInofs : public engine::SingletonComponent<WindowsInofs> {
public:
    using InfoDelegate = std::function<void()>;

    // Touch input of the battle rests this long after the popup closes, so the closing tap does not go through.
    static constexpr float InputRestAfterClose = 0.3f;
    // The main panel's sizes: whole, with the referenced card beside the explaining lines; narrow without that
    // card; and a relic with nothing beside its lines needs no more height than its picture.
    static constexpr float WideWidth = 1560.0f;
    static constexpr float NarrowWidth = 1240.0f;
    // A card with nothing to explain stands alone, centred in a panel just wide enough for it and the close
    // control; otherwise the card or relic keeps this left margin and the lines take the rest.
    static constexpr float CardAloneWidth = 720.0f;
    static constexpr float ItemLeft = 80.0f;
    static constexpr float FullHeight = 900.0f;
    static constexpr float RelicHeight = 520.0f;
    // The height the confirm button adds below the content.
    static constexpr float ConfirmBand = 130.0f;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::Object> itemPanel;
    engine::Handle<WindowsCharacterInfo> characterInfo;
    engine::Handle<UICard> uiCard;
    engine::Handle<engine::ui::Image> relicImage;
    engine::Handle<BaseUICardInfo> uiCardInfo;
    engine::Handle<engine::Object> confirm;
    engine::Handle<engine::ui::Text> confirmTv;
    std::shared_ptr<Card> selectCard;
    // The unit object id, card id or relic id given at opening.
    int selectId = 0;
    engine::Handle<engine::ui::RectTransform> mainRect;
    glm::vec2 cacheAnchoredPosition{0.0f};
    WindowsInofFromType from = WindowsInofFromType::None;
    // What `selectId` names: a refill reads it as that kind only.
    WindowsInofOpenType openType = WindowsInofOpenType::Character;
    InfoDelegate confirmCallback;
    BOOST_DESCRIBE_CLASS(WindowsInofs, (),
                         (main, itemPanel, characterInfo, uiCard, relicImage, uiCardInfo, confirm, confirmTv, selectId,
                          mainRect, cacheAnchoredPosition, from),
                         (), ())

    void Awake() override;
    void Open(WindowsInofOpenType type, int id, std::shared_ptr<Card> card);
    void Open(WindowsInofOpenType type, WindowsInofFromType from, int id, std::shared_ptr<Card> card,
              InfoDelegate confirmCallback);
    // As above, with the main panel moved by `offset` for this opening only.
    void Open(WindowsInofOpenType type, WindowsInofFromType from, int id, glm::vec2 offset, std::shared_ptr<Card> card,
              InfoDelegate confirmCallback);
    void SetTextContent();
    // Takes `panel`, a panel of the window that opened the popup, in front of the popup's backdrop and keeps the
    // main panel on its left, clear of it. The panel is hidden again when the popup closes.
    void Accompany(engine::Object& panel);
    void Close();
    // Closes, then runs the stored callback.
    void Confirm();
    void SetLanguage();

private:
    // The main panel sized to what it shows, then wholly on the screen, whatever the offset and the screen's
    // shape.
    void FitToContent();
    void KeepOnScreen();

    std::shared_ptr<ILanguageLocalization> languageLink;
    engine::Handle<engine::Object> companion;
};
