// The registry between the card and turn logic and the scene: look-ups by unit object id, forwarded orders,
// the summons in summoning order, the floating texts and the end of a battle.
#include <gtest/gtest.h>

#include <limits>

#include "actors/ActorBattle.h"
#include "actors/anim/CollisionManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/PlayerController.h"
#include "combat/BaseItem.h"
#include "combat/summons/BaseSummon.h"
#include "engine/core/log.h"
#include "engine/render/renderers.h"

using actor_battle::ActorBattle;
using actor_battle::kEnemyRole;

namespace {

constexpr int kHp = AttrConstan::HP;

// A language table that names HP and nothing else. The floating number test depends on this:
// Strength has no text here, and no number is expected for it.
LanguageData Texts() {
    Languages english;
    TextInfo hp;
    hp.Id = kHp;
    hp.Type = AttrConstan::Type_Attr;
    hp.Name = "HP";
    english.textInfos.push_back(hp);
    LanguageData texts;
    texts.languages.push_back(english);
    return texts;
}

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() : walker(scene.SetUp("walker", kEnemyRole, {1, 1})) {}

    // The ids keep the order of the list, so comparing them checks the summoning order as well as
    // who is present.
    std::vector<int> SummonIds(const std::vector<ObjSummon*>& summons) {
        std::vector<int> ids;
        for (const auto* summon : summons)
            ids.push_back(summon->objInstanceId);
        return ids;
    }

    // Registers the summon under its own instance id, the key by which the tests delete it and add
    // it again.
    ObjSummon& AddObjSummon(const std::string& name) {
        auto& summon = scene.world.CreateObject(name).AddComponent<ObjSummon>();
        PublicDataManager::AddSummonAtRuntime(summon.objInstanceId, summon);
        return summon;
    }

    // Must stay declared before walker, because members are initialised in declaration order and
    // walker is made from this scene.
    ActorBattle scene;
    StandInMono& walker;
};

}  // namespace

TEST_F(RegistryTest, AGoneSceneObjectIsMissingForEveryDoor) {
    // The id is copied first, since walker must not be read once its object is gone.
    const int id = walker.instanceID;
    engine::Destroy(&walker.gameObject());
    // One tick lets the world carry out the removal before the registry is asked.
    scene.world.Tick(1.0f / 60.0f);
    EXPECT_EQ(PublicDataManager::FindController(id), nullptr);
    Card card;
    EXPECT_FALSE(PublicDataManager::MonoUseItem(card, id, "uuid"));
    engine::LogCapture log;
    EXPECT_FALSE(PublicDataManager::AllowUsedCard(id));
    EXPECT_TRUE(log.Contains(engine::Format("Cannot find MyControllerMono by Id [{0}]", id)));
    // 999 is the distance given when a unit cannot be found, even from an id to itself.
    EXPECT_EQ(PublicDataManager::Distance(id, id), 999);
}

TEST_F(RegistryTest, OnlyAUnitAtRestMayPlayACard) {
    EXPECT_TRUE(PublicDataManager::AllowUsedCard(walker.instanceID));
    // The state is set directly, so the unit is still registered and merely busy. The log must
    // then ask to wait instead of reporting a missing unit.
    walker.CurrentCharacterState = CharacterState::UseItem;
    engine::LogCapture log;
    EXPECT_FALSE(PublicDataManager::AllowUsedCard(walker.instanceID));
    EXPECT_TRUE(log.Contains("Please wait MyControllerMono by Name [walker]"));
}

TEST_F(RegistryTest, DistanceIsBetweenTheNearestCellsOfTwoUnits) {
    const StandInMono& neighbour = scene.SetUp("neighbour", kEnemyRole, {2, 1});
    const StandInMono& far = scene.SetUp("far", kEnemyRole, {4, 5});
    // Distance counts steps along the grid, not the straight line. From (1,1) to (2,1) is 1 + 0 =
    // 1, and from (1,1) to (4,5) is 3 + 4 = 7, where a straight line would give 5.
    EXPECT_EQ(PublicDataManager::Distance(walker.instanceID, neighbour.instanceID), 1);
    EXPECT_EQ(PublicDataManager::Distance(walker.instanceID, far.instanceID), 7);
    // No unit has the id 0 here, so the missing-unit distance comes back.
    EXPECT_EQ(PublicDataManager::Distance(walker.instanceID, 0), 999);
}

