/*
 * Starts the engine's ad service and requests a first interstitial ad. The vendor class runs the
 * base step first, then initialises the service unless it is already running or unsupported; the
 * answers come back later through callbacks that just log.
 */
#include "ui/ads/AdsInitialize.h"

#include "engine/core/log.h"
#include "engine/services/ad_service.h"
#include "ui/ads/AdsManager.h"

void AdsInitialize::InitializeAds() {
    engine::Log::Info("Ads Initialize");
    if (AdsManager* ads = AdsManager::Instance) ads->InterstitialAdLoad(nullptr, nullptr, false);
}

void AdsInitialize::OnInitializationComplete() {
    engine::Log::Info("Ads InitializationComplete");
}

void AdsInitialize::OnInitializationFailed(const std::string& msg) {
    engine::Log::Info("Ads Initialization Failed: {0}", msg);
}

void VendorAdsInitialize::InitializeAds() {
    AdsInitialize::InitializeAds();
    _gameId = _androidGameId;
    _testMode = false;
    engine::AdService& service = engine::AdService::Current();
    if (service.IsInitialized() || !service.IsSupported()) return;
    // The callbacks hold a handle instead of a raw pointer, so an answer that arrives after this
    // component is gone is dropped.
    const engine::Handle<VendorAdsInitialize> self(this);
    service.Initialize(_gameId, _testMode,
                       engine::AdInitCallbacks{[self] {
                                                   if (auto* init = self.get()) init->OnInitializationComplete();
                                               },
                                               [self](const std::string& message) {
                                                   if (auto* init = self.get()) init->OnInitializationFailed(message);
                                               }});
}
