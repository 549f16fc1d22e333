/*
 * Works out what a map event option gives, shows and costs. The card, relic and battle getters
 * share one path: the id saved in the node's event data comes first, then the id the option kept
 * from an earlier call, and only then a new roll, which is kept. BindToNewWay has to run before an
 * option rolls for another node, or the kept ids of the former node would be returned. Consume
 * applies costs to the whole run or to one hero, and GetCards hands out either the hero's deck or
 * a draw kept per hero.
 */
#include "run/MapEvent.h"

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/CalculationSupport.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"

namespace {

// The id the node's saved event data holds for the option, when it holds one.
bool FromEventData(const std::weak_ptr<GameWay>& gameWay, engine::OrderedMap<int, int> WindowsEventData::*dict,
                   int optionId, int& id) {
    const auto way = gameWay.lock();
    // The node is held weakly, so it may be gone, and while it is still rolling it has no event
    // data. Both cases send the caller on to its own kept or new roll.
    if (!way || !way->eventData) return false;
    const auto& ids = (*way->eventData).*dict;
    const auto found = ids.find(optionId);
    if (found == ids.end()) return false;
    id = found->second;
    return true;
}

// An option carries a gain code and a cost code; some effects may stand on either side.
bool Either(const MapEventSelect& option, int code) {
    return option.AttrId == code || option.CsAttrId == code;
}

}  // namespace

// Pointers GetCards returned into occupationCards must not be used after this call.
void MapEventSelect::BindToNewWay(const std::shared_ptr<GameWay>& way) {
    gameWay = way;
    occupationCards.clear();
    relicIds.clear();
    cardIds.clear();
    battleIds.clear();
}

// A hero's source attribute acts as the base and AttrVale as the factor: 80 held with 0.25 gives
// 20. Occupation 0, no source attribute or a hero without it gives AttrVale unscaled.
float MapEventSelect::GetAttrValue(int occupation) const {
    float held = 0;
    if (occupation != 0 && SourceAttrId != 0 && PlayerManager::Instance &&
        PlayerManager::Instance->GetAttr(occupation, SourceAttrId, held))
        return held * AttrVale;
    return AttrVale;
}

void MapEventSelect::Consume(int selectIndex) {
    auto* run = PlayerManager::Instance;
    if (!run) return;
    // Gold and the attribute range below belong to the run, so they are applied before
    // `selectIndex` is looked at and work with any index.
    if (CsAttrId == AttrConstan::GoldCoin) {
        PlayerManager::AddAttr4Player(CsAttrId, CsAttrVale);
        return;
    }
    if (CsAttrId >= 90001 && CsAttrId <= 99998) {
        PlayerManager::AddAttr4Player(CsAttrId, CsAttrVale);
        return;
    }
    // The conditional makes a copy of the hero list, so it serves for finding the id only; the
    // change itself has to go through the manager.
    const auto& heroes = run->playerData ? run->playerData->occupationsData : std::vector<OccupationData>{};
    if (selectIndex < 0 || selectIndex >= static_cast<int>(heroes.size())) return;
    const int occupation = heroes[static_cast<std::size_t>(selectIndex)].occupationId;
    if (CsAttrId == AttrConstan::MaxHP || (CsAttrId >= 101 && CsAttrId <= 9999)) {
        run->AddAttr4Occupation(occupation, CsAttrId, CsAttrVale);
    } else if (CsAttrId == AttrConstan::ME_AddCurseInDeck) {
        // Here the cost value is not an amount but the id of the card to add, stored as a float.
        auto* data = DataManager::Instance();
        if (const auto card = data ? data->GetCardById(combat::Truncate(CsAttrVale), false) : nullptr)
            run->IntoDeck(occupation, card);
    }
}

// Returns the same id on each call for one node, so what is shown and what is given agree. The
// gain side is read before the cost side when both name a curse.
int MapEventSelect::GetCardId() {
    int id = 0;
    if (FromEventData(gameWay, &WindowsEventData::cardIdDict, Id, id)) return id;
    if (!cardIds.empty()) return cardIds.front();
    if (AttrId == AttrConstan::ME_AddCurseInDeck) {
        id = combat::Truncate(AttrVale);
    } else if (CsAttrId == AttrConstan::ME_AddCurseInDeck) {
        id = combat::Truncate(CsAttrVale);
    } else if (Either(*this, AttrConstan::ME_GetCurseByRandom)) {
        const auto* data = DataManager::Instance();
        // The curses are kept in the card library under -1.
        const auto* curses = data ? data->GetLibrary(-1) : nullptr;
        if (!curses || curses->empty()) return 0;
        const auto& card = (*curses)[static_cast<std::size_t>(Tools::Random(static_cast<int>(curses->size())))];
        // An empty entry gives 0, which is kept like any other result and read by callers as no
        // card.
        id = card ? card->Id : 0;
    } else {
        return 0;
    }
    cardIds.push_back(id);
    return id;
}

