// What a battle shows and plays around a card, from the game's own effect records: the effect on the unit that
// plays it, the mark on whom it aims at, the spark where the blow lands with its sound, the fall of a foe, the
// knock of a hit outside a blow, and the pools that battle set-up makes so that no frame of the battle makes one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "scene/SpawnTools.h"

namespace {

using unit_stage::GiveHand;
using unit_stage::UnitStage;

constexpr int kSwordBlow = 1001;  // the shield-bearer's blow at a neighbour
constexpr int kSpark = 3007;      // the mage's lightning at a foe three cells away
constexpr float kPlaySeconds = 4.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kPlentyOfPoints = 10.0f;

// What one copy of an effect template looked like the first frame it was seen out of its pool.
struct Seen {
    glm::vec3 position{0.0f};
    std::string sound;  // the clip its source played, empty when none played
};

struct EffectsBattle {
    UnitStage stage;
    MyControllerMono* hero = nullptr;
    EnemyCharacterController* foe = nullptr;
    std::map<std::string, Seen> seen;

    EffectsBattle(const std::string& heroName, glm::ivec2 foeCell) {
        stage.world.CreateObject("cards").AddComponent<CardManager>();
        hero = &stage.Place<NewCharacterController>(heroName, {2, 2});
        foe = &stage.Place<EnemyCharacterController>("GoblinRaider", foeCell);
        stage.Frames(0.2f);
    }

    glm::vec3 ChestOf(const MyControllerMono& unit) const {
        return unit.collisionManager->GetTransformByType(ColliderType::HitB)->position();
    }

    // The hero plays the card on the foe as the acting hero of its turn; every copy handed out meanwhile is seen.
    bool Play(int cardId) {
        auto card = CardManager::NewCard(hero->instanceID, DataManager::Instance()->GetCardById(cardId, true));
        GiveHand(hero->instanceID, card, cardId, 1);
        DataManager::Instance()
            ->GetUnitAtRuntime(hero->instanceID)
            ->ReplaceStatAttr(AttrConstan::ActionPoint, kPlentyOfPoints);
        stage.turnLoop.et = EventTime::YourRoundStart;
        stage.selection->selectInstanceID = hero->instanceID;
        stage.selection->targetMono = engine::Handle<BaseMono>(*foe);
        const bool played = CardManager::PlayCard(hero->instanceID, card).IsSuccess();
        Watch(kPlaySeconds);
        return played;
    }

    void Watch(float seconds) {
        for (float done = 0; done < seconds; done += kStep) {
            stage.world.Tick(kStep);
            Look();
        }
    }

