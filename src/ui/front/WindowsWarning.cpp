/*
 * Runs the start-up splash as one sequence: a wait, a fade of the canvas group, a second wait and
 * then the way out. In the International area the splash hides itself at once and the sequence is
 * not built. Leaving leads to the privacy screen while the policy is not accepted, otherwise to
 * the activity's start-up call.
 */
#include "ui/front/WindowsWarning.h"

#include "engine/canvas/canvas_group.h"
#include "engine/services/activity_bridge.h"
#include "engine/world/object.h"
#include "ui/front/WindowsPrivacyPolicy.h"

namespace {

engine::ActivityBridge* ReachedActivity() {
    engine::ActivityBridge& activity = engine::ActivityBridge::Current();
    // An activity that was not reached becomes null, so CallSdkInit needs no more than a pointer
    // check.
    return activity.Reached() ? &activity : nullptr;
}

}  // namespace

ReleaseArea WindowsWarning::Area() {
    return Instance ? Instance->area : ReleaseArea::International;
}

void WindowsWarning::CallSdkInit(engine::ActivityBridge* activity) {
    if (activity) activity->Call(SdkInitMethod);
}

void WindowsWarning::Start() {
    if (area == ReleaseArea::International) {
        gameObject().SetActive(false);
        return;
    }
    androidJavaObject = ReachedActivity();
    gameObject().SetAsLastSibling();
    // The callbacks hold a handle instead of this, so they do nothing if the splash is gone by
    // then.
    const engine::Handle<WindowsWarning> self(this);
    sequence = engine::MakeSequence();
    sequence.AppendInterval(fadeTime)
        .AppendCallback([self] {
            WindowsWarning* splash = self.get();
            engine::ui::CanvasGroup* group = splash ? splash->canvasGroup.get() : nullptr;
            if (!group) return;
            const engine::Handle<engine::ui::CanvasGroup> groupHandle(group);
            // The fade is not appended to the sequence, so the next wait runs beside it. Both last
            // 0.3 seconds; a shorter wait would hide the splash in mid-fade.
            engine::TweenFade(
                [groupHandle] {
                    const engine::ui::CanvasGroup* live = groupHandle.get();
                    return live ? live->alpha : 0.0f;
                },
                [groupHandle](float alpha) {
                    if (engine::ui::CanvasGroup* live = groupHandle.get()) live->SetAlpha(alpha);
                },
                0.0f, FadeSeconds)
                .SetOwner(*group);
        })
        .AppendInterval(LeaveWaitSeconds)
        .AppendCallback([self] {
            if (WindowsWarning* splash = self.get()) splash->Leave();
        });
    sequence.SetOwner(*this);
}

void WindowsWarning::Leave() {
    gameObject().SetActive(false);
    if (!WindowsPrivacyPolicy::IsAccepted()) {
        if (WindowsPrivacyPolicy* privacy = WindowsPrivacyPolicy::Instance) privacy->Open();
        return;
    }
    CallSdkInit(androidJavaObject);
}