// Follows the same path as GetCardId but looks at the gain code only.
int MapEventSelect::GetRelicId() {
    int id = 0;
    if (FromEventData(gameWay, &WindowsEventData::relicIdDict, Id, id)) return id;
    if (!relicIds.empty()) return relicIds.front();
    if (AttrId == AttrConstan::ME_GetRelicById) {
        id = combat::Truncate(AttrVale);
    } else {
        RelicType type{};
        switch (AttrId) {
            case AttrConstan::ME_GetNormalRelic:
                type = RelicType::Normal;
                break;
            case AttrConstan::ME_GetPreciousRelic:
                type = RelicType::Precious;
                break;
            case AttrConstan::ME_GetBoss1Relic:
                type = RelicType::Boss1;
                break;
            default:
                return 0;
        }
        const auto* data = DataManager::Instance();
        const auto held = PlayerManager::Instance ? PlayerManager::Instance->GetRelicIds() : std::vector<int>{};
        const auto drawn = data ? data->GetRelicIdByRandom(type, 1, nullptr, held) : nullptr;
        // An empty draw is not kept, so a later call tries again.
        if (!drawn || drawn->empty()) return 0;
        id = drawn->front();
    }
    relicIds.push_back(id);
    return id;
}

// The kept or saved id is found without a run; only a new roll needs the player manager. A normal
// battle wins when both codes are present.
int MapEventSelect::GetBattleId() {
    int id = 0;
    if (FromEventData(gameWay, &WindowsEventData::battleIdDict, Id, id)) return id;
    if (!battleIds.empty()) return battleIds.front();
    auto* run = PlayerManager::Instance;
    if (!run) return 0;
    if (Either(*this, AttrConstan::ME_GetNormalBattle)) {
        id = run->GetBattleId(9);
    } else if (Either(*this, AttrConstan::ME_GetEliteBattle)) {
        id = run->GetBattleId(100);
    } else {
        return 0;
    }
    battleIds.push_back(id);
    return id;
}

// Options that work on the deck get the live deck of the hero, not a copy. Draw options take the
// rarity from the cost code and the number of cards from the cost value, so 3.0 draws three.
const std::vector<std::shared_ptr<Card>>* MapEventSelect::GetCards(int occupation) {
    auto* run = PlayerManager::Instance;
    if (AttrId == AttrConstan::ME_UpadgerCardInDeck || AttrId == AttrConstan::ME_DelCardInDeck ||
        AttrId == AttrConstan::ME_CopyCardInDeck || CsAttrId == AttrConstan::ME_DrawFromDeck)
        return run ? run->GetDeckByOccupation(occupation) : nullptr;
    CardRarity rarity{};
    switch (CsAttrId) {
        case AttrConstan::ME_DrawNormalCard:
            rarity = CardRarity::Normal;
            break;
        case AttrConstan::ME_DrawRareCard:
            rarity = CardRarity::Rare;
            break;
        case AttrConstan::ME_DrawPreciousCard:
            rarity = CardRarity::Precious;
            break;
        default:
            return nullptr;
    }
    // One draw per hero is kept, an empty one too, so asking again shows the same cards until the
    // option is bound to a new node.
    auto kept = occupationCards.find(occupation);
    if (kept == occupationCards.end())
        kept = occupationCards
                   .insert_or_assign(occupation,
                                     GetCards(occupation, static_cast<int>(rarity), combat::Truncate(CsAttrVale)))
                   .first;
    return &kept->second;
}

// Draws without cards to consider and without relevance ids, and passes the drawn objects on
// uncloned. A failed draw becomes an empty list.
std::vector<std::shared_ptr<Card>> MapEventSelect::GetCards(int occupation, int rarity, int count) const {
    const auto drawn = CardManager::GetCardByReward(occupation, static_cast<CardRarity>(rarity), count, {}, nullptr);
    return drawn ? *drawn : std::vector<std::shared_ptr<Card>>{};
}
