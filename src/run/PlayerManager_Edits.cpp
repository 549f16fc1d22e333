// The edits and queries through which windows, the hero picker and the battle change or read the run.
#include <algorithm>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/CardRelevance.h"
#include "combat/CalculationSupport.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/UnitAttr.h"
#include "run/PlayerManager.h"
#include "run/Relic.h"
#include "run/SceneConfigure.h"
#include "ui/WindowsAnim.h"
#include "ui/WindowsBattleTips.h"

namespace {

// Changes and reads the run in memory on behalf of windows and battles. A deck, relic or hero
// attribute edit looks its target up by hero class, does nothing when that is missing, and tells
// the animation window once the change is made. Attributes live in two tables, one for the whole
// run and one for each hero; taking a relic writes to the hero's table and may also pay gold into
// the run's. Nothing here writes a save file, so a change outlives the session only after one of
// the save methods has run.
constexpr std::size_t kRelicsMax = 18;
constexpr int kUnlockPrice = 10000;
constexpr int kRoleTextType = 0;
constexpr float kTipSeconds = 3;

// The pointer leads into occupationDeckDict itself, so edits through it change the run deck. It
// must not be kept across a change to the map, such as the clear at the start of a new run.
std::vector<std::shared_ptr<Card>>* DeckOf(PlayerManager& run, int occupation) {
    auto found = run.occupationDeckDict.find(occupation);
    return found == run.occupationDeckDict.end() ? nullptr : &found.value();
}

// May be null, so each caller tests it after making its edit: the run changes in the same way with
// or without an animation.
WindowsAnim* Anim() {
    return WindowsAnim::Instance;
}

// A missing attribute counts as 0, so a hero without a MaxHP entry has an HP limit of 0.
float Value(const engine::OrderedMap<int, float>& attrs, int attrId) {
    const auto found = attrs.find(attrId);
    return found == attrs.end() ? 0.0f : found->second;
}

int Whole(float value) {
    return combat::Truncate(value);
}

// Gives an empty string when the data or the role's text row is missing, so callers need no null
// test.
std::string RoleText(int roleId, bool desc) {
    const TextInfo* text = nullptr;
    if (auto* data = DataManager::Instance(); data && data->GetTextInfo(roleId, kRoleTextType, text))
        return desc ? text->Desc : text->Name;
    return {};
}

}  // namespace

std::string HeroInfo::GetName() const {
    return RoleText(roleId, false);
}

std::string HeroInfo::GetDesc() const {
    return RoleText(roleId, true);
}

// The deck gets its own copy, so later upgrades of the deck card do not touch the card passed in.
// The animation is given that copy as well, since its uuid is the one now in the deck.
void PlayerManager::IntoDeck(int occupation, const std::shared_ptr<Card>& card) {
    auto* deck = DeckOf(*this, occupation);
    if (!deck || !card) return;
    auto copy = CardManager::NewCard(0, card);
    if (!copy) return;
    // The level is set before Init runs, so that Init sees a card of the right level; DeckCard
    // keeps the same order.
    copy->SkLevel = card->SkLevel;
    copy->Init(0, copy->itemUuid);
    deck->push_back(copy);
    if (auto* anim = Anim()) anim->AddCardToDeck(occupation, copy);
}

// The uuid decides, not the card id, so of two equal cards just the chosen one goes. The card
// argument is read again after the erase and therefore must not be a reference to the deck's own
// element.
void PlayerManager::DelInDeck(int occupation, const std::shared_ptr<Card>& card) {
    auto* deck = DeckOf(*this, occupation);
    if (!deck || !card) return;
    for (auto it = deck->rbegin(); it != deck->rend(); ++it) {
        if (*it && (*it)->itemUuid == card->itemUuid) {
            // A reverse iterator's base lies one place behind its element, hence the step forward
            // first: for the card at index 3, it.base() is index 4 and next(it).base() is index 3.
            // The erase invalidates the iterators, so the loop has to end here.
            deck->erase(std::next(it).base());
            if (auto* anim = Anim()) anim->DelCardInDeck(occupation, card, false);
            return;
        }
    }
}

// The held card is upgraded in place, so whoever shares that pointer sees the new level and the
// uuid stays the same.
void PlayerManager::UpdageInDeck(int occupation, const std::shared_ptr<Card>& card) {
    auto* deck = DeckOf(*this, occupation);
    if (!deck || !card) return;
    for (const auto& held : *deck) {
        if (held && held->itemUuid == card->itemUuid) {
            held->Upgrade();
            if (auto* anim = Anim()) anim->UpadgerInDeck(occupation, card, false);
            return;
        }
    }
}

