// A card addition: an event buff changes the battle or round values of the card its event is about.
#include "cards/CardAddAttr.h"

#include "cards/Card.h"
#include "combat/AttackData.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"

namespace {

constexpr int kBattleLayer = 1;
constexpr int kRoundLayer = 2;
constexpr int kAnyCost = -1;

bool AnyPosition(EventPosition position) {
    return position == EventPosition::All || position == EventPosition::None;
}

// A list shorter than AttrIds falls back to its first entry: with three ids and Values {2}, every
// id reads 2. An empty list reads 0, which as a save type names neither layer, so nothing is
// written.
template <class T>
T AtOrFirst(const std::vector<T>& list, std::size_t index) {
    if (list.empty()) return T{};
    return index < list.size() ? list[index] : list[0];
}

}  // namespace

void CardAddAttr::Execute(const AttackData& attackData, float attrValue) const {
    if (AttrIds.empty()) return;
    const auto card = DataManager::GetCardAtRuntime(attackData.attackerId, attackData.itemUuid);
    if (!card) return;
    // The filters count only when Check is set; then type, cost and both positions must all match,
    // a wildcard matching anything.
    if (Check) {
        if (CT != CardType::All && CT != card->CT) return;
        if (CardCs != kAnyCost) {
            float cost = 0;
            AttackData record;
            // The cost compared is the live one, with buffs and layers: a card of base cost 2
            // reduced to 1 matches CardCs 1, not 2.
            card->GetAttrValue(AttrConstan::Card_CsValue, cost, record, false);
            if (cost != static_cast<float>(CardCs)) return;
        }
        if (!AnyPosition(From) && From != attackData.from) return;
        if (!AnyPosition(To) && To != attackData.to) return;
    }
    for (std::size_t i = 0; i < AttrIds.size(); ++i) {
        const float value = AtOrFirst(Values, i) * attrValue;
        switch (AtOrFirst(SaveTypes, i)) {
            case kRoundLayer:
                card->AddAttrValueForRound(AttrIds[i], value);
                break;
            case kBattleLayer:
                card->AddAttrValueForBattle(AttrIds[i], value);
                break;
            default:
                break;
        }
    }
}
