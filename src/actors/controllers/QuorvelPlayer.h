#pragma once
// The hero's input front: once a frame it hands the hero an input record. It reads no device, so the record is
// empty but for a fixed camera turn, and the hero moves only by cards, the grid, hits and its own steps. It also
// answers timed button-combination queries over the press times it holds.
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

class NewCharacterController;

class QuorvelPlayer : public engine::SingletonComponent<QuorvelPlayer> {
public:
    // The names of the input actions, the vocabulary of the input record's fields.
    static constexpr std::string_view MAP_DEFAULT = "Default";
    static constexpr std::string_view MAP_UI = "UI";
    static constexpr std::string_view HorizontalInput = "HorizontalMove";
    static constexpr std::string_view VerticalInput = "VerticalMove";
    static constexpr std::string_view Up = "Up";
    static constexpr std::string_view Down = "Down";
    static constexpr std::string_view Left = "Left";
    static constexpr std::string_view Right = "Right";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Evade = "Evade";
    static constexpr std::string_view Climb = "Climb";
    static constexpr std::string_view Block = "Block";
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Power = "Power";
    static constexpr std::string_view Stunt = "Stunt";
    static constexpr std::string_view DoubleUp = "DoubleUp";
    static constexpr std::string_view DoubleDown = "DoubleDown";
    static constexpr std::string_view DoubleLeft = "DoubleLeft";
    static constexpr std::string_view DoubleRight = "doubleRight";
    static constexpr std::string_view Operational = "Operational";
    static constexpr std::string_view TestAction = "TestAction";
    static constexpr std::string_view UISubmit = "UISubmit";
    static constexpr std::string_view UICancel = "UICancel";

    void Update() override;
    void UIEnable() {}
    void UIDisable() {}

    // True when the button was never pressed, or pressed within `expireIn` seconds (the press is then used up).
    bool DownUpInterval(const std::string& btnName, float expireIn);
    bool Combine(const std::string& btnName, float expireIn);
    bool Combine(const std::string& firstBtnName, const std::string& secondBtnName, float expireIn);
    // The buttons pressed in this order, a consecutive pair of them both within `expireIn` of now.
    bool Combine(float expireIn, const std::vector<std::string>& bnNameArray);
    bool Break(float expireIn);
    bool Repel(float expireIn);
    bool Cut(float expireIn);

    engine::Handle<engine::Object> CameraFollowPoint;
    engine::Handle<NewCharacterController> Character;
    float combineExpireIn = 0.3f;
    // The hero's facing along x, rounded: -1, 0 or 1.
    float forwardX = 0;
    engine::OrderedMap<std::string, float> btnTimeDict;

    BOOST_DESCRIBE_CLASS(QuorvelPlayer, (), (CameraFollowPoint, Character, combineExpireIn), (), ())

private:
    void AddBtnTime(bool flag, const std::string& btnName);
    bool PressedWithin(const std::string& btnName, float expireIn) const;
    std::string Side() const;
};
