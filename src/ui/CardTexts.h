#pragma once
// Small text and picture fills that the card widgets and the info panels share.
#include <string>
#include <string_view>

namespace engine::ui {
class Image;
}
enum class CardType : std::int32_t;

namespace card_text {

// The name of an enum value's text (the value's bare name as key); empty when there is none.
std::string EnumName(std::string_view key);
std::string TypeName(CardType type);
// "X" for the markers that spend every action point, otherwise the cost as a whole number.
std::string CostText(float cost);
// A value as a decimal number without trailing zeros.
std::string Number(float value);
// Shows an item's picture (cards and relics share the table); false, with the image unchanged, when the
// item has none.
bool ShowItemPicture(engine::ui::Image* image, int itemId);

}  // namespace card_text
