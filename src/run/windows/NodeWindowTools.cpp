#include "run/windows/NodeWindowTools.h"

#include "cards/CardManager.h"
#include "data/AttrConstan.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "run/PlayerManager.h"
#include "ui/WindowRules.h"
#include "ui/WindowsBattleTips.h"

namespace {
constexpr int kAttrTextType = 1;
}

float RunAttr(int attrId) {
    float value = 0;
    if (PlayerManager* run = PlayerManager::Instance; run && run->GetAttr(attrId, value)) return value;
    return 0;
}

int RunGold() {
    return static_cast<int>(RunAttr(AttrConstan::GoldCoin));
}

void ShowTip(int tipId, float seconds) {
    if (WindowsBattleTips* tips = WindowsBattleTips::Instance) tips->Open(tipId, true, seconds);
}

void ShowItemPicture(engine::ui::Image* image, int itemId) {
    if (!image) return;
    CardConf conf;
    if (!CardManager::GetItemConfData(itemId, conf)) return;
    if (engine::ImageRef picture = engine::PictureRef{conf.sprite}.Get())
        image->SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{picture}));
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string AttrLine(int attrId, int value) {
    return engine::Format("{0}  {1}", TextName(attrId, kAttrTextType), value);
}