TEST_F(RegistryTest, AnItemsUseCategoryFollowsItsKindAndPropType) {
    Card card;
    Equipment equipment;
    Prop food;
    food.Pt = PropType::Food;
    Prop key;
    // A prop type without a use category of its own, made by a cast. It must give None, as a plain
    // card and a null item do, and not fall into a neighbouring category.
    key.Pt = static_cast<PropType>(8);
    Prop enchantment;
    enchantment.Pt = PropType::Enchantment;
    EXPECT_EQ(PublicDataManager::GetUsebleCategory(&card), UsebleCategory::None);
    EXPECT_EQ(PublicDataManager::GetUsebleCategory(nullptr), UsebleCategory::None);
    EXPECT_EQ(PublicDataManager::GetUsebleCategory(&equipment), UsebleCategory::Equipment);
    EXPECT_EQ(PublicDataManager::GetUsebleCategory(&food), UsebleCategory::Prop_Food);
    EXPECT_EQ(PublicDataManager::GetUsebleCategory(&key), UsebleCategory::None);
    EXPECT_EQ(PublicDataManager::GetUsebleCategory(&enchantment), UsebleCategory::Prop_Enchantment);
}

TEST_F(RegistryTest, SummonsActInTheOrderTheyCameAndLeaveInMidWalk) {
    auto& first = AddObjSummon("first");
    auto& second = AddObjSummon("second");
    auto& third = AddObjSummon("third");
    auto& trap = scene.world.CreateObject("trap").AddComponent<TrapSummon>();
    PublicDataManager::AddSummonAtRuntime(trap.objInstanceId, trap);
    // Each summon that acts may end another: the walk goes over a list taken first.
    const auto summons = PublicDataManager::GetObjSummonsAtRuntime();
    for (auto* summon : summons) {
        // Deleting second changes the registry but not the copied list being walked, so the loop
        // still reaches third. Only the registration goes; the object lives on and is added again
        // below.
        if (summon == &first) PublicDataManager::DelSummonAtRuntime(second.objInstanceId);
    }
    EXPECT_EQ(SummonIds(PublicDataManager::GetObjSummonsAtRuntime()),
              (std::vector<int>{first.objInstanceId, third.objInstanceId}));
    // Coming back puts second at the end, giving first, third, second. The order is that of
    // registration, not that of creation.
    PublicDataManager::AddSummonAtRuntime(second.objInstanceId, second);
    EXPECT_EQ(SummonIds(PublicDataManager::GetObjSummonsAtRuntime()),
              (std::vector<int>{first.objInstanceId, third.objInstanceId, second.objInstanceId}));
    // Traps are registered through the same call but handed out by their own getter; the object
    // summon lists above do not contain this one.
    EXPECT_EQ(PublicDataManager::GetTrapsAtRuntime(), std::vector<TrapSummon*>{&trap});
    // With one trigger allowed and one used, the trap drops out of the list although nobody
    // deleted it.
    trap.tempTriggerTimes = 1;
    trap.triggrtedTimes = 1;
    EXPECT_TRUE(PublicDataManager::GetTrapsAtRuntime().empty());
}

