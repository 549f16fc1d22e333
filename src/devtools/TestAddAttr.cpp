#include "devtools/TestAddAttr.h"

#include <algorithm>
#include <memory>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsStore.h"

namespace {

constexpr int kGoldAttr = 1;
constexpr int kOccupationAttr = 7001;
constexpr int kMapEventLevel = 1;
constexpr int kMapEventSeq = 11;

std::shared_ptr<GameWay> NewWay(WayType type, int level = 0, int id = 0, int seq = 0) {
    auto way = std::make_shared<GameWay>();
    way->type = type;
    way->level = level;
    way->id = id;
    way->seq = seq;
    return way;
}

}  // namespace

MyControllerMono* TestAddAttr::MonoOrHero() {
    if (MyControllerMono* set = mono.get()) return set;
    if (!PublicDataManager::Instance) return nullptr;
    MyControllerMono* hero = PublicDataManager::FindController(PublicDataManager::Instance->playerInstanceID);
    mono = engine::Handle<MyControllerMono>(hero);
    return hero;
}

void TestAddAttr::RefreshHandTexts() {
    // The hand shows each card's values from its unit's attributes; they are read anew when the hand is drawn.
    engine::Log::Info("TestAddAttr: the hand's texts follow the changed attributes");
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
    for (const SkillData& entry : attrs) {
        AttackData& record = AttrConstan::AttrIsDamage(entry.attrName) ? damage : change;
        record.skillEffectAttrs.push_back(entry.attrName);
        record.skillEffectValues.push_back(entry.attrValue);
    }
    if (!change.skillEffectAttrs.empty()) UnitGeneralCalculation::ComputeAttrData(change, 0, direct, true, true);
    if (!damage.skillEffectAttrs.empty()) UnitGeneralCalculation::ComputeDamgeData(damage, nullptr);
    RefreshHandTexts();
}

void TestAddAttr::AddBuffs() {
    MyControllerMono* unit = MonoOrHero();
    DataManager* data = DataManager::Instance();
    if (!unit || !data || !unit->GetBaseUnit()) return;
    for (int id : buffIds) {
        std::shared_ptr<BaseBuff> buff;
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
        float stack = 0;
        if (UnitGeneralCalculation::GetAttrValueByBuffAction(BuffAction::GetBuffStack, unit->GetBaseUnit(), id,
                                                             stack)) {
            engine::Log::Error("Buff Stack is [{0}], The Id IS [{1}]", stack, id);
        }
    }
}

void TestAddAttr::CleanBuff() {
    MyControllerMono* unit = mono.get();
    if (!unit || !unit->GetBaseUnit()) return;
    const auto buffs = unit->GetBaseUnit()->GetBaseBuffs();
    for (auto it = buffs.rbegin(); it != buffs.rend(); ++it) {
        (*it)->Over(true);
        unit->GetBaseUnit()->DelBuff(*it);
    }
    RefreshHandTexts();
}

void TestAddAttr::GetDataInBattle() {
    MyControllerMono* unit = MonoOrHero();
    TurnBaseAnalyzeManager* turnLoop = TurnBaseAnalyzeManager::Instance();
    if (!unit || !turnLoop) return;
    float value = 0;
    turnLoop->GetAnalyzeDataInBattle(unit->instanceID, queryAttrId, value, 0);
    engine::Log::Error("GetDataInBattle [{0}] : [{1}]", queryAttrId, value);
}

bool TestAddAttr::GetUnitOccupation(int unitObjId, int& unitOccupation) {
    unitOccupation = 0;
    const DataManager* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
    if (!unit || !std::dynamic_pointer_cast<PlayerUnit>(unit)) {
        engine::Log::Error("BaseUnit cannot find By Id [{0}]", unitObjId);
        return false;
    }
    float value = 0;
    unit->GetAttr(kOccupationAttr, value, ValueChannel::Stat);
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
    if (!hero || !data || attrs.empty() || !AttrConstan::AttrIsDamage(attrs.front().attrName)) return;
    if (!std::dynamic_pointer_cast<PlayerUnit>(hero->GetBaseUnit())) return;
    const auto units = data->GetUnitsAtRuntime();
    if (!units) return;
    const auto enemy = std::find_if(units->begin(), units->end(), [](const auto& unit) {
        return std::dynamic_pointer_cast<EnemyUnit>(unit) != nullptr;
    });
    if (enemy == units->end()) return;
    AttackData record;
    record.attackerId = (*enemy)->objInstanceId;
    record.victimerId = hero->instanceID;
    record.hitIndex = -1;
    record.skillEffectAttrs = {attrs.front().attrName};
    record.skillEffectValues = {attrs.front().attrValue};
    UnitGeneralCalculation::ComputeDamgeData(record, nullptr);
}

void TestAddAttr::CheckBuffUsed() {
    // TODO: list the skills, event buffs and skill-extend actions whose buff lists name each buff of `buffIds`.
    engine::Log::Info("CheckBuffUsed: {0} buffs asked", buffIds.size());
}

void TestAddAttr::AddCard() {
    // TODO: a battle copy of `cardId` into the selected unit's hand (upgraded for `cardLevel`) and its hand view.
    engine::Log::Info("AddCard: card [{0}] level [{1}]", cardId, cardLevel);
}

void TestAddAttr::TestMapEvent() {
    if (WindowsEvents::Instance) {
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
    // TODO: log the card's name, raw and filled descriptions, type, cost and range.
    engine::Log::Info("ParseText4Card: card [{0}]", cardId);
}

void TestAddAttr::StartBattle() {
    // TODO: start battle `levelId` on the current level scene through its scene configuration.
    engine::Log::Info("StartBattle: level [{0}]", levelId);
}

void TestAddAttr::EndBattle() {
    // TODO: empty the current level scene's pools through its scene configuration.
    engine::Log::Info("EndBattle");
}

void TestAddAttr::Test() {
    if (MyControllerMono* unit = mono.get()) {
        const engine::CharacterMotor* motor = unit->GetMotor();
        const glm::vec3 forward = unit->transform().forward();
        const glm::vec3 motorForward = motor ? motor->CharacterForward() : glm::vec3(0.0f);
        engine::Log::Error("朝向 : ({0}, {1}, {2}) ({3}, {4}, {5})", forward.x, forward.y, forward.z, motorForward.x,
                           motorForward.y, motorForward.z);
        return;
    }
    if (const engine::Object* ui = test.ui.get()) {
        const glm::vec3 at = ui->transform().position();
        engine::Log::Error("uiPostion : ({0}, {1}, {2})", at.x, at.y, at.z);
    }
}

void TestAddAttr::Test2() {
    // TODO: check every card-action id of the damage and recovery skills, event buffs, buffs and card events.
    engine::Log::Info("Test2");
}

void TestAddAttr::TestTrap() {
    // TODO: the scripted trap scene (trap and attack cards, the enemy template of `datas` at `index`).
    engine::Log::Info("TestTrap: scene [{0}]", index);
}

void TestAddAttr::TestTrapNext() {
    ++index;
    TestTrap();
}
