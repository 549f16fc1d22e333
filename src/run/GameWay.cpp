// What a node of the route offers, rolled once when it is first entered: a battle's gold, reward cards and
// reward relics, a store's cards and relics, a map event's rolled cards, relics and battles per option.
#include <algorithm>
#include <functional>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/CardRelevance.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/core/format.h"
#include "run/MapEvent.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"

namespace {

using CardList = std::vector<std::shared_ptr<Card>>;
using Relevances = std::vector<std::shared_ptr<CardRelevance>>;

// Slots still open per rarity while a reward or a store is put together. Single cards placed early
// lower them, and the later batches draw whatever is left; AddBatch draws nothing for zero or
// less.
struct Counts {
    int normal = 0;
    int rare = 0;
    int precious = 0;

    // The count of a rarity; none for a rarity that counts nowhere.
    int* Of(CardRarity rarity) {
        switch (rarity) {
            case CardRarity::Normal:
                return &normal;
            case CardRarity::Rare:
                return &rare;
            case CardRarity::Precious:
                return &precious;
            default:
                return nullptr;
        }
    }
    // A rarity without a slot count leaves all three counts as they were, so such a card comes on
    // top of the planned number.
    void Take(CardRarity rarity) {
        if (int* count = Of(rarity)) --*count;
    }
};

// A copy of a card record, so that an upgrade never touches the shared record.
std::shared_ptr<Card> CardCopy(int cardId) {
    // Null when there is no data manager or the id resolves to no card, so callers test the result
    // before they read its rarity.
    auto* data = DataManager::Instance();
    return data ? data->GetCardById(cardId, true) : nullptr;
}

// Drawn cards are cloned before AddBatch upgrades them, which keeps the upgrade off the object the
// draw handed out.
std::shared_ptr<Card> Copy(const std::shared_ptr<Card>& card) {
    return card ? std::static_pointer_cast<Card>(card->DeepClone()) : nullptr;
}

// Flattens the records to key card ids and their companion card ids. AddBatch hands this list to
// the card draw next to the cards chosen so far.
std::vector<int> RelevanceIds(const Relevances& own) {
    std::vector<int> ids;
    for (const auto& record : own) {
        ids.push_back(record->KeyCardId);
        ids.insert(ids.end(), record->CardIds.begin(), record->CardIds.end());
    }
    return ids;
}

// Stays 0 when no run exists or the attribute is not there. Attributes are floats, so callers cast
// the result to int before they compare it with a card id.
float KeyCardOf(int occupation) {
    float key = 0;
    if (auto* run = PlayerManager::Instance) run->GetAttr(occupation, AttrConstan::KeyCardId, key);
    return key;
}

// Without a data manager this is a default LevelConf, so the rolls that read dropsConf go on with
// its default values.
LevelConf Difficulty() {
    auto* data = DataManager::Instance();
    return data ? data->GetLevelConf() : LevelConf{};
}

// Gives a hero who owns no relevance record yet the key card of a random record of the role. The
// card uses up a slot, so the total stays the same: an elite battle with 1/1/1 that gets a rare
// key card goes on with 1/0/1.
void AddKeyCard(int roleId, CardList& cards, Counts& counts, bool boss) {
    auto* data = DataManager::Instance();
    if (!data) return;
    const auto& records = data->GetCardRelevanceConf(roleId);
    if (records.empty()) return;
    const auto& record = records[static_cast<std::size_t>(Tools::Random(static_cast<int>(records.size())))];
    auto card = CardCopy(record->KeyCardId);
    if (!card) return;
    // A boss reward starts with no normal slot (0/1/2), so a key card that is not rare is charged
    // to the precious slots, whatever its rarity.
    if (boss) {
        (card->CR == CardRarity::Rare ? counts.rare : counts.precious) -= 1;
    } else {
        counts.Take(card->CR);
    }
    cards.push_back(std::move(card));
}

// One card of the hero's own relevance records whose rarity still has a slot, for battle rewards.
void AddRelevanceForReward(const GameWay& way, const RoleInfo& role, const Relevances& own, CardList& cards,
                           Counts& counts) {
    // A hero without records was served by AddKeyCard in elite and boss battles, so at most one of
    // the two functions adds a card.
    if (own.empty()) return;
    if (way.type == WayType::Battle) {
        // Only an ordinary battle has to pass this roll; elite and boss battles go straight on to
        // the pick.
        if (Tools::Random(100) > Difficulty().dropsConf.dropRelevanceCard) return;
    } else if (way.type != WayType::EliteBattle && way.type != WayType::BossBattle) {
        return;
    }
    auto record = own[static_cast<std::size_t>(CommonUtil::Random(static_cast<int>(own.size())))];
    const int key = static_cast<int>(KeyCardOf(role.occupationId));
    // A record whose key card is the hero's current one replaces the random pick. With no key card
    // set, key is 0 and the random record stays unless a record carries that id.
    for (const auto& candidate : own) {
        if (candidate->KeyCardId == key) record = candidate;
    }
    if (record->CardIds.empty()) return;
    // Ids that resolve to no card, or whose rarity has no slot left, are rolled again. The limit
    // ends the search when no id of the record can fit, for example a record of precious cards
    // only in an ordinary battle (2/1/0); the reward then goes on without a relevance card.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int id =
            record->CardIds[static_cast<std::size_t>(Tools::Random(static_cast<int>(record->CardIds.size())))];
        auto card = CardCopy(id);
        if (!card) continue;
        bool taken = true;
        switch (card->CR) {
            case CardRarity::Precious:
                taken = counts.precious != 0;
                if (taken) --counts.precious;
                break;
            case CardRarity::Rare:
                taken = counts.rare != 0;
                if (taken) {
                    --counts.rare;
                    // Rare cards come upgraded after every kind of battle on level 3, but on level
                    // 2 only after a boss.
                    if (way.level == 3 || (way.level == 2 && way.type == WayType::BossBattle)) card->Upgrade();
                }
                break;
            case CardRarity::Normal:
                taken = counts.normal != 0;
                if (taken) {
                    --counts.normal;
                    // Normal cards come upgraded only from elite battles, on levels 2 and 3.
                    if (way.type == WayType::EliteBattle && way.level >= 2) card->Upgrade();
                }
                break;
            default:
                // A rarity outside the three is accepted without using a slot.
                break;
        }
        if (!taken) continue;
        cards.push_back(std::move(card));
        return;
    }
}

