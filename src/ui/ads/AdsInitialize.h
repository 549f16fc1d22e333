#pragma once
// Starts the ad network once, at boot, and preloads an interstitial ad through the ad manager.
#include <string>

#include <boost/describe/class.hpp>

#include "engine/world/component.h"

class AdsInitialize : public engine::Component {
public:
    virtual void InitializeAds();
    virtual void OnInitializationComplete();
    void OnInitializationFailed(const std::string& msg);
};

// The initialiser of the engine's ad service. Every platform uses the Android game id.
class VendorAdsInitialize : public engine::ComponentBase<VendorAdsInitialize, AdsInitialize> {
public:
    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = true;
    std::string _gameId;
    BOOST_DESCRIBE_CLASS(VendorAdsInitialize, (), (_androidGameId, _iOSGameId), (), ())

    void InitializeAds() override;
};
