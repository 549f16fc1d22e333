/*
 * Changes attributes, buffs, cards and battles through the running game's managers and writes the
 * answers to the log. Several unit buttons go through MonoOrHero, which falls back to the player's
 * unit and keeps it in `mono`, while others read `mono` as it is and do nothing with an empty one.
 * The card and trap buttons act on the selected unit instead. TestTrap prepares cards, hero and
 * enemy at once, then hands their ids to a routine that plays the scene out over several seconds.
 */
#include "devtools/TestAddAttr.h"

#include <algorithm>
#include <memory>

#include "actors/BaseMono.h"
#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardAction.h"
#include "cards/CardEvent.h"
#include "cards/CardManager.h"
#include "cards/CardViewCalls.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/SkillExtendAction.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/SceneConfigure.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsStartBattle.h"
#include "run/windows/WindowsStore.h"
#include "scene/SpawnTools.h"
#include "ui/CardTexts.h"

namespace {

constexpr int kGoldAttr = 1;
constexpr int kOccupationAttr = 7001;
constexpr int kMapEventLevel = 1;
constexpr int kMapEventSeq = 11;
constexpr int kMaxCardActionCount = 99;
constexpr float kTrapRangeBonus = 5;
constexpr float kTrapStepWait = 3;
constexpr float kTrapFinishingBlow = -2000;
constexpr glm::ivec2 kTrapHeroCell{0, 2};

// Makes a way that belongs to no map, for windows and battles that ask for one. Numbers the caller
// leaves out are 0.
std::shared_ptr<GameWay> NewWay(WayType type, int level = 0, int id = 0, int seq = 0) {
    auto way = std::make_shared<GameWay>();
    way->type = type;
    way->level = level;
    way->id = id;
    way->seq = seq;
    return way;
}

template <class T>
bool Holds(const std::vector<T>& list, const T& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Every card-action id of an attribute list must name a card action whose count is the value beside it.
template <class Value>
void CheckCardActions(const DataManager& data, const std::vector<int>& ids, const std::vector<Value>& values,
                      const char* countDiffers) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        // Attribute lists mix card actions with other ids, and the others are passed over.
        if (!AttrConstan::IsCardAction(id)) continue;
        const std::shared_ptr<CardAction> action = data.GetCardActionById(id);
        if (!action) {
            engine::Log::Error("Can not find CardAction By Id [{0}]", id);
            continue;
        }
        // Both sides are compared as float because the element type of `values` depends on the
        // caller. A value list shorter than the id list counts as a difference: with three ids and
        // two values the third id is reported, and the size test keeps values[2] from being read.
        // The message has to hold one {0} for the id.
        if (i >= values.size() || static_cast<float>(action->Count) != static_cast<float>(values[i]))
            engine::Log::Error(countDiffers, id);
        if (action->Count > kMaxCardActionCount) engine::Log::Error("CardAction.Count > 99 By Id [{0}]", id);
    }
}

// One attribute change on a unit, as the panel's attribute list applies it.
void ChangeAttr(int unitObjId, int attrId, float value) {
    // Attributes and values are parallel lists matched by position, so a single change is a list
    // of one in each.
    AttackData change;
    change.victimerId = unitObjId;
    change.skillEffectAttrs = {attrId};
    change.skillEffectValues = {value};
    UnitGeneralCalculation::ComputeAttrData(change, 0, true, true, true);
}

// Plays the first card of that id in the unit's hand on a target, as a tap on the target would.
void PlayFromHand(int unitObjId, int cardId, BaseMono* target) {
    const CardList* hand = CardManager::GetHandCards(unitObjId);
    HandCardManager* view = HandCardManager::Instance;
    SelectUnitManager* selection = SelectUnitManager::Instance();
    if (!hand || !view || !selection) return;
    const auto card = std::find_if(hand->begin(), hand->end(), [&](const auto& each) { return each->Id == cardId; });
    // The view is asked only for a card that was found, because end() may not be dereferenced. A
    // card that is in the hand's data but has no shown object ends in the same error as a missing
    // one.
    CardObject* shown = card != hand->end() ? view->GetCardObject(**card) : nullptr;
    if (!shown) {
        engine::Log::Error("cannot find card by id [{0}]", cardId);
        return;
    }
    // PlaySelectedCard takes no target, so the target must be put into the selection before the
    // call.
    selection->targetMono = engine::Handle<BaseMono>(target);
    view->PlaySelectedCard(unitObjId, shown, false);
}

}  // namespace

