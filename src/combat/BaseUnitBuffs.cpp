// A unit's buff container: adding under the immunity, exclusion and stacking rules, removing by instance, id,
// source, type range or stacks, the round and event drivers, and the value requests of the calculation.
//
// Every walk goes over a snapshot of the list and skips buffs that have left it meanwhile: any buff's action
// can end, add or remove buffs of this unit while the walk runs.
#include <algorithm>
#include <ranges>
#include <string>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

// Too large for the cells a displacement or root holds on to.
constexpr int kOneCellOnlyBuffId = 205;
constexpr int kDelayedBuffId = 250;
constexpr int kGainTypeFirst = 101;
constexpr int kGainTypeLast = 200;
constexpr int kBuffStackFirst = 4000001;
constexpr int kBuffStackLast = 4999999;

bool IsVisible(const BaseBuff& buff) {
    return buff.Show == ShowType::Show || buff.Show == ShowType::ShowUTD;
}

// Type 200 is the last gain and 201 the first debuff. A type of 100 or below is neither, so it
// appears in neither count.
bool IsGain(const BaseBuff& buff) {
    return buff.Type >= kGainTypeFirst && buff.Type <= kGainTypeLast;
}

bool IsDebuff(const BaseBuff& buff) {
    return buff.Type > kGainTypeLast;
}

// Removed stacks are stored as a negative number, which is how condition checks tell a removal
// from an addition: taking off 3 stacks records -3, and the removed-debuff quantity turns it back
// into 3.
AttackData RemovalRecord(const BaseBuff& buff, int removedStacks) {
    AttackData record;
    record.buffId = buff.Id;
    record.isDebuff = IsDebuff(buff);
    record.AddBuffUniqueId(buff.uniqueId, record);
    record.addBufSstack = -removedStacks;
    return record;
}

}  // namespace

// The copied pointers keep each buff alive until the walk ends, even after it has left the list.
// Buffs added during the walk are not visited.
BaseUnit::BuffSnapshot BaseUnit::NewestFirst() const {
    return {buffs.rbegin(), buffs.rend()};
}

// Membership is read from the back pointer instead of searching the list. AddBuff sets the pointer
// when it lists a buff and Remove clears it, so list and pointer must change together.
bool BaseUnit::Holds(const std::shared_ptr<BaseBuff>& buff) const {
    return buff && buff->holder.unit == this;
}

// Only unlinks the buff; ending it and raising events is left to the caller. A buff that is no
// longer listed is ignored, so callers can run this after Over without asking whether it is still
// there.
void BaseUnit::Remove(const std::shared_ptr<BaseBuff>& buff) {
    const auto found = std::find(buffs.begin(), buffs.end(), buff);
    if (found == buffs.end()) return;
    (*found)->holder.unit = nullptr;
    buffs.erase(found);
}

// The stack count is passed in because the buff may already have ended by now. With toOthers false
// the unit hears both the buff and the stack event; with it true the buff event is left out and
// the other registered units are told as well. The unit that released the buff is told in both
// cases. The unit must be owned by a shared_ptr, or shared_from_this throws.
void BaseUnit::FireRemovalEvents(const std::shared_ptr<BaseBuff>& buff, int removedStacks, bool toOthers) {
    const AttackData record = RemovalRecord(*buff, removedStacks);
    const auto self = shared_from_this();
    if (!toOthers) UnitGeneralCalculation::TriggrEventBuff(self, AttrConstan::Event_DelBuff, record);
    UnitGeneralCalculation::TriggrEventBuff(self, AttrConstan::Event_DelBuffStack, record);
    UnitGeneralCalculation::TriggrEventBuff(buff->releaseObjId, AttrConstan::Event_YourExertDelBuffStack, record);
    if (!toOthers) return;
    auto* data = DataManager::Instance();
    const auto units = data ? data->GetUnitsAtRuntime() : nullptr;
    if (!units) return;
    for (const auto& unit : *units | std::views::reverse) {
        if (unit && unit.get() != this) {
            UnitGeneralCalculation::TriggrEventBuff(unit, AttrConstan::Event_DelBuffStackByOther, record);
        }
    }
}

// ---- Adding

