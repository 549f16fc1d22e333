/*
 * Takes one ad unit through loading, showing and completion, with its state kept in adLoadType.
 * TryLoadAd and TryShowAd record the callbacks and then call the virtual LoadAd or ShowAd, which
 * the vendor class passes on to the ad service; the service's answers move the state and run the
 * callbacks. The state goes to Loading, then to Success or Fail, and to None once a show starts or
 * fails. TryShowAd does not load by itself: without a ready ad it returns false and leaves the
 * load to its caller.
 */
#include "ui/ads/BaseAdController.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/services/ad_service.h"

void BaseAdController::LoadAd() {
    adLoadType = AdLoadState::kLoading;
    engine::Log::Info("{0} Try Load Ads", GetUnitName());
}

bool BaseAdController::ShowAd() {
    engine::Log::Info("{0} Try Show Ads, loadAdSuccess : {1}", GetUnitName(), adLoadType);
    // The vendor class calls this for its log line and ignores the result; its own return value
    // tells whether a show was asked for.
    return false;
}

void BaseAdController::TryLoadAd(AdDelegate loadAdFailed, AdDelegate showAdComplete, bool showAtOnce) {
    allowAction = true;
    // With loadRetry set and a count of 10, a request makes up to 11 loads: the first and ten
    // repeats. Without loadRetry it makes one.
    tempLoadRetryCount = loadRetry ? loadRetryCount : 0;
    loadAdFailedCallback = std::move(loadAdFailed);
    showAdCompleteCallback = std::move(showAdComplete);
    showDirectly = showAtOnce;
    LoadAd();
}

bool BaseAdController::TryShowAd(AdDelegate showAdComplete) {
    // The callback is stored before the attempt, so it is in place when the service answers. It
    // replaces the earlier one even if no ad can be shown.
    showAdCompleteCallback = std::move(showAdComplete);
    allowAction = true;
    return ShowAd();
}

void BaseAdController::Call(const AdDelegate& callback) {
    if (!callback) return;
    const AdDelegate copy = callback;
    copy();
}

void VendorAdController::Awake() {
    // Requests use this copy, so _androidAdUnitId has to be set before the controller wakes; a
    // later change does not reach the service.
    _adUnitId = _androidAdUnitId;
}

std::string VendorAdController::GetUnitName() const {
    return engine::Format("VendorRewardedAd_{0}", _androidAdUnitId);
}

void VendorAdController::LoadAd() {
    BaseAdController::LoadAd();
    // The service may outlive this controller: its answers go through a handle.
    const engine::Handle<VendorAdController> self(this);
    engine::AdService::Current().Load(
        _adUnitId, engine::AdLoadCallbacks{[self](const std::string& unit) {
                                               if (VendorAdController* controller = self.get())
                                                   controller->OnAdLoaded(unit);
                                           },
                                           [self](const std::string& unit, const std::string& message) {
                                               if (VendorAdController* controller = self.get())
                                                   controller->OnAdFailedToLoad(unit, message);
                                           }});
}

bool VendorAdController::ShowAd() {
    BaseAdController::ShowAd();
    // Start and failure of a show both take the state away from Success, so a loaded ad is offered
    // for one show.
    if (adLoadType != AdLoadState::kSuccess) return false;
    const engine::Handle<VendorAdController> self(this);
    engine::AdService::Current().Show(
        _adUnitId, engine::AdShowCallbacks{[self](const std::string& unit, const std::string& message) {
                                               if (VendorAdController* controller = self.get())
                                                   controller->OnShowFailure(unit, message);
                                           },
                                           [self](const std::string& unit) {
                                               if (VendorAdController* controller = self.get())
                                                   controller->OnShowStart(unit);
                                           },
                                           [self](const std::string& unit) {
                                               if (VendorAdController* controller = self.get())
                                                   controller->OnShowClick(unit);
                                           },
                                           [self](const std::string& unit, engine::AdCompletion completion) {
                                               if (VendorAdController* controller = self.get())
                                                   controller->OnShowComplete(unit, completion);
                                           }});
    return true;
}

void VendorAdController::OnAdLoaded(const std::string& adUnitId) {
    engine::Log::Info("Ad Loaded: {0}", adUnitId);
    if (adUnitId != _adUnitId) return;
    // The state is set before the allowAction check, so an ad that arrives after Close still
    // counts as loaded and the next TryShowAd can use it.
    adLoadType = AdLoadState::kSuccess;
    engine::Log::Info("{0} Load Ads Success", GetUnitName());
    if (!allowAction) return;
    Call(loadAdSuccessCallback);
    if (showDirectly) ShowAd();
}

void VendorAdController::OnAdFailedToLoad(const std::string&, const std::string& message) {
    adLoadType = AdLoadState::kFail;
    engine::Log::Info("{0} Error loading Ads Unit Failed: {1}", GetUnitName(), message);
    if (!allowAction) return;
    // The next load starts at once, and the caller hears of the failure when no retry is left.
    // With 10 retries, failures 1 to 10 load again and the 11th runs the callback.
    if (tempLoadRetryCount > 0) {
        --tempLoadRetryCount;
        LoadAd();
        return;
    }
    Call(loadAdFailedCallback);
}

void VendorAdController::OnShowFailure(const std::string&, const std::string& message) {
    adLoadType = AdLoadState::kNone;
    engine::Log::Info("{0} Error Show Ads Unit Failed: {1}", GetUnitName(), message);
    if (allowAction) Call(showAdFailedCallback);
}

void VendorAdController::OnShowStart(const std::string&) {
    adLoadType = AdLoadState::kNone;
    engine::Log::Info("{0} Show Ads Start", GetUnitName());
    if (allowAction) Call(showAdStartCallback);
}

void VendorAdController::OnShowClick(const std::string&) {
    engine::Log::Info("{0} Click In Show Ads", GetUnitName());
    if (allowAction) Call(clickInShowAdCallback);
}

void VendorAdController::OnShowComplete(const std::string& adUnitId, engine::AdCompletion completion) {
    // A view that ends in any other way than Completed stops here, without a callback and so
    // without a reward.
    if (adUnitId != _adUnitId || completion != engine::AdCompletion::Completed) return;
    engine::Log::Info("{0} Show Ads Complete", GetUnitName());
    if (allowAction) Call(showAdCompleteCallback);
}

std::string VendorRewardedAdController::GetUnitName() const {
    return engine::Format("VendorRewardedAd_{0}", _androidAdUnitId);
}

std::string VendorInterstitialAdController::GetUnitName() const {
    return engine::Format("VendorInterstitialAd_{0}", _androidAdUnitId);
}