// The reason is logged here, so callers need only test for null.
SceneConfigure* TestAddAttr::CurrentScene() {
    PlayerManager* run = PlayerManager::Instance;
    if (!run || !run->sceneConfigure) {
        engine::Log::Error("There is no level scene");
        return nullptr;
    }
    return run->sceneConfigure;
}

void TestAddAttr::GiveCardIntoHand(int unitObjId, int id, int level) {
    DataManager* data = DataManager::Instance();
    const std::shared_ptr<Card> record = data ? data->GetCardById(id, false) : nullptr;
    const std::shared_ptr<Card> card = record ? CardManager::NewCard(unitObjId, record) : nullptr;
    if (!card) {
        engine::Log::Error("cannot find card by id [{0}]", id);
        return;
    }
    // `data` needs no test here, since no card could have been made without it. A level above 1
    // upgrades the card only when its skill has a record at that level; otherwise the card goes
    // into the hand as it was made.
    if (level > 1 && data->GetBaseSkillBySkillId(card->SkillId, level, false)) card->Upgrade();
    // The hand's data changes first and the shown hand then receives the same card object. Without
    // a hand view the card is still dealt, but PlayFromHand needs both and would not play it.
    CardManager::CardDirectToPile(unitObjId, card, EventPosition::DrawPile, EventPosition::YourHand);
    if (HandCardManager* view = HandCardManager::Instance) view->AddCrad(unitObjId, card);
}

// Sets the path finder's cells and the transform from the same list, so that the grid and the
// visible unit agree on the place. A unit without a path finder is only moved.
void TestAddAttr::PlaceOnGrid(MyControllerMono& unit, const std::vector<glm::ivec2>& cells) {
    if (auto* path = unit.GetComponent<UnitPathFinding>()) path->SetPositions(cells);
    unit.transform().SetPosition(SqGrid::GetPhyPosition(cells));
}

MyControllerMono* TestAddAttr::SpawnTrapEnemy() {
    // Collects each enemy template once, in the order of first appearance over all the scenes, and
    // `index` picks from that list. Enemies A, B, A, C give the list A, B, C, so index 2 picks C.
    std::vector<std::string> templates;
    for (const SceneConfData& scene : datas) {
        for (const EnemyConf& enemy : scene.enemyConfs) {
            if (!Holds(templates, enemy.go)) templates.push_back(enemy.go);
        }
    }
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index. An empty list fails for every index.
    if (index < 0 || index >= static_cast<int>(templates.size())) {
        engine::Log::Error("There is no enemy template [{0}]", index);
        return nullptr;
    }
    // Each step passes null on to the next, so the one test after the chain covers a missing
    // template, pool, copy or controller.
    engine::Object* original = SpawnTools::FindTemplate(templates[static_cast<std::size_t>(index)]);
    engine::Pool* pool = original ? SpawnTools::Spawn(*original) : nullptr;
    engine::Object* copy = pool ? pool->Spawn() : nullptr;
    auto* enemy = copy ? copy->GetComponent<MyControllerMono>() : nullptr;
    if (!enemy) {
        engine::Log::Error("Cannot spawn enemy [{0}]", templates[static_cast<std::size_t>(index)]);
        return nullptr;
    }
    // Initialised before it is returned, so TestTrap places a unit that is already set up.
    enemy->InitUnit();
    return enemy;
}

