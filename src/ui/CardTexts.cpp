/*
 * Turns card data into the texts and the picture that the UI shows. Enum names come from the data
 * manager's table, with an empty string when there is no entry.
 */
#include "ui/CardTexts.h"

#include <memory>

#include <boost/describe/enum_to_string.hpp>

#include "cards/CardManager.h"
#include "data/AttrConstan.h"
#include "data/DataEnums.h"
#include "data/DataManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/image.h"
#include "engine/core/format.h"

namespace card_text {

std::string EnumName(std::string_view key) {
    const DataManager* data = DataManager::Instance();
    const EnumInfo* info = nullptr;
    if (!data || !data->GetEnumInfo(key, info) || !info) return {};
    return info->Name;
}

std::string TypeName(CardType type) {
    return EnumName(boost::describe::enum_to_string(type, ""));
}

std::string CostText(float cost) {
    // The fraction is dropped, not rounded: 2.7 reads as 2. The test for X uses the whole number
    // too.
    const int whole = static_cast<int>(cost);
    if (AttrConstan::IsCostAll(whole)) return "X";
    return engine::Format("{0}", whole);
}

std::string Number(float value) {
    return engine::Format("{0}", value);
}

bool ShowItemPicture(engine::ui::Image* image, int itemId) {
    CardConf conf;
    if (!CardManager::GetItemConfData(itemId, conf)) return false;
    // The result tells whether the item exists, not whether a picture was shown, so a known item
    // gives true even with no image to fill.
    if (!image) return true;
    const engine::ImageRef texture = engine::PictureRef{conf.sprite}.Get();
    if (image->sprite && texture && image->sprite->image == texture) return true;
    image->sprite = texture ? std::make_shared<engine::Sprite>(engine::Sprite{texture}) : nullptr;
    // Without its picture the image stays clear rather than a blank square.
    image->colour.a = texture ? 1.0f : 0.0f;
    return true;
}

}  // namespace card_text
