// Items and the inventory, a hero's equipment slots, and the data store's registries of units and items with
// its one door for adding buffs.
#include <gtest/gtest.h>

#include "combat/BaseItem.h"
#include "combat/InventoryData.h"
#include "combat/UnitBlocks.h"
#include "engine/core/log.h"
#include "support/SmallBattle.h"

using small_battle::ListeningBuff;
using small_battle::SmallBattle;
using A = AttrConstan;

namespace {

// Unit ids and item ids overlap, as kHero and kPotion are both 1, because they go to different
// lookups. The five item ids must differ from one another even across props, rings and materials,
// since GetBaseItemById is given nothing but the id.
constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kPotion = 1;
constexpr int kCharm = 2;
constexpr int kSmallRing = 3;
constexpr int kLargeRing = 4;
constexpr int kStone = 5;

// Builds on the tiny tables and replaces three item lists. The potion is the one prop with
// stacking and use switched on; the charm keeps the defaults, which is why two charms later fill
// two entries.
GoableData ItemTables() {
    GoableData tables = small_battle::TinyTables();
    DataProp potion;
    potion.Id = kPotion;
    potion.AllowStack = true;
    potion.AllowUse = true;
    DataProp charm;
    charm.Id = kCharm;
    tables.propList = {potion, charm};
    DataEquipment small;
    small.Id = kSmallRing;
    small.Et = EquipType::Ring;
    small.AttrNames = {A::DefensePhy};
    small.AttrValues = {2};
    // Copying the small ring keeps its type and attribute, so both rings fit the same slot and
    // their block values, 2 and 5, can be compared directly.
    DataEquipment large = small;
    large.Id = kLargeRing;
    large.AttrValues = {5};
    tables.equipmentList = {small, large};
    DataMaterials stone;
    stone.Id = kStone;
    tables.materialsList = {stone};
    return tables;
}

class ItemsTest : public ::testing::Test {
protected:
    ItemsTest() : battle(GameType::T_Card, ItemTables()) {
        hero = battle.Hero(kHero);
        enemy = battle.Enemy(kEnemy);
        inventory = battle.data.GetInventoryData();
    }

    // Gives the first entry whose base item has this id, passing over entries without a base item,
    // and null if none matches. The pointer is returned by value, so a caller still holds the
    // entry after the inventory has dropped it.
    std::shared_ptr<InventoryItem> Entry(int itemId) const {
        for (const auto& entry : inventory->inventoryItems) {
            if (entry->baseItem && entry->baseItem->Id == itemId) return entry;
        }
        return nullptr;
    }

    SmallBattle battle;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
    std::shared_ptr<InventoryData> inventory;
};

}  // namespace

TEST_F(ItemsTest, TheInventoryIsMadeOnceAndFindsItsEntriesByUuid) {
    ASSERT_TRUE(inventory);
    EXPECT_EQ(battle.data.GetInventoryData(), inventory);
    inventory->AddItem(kCharm);
    inventory->AddItem(kCharm);
    ASSERT_EQ(inventory->inventoryItems.size(), 2u);
    // These are references into the vector, so nothing may be added to the inventory while they
    // are in use.
    const auto& first = inventory->inventoryItems[0];
    const auto& second = inventory->inventoryItems[1];
    EXPECT_NE(first->itemUuid, second->itemUuid);
    EXPECT_EQ(first->itemUuid.size(), 32u);
    // The item carries the same uuid as the entry that holds it; the two have to stay equal for
    // either to lead back to the entry.
    EXPECT_EQ(first->baseItem->itemUuid, first->itemUuid);
    EXPECT_EQ(inventory->GetInventoryItem(second->itemUuid), second);
    EXPECT_EQ(inventory->GetInventoryItem(""), nullptr);
}