// Gives the cells the enemy covers and the free cell the trap goes on. The target is always just
// past the block on the side of greater x, in row y = 2. That is also the row of the hero's cell
// (0, 2), so the enemy stands between the hero and the trap.
TestAddAttr::TrapLayout TestAddAttr::TrapLayoutFor(int radius) {
    switch (radius) {
        case 1:
            return {{{2, 2}}, {3, 2}};
        case 2:
            // A block of two by two, x 2 to 3 and y 1 to 2, which puts the target at x = 4.
            return {{{2, 2}, {2, 1}, {3, 2}, {3, 1}}, {4, 2}};
        default: {
            // Radius 3 and any other value share the block of three by three, x 1 to 3 and y 0 to
            // 2. It starts at x = 1, which leaves the hero's column x = 0 free.
            TrapLayout layout{{}, {4, 2}};
            for (int x = 1; x <= 3; ++x) {
                for (int y = 0; y <= 2; ++y)
                    layout.cells.push_back({x, y});
            }
            return layout;
        }
    }
}

// The parameters are taken by value because the routine runs on after TestTrap has returned and
// its locals are gone. With waits of 3 seconds, the range changes at 0, the trap is played at 3,
// the attack at 6 and the last blow falls at 9.
engine::Routine TestAddAttr::PlayTrapScene(int heroId, int enemyId, glm::ivec2 target) {
    // Comes before the trap card is played: the target lies 3 or 4 cells from the hero's cell,
    // which may be beyond the card's own range.
    ChangeAttr(heroId, AttrConstan::Card_Range, kTrapRangeBonus);
    co_await engine::Seconds(kTrapStepWait);
    PlayFromHand(heroId, kTrapCardId, SqGrid::GetGridTileMono(target.x, target.y));
    co_await engine::Seconds(kTrapStepWait);
    // The enemy is looked up by id at this point, so no pointer to it is held across the waits.
    PlayFromHand(heroId, kAttackCardId, PublicDataManager::FindController(enemyId));
    co_await engine::Seconds(kTrapStepWait);
    // Lowers HP as a plain attribute change; it does not go through ComputeDamgeData as the damage
    // buttons do.
    ChangeAttr(enemyId, AttrConstan::HP, kTrapFinishingBlow);
}

MyControllerMono* TestAddAttr::MonoOrHero() {
    if (MyControllerMono* set = mono.get()) return set;
    if (!PublicDataManager::Instance) return nullptr;
    MyControllerMono* hero = PublicDataManager::FindController(PublicDataManager::Instance->playerInstanceID);
    // The hero found here stays in `mono`, so from then on the buttons that read `mono` directly,
    // such as CleanBuff and EnemyAttack, work on the hero too, and Test takes its unit branch.
    mono = engine::Handle<MyControllerMono>(hero);
    return hero;
}

void TestAddAttr::RefreshHandTexts() {
    card_view::RefreshShownCards();
}

void TestAddAttr::SetGameTime() {
    engine::Time::SetTimeScale(time);
}

void TestAddAttr::QueryMonoAttrValue() {
    MyControllerMono* unit = MonoOrHero();
    if (!unit) return;
    float value = 0;
    unit->GetAttrValue(queryAttrId, value, 0);
    engine::Log::Error("Mono's Attr [{0}] The Value Is [{1}]", queryAttrId, value);
}

void TestAddAttr::SetMonoAttrValue() {
    if (attrs.empty()) return;
    // The first entry alone decides this. With the gold attribute in front, its value goes to the
    // player and the entries after it are not applied.
    if (attrs.front().attrName == kGoldAttr) {
        PlayerManager::AddAttr4Player(kGoldAttr, attrs.front().attrValue);
        return;
    }
    MyControllerMono* unit = MonoOrHero();
    if (!unit) return;
    AttackData change;
    change.victimerId = unit->instanceID;
    AttackData damage;
    damage.victimerId = unit->instanceID;
    damage.hitIndex = -1;
    // Sorts the entries into two records, because damage and plain changes are computed by
    // different calls. Two plain entries with a damage entry between them become a record of two
    // and a record of one, each in list order.
    for (const SkillData& entry : attrs) {
        AttackData& record = AttrConstan::AttrIsDamage(entry.attrName) ? damage : change;
        record.skillEffectAttrs.push_back(entry.attrName);
        record.skillEffectValues.push_back(entry.attrValue);
    }
    // Plain changes go first, so damage set in the same press meets the unit as they leave it. A
    // record with no entries is not sent.
    if (!change.skillEffectAttrs.empty()) UnitGeneralCalculation::ComputeAttrData(change, 0, direct, true, true);
    if (!damage.skillEffectAttrs.empty()) UnitGeneralCalculation::ComputeDamgeData(damage, nullptr);
    // The numbers printed on the cards can depend on the attributes just changed, so the shown
    // hand is written again.
    RefreshHandTexts();
}

