/*
 * Sends each ad request to the back end named by `type`: the two controllers or the phone's
 * activity. Awake settles the type and starts that back end. With the activity, a request stores
 * its callbacks here and calls a method by name, and the answer comes back through
 * ReceiveActivityAnswer, which runs the stored callback. With the controllers, the callbacks are
 * handed on and the controller runs them. A new request replaces the callbacks kept for its kind
 * of ad, and requests under IosAds do nothing.
 */
#include "ui/ads/AdsManager.h"

#include "engine/core/log.h"
#include "engine/services/activity_bridge.h"
#include "ui/ads/AdsInitialize.h"
#include "ui/ads/BaseAdController.h"
#include "ui/front/WindowsWarning.h"

namespace {

// Runs a kept callback from a copy: it may start a new request, which replaces the kept one.
void CallKept(const AdsManager::AdDelegate& kept) {
    const AdsManager::AdDelegate copy = kept;
    copy();
}

}  // namespace

// The International area overrides the type given by the scene, and the early return keeps the ad
// service from being started a second time by the last check below.
void AdsManager::Awake() {
    if (WindowsWarning::Area() == ReleaseArea::International) {
        type = AdType::VendorAds;
        StartVendorAds();
        return;
    }
    if (type == AdType::AndroidAds) StartAndroidAds();
    if (type == AdType::VendorAds) StartVendorAds();
}

void AdsManager::StartVendorAds() {
    if (AdsInitialize* init = adsInitialize.get()) init->InitializeAds();
}

void AdsManager::StartAndroidAds() {
    engine::ActivityBridge& activity = engine::ActivityBridge::Current();
    if (!activity.Reached()) {
        engine::Log::Error("AdsManager could not reach the activity");
        return;
    }
    // The order matters from here on: CallActivity does nothing while this pointer is null, and
    // the receiver is set before the activity is told to start, so that no answer can come before
    // there is someone to take it.
    androidJavaObject = &activity;
    // The activity may outlive the manager: its answers reach it through a handle.
    const engine::Handle<AdsManager> self(this);
    activity.SetReceiver([self](std::string_view method) {
        if (AdsManager* ads = self.get()) ads->ReceiveActivityAnswer(method);
    });
    CallActivity(kInitializeAds);
}

std::string AdsManager::CallActivity(const char* method) {
    if (!androidJavaObject) return {};
    // A call that yields no value gives an empty string, the same as an activity that was not
    // reached; callers cannot tell the two apart.
    return androidJavaObject->Call(method).value_or(std::string());
}

std::string AdsManager::RewardedAdIsLoadSuccess() {
    switch (type) {
        case AdType::AndroidAds:
            return CallActivity(kRewardedAdIsLoadSuccess);
        case AdType::VendorAds:
            if (BaseAdController* controller = rewardedAdController.get()) return controller->AdIsLoadSuccess();
            return {};
        case AdType::IosAds:
            break;
    }
    return {};
}

void AdsManager::RewardedAdLoad(AdDelegate loadAdFailedCallback, AdDelegate showAdCompleteCallback, bool showDirectly) {
    switch (type) {
        case AdType::AndroidAds:
            // The callbacks are stored before the activity is called, because its answer looks
            // them up here. The activity's methods take no arguments, so showDirectly matters to
            // the controller alone.
            rewardedAdLoadAdFailedCallback = std::move(loadAdFailedCallback);
            rewardedAdShowAdCompleteCallback = std::move(showAdCompleteCallback);
            CallActivity(kRewardedAdLoad);
            break;
        case AdType::VendorAds:
            if (BaseAdController* controller = rewardedAdController.get())
                controller->TryLoadAd(std::move(loadAdFailedCallback), std::move(showAdCompleteCallback), showDirectly);
            break;
        case AdType::IosAds:
            break;
    }
}

void AdsManager::RewardedAdTryShow(AdDelegate loadAdFailedCallback, AdDelegate showAdCompleteCallback) {
    switch (type) {
        case AdType::AndroidAds: {
            rewardedAdLoadAdFailedCallback = loadAdFailedCallback;
            rewardedAdShowAdCompleteCallback = showAdCompleteCallback;
            // "Success" shows the ad and "Loading" sends nothing, as the new callbacks are already
            // in place for the load under way. Any other state, such as "None", "Fail" or an empty
            // string, starts a load.
            const std::string state = RewardedAdIsLoadSuccess();
            if (state == AdLoadState::kSuccess)
                CallActivity(kRewardedAdTryShow);
            else if (state != AdLoadState::kLoading)
                CallActivity(kRewardedAdLoad);
            break;
        }
        case AdType::VendorAds: {
            BaseAdController* controller = rewardedAdController.get();
            if (!controller) break;
            // The controller gets a copy of the completion callback, since the same callback is
            // still needed when it returns false. The load that follows passes true, so the ad is
            // shown as soon as it arrives.
            if (!controller->TryShowAd(showAdCompleteCallback))
                RewardedAdLoad(std::move(loadAdFailedCallback), std::move(showAdCompleteCallback), true);
            break;
        }
        case AdType::IosAds:
            break;
    }
}

