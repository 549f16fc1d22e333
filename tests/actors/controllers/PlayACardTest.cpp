// A unit plays a card with no window: the card's clip opens the action, its trigger applies the skill, a shot
// flies and lands, the victim reacts (or falls), and the unit comes back to rest. The order of these moments
// is the same at battle speed 1 and 3 and with long frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "engine/world/scene.h"
#include "scene/ObjBullet.h"

namespace {

using unit_stage::UnitStage;

// The goblins' crooked arrow and club blow.
constexpr int kGoblinShot = 4102;
constexpr int kGoblinBlow = 4101;

struct Pace {
    const char* what;
    float timeScale;
    float frame;
};

// The moments of one play, each written down the first frame it is seen.
class Witness {
public:
    void Note(const std::string& moment) {
        if (std::find(moments.begin(), moments.end(), moment) == moments.end()) moments.push_back(moment);
    }
    std::vector<std::string> moments;
};

float Live(int unitObjId, int attrId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unitObjId, attrId, value, 0, ValueChannel::Stat);
    return value;
}

bool AShotFlies(engine::World& world) {
    for (engine::Scene* scene : world.scenes()) {
        for (engine::Object* root : scene->roots()) {
            for (ObjBullet* shot : root->GetComponentsInChildren<ObjBullet>())
                if (shot->isActiveAndEnabled()) return true;
        }
    }
    return false;
}

// The card of `cardId` from the enemy's own deck, put into its hand.
std::shared_ptr<Card> CardInHand(int enemyId, int cardId) {
    CardManager::CreateByUnitId(enemyId);
    const CardList* drawPile = CardManager::GetPile(enemyId, EventPosition::DrawPile);
    if (!drawPile) return nullptr;
    for (const auto& card : *drawPile) {
        if (card->Id != cardId) continue;
        auto taken = CardManager::RemoveCard(enemyId, card->itemUuid, EventPosition::DrawPile);
        CardManager::CardDirectToPile(enemyId, taken, EventPosition::DrawPile, EventPosition::YourHand);
        return taken;
    }
    return nullptr;
}

// The enemy of template `enemyName` at `enemyCell` plays its card `cardId` on the shield-bearer at `heroCell`,
// as the acting enemy of the enemies' turn; what happens is written down until both are at rest again or the
// hero lies dead.
std::vector<std::string> Play(const Pace& pace, const char* enemyName, int cardId, glm::ivec2 enemyCell,
                              glm::ivec2 heroCell, float heroHp) {
    UnitStage stage;
    stage.world.CreateObject("cards").AddComponent<CardManager>();
    auto& enemy = stage.Place<EnemyCharacterController>(enemyName, enemyCell);
    auto& hero = stage.Place<NewCharacterController>("ShieldBearer", heroCell);
    stage.Frames(0.2f);
    if (heroHp > 0) {
        AttackData lower;
        lower.victimerId = hero.instanceID;
        lower.skillEffectAttrs = {AttrConstan::HP};
        lower.skillEffectValues = {heroHp - Live(hero.instanceID, AttrConstan::HP)};
        UnitGeneralCalculation::ComputeAttrData(lower, 0, true, true, true);
    }
    const float hpBefore = Live(hero.instanceID, AttrConstan::HP);
    const auto card = CardInHand(enemy.instanceID, cardId);
    EXPECT_TRUE(card);
    if (!card) return {};
    stage.turnLoop.et = EventTime::EnemyRoundStart;
    stage.selection->selectInstanceID = enemy.instanceID;
    stage.selection->targetMono = engine::Handle<BaseMono>(hero);
    engine::Time::SetTimeScale(pace.timeScale);

    Witness witness;
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Idle);
    EXPECT_TRUE(CardManager::PlayCard(enemy.instanceID, card).IsSuccess());
    const engine::Handle<NewCharacterController> victim(hero);
    for (float played = 0; played < 6.0f; played += pace.frame * pace.timeScale) {
        stage.world.Tick(pace.frame);
        if (enemy.CurrentCharacterState == CharacterState::UseItem) witness.Note("enemy plays");
        if (AShotFlies(stage.world)) witness.Note("shot flies");
        if (Live(hero.instanceID, AttrConstan::HP) < hpBefore) witness.Note("victim hurt");
        if (victim && victim->CurrentCharacterState == CharacterState::Hit) witness.Note("victim reacts");
        if (victim && victim->CurrentCharacterState == CharacterState::Die) witness.Note("victim dies");
        if (!witness.moments.empty() && enemy.CurrentCharacterState == CharacterState::Idle) {
            witness.Note("enemy rests");
        }
    }
    engine::Time::SetTimeScale(1);
    if (victim && victim->CurrentCharacterState != CharacterState::Die) {
        EXPECT_EQ(victim->CurrentCharacterState, CharacterState::Idle) << pace.what;
    }
    return witness.moments;
}

constexpr Pace kPaces[] = {{"speed 1", 1, 1.0f / 60}, {"speed 3", 3, 1.0f / 60}, {"long frames", 1, 0.3f}};

TEST(PlayACard, AShotFliesLandsAndTheVictimReactsInTheSameOrderAtEveryPace) {
    for (const Pace& pace : kPaces) {
        SCOPED_TRACE(pace.what);
        auto moments = Play(pace, "GoblinArcher", kGoblinShot, {7, 2}, {4, 2}, 0);
        // The archer may be at rest again before its arrow lands: the card ends on its own clip.
        EXPECT_NE(std::find(moments.begin(), moments.end(), "enemy rests"), moments.end());
        std::erase(moments, "enemy rests");
        const std::vector<std::string> expected = {"enemy plays", "shot flies", "victim hurt", "victim reacts"};
        EXPECT_EQ(moments, expected);
    }
}

TEST(PlayACard, ABlowThatKillsLeavesTheVictimDeadAndTheStrikerAtRest) {
    for (const Pace& pace : kPaces) {
        SCOPED_TRACE(pace.what);
        const auto moments = Play(pace, "GoblinRaider", kGoblinBlow, {5, 2}, {4, 2}, 1);
        const std::vector<std::string> expected = {"enemy plays", "victim hurt", "victim dies", "enemy rests"};
        EXPECT_EQ(moments, expected);
    }
}

}  // namespace