int BaseUnit::AddBuff(int releaseObjId, const std::shared_ptr<BaseBuff>& buff, int stackCount, int fromSkillUniqueId,
                      const std::string& fromItemUuid, int fromBuffUniqueId) {
    if (!buff) return -2;
    const auto self = shared_from_this();
    if (buff->Id == kOneCellOnlyBuffId) {
        const auto* controller = PublicDataManager::FindController(objInstanceId);
        // A unit without a controller or path finding is not refused here and goes on to the
        // general immunity check.
        if (controller && controller->unitPathFinding && controller->unitPathFinding->radius > 1) {
            PublicDataManager::SpawnBuffOverImmunity(*buff, objInstanceId);
            return -1;
        }
    }
    float immunity = 0;
    UnitGeneralCalculation::GetAttrValueByBuffAction(BuffAction::Immunity, self, buff->Id, immunity);
    if (immunity > 0) {
        // The record is empty, so listeners learn that a buff was turned away but not which one.
        // Passive skills react before buffs do.
        const AttackData empty;
        TriggerPassiveSkills(AttrConstan::Event_ImmunityBuff, empty);
        UnitGeneralCalculation::TriggrEventBuff(self, AttrConstan::Event_ImmunityBuff, empty);
        PublicDataManager::SpawnBuffOverImmunity(*buff, objInstanceId);
        return -1;
    }

    const bool replaces = buff->StackType == ::StackType::Replace;
    // Exclusion runs before the stacking rules. Replace ends earlier copies of the same id, while
    // a positive MutexId ends buffs of other ids in the same group. If a new buff 12 has MutexId
    // 7, an old buff 9 with MutexId 7 goes, but an old buff 12 is left to the switch below unless
    // the new one is Replace.
    if (buff->MutexId > 0 || replaces) {
        for (const auto& old : NewestFirst()) {
            if (!Holds(old)) continue;
            const bool sameId = old->Id == buff->Id;
            if ((replaces && sameId) || (buff->MutexId > 0 && !sameId && old->MutexId == buff->MutexId)) {
                // Unlinked before Over, so whatever the ending sets off no longer finds the old
                // buff on the unit.
                Remove(old);
                old->Over(false);
            }
        }
    }

    switch (buff->StackType) {
        case ::StackType::Indie:
        case ::StackType::Replace:
            break;
        case ::StackType::Extend:
        case ::StackType::Stack:
        case ::StackType::Resistance: {
            // The search runs from the back, so with several copies the newest one decides.
            const auto found =
                std::find_if(buffs.rbegin(), buffs.rend(), [&](const auto& b) { return b->Id == buff->Id; });
            if (found == buffs.rend()) break;
            const auto existing = *found;
            if (existing->allowDelete) {
                // It has ended by its own rules already; only its place is left to clear.
                Remove(existing);
                break;
            }
            if (buff->StackType == ::StackType::Resistance) return -3;
            // The running instance takes the stacks and the incoming object is dropped without
            // being listed or initialised. The return value is the requested count, not a figure
            // reported by the buff.
            existing->ExtendOrStack(stackCount, fromBuffUniqueId);
            return stackCount;
        }
        default:
            return stackCount;
    }

    // Listed and linked before Init, so anything Init triggers on this unit already finds the buff
    // in place.
    buffs.push_back(buff);
    buff->holder.unit = this;
    buff->Init(stackCount, releaseObjId, objInstanceId, fromSkillUniqueId, fromItemUuid, fromBuffUniqueId);
    return stackCount;
}

void BaseUnit::AddBuffStackById(int buffId, int addStack) {
    if (addStack == 0 || buffs.empty()) return;
    // This copy runs oldest first, unlike the removal walks. Each instance with the id gets the
    // full amount: two separate copies and an addStack of 2 pass on 4 in total.
    const auto snapshot = buffs;
    for (const auto& buff : snapshot) {
        if (Holds(buff) && buff->Id == buffId) buff->ExtendOrStack(addStack, 0);
    }
}

void BaseUnit::SetDelayById(int buffId, int delay) {
    if (delay == 0 || buffs.empty()) return;
    const auto snapshot = buffs;
    for (const auto& buff : snapshot) {
        if (!Holds(buff) || buff->Id != buffId) continue;
        // Buffs that are not plain ones are passed over, as only the plain kind takes a delay.
        if (auto* plain = buff->AsPlainBuff()) plain->SetDelay(delay);
    }
}

// ---- Removing

void BaseUnit::DelBuff(const std::shared_ptr<BaseBuff>& baseBuff) {
    // A buff of another unit, or one already removed, is ignored, so its ending is not run again
    // from here.
    if (!baseBuff || !Holds(baseBuff)) return;
    // The buff is still listed while Over runs. Should Over have unlinked it already, the Remove
    // that follows does nothing.
    baseBuff->Over(true);
    Remove(baseBuff);
}

// Ends each instance with this id and raises no removal events itself; the overload with a count
// does raise them.
void BaseUnit::DelBuffById(int id) {
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff) || buff->Id != id) continue;
        buff->Over(true);
        Remove(buff);
    }
}