void TestAddAttr::AddBuffs() {
    MyControllerMono* unit = MonoOrHero();
    DataManager* data = DataManager::Instance();
    if (!unit || !data || !unit->GetBaseUnit()) return;
    for (int id : buffIds) {
        std::shared_ptr<BaseBuff> buff;
        // An id without a buff is logged and skipped, and the rest of the list is still added. An
        // id listed twice is added twice.
        if (!data->GetBaseBuff(id, buff, true) || !buff) {
            engine::Log::Error("Can not find baseBuff by id {0}", id);
            continue;
        }
        DataManager::AddBaseBuff(unit->GetBaseUnit(), unit->instanceID, buff, 1, 0, "", 0);
    }
    RefreshHandTexts();
}

void TestAddAttr::QueryBuffStack() {
    MyControllerMono* unit = mono.get();
    if (!unit || !unit->GetBaseUnit()) return;
    for (int id : buffIds) {
        // The stack count is a derived attribute of the unit, counted over the buffs it holds: never a stored one.
        int packed = 0;
        float stack = 0;
        // Packs the stack query and the buff id into one attribute id, which the unit then answers
        // like any other attribute. A buff that cannot be packed is skipped, and a stack of 0 logs
        // nothing.
        if (!AttrConstan::ActionByBuff(BuffAction::GetBuffStack, id, packed)) continue;
        if (unit->GetAttrValue(packed, stack, 0) && stack > 0)
            engine::Log::Error("Buff Stack is [{0}], The Id IS [{1}]", stack, id);
    }
}

void TestAddAttr::CleanBuff() {
    MyControllerMono* unit = mono.get();
    if (!unit || !unit->GetBaseUnit()) return;
    // Every buff, the hidden ones (a relic's, a pet's) as well as those shown over the unit.
    const auto buffs = unit->GetBaseUnit()->buffs;
    // Walks a copy of the list from its last entry to its first. DelBuff changes the unit's own
    // list, which would upset iterators into it.
    for (auto it = buffs.rbegin(); it != buffs.rend(); ++it) {
        (*it)->Over(true);
        // Comes after Over, so the buff ends while the unit still holds it.
        unit->GetBaseUnit()->DelBuff(*it);
    }
    RefreshHandTexts();
}

void TestAddAttr::GetDataInBattle() {
    MyControllerMono* unit = MonoOrHero();
    TurnBaseAnalyzeManager* turnLoop = TurnBaseAnalyzeManager::Instance();
    if (!unit || !turnLoop) return;
    float value = 0;
    // Asks the turn loop for its battle figures, using the same `queryAttrId` that
    // QueryMonoAttrValue looks up on the unit itself.
    turnLoop->GetAnalyzeDataInBattle(unit->instanceID, queryAttrId, value, 0);
    engine::Log::Error("GetDataInBattle [{0}] : [{1}]", queryAttrId, value);
}

bool TestAddAttr::GetUnitOccupation(int unitObjId, int& unitOccupation) {
    // Cleared first, so the caller reads 0 and no stale value when a step below fails.
    unitOccupation = 0;
    const DataManager* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
    // Occupations are read for player units only. An enemy's id ends in the same error as an
    // unknown one.
    if (!unit || !std::dynamic_pointer_cast<PlayerUnit>(unit)) {
        engine::Log::Error("BaseUnit cannot find By Id [{0}]", unitObjId);
        return false;
    }
    float value = 0;
    unit->GetAttr(kOccupationAttr, value, ValueChannel::Stat);
    // The stored float is cut to a whole number, and 0 stands for no occupation. An attribute that
    // leaves `value` at 0 is therefore reported as missing.
    unitOccupation = static_cast<int>(value);
    if (unitOccupation == 0) {
        engine::Log::Error("Can not find occupation by id [{0}]", unitObjId);
        return false;
    }
    return true;
}