std::string AdsManager::InterstitialAdIsLoadSuccess() {
    switch (type) {
        case AdType::AndroidAds:
            return CallActivity(kInterstitialAdIsLoadSuccess);
        case AdType::VendorAds:
            if (BaseAdController* controller = interstitialAdController.get()) return controller->AdIsLoadSuccess();
            return {};
        case AdType::IosAds:
            break;
    }
    return {};
}

void AdsManager::InterstitialAdLoad(AdDelegate loadAdFailedCallback, AdDelegate showAdCompleteCallback,
                                    bool showDirectly) {
    switch (type) {
        case AdType::AndroidAds:
            interstitialAdLoadAdFailedCallback = std::move(loadAdFailedCallback);
            interstitialAdAdShowAdCompleteCallback = std::move(showAdCompleteCallback);
            CallActivity(kInterstitialAdLoad);
            break;
        case AdType::VendorAds:
            if (BaseAdController* controller = interstitialAdController.get())
                controller->TryLoadAd(std::move(loadAdFailedCallback), std::move(showAdCompleteCallback), showDirectly);
            break;
        case AdType::IosAds:
            break;
    }
}

void AdsManager::InterstitialAdTryShow(AdDelegate loadAdFailedCallback, AdDelegate showAdCompleteCallback) {
    switch (type) {
        case AdType::AndroidAds:
            interstitialAdLoadAdFailedCallback = std::move(loadAdFailedCallback);
            interstitialAdAdShowAdCompleteCallback = std::move(showAdCompleteCallback);
            // The load state is not polled here as it is for a rewarded ad: the activity gets one
            // call whatever the state.
            CallActivity(kInterstitialAdTryShow);
            break;
        case AdType::VendorAds: {
            BaseAdController* controller = interstitialAdController.get();
            if (!controller) break;
            // As with the rewarded ad, the callback is copied here and moved just once, into the
            // load that takes over when no ad is ready.
            if (!controller->TryShowAd(showAdCompleteCallback))
                InterstitialAdLoad(std::move(loadAdFailedCallback), std::move(showAdCompleteCallback), true);
            break;
        }
        case AdType::IosAds:
            break;
    }
}

void AdsManager::AndroidRewardedLoadAdFailed() {
    engine::Log::Info("AdsManager AndroidRewardedLoadAdFailed");
    // A request may come without callbacks, as the test buttons do, and calling an empty
    // std::function would throw.
    if (!rewardedAdLoadAdFailedCallback) {
        engine::Log::Info("rewardedAdLoadAdFailedCallback is null in AndroidRewardedLoadAdFailed");
        return;
    }
    CallKept(rewardedAdLoadAdFailedCallback);
}

void AdsManager::AndroidRewardedShowAdComplete() {
    engine::Log::Info("AdsManager AndroidRewardedShowAdComplete");
    if (!rewardedAdShowAdCompleteCallback) {
        engine::Log::Info("rewardedAdShowAdCompleteCallback is null in AndroidRewardedShowAdComplete");
        return;
    }
    CallKept(rewardedAdShowAdCompleteCallback);
}

void AdsManager::AndroidInterstitialLoadAdFailed() {
    engine::Log::Info("AdsManager AndroidInterstitialLoadAdFailed");
    if (!interstitialAdLoadAdFailedCallback) {
        engine::Log::Info("interstitialAdLoadAdFailedCallback is null in AndroidInterstitialLoadAdFailed");
        return;
    }
    CallKept(interstitialAdLoadAdFailedCallback);
}

void AdsManager::AndroidInterstitialShowAdComplete() {
    engine::Log::Info("AdsManager AndroidInterstitialShowAdComplete");
    if (interstitialAdAdShowAdCompleteCallback) CallKept(interstitialAdAdShowAdCompleteCallback);
}

void AdsManager::ReceiveActivityAnswer(std::string_view method) {
    // The names must match what the activity sends letter by letter. A new answer needs its own
    // branch here, or it ends in the error log.
    if (method == "AndroidRewardedLoadAdFailed")
        AndroidRewardedLoadAdFailed();
    else if (method == "AndroidRewardedShowAdComplete")
        AndroidRewardedShowAdComplete();
    else if (method == "AndroidInterstitialLoadAdFailed")
        AndroidInterstitialLoadAdFailed();
    else if (method == "AndroidInterstitialShowAdComplete")
        AndroidInterstitialShowAdComplete();
    else
        engine::Log::Error("AdsManager has no answer named [{0}]", method);
}
