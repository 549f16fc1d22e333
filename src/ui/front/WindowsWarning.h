#pragma once
// The start-up screens in front of the title. The warning splash shows only in the CN release: it stays for a
// moment, fades, and then either opens the privacy screen (until the policy was accepted once) or makes the
// activity's start-up call. Its release area decides for the whole program whether the CN behaviour applies.
#include <string_view>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/world/handle.h"
#include "engine/world/singleton.h"
#include "engine/world/tween.h"

namespace engine {
class ActivityBridge;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

enum class ReleaseArea : int { CN = 0, International = 1 };
BOOST_DESCRIBE_ENUM(ReleaseArea, CN, International)

class WindowsWarning : public engine::SingletonComponent<WindowsWarning> {
public:
    static constexpr float DefaultFadeTime = 2.0f;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float LeaveWaitSeconds = 0.3f;
    // The activity's start-up call, made only once the privacy policy was accepted.
    static constexpr std::string_view SdkInitMethod = "fcmSDKInit";

    ReleaseArea area = ReleaseArea::International;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    float fadeTime = DefaultFadeTime;
    // The current activity, reached when the splash starts; null on the International road.
    engine::ActivityBridge* androidJavaObject = nullptr;
    BOOST_DESCRIBE_CLASS(WindowsWarning, (), (area, canvasGroup, fadeTime), (), ())

    void Start() override;

    // The area of the program: the splash's, or International when there is no splash.
    static ReleaseArea Area();
    // Calls "fcmSDKInit" on an activity that was reached; nothing on none.
    static void CallSdkInit(engine::ActivityBridge* activity);

private:
    void Leave();

    engine::Sequence sequence;
};
