#pragma once
// The one door to ads. Every request goes to one back end, fixed when the manager is created: the engine's ad
// service through the two controllers, or the phone's activity, which shows ads itself and answers by calling
// the manager's methods by name. Callers poll a load state and pass callbacks; only a completed view rewards.
#include <functional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/world/handle.h"
#include "engine/world/singleton.h"

namespace engine {
class ActivityBridge;
}
class AdsInitialize;
class BaseAdController;

enum class AdType : int { VendorAds = 0, AndroidAds = 1, IosAds = 2 };
BOOST_DESCRIBE_ENUM(AdType, VendorAds, AndroidAds, IosAds)

class AdsManager : public engine::SingletonComponent<AdsManager> {
public:
    using AdDelegate = std::function<void()>;

    // The activity's methods, called by name without arguments.
    static constexpr const char* kInitializeAds = "initializeAds";
    static constexpr const char* kRewardedAdLoad = "rewardedAdLoad";
    static constexpr const char* kRewardedAdIsLoadSuccess = "rewardedAdIsLoadSuccess";
    static constexpr const char* kRewardedAdTryShow = "rewardedAdTryShow";
    static constexpr const char* kInterstitialAdLoad = "interstitialAdLoad";
    static constexpr const char* kInterstitialAdIsLoadSuccess = "interstitialAdIsLoadSuccess";
    static constexpr const char* kInterstitialAdTryShow = "interstitialAdTryShow";

    AdType type = AdType::AndroidAds;
    engine::Handle<AdsInitialize> adsInitialize;
    engine::Handle<BaseAdController> rewardedAdController;
    engine::Handle<BaseAdController> interstitialAdController;
    BOOST_DESCRIBE_CLASS(AdsManager, (), (type, adsInitialize, rewardedAdController, interstitialAdController), (), ())

    // The activity, reached once when the manager is created; null when it was not reached.
    engine::ActivityBridge* androidJavaObject = nullptr;
    AdDelegate rewardedAdLoadAdFailedCallback;
    AdDelegate rewardedAdShowAdCompleteCallback;
    AdDelegate interstitialAdLoadAdFailedCallback;
    AdDelegate interstitialAdAdShowAdCompleteCallback;

    // Picks the back end from the release area and starts it.
    void Awake() override;

    // "None", "Loading", "Success" or "Fail"; empty when the activity was not reached.
    std::string RewardedAdIsLoadSuccess();
    void RewardedAdLoad(AdDelegate loadAdFailedCallback, AdDelegate showAdCompleteCallback, bool showDirectly);
    void RewardedAdTryShow(AdDelegate loadAdFailedCallback, AdDelegate showAdCompleteCallback);
    std::string InterstitialAdIsLoadSuccess();
    void InterstitialAdLoad(AdDelegate loadAdFailedCallback, AdDelegate showAdCompleteCallback, bool showDirectly);
    void InterstitialAdTryShow(AdDelegate loadAdFailedCallback, AdDelegate showAdCompleteCallback);

    // ---- The activity's answers, by method name
    void AndroidRewardedLoadAdFailed();
    void AndroidRewardedShowAdComplete();
    void AndroidInterstitialLoadAdFailed();
    void AndroidInterstitialShowAdComplete();
    // Runs the answer of that name; an unknown name is logged and dropped.
    void ReceiveActivityAnswer(std::string_view method);

    // ---- For the buttons of a test scene
    void RewardedAdTryShow4Test() { RewardedAdTryShow(nullptr, nullptr); }
    void RewardedAdLoad4Test() { RewardedAdLoad(nullptr, nullptr, true); }
    void InterstitialAdTryShow4Test() { InterstitialAdTryShow(nullptr, nullptr); }
    void InterstitialAdLoad4Test() { InterstitialAdLoad(nullptr, nullptr, true); }

private:
    void StartAndroidAds();
    void StartVendorAds();
    // Calls an activity method; none when the activity was not reached.
    std::string CallActivity(const char* method);
};