void PlayerManager::CopyInDeck(int occupation, const std::shared_ptr<Card>& card) {
    auto* deck = DeckOf(*this, occupation);
    if (!deck || !card) return;
    auto copy = CardManager::NewCard(0, card);
    if (!copy) return;
    deck->push_back(std::move(copy));
    if (auto* anim = Anim()) anim->AddCardToDeck(occupation, card);
}

// Goes by the saved hero records, so each hero class of the run has its own deck cleared of
// curses.
void PlayerManager::HerosDelCurseCard() {
    if (!playerData) return;
    for (const auto& hero : playerData->occupationsData)
        DelCurseCard(hero.occupationId);
}

void PlayerManager::DelCurseCard(int occupation) {
    auto* deck = DeckOf(*this, occupation);
    if (!deck) return;
    bool first = true;
    // Walking from the end means an erase shifts only cards already looked at. With A, Curse, B,
    // Curse the cards at 3 and 1 go and none is skipped.
    for (std::size_t i = deck->size(); i-- > 0;) {
        // Held by value: the erase drops the deck's own pointer, and the animation still needs the
        // card.
        const auto card = (*deck)[i];
        if (!card || card->CT != CardType::Curse) continue;
        deck->erase(deck->begin() + static_cast<std::ptrdiff_t>(i));
        // The last argument is false for the first curse removed and true for those after it.
        if (auto* anim = Anim()) anim->DelCardInDeck(occupation, card, !first);
        first = false;
    }
}

// False for a class the run does not hold. A hero with 17 relics may take one more, a hero with 18
// may not. AddRelic does not test the limit itself, so ask here first.
bool PlayerManager::AllowAddRelic(int occupation) const {
    const auto* relics = GetRelicIds(occupation);
    return relics && relics->size() < kRelicsMax;
}

// A relic's attributes are added to the hero's table once, here. Its buffs are not: PlaceHero puts
// them on the unit at the start of each battle, reading relicIds.
void PlayerManager::AddRelic(int occupation, int relicId) {
    auto* hero = FindOccupationData(occupation);
    if (!hero) return;
    if (auto* data = DataManager::Instance()) {
        if (const auto relic = data->GetRelicById(relicId)) {
            // Names and values are paired by position; if one list is longer, its surplus is
            // ignored instead of being read past the other's end.
            const std::size_t count = std::min(relic->AttrNames.size(), relic->ArttValues.size());
            for (std::size_t j = 0; j < count; ++j)
                AddAttr4Occupation(occupation, relic->AttrNames[j], relic->ArttValues[j]);
        }
    }
    hero->relicIds.push_back(relicId);
    if (auto* anim = Anim()) anim->AddRelic(occupation, relicId);
    float bonus = 0;
    // Going through AddAttr4Player makes the bonus follow the gold rules too: it is rounded, and
    // refused while gold gains are barred.
    if (GetAttr(AttrConstan::ME_Buff_AddGoldAfterGotRelic, bonus)) AddAttr4Player(AttrConstan::GoldCoin, bonus);
}

void PlayerManager::AddAttr4Occupation(int occupation, int attrId, float attrValue) {
    if (!playerData) return;
    auto& heroes = playerData->occupationsData;
    const auto hero =
        std::find_if(heroes.begin(), heroes.end(), [&](const auto& h) { return h.occupationId == occupation; });
    if (hero == heroes.end()) return;
    auto& attrs = hero->occupationAttrDict;
    int change = Whole(attrValue);
    if (const auto held = attrs.find(attrId); held != attrs.end()) {
        // Copied out before the write, because the same entry is overwritten next and the old
        // value is still needed for the limits below.
        const float old = held->second;
        attrs.insert_or_assign(attrId, old + static_cast<float>(change));
        if (attrId == AttrConstan::HP) {
            const float maxHp = Value(attrs, AttrConstan::MaxHP);
            // Healing past the maximum is cut, and change shrinks to what was really gained: with
            // HP 65 of 70, a change of 10 leaves 70 and announces 5.
            if (maxHp < old + static_cast<float>(change)) {
                attrs.insert_or_assign(AttrConstan::HP, maxHp);
                change = Whole(maxHp - old);
            }
        } else if (attrId == AttrConstan::MaxHP) {
            const float maxHp = old + static_cast<float>(change);
            const float hp = Value(attrs, AttrConstan::HP);
            // A lower maximum pulls HP down only when HP is above it: from 80 to 70, HP 80 becomes
            // 70 but HP 50 stays. A higher one lifts HP by the same amount, so 50 of 80 with 5
            // more becomes 55 of 85.
            if (change <= 0 && hp > maxHp) attrs.insert_or_assign(AttrConstan::HP, maxHp);
            if (change > 0) attrs.insert_or_assign(AttrConstan::HP, hp + static_cast<float>(change));
        }
    } else {
        attrs.insert_or_assign(attrId, static_cast<float>(change));
    }
    // The animation is given the hero's place in the team, not the class id.
    if (auto* anim = Anim())
        anim->OccupationAddAttr(static_cast<int>(hero - heroes.begin()), attrId, static_cast<float>(change));
}