// Whether the first card of a reward batch of that rarity is upgraded on that level and node type.
bool UpgradesFirst(int level, WayType type, CardRarity rarity) {
    // Level 1 upgrades nothing. On level 2 an ordinary or elite battle upgrades the first normal
    // card and a boss the first rare one; level 3 adds the next higher rarity to each.
    if (level == 2) return type == WayType::BossBattle ? rarity == CardRarity::Rare : rarity == CardRarity::Normal;
    if (level == 3) {
        if (type == WayType::BossBattle) return rarity == CardRarity::Rare || rarity == CardRarity::Precious;
        return rarity == CardRarity::Normal || rarity == CardRarity::Rare;
    }
    return false;
}

// Draws `count` cards of one rarity and appends them to `cards`. The list is also an input of the
// draw, so batches must run one after another on the same list. `upgradeAt` gets the position
// within this draw, not within the whole list.
void AddBatch(int occupation, CardRarity rarity, int count, CardList& cards, const std::vector<int>& relevanceIds,
              const std::function<bool(std::size_t)>& upgradeAt) {
    if (count <= 0) return;
    const auto drawn = CardManager::GetCardByReward(occupation, rarity, count, cards, &relevanceIds);
    if (!drawn) return;
    for (std::size_t i = 0; i < drawn->size(); ++i) {
        auto card = Copy((*drawn)[i]);
        if (!card) continue;
        if (upgradeAt(i)) card->Upgrade();
        cards.push_back(std::move(card));
    }
}

// Keeps the id and the skill level only. The uuid stays empty, since an offered card is not yet an
// item of a deck.
std::vector<SimpleCard> ToSimple(const CardList& cards) {
    std::vector<SimpleCard> simple;
    for (const auto& card : cards)
        simple.push_back({"", card->Id, card->SkLevel, {}});
    return simple;
}

// Passes the relics the run already holds to the draw. The result can be shorter than `count`, or
// empty without data, which is why callers check the size and top up from another type.
std::vector<int> RelicsOf(RelicType type, int count, const std::vector<int>* leaveOut) {
    auto* data = DataManager::Instance();
    const auto held = PlayerManager::Instance ? PlayerManager::Instance->GetRelicIds() : std::vector<int>{};
    const auto drawn = data ? data->GetRelicIdByRandom(type, count, leaveOut, held) : nullptr;
    return drawn ? *drawn : std::vector<int>{};
}

