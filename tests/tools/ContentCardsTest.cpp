// Every card a hero can hold, at both of its levels, played by its hero in a battle built from the game's own
// content: each changes the battle, and where its text shows damage or block, that is what it deals or gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "actors/PublicDataManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/world.h"

namespace {

using A = AttrConstan;
using unit_stage::GameContent;
using unit_stage::GiveHand;
using unit_stage::UnitStage;

constexpr glm::ivec2 kHeroCell{2, 2};
constexpr glm::ivec2 kAllyCell{2, 4};
constexpr glm::ivec2 kNearCell{3, 2};
constexpr glm::ivec2 kFarCell{4, 2};
constexpr glm::ivec2 kWalkCell{2, 0};
constexpr const char* kFoe = "GoblinRaider";
constexpr float kPlaySeconds = 6.0f;
constexpr float kPlentyOfPoints = 10.0f;
constexpr int kCardsToDraw = 3;
constexpr float kWound = 20.0f;
constexpr const char* kDevScene = "dev";
constexpr float kWatchStep = 0.05f;

float Live(int unitObjId, int attrId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unitObjId, attrId, value, 0, ValueChannel::Stat);
    return value;
}

glm::ivec2 CellOf(const MyControllerMono& mono) {
    const auto& cells = mono.unitPathFinding->positions;
    return cells.empty() ? glm::ivec2{-1, -1} : cells.front();
}

// What a card can change, read off the three units.
struct Snapshot {
    float foeHp = 0, foeBlock = 0, foeStrength = 0, foeMove = 0;
    float heroHp = 0, heroBlock = 0, heroStrength = 0, heroPoints = 0;
    float allyHp = 0, allyBlock = 0;
    glm::ivec2 heroCell{0}, foeCell{0};
    std::size_t hand = 0;
    // What the hero has put on the board: traps, pets and object summons.
    std::size_t summons = 0;

