/*
 * Asks for consent to the privacy policy: Open hides the screen again at once when the stored
 * setting already says accepted, Agree makes the SDK start-up call and stores the answer, and
 * Disagree quits.
 */
#include "ui/front/WindowsPrivacyPolicy.h"

#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/services/activity_bridge.h"
#include "ui/WindowRules.h"
#include "ui/front/WindowsSetting.h"
#include "ui/front/WindowsWarning.h"

bool WindowsPrivacyPolicy::IsAccepted() {
    return engine::Settings::GetInt(SettingKeys::PrivacyPolicy, SettingKeys::PrivacyPolicyDefault) == Accepted;
}

void WindowsPrivacyPolicy::Start() {
    ReachActivity();
}

void WindowsPrivacyPolicy::ReachActivity() {
    engine::ActivityBridge& activity = engine::ActivityBridge::Current();
    androidJavaObject = activity.Reached() ? &activity : nullptr;
}

void WindowsPrivacyPolicy::Open() {
    ShowWindow(gameObject(), main.get());
    if (IsAccepted()) gameObject().SetActive(false);
}

void WindowsPrivacyPolicy::Agree() {
    // Agree can come before the screen's first frame; the activity is reached here then.
    if (!androidJavaObject) ReachActivity();
    WindowsWarning::CallSdkInit(androidJavaObject);
    // Stored after the SDK call, so if that call never returns the policy stays unaccepted and is
    // asked for again.
    engine::Settings::SetInt(SettingKeys::PrivacyPolicy, Accepted);
    gameObject().SetActive(false);
}

void WindowsPrivacyPolicy::Disagree() {
    engine::Application::Quit();
}