TEST_F(ItemsTest, ConsumingPartOfAStackLeavesTheRestFresh) {
    for (int i = 0; i < 4; ++i)
        inventory->AddItem(kPotion);
    // Holding the entry here lets the later checks read the same object while the stack shrinks
    // from 4 to 3.
    auto potions = Entry(kPotion);
    ASSERT_TRUE(potions);
    EXPECT_EQ(potions->stackCount, 4);
    // Marks the top potion as partly used. Consuming one potion takes that one away, so the count
    // has to be back at 0 for the next.
    potions->usedTiems = 1;
    EXPECT_TRUE(inventory->TotalIsEnough(kPotion, 4));
    EXPECT_TRUE(inventory->ConsumeItem(kPotion, 1));
    EXPECT_EQ(potions->stackCount, 3);
    EXPECT_EQ(potions->usedTiems, 0);
    // Asking for 4 with 3 left must be refused without taking anything: the next line can still
    // consume exactly 3, and that removes the entry.
    EXPECT_FALSE(inventory->ConsumeItem(kPotion, 4));
    EXPECT_TRUE(inventory->ConsumeItem(kPotion, 3));
    EXPECT_EQ(Entry(kPotion), nullptr);
    EXPECT_FALSE(inventory->ConsumeItem(kPotion, 1));
    EXPECT_FALSE(inventory->TotalIsEnough(kPotion, 1));
}

TEST_F(ItemsTest, AUseIsRefusedInItsOrderBeforeAnythingChanges) {
    inventory->AddItem(kPotion);
    auto entry = Entry(kPotion);
    auto potion = entry->GetBaseItem<Prop>();
    // One use out of one is spent, so the count limit answers first. Each block below undoes its
    // own obstacle before setting up the next, so that one refusal at a time is in play.
    potion->MaxUsedTimes = 1;
    entry->usedTiems = 1;
    EXPECT_EQ(entry->Use(hero), UseResult::Fail_UsedCountLimit);
    entry->usedTiems = 0;
    potion->AllowUse = false;
    EXPECT_EQ(entry->Use(hero), UseResult::Fail_CanNotUse);
    potion->AllowUse = true;
    potion->NeedAttrName = {A::Strength};
    potion->NeedAttrValue = {5};
    // A need the user has no value for passes.
    EXPECT_EQ(entry->Use(hero), UseResult::Fail_Unknow);
    // With a value present the need is really compared: 1 is below 5. While the attribute was
    // absent, the same need let the use run on to the last failure.
    hero->ReplaceStatAttr(A::Strength, 1);
    EXPECT_EQ(entry->Use(hero), UseResult::Fail_NeedNotEnough);
    potion->NeedAttrName.clear();
    potion->NeedAttrValue.clear();
    // The cost of 5 exceeds the 3 points held. Lowered to 2 below, it can be paid, and the use
    // gets as far as the missing scene object.
    hero->ReplaceStatAttr(A::ActionPoint, 3);
    potion->CsAtrrName = {A::ActionPoint};
    potion->CsAtrrValue = {5};
    EXPECT_EQ(entry->Use(hero), UseResult::Fail_CsNotEnough);
    // A hero without a scene object cannot start the use.
    potion->CsAtrrValue = {2};
    EXPECT_EQ(entry->Use(hero), UseResult::Fail_Unknow);
    // The failed start must leave the 3 points unpaid and the use uncounted, though every earlier
    // check had passed.
    EXPECT_EQ(SmallBattle::Live(hero, A::ActionPoint), 3);
    EXPECT_EQ(entry->usedTiems, 0);
}

TEST_F(ItemsTest, UseLimitsAndBuffStacksFollowTheItemAndItsUser) {
    auto potion = std::dynamic_pointer_cast<Prop>(battle.data.GetBaseItemById(kPotion));
    ASSERT_TRUE(potion);
    potion->MaxUsedTimes = 3;
    // The bonus keys are built from the item id: for potion 1 they are 3000101 for the rate and
    // 3000102 for the flat part. Three uses, plus half of that, plus 1 make 5.5, and the fraction
    // is dropped to give 5.
    hero->ReplaceStatAttr(3000000 + kPotion * 100 + 1, 0.5f);
    hero->ReplaceStatAttr(3000000 + kPotion * 100 + 2, 1);
    EXPECT_EQ(potion->GetMaxUsedTimes(hero), 5);
    // A limit of 0 stays 0 although both bonuses are still set; applying them would have given 1.
    potion->MaxUsedTimes = 0;
    EXPECT_EQ(potion->GetMaxUsedTimes(hero), 0);
    // A stack of 0 in the list counts as 1, and so does an index past its end. An add type missing
    // from its list falls back to Fixed in the same way.
    potion->BuffStacks = {0, 3};
    EXPECT_EQ(potion->GetBuffStackByIndex(0), 1);
    EXPECT_EQ(potion->GetBuffStackByIndex(1), 3);
    EXPECT_EQ(potion->GetBuffStackByIndex(2), 1);
    EXPECT_EQ(potion->GetAddTypeByIndex(4), AddType::Fixed);
}

