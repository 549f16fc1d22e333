#pragma once
// Small steps the node windows share: run attributes, toasts, item pictures and labelled values.
#include <memory>
#include <string>

namespace engine {
struct Image;
struct SpriteSheet;
}  // namespace engine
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
