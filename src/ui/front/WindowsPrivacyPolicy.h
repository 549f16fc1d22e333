#pragma once
// The privacy-policy screen of the CN release, shown after the warning splash until the player has accepted
// the policy once. Agreeing makes the activity's start-up call and stores the acceptance; refusing quits.
#include <boost/describe/class.hpp>

#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

namespace engine {
class ActivityBridge;
}

class WindowsPrivacyPolicy : public engine::SingletonComponent<WindowsPrivacyPolicy> {
public:
    // The stored setting: 1 once the policy was accepted.
    static constexpr int Accepted = 1;

    engine::Handle<engine::Object> main;
    // The current activity, reached when the screen first starts; null when there is none.
    engine::ActivityBridge* androidJavaObject = nullptr;
    BOOST_DESCRIBE_CLASS(WindowsPrivacyPolicy, (), (main), (), ())

    void Start() override;

    void Open();
    void Agree();
    void Disagree();

    static bool IsAccepted();

private:
    void ReachActivity();
};