TEST_F(ItemsTest, CopiesOfEquipmentStartEmptyAndMaterialsAreNotCopied) {
    auto ring = std::dynamic_pointer_cast<Equipment>(battle.data.GetBaseItemById(kSmallRing));
    // Gives the original something to lose, so that the empty dictionary of the copy shows that
    // the clone does not take it over.
    ring->attrDict.emplace(A::DefensePhy, 2);
    auto copy = std::dynamic_pointer_cast<Equipment>(ring->DeepClone());
    EXPECT_TRUE(copy->attrDict.empty());
    EXPECT_TRUE(copy->hasBuffs.empty());
    auto stone = battle.data.GetBaseItemById(kStone);
    // Cloning a material hands back the same object, so a change made through one pointer is seen
    // through the other.
    EXPECT_EQ(stone->DeepClone(), stone);
    EXPECT_FALSE(stone->Use(hero, ""));
}

TEST_F(ItemsTest, SwitchingRingsChangesTheBlockByTheDifference) {
    inventory->AddItem(kSmallRing);
    inventory->AddItem(kLargeRing);
    // The slots are created by hand here, before the first switch, because the checks below read
    // them through hero->equips.
    hero->equips = std::make_shared<UnitEquips>();
    EXPECT_EQ(hero->SwitchEquip(Entry(kSmallRing), 11), InstallResult::Success);
    EXPECT_EQ(SmallBattle::Live(hero, A::DefensePhy), 2);
    // The new ring goes into the occupied slot 11. The block moves from 2 to 5, not to 7, because
    // the small ring's 2 is taken back along with the change.
    EXPECT_EQ(hero->SwitchEquip(Entry(kLargeRing), 11), InstallResult::Success);
    EXPECT_EQ(SmallBattle::Live(hero, A::DefensePhy), 5);
    EXPECT_EQ(hero->equips->attrDict.at(A::DefensePhy), 5);
    EXPECT_EQ(hero->equips->Ring1Id, Entry(kLargeRing)->itemUuid);
    float equipValue = 0;
    // The Equip channel reports the equipment's share on its own, apart from the live value
    // checked above.
    EXPECT_TRUE(hero->GetAttr(A::DefensePhy, equipValue, ValueChannel::Equip));
    EXPECT_EQ(equipValue, 5);

    // Slots 4, 14 and -1 do not take a ring. The refusal must come before the ring in slot 11 is
    // touched, as the check after these three shows.
    EXPECT_EQ(hero->SwitchEquip(Entry(kSmallRing), 4), InstallResult::Fail_EquipTypeError);
    EXPECT_EQ(hero->SwitchEquip(Entry(kSmallRing), 14), InstallResult::Fail_EquipTypeError);
    EXPECT_EQ(hero->SwitchEquip(Entry(kSmallRing), -1), InstallResult::Fail_EquipTypeError);
    EXPECT_EQ(hero->equips->Ring1Id, Entry(kLargeRing)->itemUuid);
}

TEST_F(ItemsTest, QuickItemsRefuseWhenForbiddenOrEmpty) {
    UnitActions actions;
    actions.Init(*hero);
    EXPECT_EQ(actions.UseItem(12), UseResult::Fail_Unknow);
    EXPECT_EQ(actions.UseItem(3), UseResult::Fail_Unknow);
    // Index 3 gave Fail_Unknow a moment ago and now gives Fail_CanNotUse, so the ban is looked at
    // before the slot's content.
    hero->ReplaceStatAttr(A::AllowNotUseItem, 1);
    EXPECT_EQ(actions.UseItem(3), UseResult::Fail_CanNotUse);
}

