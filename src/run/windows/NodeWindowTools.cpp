/*
 * Helpers the node windows use to read run attributes, fill pictures and texts, and drive the
 * rewarded-ad offer. A helper that needs a singleton (the run's manager, the tips window, the ad
 * manager or the map) does nothing, or gives a zero or empty result, while that singleton is
 * absent. The ad offer is polled: PreloadRewardedAd starts a load, FollowRewardedAd reads its
 * state as frames pass, and PlayRewardedAd asks for the ad. The coin sheet is the one thing kept
 * here, drawn on first use and then shared.
 */
#include "run/windows/NodeWindowTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cards/CardManager.h"
#include "data/AttrConstan.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsGaming.h"
#include "ui/CardTexts.h"
#include "ui/WindowRules.h"
#include "ui/WindowsBattleTips.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/BaseAdController.h"

namespace {

constexpr int kAttrTextType = 1;
constexpr int kCoinPixels = 48;
constexpr float kSpinnerDegreesPerSecond = 180.0f;

// A gold coin with a darker rim and a lighter face, drawn once.
engine::ImageRef DrawCoin() {
    auto image = std::make_shared<engine::Image>();
    image->width = kCoinPixels;
    image->height = kCoinPixels;
    image->pixels.assign(static_cast<std::size_t>(kCoinPixels) * kCoinPixels * 4, 0);
    // The centre falls between pixels at 23.5; the outer radius is 23 and the face radius 18,
    // which leaves a rim five pixels wide.
    const float centre = (kCoinPixels - 1) / 2.0f;
    const float outer = kCoinPixels / 2.0f - 1.0f;
    const float inner = outer - 5.0f;
    for (int y = 0; y < kCoinPixels; ++y) {
        for (int x = 0; x < kCoinPixels; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance > outer + 0.5f) continue;
            const bool rim = distance > inner;
            // The edge fades over one pixel: a distance of 22.5 gives full alpha, 23 gives half
            // (127), and beyond 23.5 the pixel keeps the transparent zeroes it was assigned.
            const float coverage = std::clamp(outer + 0.5f - distance, 0.0f, 1.0f);
            std::uint8_t* pixel =
                &image->pixels[(static_cast<std::size_t>(y) * kCoinPixels + static_cast<std::size_t>(x)) * 4];
            pixel[0] = rim ? 0x9C : 0xF2;
            pixel[1] = rim ? 0x6A : 0xC2;
            pixel[2] = rim ? 0x22 : 0x5A;
            pixel[3] = static_cast<std::uint8_t>(coverage * 255.0f);
        }
    }
    image->version = 1;
    return image;
}

}  // namespace

float RunAttr(int attrId) {
    float value = 0;
    if (PlayerManager* run = PlayerManager::Instance; run && run->GetAttr(attrId, value)) return value;
    return 0;
}

int RunGold() {
    // The cast drops a fraction, so 99.9 would count as 99.
    return static_cast<int>(RunAttr(AttrConstan::GoldCoin));
}

void ShowTip(int tipId, float seconds) {
    if (WindowsBattleTips* tips = WindowsBattleTips::Instance) tips->Open(tipId, true, seconds);
}

void ShowItemPicture(engine::ui::Image* image, int itemId) {
    if (!image) return;
    if (!card_text::ShowItemPicture(image, itemId)) ShowPicture(image, nullptr);
}

void ShowPicture(engine::ui::Image* image, const engine::ImageRef& picture) {
    if (!image) return;
    if (picture) {
        image->SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{picture}));
        // The tint is set together with the sprite, because the same control may have been an
        // empty seat in the panelRaised colour before.
        image->colour = engine::Colour(1);
        return;
    }
    // Without a picture the frame stays an empty dark seat rather than a white block.
    const engine::ui::Theme& theme = engine::ui::Theme::Default();
    image->SetSprite(theme.panelSprite);
    image->colour = theme.panelRaised;
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string AttrLine(int attrId, int value) {
    return engine::Format("{0}  {1}", TextName(attrId, kAttrTextType), value);
}

const std::shared_ptr<const engine::SpriteSheet>& CoinSprites() {
    // A static local is built once, on the first call, so the returned reference stays valid for
    // later calls.
    static const std::shared_ptr<const engine::SpriteSheet> sheet = [] {
        auto coins = std::make_shared<engine::SpriteSheet>();
        coins->sprites.push_back(engine::Sprite{DrawCoin()});
        return coins;
    }();
    return sheet;
}

std::string RewardedAdState() {
    AdsManager* ads = AdsManager::Instance;
    return ads ? ads->RewardedAdIsLoadSuccess() : std::string();
}

void FollowRewardedAd(engine::Object* spinner, const std::function<void()>& onFail) {
    // The state is read once, so one call acts on one state. The fail branch leaves the spinner as
    // it is, so hiding it there is up to onFail.
    const std::string state = RewardedAdState();
    if (state == AdLoadState::kFail) {
        if (onFail) onFail();
    } else if (state == AdLoadState::kLoading) {
        if (!spinner) return;
        spinner->SetActive(true);
        // The waiting mark turns, one round in two seconds of unscaled time.
        const float degrees = std::fmod(engine::Time::unscaledTime() * kSpinnerDegreesPerSecond, 360.0f);
        // The angle comes from the clock alone, so nothing is stored between frames: 3 seconds
        // give 540 degrees, wrapped to 180.
        spinner->transform().SetLocalEulerAngles({0, 0, -degrees});
    } else if (state == AdLoadState::kSuccess) {
        if (spinner) spinner->SetActive(false);
    }
}

void PreloadRewardedAd(std::function<void()> onComplete) {
    AdsManager* ads = AdsManager::Instance;
    // Only the none state starts a load; in the other states the call changes nothing and
    // onComplete is dropped.
    if (ads && ads->RewardedAdIsLoadSuccess() == AdLoadState::kNone)
        ads->RewardedAdLoad(nullptr, std::move(onComplete), false);
}

void PlayRewardedAd(std::function<void()> onComplete) {
    AdsManager* ads = AdsManager::Instance;
    // Loading is the one state turned away here; a failed load still goes on to RewardedAdTryShow.
    if (!ads || ads->RewardedAdIsLoadSuccess() == AdLoadState::kLoading) return;
    ads->RewardedAdTryShow(nullptr, std::move(onComplete));
}

void HandBackToMap(const std::shared_ptr<GameWay>& gameWay) {
    if (WindowsGaming* map = WindowsGaming::Instance) map->DoNextWay(gameWay);
}
