#pragma once
// One kind of ad (rewarded or interstitial) on the engine's ad service: its load state, its retries and the
// callbacks of the request in progress. The game sets only the load-failed and show-complete callbacks; the
// others are there for a scene that wants them. Callbacks run only while the controller allows them.
#include <functional>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/world/component.h"

namespace engine {
enum class AdCompletion : int;
}

// The load states a caller polls.
struct AdLoadState {
    static constexpr const char* kNone = "None";
    static constexpr const char* kLoading = "Loading";
    static constexpr const char* kSuccess = "Success";
    static constexpr const char* kFail = "Fail";
};

class BaseAdController : public engine::Component {
public:
    using AdDelegate = std::function<void()>;

    static constexpr int kDefaultLoadRetryCount = 10;

    AdDelegate loadAdSuccessCallback;
    AdDelegate loadAdFailedCallback;
    AdDelegate showAdCompleteCallback;
    AdDelegate showAdFailedCallback;
    AdDelegate showAdStartCallback;
    AdDelegate clickInShowAdCallback;
    bool loadRetry = false;
    int loadRetryCount = kDefaultLoadRetryCount;
    int tempLoadRetryCount = 0;
    bool allowAction = false;
    bool showDirectly = false;
    std::string adLoadType = AdLoadState::kNone;
    BOOST_DESCRIBE_CLASS(BaseAdController, (), (loadRetry, loadRetryCount), (), ())

    virtual std::string GetUnitName() const = 0;
    // Marks the state "Loading" and logs; a back end then asks its network.
    virtual void LoadAd();
    // Logs the attempt; a back end shows when it can. True when a show was asked for.
    virtual bool ShowAd();

    std::string AdIsLoadSuccess() const { return adLoadType; }
    // A new load request: retries granted afresh, callbacks replaced, callbacks allowed again.
    void TryLoadAd(AdDelegate loadAdFailed, AdDelegate showAdComplete, bool showAtOnce);
    bool TryShowAd(AdDelegate showAdComplete);
    // No callback runs, and no retry starts, until the next request.
    void Close() { allowAction = false; }

protected:
    // Runs a callback from a copy: the callback may start a new request that replaces the stored one.
    static void Call(const AdDelegate& callback);
};

// A controller on the engine's ad service (`engine::AdService::Current()`), listening for its own unit.
class VendorAdController : public BaseAdController {
public:
    static constexpr const char* kDefaultAndroidUnit = "Rewarded_Android";
    static constexpr const char* kDefaultIosUnit = "Rewarded_iOS";

    std::string _androidAdUnitId = kDefaultAndroidUnit;
    // Kept from the scene; every platform uses the Android unit.
    std::string _iOSAdUnitId = kDefaultIosUnit;
    std::string _adUnitId;
    BOOST_DESCRIBE_CLASS(VendorAdController, (BaseAdController), (_androidAdUnitId, _iOSAdUnitId), (), ())

    void Awake() override;
    std::string GetUnitName() const override;
    void LoadAd() override;
    bool ShowAd() override;

    // The ad service's notifications.
    void OnAdLoaded(const std::string& adUnitId);
    void OnAdFailedToLoad(const std::string& adUnitId, const std::string& message);
    void OnShowFailure(const std::string& adUnitId, const std::string& message);
    void OnShowStart(const std::string& adUnitId);
    void OnShowClick(const std::string& adUnitId);
    void OnShowComplete(const std::string& adUnitId, engine::AdCompletion completion);
};

class VendorRewardedAdController : public engine::ComponentBase<VendorRewardedAdController, VendorAdController> {
public:
    std::string GetUnitName() const override;
    BOOST_DESCRIBE_CLASS(VendorRewardedAdController, (VendorAdController), (), (), ())
};

class VendorInterstitialAdController
    : public engine::ComponentBase<VendorInterstitialAdController, VendorAdController> {
public:
    std::string GetUnitName() const override;
    BOOST_DESCRIBE_CLASS(VendorInterstitialAdController, (VendorAdController), (), (), ())
};
