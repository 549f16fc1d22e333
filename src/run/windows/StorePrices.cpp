// What a thing costs in the store: the table's base price, the difficulty's rate for its kind and the run's
// discount.
#include "combat/CalculationSupport.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "run/PriceInfo.h"
#include "run/windows/NodeWindowTools.h"

namespace {

float RateOf(PriceType type, const PriceConf& rates, bool& known) {
    known = true;
    switch (type) {
        case PriceType::Attr:
            return rates.attrPriceRate;
        case PriceType::Card:
            return rates.cardPriceRate;
        case PriceType::StoreAction:
            return rates.actionPriceRate;
        case PriceType::Relic:
            return rates.relicPriceRate;
    }
    // A type outside the four kinds gets a neutral rate and clears the flag, so the caller skips
    // the multiplication and its truncation.
    known = false;
    return 1;
}

}  // namespace

int PriceInfo::GetPrice(float count) const {
    float value = static_cast<float>(Price) * count;
    const DataManager* data = DataManager::Instance();
    bool known = false;
    const float rate = RateOf(Type, data ? data->GetLevelConf().priceConf : PriceConf{}, known);
    if (known) value = static_cast<float>(combat::Truncate(value * rate));
    // A zero rate, a zero count or a product cut down to zero is logged and replaced by the plain
    // base price, without count or rate.
    if (value == 0) {
        engine::Log::Error("GetPrice Error By Id {0}", Id);
        value = static_cast<float>(Price);
    }
    // The discount is a fraction taken off after the rate. A Price of 25 at rate 1.5 is cut from
    // 37.5 to 37, and a discount of 0.2 then makes 29.6, rounded to 30.
    if (const float discount = RunAttr(AttrConstan::ME_Buff_AddDiscountInStore); discount > 0)
        value = CommonUtil::Round(value * (1 - discount), 0);
    return combat::Truncate(value);
}