void BaseUnit::DelBuffById(int buffId, int count) {
    int removed = 0;
    for (const auto& buff : NewestFirst()) {
        // Tested before each removal, so a count of 0 or less removes nothing. With ids 5, 8, 5
        // from oldest to newest and a count of 1, the last 5 goes.
        if (removed >= count) break;
        if (!Holds(buff) || buff->Id != buffId) continue;
        Remove(buff);
        ++removed;
        // Read before Over, so the events report the stacks the buff held when it was taken off,
        // whatever Over does to them.
        const int stacks = buff->GetStackCount();
        buff->Over(true);
        FireRemovalEvents(buff, stacks, false);
    }
}

// Only the source is compared, so buffs with different ids that came from the same skill instance
// go together.
void BaseUnit::DelBuffBySkillUuid(int skillUniqueId) {
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff) || buff->fromSkillUniqueId != skillUniqueId) continue;
        buff->Over(true);
        Remove(buff);
    }
}

void BaseUnit::DelBuffByItemUuid(int itemUniqueId) {
    // The source of a buff is a text uuid; an integer names it only when the uuid is written as that number.
    const std::string uuid = std::to_string(itemUniqueId);
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff) || buff->fromItemUuid != uuid) continue;
        buff->Over(true);
        Remove(buff);
    }
}

void BaseUnit::DelBuff(int minType, int maxType, int maxCount) {
    int removed = 0;
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff) || !IsVisible(*buff)) continue;
        // The upper bound is exclusive: 101 to 201 covers exactly the gain types 101 to 200.
        if (buff->Type >= minType && buff->Type < maxType) {
            const int stacks = buff->GetStackCount();
            buff->Over(true);
            Remove(buff);
            ++removed;
            FireRemovalEvents(buff, stacks, false);
        }
        if (removed >= maxCount) break;
    }
}

void BaseUnit::DelBuffStackById(int buffId, int removeStack) {
    // The block is looked up per buff id among the live values. A value above 0 stops the whole
    // call before a single buff is asked.
    const auto unableId = AttrConstan::GetUnableDispel(buffId);
    const auto unable = statAttrDict.find(unableId);
    if (unable != statAttrDict.end() && unable->second > 0) {
        engine::Log::Info("Buff UnableDispel By Id [{0}]", buffId);
        return;
    }
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff) || buff->Id != buffId) continue;
        int removed = 0;
        // A false answer keeps the buff listed and moves on to the next older one with this id.
        // The first true answer ends the walk, so one call unlinks at most one instance.
        if (!buff->TryOverByDispelStack(removed, removeStack)) continue;
        Remove(buff);
        FireRemovalEvents(buff, removed, true);
        return;
    }
}

// ---- Rounds, events and values

void BaseUnit::BuffOverByRoundEnd() {
    for (const auto& buff : NewestFirst()) {
        // Each buff decides for itself whether the round ends it; a true answer only has its place
        // in the list cleared here.
        if (Holds(buff) && buff->TryOverByRoundEnd(1)) Remove(buff);
    }
}

void BaseUnit::UpdateBuff() {
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff)) continue;
        auto* plain = buff->AsPlainBuff();
        // UpdateByRound must come before the id test: it has to run for each plain buff, though
        // only the delayed buff is removed on its answer. Swapping the two would stop the rounds
        // of the others.
        if (plain && plain->UpdateByRound() && plain->Id == kDelayedBuffId) {
            Remove(buff);
            buff->Over(true);
        }
    }
}

bool BaseUnit::TriggerBuffEvent(int eventId, const AttackData& attackData) {
    if (buffs.empty()) return false;
    bool acted = false;
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff)) continue;
        if (auto* listener = buff->AsEventBuff()) {
            // The call stands to the left of the or, so later listeners still run after one has
            // acted.
            acted = listener->TriggerByEventId(eventId, attackData) || acted;
        }
        // Expiry is tested after the action, so a buff that ends on this event still gets to act
        // on it. Holds is asked again because the action may have removed the buff. Expiry alone
        // does not change the returned value.
        if (Holds(buff) && buff->TryOverByEventId(eventId, attackData)) Remove(buff);
    }
    return acted;
}

bool BaseUnit::TriggerBuff(int inputAttrName, float& outputValue, float inputValue, float defalutOutValue) {
    bool answered = false;
    float sum = 0;
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff) || !buff->CodeTrigger) continue;
        auto* plain = buff->AsPlainBuff();
        float v = 0;
        if (plain && plain->CodeTriggerBuff(inputAttrName, inputValue, v)) {
            sum += v;
            answered = true;
        }
    }
    // Answers are added up and the default is used only when there are none: 3 and 5 give 8, and a
    // single answer of 0 gives 0, not the default.
    outputValue = answered ? sum : defalutOutValue;
    return answered;
}

