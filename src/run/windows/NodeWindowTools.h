#pragma once
// Small steps the node windows share: run attributes, toasts, item pictures and labelled values.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Object;
struct Image;
struct SpriteSheet;
}  // namespace engine
class GameWay;

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// A run attribute of the current run; 0 without a run or without the attribute.
float RunAttr(int attrId);
// The run's gold; 0 without a run.
int RunGold();
// The toast of a tip (text type 99) for a few seconds; nothing without the toast window.
void ShowTip(int tipId, float seconds);
// The item picture of a card or relic id; an empty seat when there is none.
void ShowItemPicture(engine::ui::Image* image, int itemId);
// A picture, or an empty seat when there is none.
void ShowPicture(engine::ui::Image* image, const std::shared_ptr<const engine::Image>& picture);
// Sets a text when the control is there.
void SetText(engine::ui::Text* text, const std::string& value);
// "{label}  {value}" with the label the attribute's name.
std::string AttrLine(int attrId, int value);
// The pictures of the price mark-up: sprite 0 is the gold coin.
const std::shared_ptr<const engine::SpriteSheet>& CoinSprites();

// ---- The rewarded-ad offer of the campfire and the store
// The ad's load state ("None", "Loading", "Success", "Fail"); empty without the ad manager.
std::string RewardedAdState();
// The offer's waiting mark shows while the ad loads and goes once it is ready; `onFail` runs on every frame
// that finds the load failed.
void FollowRewardedAd(engine::Object* spinner, const std::function<void()>& onFail);
// Starts loading an ad for later, when none is under way; `onComplete` runs after a watched ad.
void PreloadRewardedAd(std::function<void()> onComplete);
// Asks for the ad unless one is still loading; `onComplete` runs after a watched ad.
void PlayRewardedAd(std::function<void()> onComplete);

// A node window is done: the run map comes back and the node's button moves on.
void HandBackToMap(const std::shared_ptr<GameWay>& gameWay);