void TestAddAttr::EnemyAttack() {
    MyControllerMono* hero = mono.get();
    const DataManager* data = DataManager::Instance();
    // Reads `mono` without falling back to the hero, and only the first entry of `attrs` counts,
    // which must be a damage attribute.
    if (!hero || !data || attrs.empty() || !AttrConstan::AttrIsDamage(attrs.front().attrName)) return;
    if (!std::dynamic_pointer_cast<PlayerUnit>(hero->GetBaseUnit())) return;
    const auto units = data->GetUnitsAtRuntime();
    if (!units) return;
    // The first enemy in the runtime list becomes the attacker; a list without one ends the press.
    const auto enemy = std::find_if(units->begin(), units->end(), [](const auto& unit) {
        return std::dynamic_pointer_cast<EnemyUnit>(unit) != nullptr;
    });
    if (enemy == units->end()) return;
    AttackData record;
    // Naming an attacker is what sets this apart from the damage SetMonoAttrValue deals, where
    // that id is left unset.
    record.attackerId = (*enemy)->objInstanceId;
    record.victimerId = hero->instanceID;
    record.hitIndex = -1;
    record.skillEffectAttrs = {attrs.front().attrName};
    record.skillEffectValues = {attrs.front().attrValue};
    UnitGeneralCalculation::ComputeDamgeData(record, nullptr);
}

void TestAddAttr::CheckBuffUsed() {
    const DataManager* data = DataManager::Instance();
    if (!data) return;
    // The three tables are fetched once and searched for each id in turn. A buff that logs no line
    // is named by no skill, event buff or extend action.
    const auto skills = data->GetBaseSkills();
    const auto buffs = data->GetBaseBuffs();
    const auto extendActions = data->GetSkillExtendActions();
    for (int buffId : buffIds) {
        for (const auto& skill : skills) {
            if (Holds(skill->BuffIds, buffId)) engine::Log::Error("buff : {0} in skill by id{1}", buffId, skill->Id);
        }
        for (const auto& buff : buffs) {
            // Only event buffs are searched for a list of further buffs; the cast gives null for
            // the other kinds.
            const auto* eventBuff = dynamic_cast<const EventBuff*>(buff.get());
            if (eventBuff && Holds(eventBuff->BuffIds, buffId))
                engine::Log::Error("buff : {0} in eventBuff by id{1}", buffId, eventBuff->Id);
        }
        for (const auto& action : extendActions) {
            if (Holds(action->BuffIds, buffId))
                engine::Log::Error("buff : {0} in skillExtendAction by id{1}", buffId, action->Id);
        }
    }
}

void TestAddAttr::AddCard() {
    const SelectUnitManager* selection = SelectUnitManager::Instance();
    // An id of 0 means no unit is selected. The card goes to the selected unit, which need not be
    // `mono`.
    if (!selection || selection->selectInstanceID == 0) return;
    GiveCardIntoHand(selection->selectInstanceID, cardId, cardLevel);
}

void TestAddAttr::TestMapEvent() {
    if (WindowsEvents::Instance) {
        // Only the event id comes from the panel; level and sequence are constants.
        WindowsEvents::Instance->Open(NewWay(WayType::MapEvent, kMapEventLevel, mapEventId, kMapEventSeq));
    }
}

void TestAddAttr::OpenStore() {
    if (WindowsStore::Instance) WindowsStore::Instance->Open(NewWay(WayType::Store));
}

void TestAddAttr::OpenCampfire() {
    if (WindowsCampfire::Instance) WindowsCampfire::Instance->Open(nullptr);
}