// Static, so it works on the one manager instance and does nothing before that or a run exists.
// Only gold is rounded and announced; other attributes keep their fraction and change silently.
void PlayerManager::AddAttr4Player(int attrId, float value) {
    auto* run = Instance;
    if (!run || !run->playerData) return;
    const bool gold = attrId == AttrConstan::GoldCoin;
    if (gold) {
        value = CommonUtil::Round(value, 0);
        float refused = 0;
        // Gains are refused; payments still go through, or whatever was bought would be free.
        if (value > 0 && run->GetAttr(AttrConstan::ME_Buff_CannotGotGold, refused)) {
            if (auto* tips = WindowsBattleTips::Instance) tips->Open(AttrConstan::Tip_CannotGotGold, true, kTipSeconds);
            return;
        }
    }
    auto& attrs = run->playerData->playerAttrDict;
    if (const auto held = attrs.find(attrId); held != attrs.end()) {
        // A payment larger than the holding ends at 0: 30 held and 50 paid leaves 0, not -20.
        attrs.insert_or_assign(attrId, std::max(0.0f, held->second + value));
    } else {
        attrs.insert_or_assign(attrId, value);
    }
    if (gold) {
        if (auto* anim = Anim()) anim->AddGold(AttrConstan::GoldCoin, value);
    }
}

// The result is set to 0 before the search, so it is defined even when the answer is false. True
// means the entry exists, which may still hold 0.
bool PlayerManager::GetAttr(int attrId, float& attrValue) const {
    attrValue = 0;
    if (!playerData) return false;
    const auto found = playerData->playerAttrDict.find(attrId);
    if (found == playerData->playerAttrDict.end()) return false;
    attrValue = found->second;
    return true;
}

bool PlayerManager::GetAttr(int occupation, int attrId, float& attrValue) const {
    attrValue = 0;
    if (!playerData) return false;
    for (const auto& hero : playerData->occupationsData) {
        if (hero.occupationId != occupation) continue;
        const auto found = hero.occupationAttrDict.find(attrId);
        if (found == hero.occupationAttrDict.end()) continue;
        attrValue = found->second;
        return true;
    }
    return false;
}

// Points at the hero's own list in the run, so it reflects later additions; do not keep it once
// the run is replaced.
const std::vector<int>* PlayerManager::GetRelicIds(int occupation) const {
    const auto* hero = FindOccupationData(occupation);
    return hero ? &hero->relicIds : nullptr;
}

// Relics held by several heroes appear once for each holder.
std::vector<int> PlayerManager::GetRelicIds() const {
    std::vector<int> ids;
    if (!playerData) return ids;
    for (const auto& hero : playerData->occupationsData)
        ids.insert(ids.end(), hero.relicIds.begin(), hero.relicIds.end());
    return ids;
}

// For an unknown class the result has all its ids at 0.
RoleInfo PlayerManager::GetRoleInfoByOccupation(int occupation) const {
    for (const auto& role : roleInfos) {
        if (role.occupationId == occupation) return role;
    }
    return {};
}

// HP and max HP are kept whole in the run, while strength, agility, speed and action points are
// kept as gains over the data rows. So a row value of 5 and a run value of 2 show as 7. A missing
// row counts as 0 and the answer is still true.
bool PlayerManager::GetHeroInfo(int occupation, HeroInfo& heroInfo) const {
    heroInfo = {};
    const auto role = std::find_if(roleInfos.begin(), roleInfos.end(),
                                   [&](const RoleInfo& r) { return r.occupationId == occupation; });
    if (role == roleInfos.end()) return false;
    const auto* data = DataManager::Instance();
    const auto unitRow = data ? data->GetUnitAttrs(role->attrsId) : nullptr;
    const auto cardRow = data ? data->GetCardUnitAttrs(role->cardUnitId) : nullptr;
    const auto attr = [&](int attrId) {
        float value = 0;
        GetAttr(occupation, attrId, value);
        return Whole(value);
    };
    heroInfo.occupationId = role->occupationId;
    heroInfo.roleId = role->roleId;
    heroInfo.maxHp = attr(AttrConstan::MaxHP);
    heroInfo.hp = attr(AttrConstan::HP);
    heroInfo.ap = (cardRow ? cardRow->InitActionPoint : 0) + attr(AttrConstan::ActionPoint);
    heroInfo.strength = (unitRow ? unitRow->InitStr : 0) + attr(AttrConstan::Strength);
    heroInfo.agility = (unitRow ? unitRow->InitAgi : 0) + attr(AttrConstan::Agility);
    heroInfo.moveSpeed = (unitRow ? unitRow->InitMS : 0) + attr(AttrConstan::MoveSpeed);
    heroInfo.range = attr(AttrConstan::Card_Range);
    heroInfo.summonMax = cardRow ? cardRow->InitSummonCount : 0;
    heroInfo.trapMax = cardRow ? cardRow->InitTrapCount : 0;
    return true;
}

