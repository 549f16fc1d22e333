// The developer panels: the action preview steps through an enemy's actions, the maths checks answer, and the
// cheat panel's operations act on the controlled hero or do nothing without a unit.
#include <gtest/gtest.h>

#include <memory>

#include "actors/PublicDataManager.h"
#include "data/ActionData.h"
#include "data/AttrConstan.h"
#include "devtools/ShowAction.h"
#include "devtools/TestAddAttr.h"
#include "engine/core/log.h"
#include "engine/world/time.h"
#include "scene/BaseAI.h"
#include "support/GridScene.h"

namespace {

// Stands in for an enemy's controller. It hands the panel the BaseAI on its own object, and it
// records each requested action instead of performing it, so a test can see what was started.
class PreviewMono : public engine::ComponentBase<PreviewMono, StandInMono> {
public:
    BaseAI* GetBaseAI() override { return GetComponent<BaseAI>(); }
    void DoAIAction(const ActionSetting& actSetting, const std::vector<AIConditionData>&) override {
        played.push_back(actSetting);
    }
    std::vector<ActionSetting> played;
};

// Builds one action for each pair, with numbered steps: {"slash", 2} gives slash0 and slash1. A
// count of 0 leaves an action that has no animations.
ActionData Actions(std::initializer_list<std::pair<const char*, int>> actions) {
    ActionData data;
    for (const auto& [name, steps] : actions) {
        ActionSetting action;
        action.actName = name;
        for (int i = 0; i < steps; ++i) {
            AnimSetting step;
            step.animName = std::string(name) + std::to_string(i);
            action.animSettings.push_back(step);
        }
        data.actSettings.push_back(action);
    }
    return data;
}

// A scene with an enemy, its AI and the panel already linked, but no hero. The references are set
// in declaration order, so enemy must stay above ai, whose component is added to the enemy's
// object.
struct PreviewScene : grid_scene::GridScene {
    PreviewMono& enemy;
    BaseEnemyAI& ai;
    ShowAction& panel;