TEST_F(RegistryTest, SpecialValuesWriteTheStateDirectlyAndRefuseOtherIds) {
    // The state travels as a float and is turned back into the enum on arrival. The empty trigger
    // list shows that this path sets the state without firing an animation trigger.
    EXPECT_TRUE(PublicDataManager::MomoSetSpecialValue({}, walker.instanceID, AttrConstan::CharacterState,
                                                       static_cast<float>(CharacterState::Run)));
    EXPECT_EQ(walker.CurrentCharacterState, CharacterState::Run);
    EXPECT_TRUE(walker.triggers.empty());
    // Stun differs from the plain state above: it fires the trigger of that name and the unit then
    // counts as stunned.
    EXPECT_TRUE(PublicDataManager::MomoSetSpecialValue({}, walker.instanceID, AttrConstan::Stun, 1));
    EXPECT_EQ(walker.triggers, std::vector<std::string>{"Stun"});
    EXPECT_TRUE(walker.IsStunned());
    // Two separate refusals: an attribute this call does not handle on a known unit, and a handled
    // attribute on an id no unit has.
    EXPECT_FALSE(PublicDataManager::MomoSetSpecialValue({}, walker.instanceID, AttrConstan::PositionX, 1));
    EXPECT_FALSE(PublicDataManager::MomoSetSpecialValue({}, 4242, AttrConstan::CharacterState, 1));
    // A value that is not a number (a condition's 0/0) truncates to 0 like any other broken value.
    walker.CurrentCollisionState = CollisionState::Rush;
    EXPECT_TRUE(PublicDataManager::MomoSetSpecialValue({}, walker.instanceID, AttrConstan::CollisionState,
                                                       std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(walker.CurrentCollisionState, CollisionState::None);
    PublicDataManager::MomoToIdle(walker.instanceID);
    EXPECT_EQ(walker.CurrentCharacterState, CharacterState::Idle);
}

TEST_F(RegistryTest, AttributeNumbersFloatInTheColoursOfGainAndLoss) {
    scene.data.languageData = Texts();
    scene.data.SelectLanguage(static_cast<int>(LanguageType::English));
    auto& texts = scene.world.CreateObject("floatText").AddComponent<engine::FloatingNumbers>();
    // Points the registry at this test's text object, so that the numbers it spawns can be read
    // back from the entries.
    PublicDataManager::Instance->floatText = &texts.gameObject();
    // The painter is static and shared by all floating numbers. This one draws nothing and is
    // taken out again at the end, so that later tests do not inherit it.
    engine::FloatingNumbers::SetTextPainter([](engine::DrawList&, const std::string&, glm::vec4, float) {});
    struct Case {
        float value;
        std::string text;
        glm::vec4 colour;
    };
    // A loss shows the bare number in red, a gain the name with a plus sign in blue, and 0 the
    // name alone, also in blue.
    for (const Case& c : {Case{-5, "-5", PublicDataManager::redTop}, Case{3, "HP+3", PublicDataManager::blueTop},
                          Case{0, "HP", PublicDataManager::blueTop}}) {
        PublicDataManager::SpawnAttrNumber(kHp, c.value, walker.instanceID);
        // Stops the test here if nothing was spawned, because calling back on an empty list is
        // undefined.
        ASSERT_FALSE(texts.Entries().empty());
        EXPECT_EQ(texts.Entries().back().text, c.text);
        EXPECT_EQ(texts.Entries().back().colour, c.colour);
    }
    const auto shown = texts.Entries().size();
    // Neither call may add an entry: the first attribute has no text in this table, and the second
    // names a unit that does not exist.
    PublicDataManager::SpawnAttrNumber(AttrConstan::Strength, 3, walker.instanceID);
    PublicDataManager::SpawnAttrNumber(kHp, 3, 4242);
    EXPECT_EQ(texts.Entries().size(), shown);
    engine::FloatingNumbers::SetTextPainter(nullptr);
}

TEST_F(RegistryTest, TheEndOfABattleTakesTheEnemiesAwayAndForgetsEveryUnit) {
    auto& enemy = scene.world.CreateObject("enemy").AddComponent<EnemyCharacterController>();
    // This enemy is registered by hand, whereas SetUp already registered walker, so both are known
    // before the clean-up.
    PublicDataManager::AddController(enemy);
    PublicDataManager::CleanControllerMono();
    // The enemy is switched off and not destroyed, so its reference can still be read here and
    // below.
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    // Only enemies leave the scene; every other unit stays for the next battle, unregistered.
    EXPECT_TRUE(walker.gameObject().activeSelf());
    EXPECT_EQ(PublicDataManager::FindController(walker.instanceID), nullptr);
    EXPECT_EQ(PublicDataManager::FindController(enemy.instanceID), nullptr);
}

// A registration and an animation that stands for no skill are errors to whoever reads the log.
TEST_F(RegistryTest, RegistrationsAndAnimationsWithoutASkillAreLoggedAsErrors) {
    auto& enemy = scene.world.CreateObject("enemy").AddComponent<EnemyCharacterController>();
    auto& hero = scene.world.CreateObject("hero").AddComponent<NewCharacterController>();
    // Capturing starts after both objects are made, so the lines checked below come from the
    // registration and the two look-ups.
    engine::LogCapture log;
    PublicDataManager::AddController(enemy);
    std::string itemUuid;
    // 0 is the answer for an animation that no skill belongs to.
    EXPECT_EQ(enemy.FindNativeSkillUniqueIdByAnimName("Evade", itemUuid), 0);
    EXPECT_EQ(hero.FindNativeSkillUniqueIdByAnimName("Block", itemUuid), 0);
    const auto error = engine::LogLevel::Error;
    // The level is checked along with the text, so the same words logged at a lower level would
    // fail. Enemy and hero word the missing skill differently, hence the two forms.
    EXPECT_TRUE(log.Contains(engine::Format("AddController By Name enemy And Id {0}", enemy.instanceID), error));
    EXPECT_TRUE(log.Contains(engine::Format("[{0}] Can't Find Skill By AnimName [Evade]", enemy.GetObjName()), error));
    EXPECT_TRUE(log.Contains("FindNativeSkillIdByAnimName [hero] Can't Find Skill By AnimName [Block]", error));
}