    // What a blow must get through before the foe falls.
    float FoeStanding() const { return foeHp + foeBlock; }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Read(const MyControllerMono& hero, const MyControllerMono& ally, const MyControllerMono& foe) {
    Snapshot s;
    s.foeHp = Live(foe.instanceID, A::HP);
    s.foeBlock = Live(foe.instanceID, A::DefensePhy);
    s.foeStrength = Live(foe.instanceID, A::Strength);
    s.foeMove = Live(foe.instanceID, A::MoveSpeed);
    s.heroHp = Live(hero.instanceID, A::HP);
    s.heroBlock = Live(hero.instanceID, A::DefensePhy);
    s.heroStrength = Live(hero.instanceID, A::Strength);
    s.heroPoints = Live(hero.instanceID, A::ActionPoint);
    s.allyHp = Live(ally.instanceID, A::HP);
    s.allyBlock = Live(ally.instanceID, A::DefensePhy);
    s.heroCell = CellOf(hero);
    s.foeCell = CellOf(foe);
    const CardList* hand = CardManager::GetHandCards(hero.instanceID);
    s.hand = hand ? hand->size() : 0;
    s.summons = hero.GetTrapIds().size() + hero.GetPetIds().size();
    for (const ObjSummon* summon : PublicDataManager::GetObjSummonsAtRuntime())
        s.summons += summon && summon->masterObjId == hero.instanceID ? 1 : 0;
    return s;
}

// The cheat panel's own cards lay what its scene brings, so that scene's templates are mounted beside the game's.
void MountDevScene() {
    static const std::shared_ptr<engine::Bundle> dev = engine::Bundle::LoadFromMemory(
        engine::Bundle::Write(pack::BundleEntries(GameContent::Get().assets, kDevScene)));
    engine::Assets::Mount(dev);
}

// The templates of the heroes by occupation, from the hero list and the role rows.
std::map<int, std::string> HeroTemplates() {
    const auto& content = GameContent::Get().content;
    std::map<int, std::string> templates;
    for (const auto& hero : content.heroes.selectCharacters) {
        for (const auto& role : content.tables.playerRoleList) {
            if (role.Id != hero.roleId) continue;
            for (const auto& unit : content.tables.cardUnitAttrList) {
                if (unit.Id == role.CardUnitId) templates[unit.Occupation] = hero.template_;
            }
        }
    }
    return templates;
}

// Heroes start a test hurt, so that a heal shows.
void Wound(const MyControllerMono& unit) {
    AttackData wound;
    wound.victimerId = unit.instanceID;
    wound.skillEffectAttrs = {A::HP};
    wound.skillEffectValues = {-kWound};
    UnitGeneralCalculation::ComputeAttrData(wound, 0, true, true, true);
}

struct SkillAtLevel {
    const DataSkillRange* range = nullptr;
    float damage = 0;  // the sum of the damage entries
    float block = 0;   // block given to the target
    float cost = 0;    // action points
    std::string text;  // the English description
};

SkillAtLevel Skill(int skillId, int level) {
    const auto& d = GameContent::Get().content.tables;
    SkillAtLevel skill;
    int rangeId = 0;
    for (const auto& row : d.damgeSkillList) {
        if (row.SkillId != skillId || row.Level != level) continue;
        rangeId = row.RangId;
        skill.cost = static_cast<float>(row.CsAtrrValue);
        for (const float value : row.DmgValues)
            skill.damage += value;
    }
    for (const auto& row : d.recoverySkillList) {
        if (row.SkillId != skillId || row.Level != level) continue;
        rangeId = row.RangId;
        skill.cost = static_cast<float>(row.CsAtrrValue);
        for (std::size_t i = 0; i < row.AttrNames.size() && i < row.ArttValues.size(); ++i) {
            if (row.AttrNames[i] == A::DefensePhy) skill.block += row.ArttValues[i];
        }
    }
    for (const auto& row : d.moveSkillList) {
        if (row.SkillId != skillId || row.Level != level) continue;
        rangeId = row.RangId;
        skill.cost = static_cast<float>(row.CsAtrrValue);
    }
    for (const auto& row : d.summonSkillList) {
        if (row.SkillId != skillId || row.Level != level) continue;
        rangeId = row.RangId;
        skill.cost = static_cast<float>(row.CsAtrrValue);
    }
    for (const auto& range : d.skillRangeList) {
        if (range.Id == rangeId) skill.range = &range;
    }
    for (const auto& language : GameContent::Get().content.texts.languages) {
        if (language.type != LanguageType::English) continue;
        for (const auto& info : language.skillInfos) {
            if (info.SkillId == skillId && info.Level == level) skill.text = info.Desc;
        }
    }
    return skill;
}

struct Played {
    bool played = false;
    Snapshot before, after;
    std::vector<std::shared_ptr<Card>> handAfter;
};

// The names of a summon's effect templates, which are also the names of their pools.
std::vector<std::string> EffectNames(const std::vector<engine::Handle<engine::Object>>& templates) {
    std::vector<std::string> names;
    for (const auto& effect : templates) {
        if (effect) names.push_back(effect->name());
    }
    return names;
}

// A copy of one of the named effects is out of its pool in the hero's world.
bool AnyEffectShown(const MyControllerMono& hero, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        const engine::Pool* pool = hero.gameObject().world().pools().Find(name);
        if (pool && pool->liveCount() > 0) return true;
    }
    return false;
}

// The foe lost what the blow dealt, or all it had when the blow was more.
void ExpectFoeTook(const Played& played, float damage) {
    const float dealt = played.before.FoeStanding() - played.after.FoeStanding();
    EXPECT_EQ(dealt, std::min(damage, played.before.FoeStanding()));
}