TEST_F(ItemsTest, TheItemRegistryLogsAMissOutsideTheCardGameOnly) {
    // An entry offered under an empty uuid cannot be fetched again by that uuid.
    battle.data.AddInventoryItemAtRuntime("", std::make_shared<InventoryItem>());
    EXPECT_EQ(battle.data.GetInventoryItemAtRuntime(""), nullptr);
    {
        engine::LogCapture log;
        EXPECT_EQ(battle.data.GetInventoryItemAtRuntime("feedface"), nullptr);
        EXPECT_FALSE(log.Contains("Can't Find InventoryItem"));
    }
    // Switching the game type on the same store makes the same miss write its message. The first
    // capture has ended with its block, so the two are judged apart.
    battle.data.gameType = GameType::Action;
    engine::LogCapture log;
    EXPECT_EQ(battle.data.GetInventoryItemAtRuntime("feedface"), nullptr);
    EXPECT_TRUE(log.Contains("Can't Find InventoryItem By UniqueId [feedface]"));
}

TEST_F(ItemsTest, AlliesAndEnemiesComeFromTheRegistryWithoutTheAskingUnit) {
    // A second hero gives the asking hero one ally. It also makes two enemies for the enemy's
    // query below.
    auto second = battle.Hero(3);
    auto allies = battle.data.GetAllyUnitAtRuntime(kHero, 5);
    ASSERT_TRUE(allies);
    ASSERT_EQ(allies->size(), 1u);
    EXPECT_EQ(allies->front(), second);
    // A second argument of 0 gives an empty list, while the unknown unit 99 gives null, so callers
    // have to check the pointer before the size.
    EXPECT_TRUE(battle.data.GetAllyUnitAtRuntime(kHero, 0)->empty());
    auto enemies = battle.data.GetEnemyUnitAtRuntime(kEnemy, 5);
    EXPECT_EQ(enemies->size(), 2u);
    EXPECT_EQ(battle.data.GetAllyUnitAtRuntime(99, 5), nullptr);

    auto replacement = std::make_shared<EnemyUnit>();
    battle.data.AddUnitAtRuntime(kEnemy, replacement);
    EXPECT_EQ(battle.data.GetUnitAtRuntime(kEnemy), replacement);
    // This has to come last: afterwards the registry of units is null, not an empty dictionary.
    battle.data.CleanUnitDict();
    EXPECT_EQ(battle.data.GetUnitsAtRuntime(), nullptr);
}

TEST_F(ItemsTest, AddingABuffByIdAppliesTheReleasersStackBonus) {
    const int buffId = 40;
    const struct {
        float add;
        float rate;
        int stacks;
        int expected;
    } cases[] = {{-1, 0, 1, -10}, {1, 0.5f, 2, 5}, {0, 0, 2, 2}};
    for (const auto& c : cases) {
        // Clears the previous row's bonuses, so that a 0 in the table means the attribute is
        // absent.
        hero->statAttrDict.erase(A::GetAddStackFromReleaser(buffId));
        hero->statAttrDict.erase(A::GetRateStackFromReleaser(buffId));
        if (c.add != 0) hero->ReplaceStatAttr(A::GetAddStackFromReleaser(buffId), c.add);
        if (c.rate != 0) hero->ReplaceStatAttr(A::GetRateStackFromReleaser(buffId), c.rate);
        auto buff = SmallBattle::Made<ListeningBuff>(buffId, nullptr);
        EXPECT_EQ(DataManager::AddBaseBuff(enemy, kHero, buff, c.stacks, 0, "", 0), c.expected) << c.add;
    }
    auto buff = SmallBattle::Made<ListeningBuff>(buffId, nullptr);
    // Releaser 99 is not registered, so there is nobody to take a bonus from and the 2 stacks pass
    // unchanged. A null target answers -10, the same value as a stack count reduced to nothing.
    EXPECT_EQ(DataManager::AddBaseBuff(enemy, 99, buff, 2, 0, "", 0), 2);
    EXPECT_EQ(DataManager::AddBaseBuff(nullptr, kHero, buff, 2, 0, "", 0), -10);
}
