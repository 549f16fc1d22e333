#pragma once
// The run map: the screen between nodes. It shows the level's title, the boss, how many nodes are left and a
// row of map buttons, each holding one remaining node of the route. Tapping a button enters its node; its skip
// control passes it by. A finished node comes back through `DoNextWay`, and its button slides on to the next
// node of the route that no button has shown yet.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "data/DataEnums.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "engine/world/tween.h"

class GameWay;
class ILanguageLocalization;

// One map button. It takes no press itself: its face enters the node and its skip control passes it by; the
// pointer entering or leaving anywhere on it shows or hides the map tip.
class UISelectGameWay : public engine::ComponentBase<UISelectGameWay, engine::ui::PointerTarget> {
public:
    // How far above and below its resting place a button leaves and comes back in, in canvas units.
    static constexpr float SlideDistance = 1000.0f;

    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::Object> close;
    // The button's slot; equal to its place in the map's button list.
    int index = 0;
    engine::Handle<engine::ui::RectTransform> rectTransform;
    // The resting local position, and the points above and below it, taken when the button is created.
    glm::vec3 cache{0.0f};
    glm::vec3 up{0.0f};
    glm::vec3 down{0.0f};
    std::shared_ptr<GameWay> gameWay;
    bool clickable = false;
    BOOST_DESCRIBE_CLASS(UISelectGameWay, (), (image, text, close, index, rectTransform), (), ())

    void Awake() override;
    // Shows a node on the button, or hides the button when there is none.
    void Open(const std::shared_ptr<GameWay>& way);
    void SetTextContent();
    // Enters the node: rooms are saved, then opened; battles are started, then saved.
    void Click();
    // Skips the node; battles count against the level's skip limit and pay a little gold.
    void Close();
    // Slides the button out, and back in showing `nextWay`; hides it without motion when there is none.
    void GetNextWay(const std::shared_ptr<GameWay>& nextWay);
    // When the button holds the node with `way`'s seq, it moves on to the route's next unshown node and the
    // answer is true.
    bool DoNextWay(const std::shared_ptr<GameWay>& way);
    std::shared_ptr<GameWay> GetGameWay() const { return gameWay; }
    // Ends a running slide and puts the button back at rest; a fresh deal must not be overwritten by the end
    // of a slide from the route before.
    void StopSliding();

    void OnPointerEnter(const engine::ui::PointerEventData& event) override;
    void OnPointerExit(const engine::ui::PointerEventData& event) override;
    bool HandlesPress() const override { return false; }

    // The running slide, if any.
    const engine::Sequence& Slide() const { return slide; }

private:
    void SetLocalPosition(glm::vec3 position);
    void ArriveFromAbove(const std::shared_ptr<GameWay>& nextWay);
    static void OpenRoom(const std::shared_ptr<GameWay>& way);

    engine::Sequence slide;
    // The drop out of view, started by the slide halfway through.
    engine::Tween drop;
};

class WindowsGaming : public engine::SingletonComponent<WindowsGaming> {
public:
    // Gold a skipped battle pays.
    static constexpr float SkipBattleGold = 10.0f;
    // Seconds the skip-limit toast stays.
    static constexpr float SkipLimitTipSeconds = 2.0f;

    engine::Handle<engine::ui::Image> main;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> boosName;
    engine::Handle<engine::ui::Text> subTitle;
    std::vector<engine::Handle<UISelectGameWay>> selectWays;
    engine::Handle<engine::Object> tip;
    engine::Handle<engine::ui::Text> tipText;
    // One map picture per level, level 1 first; taken from the interface pictures below at the first opening
    // when nothing else filled them, since those pictures arrive with the game's assets, after the window.
    std::vector<engine::SpriteRef> backgrounds;
    static constexpr int MapPictureIds[] = {11, 12, 13};
    BOOST_DESCRIBE_CLASS(WindowsGaming, (), (main, title, boosName, subTitle, tip, tipText), (), ())

    void Awake() override;

    // Shows the map; with `needInit` the buttons are dealt the remaining nodes, fresh or (`isLoad`) as saved.
    void Open(bool needInit, bool isLoad);
    void Close();
    // A node's window is done with `gameWay`: the map comes back and the node's button moves on.
    void DoNextWay(const std::shared_ptr<GameWay>& gameWay);
    void UpdateBattleCount();
    // Rewrites the title, the boss line and the count; answers the route's remaining nodes in route order.
    std::vector<std::shared_ptr<GameWay>> SetTextContent();
    static engine::SpriteRef GetSprite(WayType type, int wayId);
    // Shows the tip of a node, or hides it when given none.
    void ShowTip(const std::shared_ptr<GameWay>& gameWay);
    void SetLanguage();

    // The map picture of the run's level: clamped into the list of pictures.
    std::size_t BackgroundIndex() const;

private:
    void ShowFront();
    void LoadBackgrounds();
    void DealFresh(const std::vector<std::shared_ptr<GameWay>>& remaining);
    void DealSaved(const std::vector<std::shared_ptr<GameWay>>& remaining);

    std::shared_ptr<ILanguageLocalization> languageLink;
};