// The hero of the card's occupation plays it at `level` on the foe, its ally or a cell, as the acting hero of
// the heroes' turn, with points to spare; the battle runs until everyone is at rest again.
// A cell card aims at `cell` when one is given; `watch` sees the hero after every frame of the battle.
using Watch = std::function<void(const MyControllerMono& hero)>;
Played Play(const DataCard& row, int level, const SkillAtLevel& skill, std::optional<glm::ivec2> cell = std::nullopt,
            const Watch& watch = {}) {
    const auto& cards = GameContent::Get().content.tables.cardList;
    const auto templates = HeroTemplates();
    const auto own = templates.find(row.Occupation);
    const std::string heroName = own != templates.end() ? own->second : templates.begin()->second;
    const std::string allyName = std::next(templates.begin())->second;
    UnitStage stage;
    MountDevScene();
    stage.world.CreateObject("cards").AddComponent<CardManager>();
    auto& hero = stage.Place<NewCharacterController>(heroName, kHeroCell);
    auto& ally = stage.Place<NewCharacterController>(allyName, kAllyCell);
    const bool reach = skill.range && skill.range->Radius > 1;
    auto& foe = stage.Place<EnemyCharacterController>(kFoe, reach ? kFarCell : kNearCell);
    stage.Frames(0.2f);
    Wound(hero);
    Wound(ally);

    auto card = CardManager::NewCard(hero.instanceID, DataManager::Instance()->GetCardById(row.Id, true));
    if (!card) return {};
    if (level > 1) card->Upgrade();
    GiveHand(hero.instanceID, card, cards.front().Id, kCardsToDraw);
    DataManager::Instance()->GetUnitAtRuntime(hero.instanceID)->ReplaceStatAttr(A::ActionPoint, kPlentyOfPoints);

    stage.turnLoop.et = EventTime::YourRoundStart;
    stage.selection->selectInstanceID = hero.instanceID;
    const TargetType type = skill.range ? skill.range->Type : TargetType::Slef;
    if (type == TargetType::Teammate) {
        stage.selection->targetMono = engine::Handle<BaseMono>(ally);
    } else if (type == TargetType::Tile) {
        const glm::ivec2 at = cell.value_or(kWalkCell);
        stage.selection->targetMono = engine::Handle<BaseMono>(*SqGrid::GetGridTileMono(at.x, at.y));
    } else if (type == TargetType::TileEnemy) {
        const glm::ivec2 at = CellOf(foe);
        stage.selection->targetMono = engine::Handle<BaseMono>(*SqGrid::GetGridTileMono(at.x, at.y));
    } else if (type == TargetType::Slef) {
        stage.selection->targetMono = engine::Handle<BaseMono>(hero);
    } else {
        stage.selection->targetMono = engine::Handle<BaseMono>(foe);
    }
    Played result;
    result.before = Read(hero, ally, foe);
    // Dragging a move card shows the cells it reaches, which the walk then takes one of.
    if (row.CT == CardType::Move) hero.unitPathFinding->ShowAvailbeWlakNode(skill.range->Radius);
    result.played = CardManager::PlayCard(hero.instanceID, card).IsSuccess();
    // A move card's play is followed by the walk to its cell, as the hand does it.
    if (result.played && row.CT == CardType::Move) {
        result.played = stage.selection->TryMove(SqGrid::GetGridTileMono(kWalkCell.x, kWalkCell.y), card->itemUuid);
    }
    for (float done = 0; done < kPlaySeconds; done += kWatchStep) {
        stage.Frames(kWatchStep);
        if (watch) watch(hero);
    }
    result.after = Read(hero, ally, foe);
    if (const CardList* hand = CardManager::GetHandCards(hero.instanceID))
        result.handAfter.assign(hand->begin(), hand->end());
    return result;
}

}  // namespace