int PlayerManager::GetCredit() const {
    return userCollect ? userCollect->credit : 0;
}

void PlayerManager::AddCredit(int credit) {
    if (userCollect) userCollect->credit += credit;
}

// Takes the price and lists the role together, without comparing credit and price: 12000 credit
// becomes 2000. The caller decides beforehand whether the purchase may happen.
void PlayerManager::AddUnlockRoleId(int roleId) {
    if (!userCollect) return;
    userCollect->credit -= kUnlockPrice;
    userCollect->unlockRoleIds.push_back(roleId);
}

int PlayerManager::GetUnlockRoleIdCount() const {
    return userCollect ? static_cast<int>(userCollect->unlockRoleIds.size()) : 0;
}

std::vector<int> PlayerManager::GetUnlockRoleIds() const {
    return userCollect ? userCollect->unlockRoleIds : std::vector<int>{};
}

void PlayerManager::SetCurrentGameWay(const std::shared_ptr<GameWay>& gameWay) {
    if (playerData) playerData->currentGameWay = gameWay;
}

// A result of 0 can mean the first node or no match, so it cannot serve as a test of whether the
// node is in the route.
int PlayerManager::GetIndex(const GameWay& gameWay) const {
    const auto& route = sceneInfo.gameWays;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const auto& way = route[i];
        if (way && way->level == gameWay.level && way->type == gameWay.type && way->id == gameWay.id)
            return static_cast<int>(i);
    }
    return 0;
}

std::shared_ptr<GameWay> PlayerManager::GetNextWay() const {
    for (const auto& way : sceneInfo.gameWays) {
        if (way && !way->isUsed && way->index == -1) return way;
    }
    return nullptr;
}

int PlayerManager::GetBattleId(int maxSetp) const {
    if (!sceneConfigure) return 0;
    std::vector<int> ids;
    for (const auto& layout : sceneConfigure->sceneConf.levelConfs) {
        if (layout.maxSetp == maxSetp) ids.push_back(layout.id);
    }
    if (ids.empty()) return 0;
    // Drawn before used layouts are struck out, so that an event still gets a battle when the
    // route uses every match.
    const int fallback = ids[static_cast<std::size_t>(CommonUtil::Random(static_cast<int>(ids.size())))];
    // Only battle nodes count, because their id names a layout; a store with the same number uses
    // none up. If layouts 4, 5 and 6 match and the route fights 4 and 6, only 5 is left.
    std::erase_if(ids, [&](int id) {
        return std::any_of(sceneInfo.gameWays.begin(), sceneInfo.gameWays.end(), [&](const auto& way) {
            return way && way->id == id &&
                   (way->type == WayType::Battle || way->type == WayType::EliteBattle ||
                    way->type == WayType::BossBattle);
        });
    });
    if (ids.empty()) return fallback;
    return ids[static_cast<std::size_t>(CommonUtil::Random(static_cast<int>(ids.size())))];
}

// Results follow deck order, and two copies of a key card give its record twice.
std::vector<std::shared_ptr<CardRelevance>> PlayerManager::GetKeyListByRole(const RoleInfo& roleInfo) const {
    std::vector<std::shared_ptr<CardRelevance>> own;
    const auto* deck = GetDeckByOccupation(roleInfo.occupationId);
    auto* data = DataManager::Instance();
    if (!deck || !data) return own;
    const auto& records = data->GetCardRelevanceConf(roleInfo.roleId);
    for (const auto& card : *deck) {
        if (!card) continue;
        for (const auto& record : records) {
            if (record && record->KeyCardId == card->Id) own.push_back(record);
        }
    }
    return own;
}

bool PlayerManager::IsHasRelicById(int relicId) const {
    const auto held = GetRelicIds();
    return std::find(held.begin(), held.end(), relicId) != held.end();
}