    void Look() {
        for (const char* name :
             {"StepDust", "SlashHit", "CastGlow", "SpellMark", "LightningHit", "DeathBurst", "SmallHit"}) {
            engine::Pool* pool = stage.world.pools().Find(name);
            if (!pool || pool->live().empty() || seen.contains(name)) continue;
            engine::Object* copy = pool->live().front();
            const auto* source = copy->GetComponent<engine::AudioSource>();
            seen[name] = {copy->transform().position(),
                          source && source->isPlaying() && source->clip ? source->clip->name() : std::string()};
        }
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_LT(glm::length(actual - expected), 0.05f) << what;
}

}  // namespace

TEST(UnitEffects, ABlowRaisesDustAtTheHeroAndASparkWithItsSoundOnTheFoesChest) {
    EffectsBattle battle("ShieldBearer", {3, 2});
    const std::uint64_t sounds = engine::AudioSource::SoundsStarted();
    ASSERT_TRUE(battle.Play(kSwordBlow));
    ASSERT_TRUE(battle.seen.contains("StepDust"));
    ExpectNear(battle.seen["StepDust"].position, battle.hero->transform().position(), "dust at the hero's feet");
    EXPECT_EQ(battle.seen["StepDust"].sound, "sound/footstep.wav") << "the step into the blow is heard";
    // The shield-bearer's own records: a blade's spark, not the knock every other unit shows.
    ASSERT_TRUE(battle.seen.contains("SlashHit"));
    ExpectNear(battle.seen["SlashHit"].position, battle.ChestOf(*battle.foe), "the spark on the foe's chest");
    EXPECT_EQ(battle.seen["SlashHit"].sound, "sound/slash.wav");
    EXPECT_GT(engine::AudioSource::SoundsStarted(), sounds);
}

TEST(UnitEffects, ASpellGathersAtTheCasterMarksItsTargetAndBurstsWithItsSchool) {
    EffectsBattle battle("Mage", {5, 2});
    ASSERT_TRUE(battle.Play(kSpark));
    ASSERT_TRUE(battle.seen.contains("CastGlow"));
    ASSERT_TRUE(battle.seen.contains("SpellMark"));
    ExpectNear(battle.seen["SpellMark"].position, battle.foe->transform().position() + glm::vec3(0, 0.05f, 0),
               "the mark at the foe's feet");
    ASSERT_TRUE(battle.seen.contains("LightningHit"));
    EXPECT_EQ(battle.seen["LightningHit"].sound, "sound/lightning.wav");
    EXPECT_FALSE(battle.seen.contains("SlashHit"));
}

TEST(UnitEffects, AFoeFallsInASoundingBurstAndAHitOutsideABlowKnocks) {
    EffectsBattle battle("ShieldBearer", {3, 2});
    PublicDataManager::FindHitEffectsAndShow(battle.hero->instanceID, battle.foe->instanceID);
    battle.Watch(0.1f);
    ASSERT_TRUE(battle.seen.contains("SmallHit"));
    ExpectNear(battle.seen["SmallHit"].position, battle.ChestOf(*battle.foe), "the knock on the foe's chest");

    battle.foe->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 1);
    ASSERT_TRUE(battle.Play(kSwordBlow));
    ASSERT_TRUE(battle.seen.contains("DeathBurst"));
    EXPECT_EQ(battle.seen["DeathBurst"].sound, "sound/enemy_death.wav");
}

TEST(UnitEffects, BattleSetUpMakesEveryPoolTheCardsNeedSoNoFrameOfThePlayMakesOne) {
    EffectsBattle battle("ShieldBearer", {3, 2});
    battle.hero->SpawnAfx({kSwordBlow});
    battle.foe->SpawnAfx(battle.foe->GetBaseUnit()->GetInitCardIds());
    for (const char* name : {"StepDust", "SlashHit", "HeroFall", "SmallHit", "DeathBurst", "BluntHit"})
        EXPECT_NE(battle.stage.world.pools().Find(name), nullptr) << name;
    const std::size_t pools = battle.stage.world.pools().count();
    battle.foe->GetBaseUnit()->ReplaceStatAttr(AttrConstan::HP, 1);
    ASSERT_TRUE(battle.Play(kSwordBlow));
    EXPECT_TRUE(battle.seen.contains("DeathBurst"));
    EXPECT_EQ(battle.stage.world.pools().count(), pools);
}

// A pooled foe and an instantiated hero look their records up under their templates' names, not under the clone
// mark and count their copies carry.
TEST(UnitEffects, CopiesFromPoolsAndInstancesLookTheirRecordsUpUnderTheirTemplatesNames) {
    UnitStage stage;
    engine::Object* foeTemplate = SpawnTools::FindTemplate("SkeletonGuard");
    ASSERT_NE(foeTemplate, nullptr);
    engine::Object* foe = SpawnTools::Spawn(*foeTemplate)->Spawn();
    const auto heroTemplate = engine::Assets::Get<engine::Template>("Archer");
    ASSERT_TRUE(heroTemplate);
    engine::Object* hero = heroTemplate->Instantiate();
    ASSERT_TRUE(foe && hero);
    EXPECT_NE(foe->name(), "SkeletonGuard");
    EXPECT_NE(hero->name(), "Archer");
    EXPECT_EQ(foe->GetComponent<EnemyCharacterController>()->GetObjName(), "SkeletonGuard");
    EXPECT_EQ(hero->GetComponent<NewCharacterController>()->GetObjName(), "BasicArcher");
}
