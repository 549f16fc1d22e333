#pragma once
// A developer's cheat panel for a development scene: each operation, bound to a button, pokes one subsystem
// (time scale, attributes, buffs, cards, statistics, windows, battles, a scripted trap scene, data checks) and
// writes what it found to the log. Nothing in the game calls it.
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "data/CommonUtil.h"
#include "data/SceneConfData.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/routine.h"

class MyControllerMono;
class SceneConfigure;
namespace engine {
class Object;
}

// The panel's attribute list is set in its scene, entry by entry.
BOOST_DESCRIBE_STRUCT(SkillData, (), (attrName, attrValue))

// The interface pieces a check of the panel reads.
struct TestUI {
    engine::Handle<engine::Object> card;
    engine::Handle<engine::Object> ui;
    engine::Handle<engine::Object> canvas;
    engine::Handle<engine::Object> rect;
    engine::Handle<engine::Object> image;
    int index = 0;
};
BOOST_DESCRIBE_STRUCT(TestUI, (), (card, ui, canvas, rect, image, index))

class TestAddAttr : public engine::ComponentBase<TestAddAttr> {
public:
    static constexpr int kTrapCardId = 7847;
    static constexpr int kAttackCardId = 7817;

    void SetGameTime();
    void QueryMonoAttrValue();
    void SetMonoAttrValue();
    void AddBuffs();
    void QueryBuffStack();
    void AddCard();
    void EnemyAttack();
    void CheckBuffUsed();
    void CleanBuff();
    void GetDataInBattle();
    bool GetUnitOccupation(int unitObjId, int& unitOccupation);
    void TestMapEvent();
    void OpenStore();
    void OpenCampfire();
    void ParseText4Card();
    void StartBattle();
    void EndBattle();
    void Test();
    void Test2();
    void TestTrap();
    void TestTrapNext();

    float time = 1;
    engine::Handle<MyControllerMono> mono;
    std::vector<SkillData> attrs;
    std::vector<int> buffIds;
    int queryAttrId = 0;
    bool direct = false;
    int cardId = 0;
    int cardLevel = 1;
    int mapEventId = 0;
    TestUI test;
    std::string text;
    int levelId = 0;
    std::vector<SceneConfData> datas;
    int index = 0;

    BOOST_DESCRIBE_CLASS(TestAddAttr, (),
                         (time, mono, attrs, buffIds, queryAttrId, direct, cardId, cardLevel, mapEventId, test, text,
                          levelId, datas, index),
                         (), ())

private:
    // Where the trap scene puts an enemy of a size, and the tile its trap card aims at.
    struct TrapLayout {
        std::vector<glm::ivec2> cells;
        glm::ivec2 target{0};
    };
    static TrapLayout TrapLayoutFor(int radius);
    // The level scene the run has filed; null, logged, when there is none.
    static SceneConfigure* CurrentScene();
    // A battle copy of a card into the unit's hand and the hand view, upgraded when asked and possible.
    static void GiveCardIntoHand(int unitObjId, int id, int level);
    static void PlaceOnGrid(MyControllerMono& unit, const std::vector<glm::ivec2>& cells);
    MyControllerMono* SpawnTrapEnemy();
    engine::Routine PlayTrapScene(int heroId, int enemyId, glm::ivec2 target);

    // `mono`, or the controlled hero when it is empty (kept in `mono`); null when there is neither.
    MyControllerMono* MonoOrHero();
    void RefreshHandTexts();
};