bool BaseUnit::GetCardBuffAttrValue(const std::shared_ptr<Card>& card, int attrId, float& attrValue, bool isTrigger,
                                    const AttackData& attackData) {
    attrValue = 0;
    bool answered = false;
    for (const auto& buff : NewestFirst()) {
        // A buff whose unique id is already in the record is skipped, which keeps it from feeding
        // a calculation it is already part of.
        if (!Holds(buff) || attackData.ContainsBuffUniqueId(buff->uniqueId)) continue;
        auto* cardBuff = buff->AsCardBuff();
        float v = 0;
        if (!cardBuff || !cardBuff->GetAttrValue(card, attrId, v, isTrigger, attackData)) continue;
        attrValue += v;
        answered = true;
        // Only a real trigger can use up a buff, and only one that contributed a value. A plain
        // query leaves the list as it is.
        if (isTrigger && Holds(buff) && buff->TryOverByTrigger()) Remove(buff);
    }
    return answered;
}

bool BaseUnit::GetItemEventBuffAttrValue(int attrId, float& attrValue, const AttackData& attackData) {
    attrValue = 0;
    // Without an item there is nothing to match, so the caller gets false and a value of 0.
    if (attackData.itemUuid.empty() || buffs.empty()) return false;
    bool answered = false;
    for (const auto& buff : NewestFirst()) {
        if (!Holds(buff) || attackData.ContainsBuffUniqueId(buff->uniqueId)) continue;
        auto* itemBuff = buff->AsItemEventBuff();
        float v = 0;
        if (itemBuff && itemBuff->GetAttrValue(attackData.itemUuid, attrId, v)) {
            attrValue += v;
            answered = true;
        }
    }
    return answered;
}

OutputResult BaseUnit::AttackDmgTransTo(int dmgType, float dmgValue) {
    for (const auto& buff : NewestFirst()) {
        auto* special = Holds(buff) ? buff->AsSpecialBuff() : nullptr;
        // A fresh result for each buff, so nothing written by one that declined reaches the
        // caller. The newest buff that accepts decides alone.
        OutputResult result;
        if (special && special->AttackDmgTransTo(dmgType, dmgValue, result)) return result;
    }
    return {};
}

OutputResult BaseUnit::BeDmgTransTo(int dmgType, float dmgValue) {
    for (const auto& buff : NewestFirst()) {
        auto* special = Holds(buff) ? buff->AsSpecialBuff() : nullptr;
        OutputResult result;
        if (special && special->BeDmgTransTo(dmgType, dmgValue, result)) return result;
    }
    return {};
}

// ---- Queries

std::vector<std::shared_ptr<BaseBuff>> BaseUnit::GetBaseBuffs() const {
    // Keeps list order, oldest first, whereas GetBaseBuffIds answers newest first. Buffs marked
    // allowDelete but still listed are included, unlike in the counts below.
    std::vector<std::shared_ptr<BaseBuff>> visible;
    for (const auto& buff : buffs) {
        if (IsVisible(*buff)) visible.push_back(buff);
    }
    return visible;
}

// A unit with only hidden buffs yields an empty list when show is true, not nullopt. Two instances
// of one buff give its id twice.
std::optional<std::vector<int>> BaseUnit::GetBaseBuffIds(bool show) const {
    if (buffs.empty()) return std::nullopt;
    std::vector<int> ids;
    for (const auto& buff : buffs | std::views::reverse) {
        if (!show || IsVisible(*buff)) ids.push_back(buff->Id);
    }
    return ids;
}

// Counts instances, not stacks: a gain buff with 5 stacks adds 1. Buffs that have ended but still
// wait in the list are left out.
int BaseUnit::GetGainBuffCount() const {
    return static_cast<int>(std::ranges::count_if(
        buffs, [](const auto& buff) { return IsVisible(*buff) && !buff->allowDelete && IsGain(*buff); }));
}

int BaseUnit::GetDeBuffCount() const {
    return static_cast<int>(std::ranges::count_if(
        buffs, [](const auto& buff) { return IsVisible(*buff) && !buff->allowDelete && IsDebuff(*buff); }));
}

bool BaseUnit::GetBuffStackInUnit(int attrId, int& statck) const {
    statck = 0;
    if (attrId < kBuffStackFirst || attrId > kBuffStackLast) return true;
    // The last two digits are dropped to get the buff id: 4025001 becomes 25001, then 250. Stacks
    // of all live instances with that id are added, hidden ones included.
    const int buffId = (attrId - 4000000) / 100;
    for (const auto& buff : buffs) {
        if (!buff->allowDelete && buff->Id == buffId) statck += buff->GetStackCount();
    }
    return true;
}