void Append(std::vector<int>& to, const std::vector<int>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Adds one key relic the run does not hold yet, picked at random from the records of all heroes. A
// held one is struck from the local list and the roll repeated, so the loop ends after at most one
// pass per record. False means there was none to give.
bool TryAddKeyRelic(const std::vector<RoleInfo>& roles, std::vector<int>& relicIds1) {
    auto* run = PlayerManager::Instance;
    if (!run) return false;
    Relevances records;
    for (const auto& role : roles) {
        const auto own = run->GetKeyListByRole(role);
        records.insert(records.end(), own.begin(), own.end());
    }
    while (!records.empty()) {
        const auto at = static_cast<std::size_t>(Tools::Random(static_cast<int>(records.size())));
        if (!run->IsHasRelicById(records[at]->KeyRelicId)) {
            relicIds1.push_back(records[at]->KeyRelicId);
            return true;
        }
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return false;
}

// Fills the two relic lists of a win. Ordinary battles leave both empty, and whatever is neither
// ordinary nor elite is treated as a boss, so only battle nodes may come here.
void GetRewardRelics(const std::vector<RoleInfo>& roles, const GameWay& way, std::vector<int>& list1,
                     std::vector<int>& list2) {
    if (way.type == WayType::Battle) return;
    if (way.type == WayType::EliteBattle) {
        // The key relic goes into list1 first, because the draws below are given list1 as the ids
        // to leave out.
        const bool key = TryAddKeyRelic(roles, list1);
        auto normal = RelicsOf(RelicType::Normal, key ? 1 : 2, &list1);
        // Rare relics make up what the normal draw left short of three: two normal ones ask for
        // one rare, none at all asks for three.
        if (normal.size() <= 2) Append(normal, RelicsOf(RelicType::Rare, 3 - static_cast<int>(normal.size()), &list1));
        Append(list1, normal);
        list2 = RelicsOf(RelicType::Precious, 3, nullptr);
        return;
    }
    list1 = RelicsOf(RelicType::Boss1, 3, nullptr);
    // When too few boss relics are left, precious ones fill the list up: one boss relic found
    // means two precious ones are asked for.
    if (list1.size() < 3) Append(list1, RelicsOf(RelicType::Precious, 3 - static_cast<int>(list1.size()), &list1));
    list2 = RelicsOf(RelicType::Boss2, 3, nullptr);
    if (list2.size() < 3) Append(list2, RelicsOf(RelicType::Precious, 3 - static_cast<int>(list2.size()), &list2));
}

std::vector<SimpleCard> GetRewardCards(const RoleInfo& role, const GameWay& way) {
    // The upgrade rules know levels 1 to 3 only; any other level gives no cards.
    if (way.level < 1 || way.level > 3) return {};
    Counts counts;
    switch (way.type) {
        // Each kind of battle plans three cards, in the order normal, rare, precious.
        case WayType::Battle:
            counts = {2, 1, 0};
            break;
        case WayType::EliteBattle:
            counts = {1, 1, 1};
            break;
        case WayType::BossBattle:
            counts = {0, 1, 2};
            break;
        default:
            return {};
    }
    auto* run = PlayerManager::Instance;
    const Relevances own = run ? run->GetKeyListByRole(role) : Relevances{};
    CardList cards;
    if (own.empty() && way.type == WayType::EliteBattle) AddKeyCard(role.roleId, cards, counts, false);
    if (own.empty() && way.type == WayType::BossBattle) AddKeyCard(role.roleId, cards, counts, true);
    // Must come before the batches, since it takes its slot from the counts they draw by. In an
    // ordinary battle a rare relevance card turns 2/1/0 into 2/0/0, and two normal cards complete
    // the three.
    AddRelevanceForReward(way, role, own, cards, counts);
    const auto relevanceIds = RelevanceIds(own);
    // Of has a count for each of these three rarities, so its result is never null here.
    for (CardRarity rarity : {CardRarity::Normal, CardRarity::Rare, CardRarity::Precious}) {
        const bool first = UpgradesFirst(way.level, way.type, rarity);
        AddBatch(role.occupationId, rarity, *counts.Of(rarity), cards, relevanceIds,
                 [&](std::size_t i) { return first && i == 0; });
    }
    return ToSimple(cards);
}

std::vector<SimpleCard> GetStoreCards(const RoleInfo& role, const GameWay& way) {
    // Ten cards per hero. A relevance card placed first takes one of these slots, so the store
    // does not grow by it.
    Counts counts{4, 4, 2};
    auto* run = PlayerManager::Instance;
    const Relevances own = run ? run->GetKeyListByRole(role) : Relevances{};
    CardList cards;
    if (Tools::Random(100) <= Difficulty().dropsConf.dropRelevanceCardInStore) {
        const int key = static_cast<int>(KeyCardOf(role.occupationId));
        // Unlike battle rewards, the store falls back to no random record: a hero without a
        // current key card among the own records gets no relevance card.
        const auto record = std::find_if(own.begin(), own.end(), [&](const auto& r) { return r->KeyCardId == key; });
        if (record != own.end() && !(*record)->CardIds.empty()) {
            const auto& ids = (*record)->CardIds;
            if (auto card = CardCopy(ids[static_cast<std::size_t>(CommonUtil::Random(static_cast<int>(ids.size())))])) {
                if (card->CR == CardRarity::Normal && way.level >= 2) card->Upgrade();
                if (card->CR == CardRarity::Rare && way.level == 3) card->Upgrade();
                counts.Take(card->CR);
                cards.push_back(std::move(card));
            }
        }
    }
    const auto relevanceIds = RelevanceIds(own);
    // Level 3 upgrades all normal cards, level 2 those at positions 0 and 2 of a batch of four.
    // Rare cards follow with only the first upgraded on level 2, and drawn precious cards never
    // are.
    AddBatch(role.occupationId, CardRarity::Normal, counts.normal, cards, relevanceIds,
             [&](std::size_t i) { return way.level == 3 || (way.level == 2 && i % 2 == 0); });
    AddBatch(role.occupationId, CardRarity::Rare, counts.rare, cards, relevanceIds,
             [&](std::size_t i) { return way.level == 3 || (way.level == 2 && i == 0); });
    AddBatch(role.occupationId, CardRarity::Precious, counts.precious, cards, relevanceIds,
             [](std::size_t) { return false; });
    return ToSimple(cards);
}

std::vector<int> GetRelicIdsInStore() {
    std::vector<int> relics;
    const auto take = [&](RelicType type, std::size_t count) {
        // Asks for far more than needed and keeps the tail of the draw: with 10 store relics drawn
        // and 6 wanted, positions 4 to 9 go on sale. A shorter draw is taken whole.
        const auto drawn = RelicsOf(type, 99, nullptr);
        const std::size_t from = drawn.size() > count ? drawn.size() - count : 0;
        relics.insert(relics.end(), drawn.begin() + static_cast<std::ptrdiff_t>(from), drawn.end());
    };
    take(RelicType::Store, 6);
    take(RelicType::Rare, 3);
    take(RelicType::Precious, 3);
    take(RelicType::Boss1, 3);
    return relics;
}

}  // namespace

std::string GameWay::ToString() const {
    return engine::Format("{0}:{1}-->index:{2}-->used:{3}", type, id, index, isUsed);
}

// Rolls the content of the node once. Each branch returns when its data is there already, so
// calling this again, as every save of the node does, changes nothing.
void GameWay::CreateData() {
    auto* run = PlayerManager::Instance;
    const auto roles = run ? run->GetRoleInfos() : std::vector<RoleInfo>{};
    switch (type) {
        case WayType::Battle:
        case WayType::EliteBattle:
        case WayType::BossBattle: {
            if (winData) return;
            const auto drops = Difficulty().dropsConf;
            auto data = std::make_shared<WindowsWinData>();
            if (type == WayType::Battle) data->gold = Tools::Random(drops.bdgMin, drops.bdgMax);
            if (type == WayType::EliteBattle) data->gold = Tools::Random(drops.ebdgMin, drops.ebdgMax);
            if (type == WayType::BossBattle) data->gold = Tools::Random(drops.bbdgMin, drops.bbdgMax);
            for (const auto& role : roles)
                data->cardsDict.insert_or_assign(role.occupationId, GetRewardCards(role, *this));
            std::vector<int> list1, list2;
            GetRewardRelics(roles, *this, list1, list2);
            // Keys 1 and 2 are both set even when the lists are empty, as after an ordinary
            // battle.
            data->relicIdDict.insert_or_assign(1, std::move(list1));
            data->relicIdDict.insert_or_assign(2, std::move(list2));
            winData = std::move(data);
            return;
        }
        case WayType::Store: {
            if (storeData) return;
            auto data = std::make_shared<WindowsStoreData>();
            for (const auto& role : roles)
                data->cardsDict.insert_or_assign(role.occupationId, GetStoreCards(role, *this));
            data->relicIds = GetRelicIdsInStore();
            storeData = std::move(data);
            return;
        }
        case WayType::MapEvent: {
            if (eventData) return;
            auto* data = DataManager::Instance();
            const auto event = data ? data->GetMapEventById(id) : nullptr;
            auto rolls = std::make_shared<WindowsEventData>();
            if (event) {
                // `data` needs no check of its own here: `event` can only be set when the data
                // manager exists.
                for (int optionId : event->SelectIds) {
                    const auto option = data->GetMapEventSelectById(optionId);
                    if (!option) continue;
                    // Each node rolls its own options: what an option kept for another node does not count.
                    option->BindToNewWay(weak_from_this().lock());
                    // An id of 0 means the option names nothing, so it gets no entry.
                    if (const int card = option->GetCardId()) rolls->cardIdDict.insert_or_assign(optionId, card);
                    if (const int relic = option->GetRelicId()) rolls->relicIdDict.insert_or_assign(optionId, relic);
                    if (const int battle = option->GetBattleId())
                        rolls->battleIdDict.insert_or_assign(optionId, battle);
                }
            }
            // Set only after all options have rolled. Until then the getters find no event data on
            // this node and make fresh rolls.
            eventData = std::move(rolls);
            return;
        }
        default:
            return;
    }
}
