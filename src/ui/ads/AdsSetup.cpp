#include "ui/ads/AdsSetup.h"

#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/builder.h"
#include "engine/services/services_host.h"
#include "ui/ads/AdsInitialize.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/BaseAdController.h"

namespace {

constexpr const char* kGameId = "three-lanterns";
constexpr const char* kInterstitialUnit = "Interstitial_Android";
// The interface words of the stand-in ad's panel: its heading and one line below.
constexpr int kStandInAdText = 168;

// What the player reads on the stand-in ad, in the language of the moment.
engine::ServicesHost::PlaceholderTexts StandInAdTexts() {
    engine::ServicesHost::PlaceholderTexts texts;
    const DataManager* data = DataManager::Instance();
    const TextInfo* info = nullptr;
    if (data && data->GetTextInfo(kStandInAdText, AttrConstan::Type_Sundry, info) && info) {
        texts.heading = info->Name;
        texts.line = info->Desc;
    }
    return texts;
}

}  // namespace

AdsManager& BuildAds(engine::Object& canvas) {
    return BuildAds(canvas, AdType::AndroidAds);
}

AdsManager& BuildAds(engine::Object& canvas, AdType type) {
    using namespace engine::ui::build;
    // The services host carries the stand-in ad's panel; the rest of the ads draw nothing.
    engine::Object& root = Group("AdsManager").Fill().IgnoreTouches().Active(false).Build(canvas);
    root.AddComponent<engine::ServicesHost>().placeholderTexts = StandInAdTexts;
    auto& rewarded = Group("RewardedAd").Build(root).AddComponent<VendorRewardedAdController>();
    rewarded.loadRetry = true;
    auto& interstitial = Group("InterstitialAd").Build(root).AddComponent<VendorInterstitialAdController>();
    interstitial._androidAdUnitId = kInterstitialUnit;
    auto& initialize = Group("AdsInitialize").Build(root).AddComponent<VendorAdsInitialize>();
    initialize._androidGameId = kGameId;
    initialize._iOSGameId = kGameId;
    auto& ads = root.AddComponent<AdsManager>();
    ads.type = type;
    ads.adsInitialize = &initialize;
    ads.rewardedAdController = &rewarded;
    ads.interstitialAdController = &interstitial;
    // Controllers wake first, so their unit ids are set when the manager's initialiser preloads.
    rewarded.gameObject().Awaken();
    interstitial.gameObject().Awaken();
    root.SetActive(true);
    return ads;
}