void TestAddAttr::ParseText4Card() {
    DataManager* data = DataManager::Instance();
    const std::shared_ptr<Card> card = data ? data->GetCardById(cardId, true) : nullptr;
    if (!card) {
        engine::Log::Error("cannot find card by id [{0}]", cardId);
        return;
    }
    CardConf conf;
    // A missing configuration is only logged. `conf` is not read afterwards, so the texts below
    // are still written.
    if (!CardManager::GetItemConfData(cardId, conf)) engine::Log::Error("Cannot Find CardConf By Id [{0}]", cardId);
    const SkillInfo* text = data->GetSkillInfo(card->SkillId, card->SkLevel);
    // A skill without a text record gives an empty name and description, and the rest of the
    // output still runs.
    const std::string name = text ? text->Name : std::string();
    const std::string desc = text ? text->Desc : std::string();
    engine::Log::Error("name : {0}", SkillDescOverwriteUnit::GetSkillName(name, card->SkLevel));
    engine::Log::Error("desc : {0}", desc);

    float damage = 0, block = 0, range = 0, cost = 0;
    card->GetOriginAttrValue(AttrConstan::Card_Dmg, damage, false);
    card->GetOriginAttrValue(AttrConstan::Card_Block, block, false);
    card->GetOriginAttrValue(AttrConstan::Card_Range, range, false);
    card->GetOriginAttrValue(AttrConstan::Card_CsValue, cost, false);
    const BaseSkill* skill = card->skill.get();
    // The kind of skill chooses the text builder: damage takes damage and block, recovery takes
    // block, a move takes range, and any other kind goes to the general parser without numbers.
    // Only origin values are read above, so the same number fills both places of each pair.
    if (dynamic_cast<const DamgeSkill*>(skill)) {
        engine::Log::Error("desc2 : {0}",
                           SkillDescOverwriteUnit::GetSkillDesc4Damage(*card, desc, damage, damage, block, block));
    } else if (dynamic_cast<const RecoverySkill*>(skill)) {
        engine::Log::Error("desc2 : {0}", SkillDescOverwriteUnit::GetSkillDesc4Block(*card, desc, block, block));
    } else if (dynamic_cast<const MoveSkill*>(skill)) {
        engine::Log::Error("desc3 : {0}", SkillDescOverwriteUnit::GetSkillDesc4Move(*card, desc, range, range));
    } else {
        engine::Log::Error("desc4 : {0}", SkillDescOverwriteUnit::ParseText4SkillDesc(*card, desc, nullptr, nullptr));
    }
    engine::Log::Error("{0}", card_text::TypeName(card->CT));
    engine::Log::Error("cs : {0}", card_text::CostText(cost));
    engine::Log::Error("range : {0}", card_text::Number(range));
}

void TestAddAttr::StartBattle() {
    SceneConfigure* scene = CurrentScene();
    if (!scene) return;
    // The battle is named by the level of the running scene together with the panel's `levelId`,
    // so the same id can mean another battle in another scene.
    const auto way = NewWay(WayType::Battle, scene->level, levelId);
    if (!scene->StartBattle(*way)) engine::Log::Error("The scene has no battle [{0}]", levelId);
}

void TestAddAttr::EndBattle() {
    // Only cleans the scene's pool; no win or loss is passed on from here.
    if (SceneConfigure* scene = CurrentScene()) scene->PoolClean();
}

void TestAddAttr::Test() {
    // The button does one of two things. With `mono` set it logs the unit's facing and stops;
    // without it the battle banner opens and the marker's place is logged in the same press.
    if (MyControllerMono* unit = mono.get()) {
        const engine::CharacterMotor* motor = unit->GetMotor();
        const glm::vec3 forward = unit->transform().forward();
        // A real forward vector has length 1, so three zeros in the second group mean that the
        // unit has no motor.
        const glm::vec3 motorForward = motor ? motor->CharacterForward() : glm::vec3(0.0f);
        engine::Log::Error("朝向 : ({0}, {1}, {2}) ({3}, {4}, {5})", forward.x, forward.y, forward.z, motorForward.x,
                           motorForward.y, motorForward.z);
        return;
    }
    if (WindowsStartBattle* banner = WindowsStartBattle::Instance) banner->Open(NewWay(WayType::Battle));
    if (const engine::Object* ui = test.ui.get()) {
        // The marker's place on the screen canvas; an object off the canvas answers its world position.
        if (const auto* rect = ui->GetComponent<engine::ui::RectTransform>()) {
            const glm::vec2 at = rect->canvasRect().Centre();
            engine::Log::Error("uiPostion : ({0}, {1})", at.x, at.y);
            return;
        }
        const glm::vec3 at = ui->transform().position();
        engine::Log::Error("uiPostion : ({0}, {1}, {2})", at.x, at.y, at.z);
    }
}