TEST(ContentCards, EveryHeroCardChangesTheBattleAndDoesWhatItsTextSays) {
    const auto& cards = GameContent::Get().content.tables.cardList;
    int checked = 0;
    for (const auto& row : cards) {
        if (row.Occupation < 0 || row.Occupation > AttrConstan::OccupationMax || row.CT == CardType::Curse) continue;
        for (const int level : {1, 2}) {
            const SkillAtLevel skill = Skill(row.SkillId, level);
            if (!skill.range) continue;  // a skill without that level; the packer refuses a card that can reach it
            SCOPED_TRACE(engine::Format("card {0} level {1}: {2}", row.Id, level, skill.text));
            const Played play = Play(row, level, skill);
            ASSERT_TRUE(play.played);
            // Paying the cost and leaving the hand is not yet a change of the battle.
            Snapshot settled = play.after;
            settled.heroPoints += skill.cost;
            settled.hand += 1;
            EXPECT_NE(play.before, settled) << "nothing changed but the cost";
            if (skill.text.find("!D!") != std::string::npos) {
                ExpectFoeTook(play, skill.damage);
            }
            if (skill.text.find("!B!") != std::string::npos) {
                const bool forAlly = skill.range->Type == TargetType::Teammate;
                const float gained = forAlly ? play.after.allyBlock - play.before.allyBlock
                                             : play.after.heroBlock - play.before.heroBlock;
                EXPECT_EQ(gained, skill.block);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

namespace {

// The card actions a skill level runs that take a card from the colourless library into the hand.
std::vector<const DataCardAction*> ColourlessFetches(int skillId, int level) {
    const auto& d = GameContent::Get().content.tables;
    std::vector<int> effects;
    for (const auto& row : d.damgeSkillList) {
        if (row.SkillId == skillId && row.Level == level)
            effects.insert(effects.end(), row.SpecialEffect.begin(), row.SpecialEffect.end());
    }
    for (const auto& row : d.recoverySkillList) {
        if (row.SkillId == skillId && row.Level == level)
            effects.insert(effects.end(), row.SpecialEffect.begin(), row.SpecialEffect.end());
    }
    std::vector<const DataCardAction*> fetches;
    for (const auto& action : d.cardActionList) {
        const bool runs = std::find(effects.begin(), effects.end(), action.Id) != effects.end();
        if (runs && action.From == EventPosition::ColorlessLib && action.To == EventPosition::YourHand)
            fetches.push_back(&action);
    }
    return fetches;
}

}  // namespace

TEST(ContentCards, ACardThatFetchesAColourlessCardPutsOneOfTheNamedTypeInTheHand) {
    const auto& cards = GameContent::Get().content.tables.cardList;
    int checked = 0;
    for (const auto& row : cards) {
        if (row.Occupation < 0 || row.Occupation > AttrConstan::OccupationMax || row.CT == CardType::Curse) continue;
        for (const int level : {1, 2}) {
            const auto fetches = ColourlessFetches(row.SkillId, level);
            if (fetches.empty()) continue;
            const SkillAtLevel skill = Skill(row.SkillId, level);
            SCOPED_TRACE(engine::Format("card {0} level {1}: {2}", row.Id, level, skill.text));
            const Played play = Play(row, level, skill);
            ASSERT_TRUE(play.played);
            for (const DataCardAction* action : fetches) {
                const auto fetched = std::count_if(play.handAfter.begin(), play.handAfter.end(), [&](const auto& card) {
                    return card && card->Occupation == 0 && static_cast<int>(card->CT) == action->CT;
                });
                EXPECT_EQ(fetched, 1) << "card action " << action->Id;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

namespace {

const DataSummonSkill* SummonRow(int skillId, int level) {
    for (const auto& row : GameContent::Get().content.tables.summonSkillList) {
        if (row.SkillId == skillId && row.Level == level) return &row;
    }
    return nullptr;
}

}  // namespace

// Traps, pets and object summons: each summon card puts exactly one thing of its own on the board, and a pet
// arrives with cards in its hand to act with.
TEST(ContentCards, EverySummonCardPutsOneSummonOnTheBoard) {
    int checked = 0;
    for (const auto& row : GameContent::Get().content.tables.cardList) {
        if (row.Occupation < 0 || row.Occupation > AttrConstan::OccupationMax) continue;
        for (const int level : {1, 2}) {
            const DataSummonSkill* summon = SummonRow(row.SkillId, level);
            if (!summon) continue;
            const SkillAtLevel skill = Skill(row.SkillId, level);
            SCOPED_TRACE(engine::Format("card {0} level {1}: {2}", row.Id, level, skill.text));
            std::size_t petHand = 0;
            const Played played = Play(row, level, skill, std::nullopt, [&](const MyControllerMono& hero) {
                for (const int pet : hero.GetPetIds()) {
                    const CardList* hand = CardManager::GetHandCards(pet);
                    petHand = std::max(petHand, hand ? hand->size() : std::size_t{0});
                }
            });
            ASSERT_TRUE(played.played);
            EXPECT_EQ(played.after.summons, played.before.summons + 1);
            if (summon->ST == SummonType::Summon) {
                EXPECT_GT(petHand, 0u) << "the pet has nothing to play";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// A trap laid under a foe bites it at once, for the damage of the trap's own skill at its level.
TEST(ContentCards, ATrapLaidUnderAFoeBitesItForItsSkillsDamage) {
    int checked = 0;
    for (const auto& row : GameContent::Get().content.tables.cardList) {
        if (row.Occupation < 0 || row.Occupation > AttrConstan::OccupationMax) continue;
        for (const int level : {1, 2}) {
            const DataSummonSkill* summon = SummonRow(row.SkillId, level);
            if (!summon || summon->ST != SummonType::Trap) continue;
            const SkillAtLevel skill = Skill(row.SkillId, level);
            SCOPED_TRACE(engine::Format("card {0} level {1}: {2}", row.Id, level, skill.text));
            int trapSkill = 0;
            int trapLevel = 0;
            std::vector<std::string> bursts;
            bool burstShown = false;
            // The trap the card's use record lays, read off its template while the battle's world stands, and
            // whether its burst comes up when it bites.
            const auto watch = [&](const MyControllerMono& hero) {
                burstShown = burstShown || AnyEffectShown(hero, bursts);
                if (trapSkill != 0) return;
                for (const auto& record : PublicDataManager::GetSkillUseDatas(row.SkillId, level, 0)) {
                    const auto made = engine::Assets::Get<engine::Template>(record.data.template_);
                    const engine::Object* prototype = made ? made->Prototype() : nullptr;
                    const auto* trap = prototype ? prototype->GetComponent<TrapSummon>() : nullptr;
                    if (!trap) continue;
                    trapSkill = trap->skillId;
                    trapLevel = std::max(trap->skillLv, 1);
                    bursts = EffectNames(trap->templates);
                }
            };
            // The foe stands a shot away from the hero; a cell card reaching 3 or more lands on it.
            const Played played = Play(row, level, skill, kFarCell, watch);
            ASSERT_TRUE(played.played);
            ASSERT_NE(trapSkill, 0) << "no trap was laid";
            const float bite = Skill(trapSkill, trapLevel).damage;
            EXPECT_GT(bite, 0.0f);
            ExpectFoeTook(played, bite);
            EXPECT_FALSE(bursts.empty()) << "the trap has no burst to show";
            EXPECT_TRUE(burstShown) << "the trap bit unseen";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// An object summon raised beside a foe strikes it when its round comes, for the damage of its own skill.
TEST(ContentCards, AnObjectSummonBesideAFoeStrikesItForItsSkillsDamage) {
    constexpr int kFramesBeforeItsTurn = 40;
    int checked = 0;
    for (const auto& row : GameContent::Get().content.tables.cardList) {
        if (row.Occupation < 0 || row.Occupation > AttrConstan::OccupationMax) continue;
        for (const int level : {1, 2}) {
            if (!SummonRow(row.SkillId, level)) continue;
            const SkillAtLevel skill = Skill(row.SkillId, level);
            int frames = 0;
            int strikeSkill = 0;
            int strikeLevel = 0;
            std::vector<std::string> flares;
            bool flareShown = false;
            // Once it stands, the summon acts as the turn loop makes it act at a round's start, with its flare.
            const auto watch = [&](const MyControllerMono& hero) {
                flareShown = flareShown || AnyEffectShown(hero, flares);
                if (++frames != kFramesBeforeItsTurn) return;
                for (ObjSummon* summon : PublicDataManager::GetObjSummonsAtRuntime()) {
                    if (!summon || summon->masterObjId != hero.instanceID) continue;
                    strikeSkill = summon->skillId;
                    strikeLevel = std::max(summon->skillLv, 1);
                    flares = EffectNames(summon->templates);
                    summon->UseSkill(nullptr);
                }
            };
            // The foe stands a shot away; the summon goes on the cell between it and the hero.
            const Played played = Play(row, level, skill, kNearCell, watch);
            if (strikeSkill == 0) continue;
            SCOPED_TRACE(engine::Format("card {0} level {1}: {2}", row.Id, level, skill.text));
            ASSERT_TRUE(played.played);
            const float strike = Skill(strikeSkill, strikeLevel).damage;
            EXPECT_GT(strike, 0.0f);
            ExpectFoeTook(played, strike);
            EXPECT_FALSE(flares.empty()) << "the summon has no flare to show";
            EXPECT_TRUE(flareShown) << "the summon struck unseen";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
