#pragma once
// The banner that opens a battle: two swords swing together over the board and a caption grows, then the
// battle music starts, the turn loop begins and the battle bar and guide open.
#include <memory>

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "engine/world/tween.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class GameWay;

class WindowsStartBattle : public engine::SingletonComponent<WindowsStartBattle> {
public:
    static constexpr int StartBattleTextId = 136;
    static constexpr float LeftSwordAngle = -1870.0f;
    static constexpr float RightSwordAngle = -1730.0f;
    static constexpr float TextGrowth = 1.5f;

    // Takes the resting layout of the swords and the caption, once they are bound.
    void TakeRestingLayout();
    // Plays the banner for the node; the node's type picks the battle music.
    void Open(std::shared_ptr<GameWay> gameWay);
    // Stops a running banner before it starts a battle and puts its layout back at rest.
    void Cancel();
    bool IsPlaying() const { return playing; }

    engine::Handle<engine::Object> main;
    engine::Handle<engine::Object> center;
    engine::Handle<engine::ui::Image> swordLeft;
    engine::Handle<engine::ui::Image> swordRight;
    engine::Handle<engine::ui::Text> text;
    float waitTimes = 0.2f;
    float animTimes = 0.35f;
    float scaleTimes = 0.3f;
    float showTiems = 0.6f;
    glm::vec3 swordLeftCachePosition{0.0f};
    glm::vec3 swordRightCachePosition{0.0f};
    glm::quat swordLeftCacheRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat swordRightCacheRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 textScale{1.0f};

    BOOST_DESCRIBE_CLASS(WindowsStartBattle, (),
                         (main, center, swordLeft, swordRight, text, waitTimes, animTimes, scaleTimes, showTiems), (),
                         ())

private:
    void Finish(const std::shared_ptr<GameWay>& gameWay);
    void RestoreLayout();

    engine::Sequence sequence;
    bool playing = false;
};

// The banner's objects under the canvas, bound to the window, hidden.
WindowsStartBattle& BuildWindowsStartBattle(engine::Object& canvas);