void TestAddAttr::Test2() {
    const DataManager* data = DataManager::Instance();
    if (!data) return;
    std::vector<std::shared_ptr<BaseSkill>> skills;
    std::vector<std::shared_ptr<BaseBuff>> buffs;
    std::vector<std::shared_ptr<CardEvent>> cardEvents;
    data->GetTestData(skills, buffs, cardEvents);
    // Compares the counts of card actions with the values stored beside their ids. Among the
    // skills, only damage and recovery ones are checked.
    for (const auto& skill : skills) {
        if (const auto* damage = dynamic_cast<const DamgeSkill*>(skill.get())) {
            CheckCardActions(*data, damage->SpecialEffect, damage->EffectValues,
                             "CardAction.Count != damgeSkill.EffectValue By Id [{0}]");
        } else if (const auto* recovery = dynamic_cast<const RecoverySkill*>(skill.get())) {
            CheckCardActions(*data, recovery->SpecialEffect, recovery->EffectValues,
                             "CardAction.Count != recoverySkill.EffectValue By Id [{0}]");
        }
    }
    for (const auto& buff : buffs) {
        // Event buffs and other buffs are checked on the same two lists; the kind only changes the
        // wording of the message.
        const bool eventBuff = dynamic_cast<const EventBuff*>(buff.get()) != nullptr;
        CheckCardActions(*data, buff->AttrNames, buff->AttrValues,
                         eventBuff ? "CardAction.Count != eventBuff.AttrValues By Id [{0}]"
                                   : "CardAction.Count != buff.AttrValues By Id [{0}]");
    }
    for (const auto& cardEvent : cardEvents) {
        CheckCardActions(*data, cardEvent->AttrIds, cardEvent->AttrValues,
                         "CardAction.Count != cardEvent.AttrValues By Id [{0}]");
    }
}

void TestAddAttr::TestTrap() {
    const SelectUnitManager* selection = SelectUnitManager::Instance();
    // Works on the selected unit and leaves `mono` alone.
    MyControllerMono* hero = selection ? PublicDataManager::FindController(selection->selectInstanceID) : nullptr;
    if (!hero) return;
    const int heroId = hero->instanceID;
    // Both cards have to be in the hand before the routine starts, since it finds them there by id
    // at its second and third steps.
    GiveCardIntoHand(heroId, kTrapCardId, 1);
    GiveCardIntoHand(heroId, kAttackCardId, 1);
    PlaceOnGrid(*hero, {kTrapHeroCell});

    MyControllerMono* enemy = SpawnTrapEnemy();
    // Stopping here leaves the hero with the two cards and on its new cell, but the routine does
    // not start.
    if (!enemy) return;
    const auto* path = enemy->GetComponent<UnitPathFinding>();
    // An enemy without a path finder is laid out as radius 1, on the single cell (2, 2).
    const TrapLayout layout = TrapLayoutFor(path ? path->radius : 1);
    PlaceOnGrid(*enemy, layout.cells);
    // Follows PlaceOnGrid, so the direction is set with the enemy's new cells already in place.
    if (auto* enemyPath = enemy->GetComponent<UnitPathFinding>()) enemyPath->SetDir();
    StartRoutine(PlayTrapScene(heroId, enemy->instanceID, layout.target));
}

void TestAddAttr::TestTrapNext() {
    // Steps before it plays: from index 0 the first press shows the second template. The index
    // does not wrap, so with three templates a step from 2 to 3 ends in the error of
    // SpawnTrapEnemy.
    ++index;
    TestTrap();
}