    PreviewScene()
        : GridScene(4, 4, GameType::Action),
          enemy(world.CreateObject("enemy").AddComponent<PreviewMono>()),
          ai(enemy.gameObject().AddComponent<BaseEnemyAI>()),
          panel(world.CreateObject("panel").AddComponent<ShowAction>()) {
        // The id is set before the enemy is registered, so that the registry receives it with its
        // final id.
        enemy.instanceID = 1;
        PublicDataManager::AddController(enemy);
        ai.self = &enemy;
        ai.actionData = std::make_shared<ActionData>(Actions({{"slash", 2}, {"lunge", 1}, {"idle", 0}}));
        panel.showActionData.baseAI = engine::Handle<engine::Component>(&ai);
    }
};

TEST(ActionPreview, NeedsAnActionNameAndBothTestCharacters) {
    PreviewScene scene;
    engine::LogCapture log;
    // The empty name is reported first. Once a name is set, the missing hero stops the preview,
    // under the message about BaseAI although the enemy's AI is linked.
    scene.panel.ShowAactionAnim();
    EXPECT_TRUE(log.Contains("ActName Is Empty"));
    scene.panel.showActionData.actName = "slash";
    scene.panel.ShowAactionAnim();
    EXPECT_TRUE(log.Contains("BaseAI Is Null")) << "no hero";
    EXPECT_TRUE(scene.enemy.played.empty());
}

TEST(ActionPreview, RotatesAboutACentreAndReadsPackedAttributes) {
    PreviewScene scene;
    // A quarter turn about x carries the y axis onto z, so (0, 3, 0) becomes (0, 0, 3).
    const glm::vec3 turned = ShowAction::RotateRound({0, 3, 0}, {0, 0, 0}, {1, 0, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 0, 1e-5f);
    EXPECT_NEAR(turned.z, 3, 1e-5f);
    // The offset from the centre is (1, 0, 0); half a turn about y makes it (-1, 0, 0), and adding
    // the centre back gives x 0.
    const glm::vec3 around = ShowAction::RotateRound({2, 0, 0}, {1, 0, 0}, {0, 1, 0}, 180);
    EXPECT_NEAR(around.x, 0, 1e-5f);
    engine::LogCapture log;
    // One number packs several values: the digits 8106 in its middle are the origin attribute id.
    scene.panel.attr = 1810601;
    scene.panel.TestMathf2();
    EXPECT_TRUE(log.Contains("Origin Attr Is [8106]"));
    EXPECT_TRUE(log.Contains("Effect Value Is [1]"));
    scene.panel.timeScale = 0.5f;
    scene.panel.SetTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The time scale is global and outlives the scene, so it is put back for the tests that
    // follow.
    engine::Time::SetTimeScale(1);
}

TEST(CheatPanel, ActsOnTheControlledHeroWhenNoUnitIsSet) {
    grid_scene::GridScene scene;
    auto hero = scene.Hero(5);
    scene.Place(hero, {{1, 1}});
    auto& panel = scene.world.CreateObject("cheats").AddComponent<TestAddAttr>();

    // No hero is controlled: nothing to act on.
    panel.attrs = {{AttrConstan::HP, -10}};
    panel.SetMonoAttrValue();
    EXPECT_EQ(panel.mono.get(), nullptr);

    // The id matches the hero created above. From here on the panel looks the hero up itself and
    // keeps it in mono, which the query below then uses.
    PublicDataManager::SetPlayer(5);
    const float before = small_battle::SmallBattle::Live(hero, AttrConstan::HP);
    panel.SetMonoAttrValue();
    ASSERT_NE(panel.mono.get(), nullptr);
    EXPECT_EQ(panel.mono->instanceID, 5);
    EXPECT_LT(small_battle::SmallBattle::Live(hero, AttrConstan::HP), before);

    engine::LogCapture log;
    panel.queryAttrId = AttrConstan::HP;
    panel.QueryMonoAttrValue();
    // 101 is the id behind AttrConstan::HP. The text stops before the value, so the check does not
    // depend on the hero's exact health.
    EXPECT_TRUE(log.Contains("Mono's Attr [101] The Value Is ["));

    int occupation = -1;
    // No unit has id 77: the call must report false and log the id rather than fail on a missing
    // unit.
    EXPECT_FALSE(panel.GetUnitOccupation(77, occupation));
    EXPECT_TRUE(log.Contains("BaseUnit cannot find By Id [77]"));
}

}  // namespace

#include "cards/view/HandScene.h"
#include "combat/buffs/BaseBuff.h"

namespace {

constexpr int kCheckedBuff = 71;
constexpr int kCountAction = 910001;
// The skill below names this id, but no such action is put in cardActionList, so looking it up
// must fail.
constexpr int kMissingAction = 910002;
constexpr int kBigAction = 910003;

// A data set whose card-action ids are right, wrong, missing and too large, and which names one buff in a
// skill, an event buff and a skill-extend action.
GoableData CheckedTables() {
    GoableData tables = hand_scene::CardTables();
    // A reference into the table, so the edits change the strike card in place; the list must not
    // be empty.
    auto& strike = tables.damgeSkillList.front();
    strike.SpecialEffect = {kCountAction, kMissingAction};
    // Values pair with the ids above by position. The first asks for 2 where the action's Count is
    // 3, which is the mismatch the check must report.
    strike.EffectValues = {2, 1};
    strike.BuffIds = {kCheckedBuff};
    DataCardAction count;
    count.Id = kCountAction;
    count.Count = 3;
    DataCardAction big;
    big.Id = kBigAction;
    // Above the check's limit of 99. The buff below carries the same 120, so its count agrees and
    // only the size is reported.
    big.Count = 120;
    tables.cardActionList = {count, big};
    DataBuff plain;
    plain.Id = kCheckedBuff;
    plain.AttrNames = {kBigAction};
    plain.AttrValues = {120};
    tables.buffList.push_back(plain);
    DataEventBuff event;
    event.Id = 72;
    event.BuffIds = {kCheckedBuff};
    event.AttrNames = {kCountAction};
    // Equal to the action's Count, so this entry must pass without a message.
    event.AttrValues = {3};
    tables.eventBuffList.push_back(event);
    DataCardEvent cardEvent;
    cardEvent.Id = 73;
    cardEvent.AttrIds = {kCountAction};
    // 4 against a Count of 3 is the second mismatch, this time in a card event.
    cardEvent.AttrValues = {4};
    tables.cardEventList.push_back(cardEvent);
    DataSkillExtendAction extend;
    extend.Id = 74;
    extend.BuffIds = {kCheckedBuff};
    tables.skillExtendActionList.push_back(extend);
    return tables;
}

TEST(CheatPanel, DataChecksNameEveryWrongCardActionAndEveryUseOfABuff) {
    hand_scene::HandScene scene(CheckedTables());
    auto& panel = scene.world.CreateObject("cheats").AddComponent<TestAddAttr>();
    engine::LogCapture log;
    // The check goes through all the tables in one call, and the captured log holds every finding.
    // The two expected absences matter as much as the messages: they show that matching counts
    // raise no alarm.
    panel.Test2();
    EXPECT_TRUE(log.Contains("CardAction.Count != damgeSkill.EffectValue By Id [910001]"));
    EXPECT_TRUE(log.Contains("Can not find CardAction By Id [910002]"));
    EXPECT_TRUE(log.Contains("CardAction.Count > 99 By Id [910003]"));
    EXPECT_FALSE(log.Contains("buff.AttrValues By Id [910003]")) << "the count matches its value";
    EXPECT_FALSE(log.Contains("eventBuff.AttrValues")) << "the count matches its value";
    EXPECT_TRUE(log.Contains("CardAction.Count != cardEvent.AttrValues By Id [910001]"));

    // Nothing uses buff 99, so it must leave no line, while 71 is reported once for each kind of
    // table that names it.
    panel.buffIds = {kCheckedBuff, 99};
    panel.CheckBuffUsed();
    EXPECT_TRUE(
        log.Contains(engine::Format("buff : 71 in skill by id{0}", scene.data.goableData.damgeSkillList[0].Id)));
    EXPECT_TRUE(log.Contains("buff : 71 in eventBuff by id72"));
    EXPECT_TRUE(log.Contains("buff : 71 in skillExtendAction by id74"));
    EXPECT_FALSE(log.Contains("buff : 99"));
}

TEST(CheatPanel, AddsACardToTheSelectedUnitsHandUpgradedOnlyWhereTheLevelExists) {
    hand_scene::HandScene scene;
    scene.RestingHero();
    auto& panel = scene.world.CreateObject("cheats").AddComponent<TestAddAttr>();
    panel.cardId = hand_scene::kStrike;
    panel.cardLevel = 2;
    // The card id is valid, but no unit is selected yet, so the hand must stay empty.
    panel.AddCard();
    EXPECT_TRUE(scene.Pile(EventPosition::YourHand).empty()) << "no unit is selected";

    scene.Select(hand_scene::kHero);
    struct Case {
        int cardId;
        int level;
        int expectedLevel;
    };
    for (const Case& c :
         {Case{hand_scene::kStrike, 2, 2}, Case{hand_scene::kGuard, 2, 1}, Case{hand_scene::kStrike, 1, 1}}) {
        panel.cardId = c.cardId;
        panel.cardLevel = c.level;
        panel.AddCard();
        const CardList& hand = scene.Pile(EventPosition::YourHand);
        ASSERT_FALSE(hand.empty());
        EXPECT_EQ(hand.back()->Id, c.cardId);
        EXPECT_EQ(hand.back()->SkLevel, c.expectedLevel) << c.cardId << " at level " << c.level;
        // Compares unique ids rather than card ids, because strike is added twice and only the
        // uuid tells the two copies apart.
        EXPECT_EQ(scene.Shown().back(), hand.back()->itemUuid) << "shown in the hand";
    }
    EXPECT_EQ(scene.Pile(EventPosition::YourHand).size(), 3u);

    engine::LogCapture log;
    panel.cardId = 999;
    panel.AddCard();
    EXPECT_TRUE(log.Contains("cannot find card by id [999]"));
    // The unknown card is logged and adds nothing: the three cards from the loop remain.
    EXPECT_EQ(scene.Pile(EventPosition::YourHand).size(), 3u);
}

TEST(CheatPanel, LogsACardsTextsByItsSkillKind) {
    hand_scene::HandScene scene;
    auto& panel = scene.world.CreateObject("cheats").AddComponent<TestAddAttr>();
    // The label of the description line depends on the card's kind of skill, so each case names
    // the one it expects.
    struct Case {
        int cardId;
        const char* descLine;
    };
    for (const Case& c : {Case{hand_scene::kStrike, "desc2 : "}, Case{hand_scene::kGuard, "desc2 : "},
                          Case{hand_scene::kStep, "desc3 : "}}) {
        // A new capture for each card, so that lines logged for the previous one cannot satisfy
        // these checks.
        engine::LogCapture log;
        panel.cardId = c.cardId;
        panel.ParseText4Card();
        EXPECT_TRUE(log.Contains("name : ")) << c.cardId;
        EXPECT_TRUE(log.Contains(c.descLine)) << c.cardId;
        EXPECT_TRUE(log.Contains(engine::Format("Cannot Find CardConf By Id [{0}]", c.cardId)));
        // Strike and guard must show a cost of 1; for the step card no cost is checked.
        EXPECT_TRUE(log.Contains("cs : 1") || c.cardId == hand_scene::kStep) << c.cardId;
    }
    engine::LogCapture log;
    panel.cardId = hand_scene::kAllIn;
    panel.ParseText4Card();
    EXPECT_TRUE(log.Contains("cs : X")) << "a cost-all card";
    panel.cardId = 999;
    panel.ParseText4Card();
    EXPECT_TRUE(log.Contains("cannot find card by id [999]"));
}

}  // namespace

#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "devtools/TestAnim.h"
#include "engine/motion/animator.h"
#include "engine/physics/character_motor.h"
#include "engine/render/renderers.h"

namespace {

// One use-data entry. The tests match on actName and index, and use skillUniqueId to recognise the
// entry afterwards.
UseData Use(const char* actName, int index, int skillUniqueId) {
    UseData use;
    use.actName = actName;
    use.index = index;
    use.skillUniqueId = skillUniqueId;
    return use;
}

// The edited entry replaces the enemy's own role's entry at its index when index and action agree there, else
// the shared "Basic" role's; the enemy keeps an edited copy and the shared asset stays as it was.
TEST(ActionPreviewUseData, ReplacesTheEntryOfTheEnemysRoleOrElseOfTheBasicRole) {
    unit_stage::UnitStage stage(GameType::Action);
    EnemyCharacterController& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {4, 2});
    // Entries are matched by the object's name, so the cases take it from the placed enemy instead
    // of repeating the literal.
    const std::string role = enemy.gameObject().name();
    ASSERT_FALSE(role.empty());
    struct Case {
        std::vector<RoleUseData> roles;
        UseData edit;
        std::string changedRole;  // empty: nothing changes
        const char* message;
    };
    // The first case changes the enemy's own entry, since its index 1 is "kick". In the second its
    // index 0 is "slash", so the edit moves on to "Basic"; in the third the enemy has no role
    // entry at all. The last three have no "Basic" to fall back on, and each fails with its own
    // message: no role found, a role with an empty list, and a role whose entry is another action.
    const std::vector<Case> cases = {
        {{{role, {Use("slash", 0, 1), Use("kick", 1, 2)}}, {"Basic", {Use("kick", 0, 3)}}},
         Use("kick", 1, 50),
         role,
         "LoadUseData Is Done"},
        {{{role, {Use("slash", 0, 1)}}, {"Basic", {Use("kick", 0, 3)}}},
         Use("kick", 0, 50),
         "Basic",
         "LoadUseData Is Done"},
        {{{"Basic", {Use("kick", 0, 3)}}}, Use("kick", 0, 50), "Basic", "LoadUseData Is Done"},
        {{{"Other", {Use("kick", 0, 3)}}}, Use("kick", 0, 50), "", "Can't Find UseData By ObjName "},
        {{{role, {}}}, Use("kick", 0, 50), "", "UseData Don't Has Data By ObjName "},
        {{{role, {Use("slash", 0, 1)}}}, Use("kick", 0, 50), "", "Can't Update UseData By ObjName "},
    };
    auto& panel = stage.world.CreateObject("preview").AddComponent<TestAnim>();
    panel.testData.enemy = engine::Handle<EnemyCharacterController>(&enemy);
    panel.testData.actName = "kick";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        auto shared = std::make_shared<UsedAssetsData>();
        shared->roleUseDatas = c.roles;
        // A copy by value, taken before the call, to compare with the shared asset afterwards.
        // Comparing through the pointer alone would not show an edit made in place.
        const UsedAssetsData before = *shared;
        enemy.usedAssetsData = shared;
        panel.testData.selfUseDatas = {c.edit};
        engine::LogCapture log;
        panel.LoadUseData();
        EXPECT_TRUE(log.Contains(c.message)) << i;
        EXPECT_EQ(*shared, before) << i << ": the shared asset is untouched";
        int edited = 0;
        for (const RoleUseData& entry : enemy.usedAssetsData->roleUseDatas) {
            for (const UseData& use : entry.useDatas) {
                // 50 appears only in the edits; the entries set up in the cases use 1 to 3.
                // Counting it finds the replaced entry, and a count of exactly 1 rules out a
                // second change in another role.
                if (use.skillUniqueId != 50) continue;
                ++edited;
                EXPECT_EQ(entry.roleName, c.changedRole) << i;
            }
        }
        EXPECT_EQ(edited, c.changedRole.empty() ? 0 : 1) << i;
    }

    engine::LogCapture log;
    panel.testData.actName.clear();
    panel.LoadUseData();
    EXPECT_TRUE(log.Contains("Need ActName"));
    panel.testData.selfUseDatas.clear();
    // The name is still empty here, so the missing use data must be reported even when the name is
    // missing too.
    panel.LoadUseData();
    EXPECT_TRUE(log.Contains("Need UseDatas"));
}

}  // namespace
