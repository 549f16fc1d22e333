// The packed game left by the settings' Back at every frame of a foes' turn from its first played card on, then
// continued from the title: no card face stays on the board, and in the heroes' turn that follows every face on
// screen is a hero's card of the shown hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseUnit.h"
#include "data/DataManager.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "playtest/BattlePolicy.h"
#include "run/PlayerManager.h"
#include "support/BootedGame.h"
#include "support/BootingTest.h"
#include "ui/WindowsGuide.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsSetting.h"
#include "ui/front/WindowsStart.h"

namespace {

constexpr Look kPhone{"1280x720", 0, 1280, 720};
constexpr int kWaitFrames = 1200;
// Rounds within which the foes of the first battle come near enough to play a card.
constexpr int kRoundsToWait = 8;

class Journey : public BootedGame {
public:
    Journey() : BootedGame(kPhone) { BootToTitle(); }

    // A new journey with the first three heroes, straight into its first battle.
    bool Enter() {
        if (!Tap("WindowsStart", "NewGame") || !Shown(WindowsSelectTeam::Instance)) return false;
        ConfirmFirstThreeHeroes();
        // As the map's battle button does: the battle starts and the run is saved at it.
        const auto battle = StartTheMapsFirstBattle();
        if (!battle) return false;
        PlayerManager::Instance->SavePlayerData(battle);
        return UntilHeroesTurn();
    }

    // Continue on the title: the run's battle opens again, into its heroes' turn.
    bool Continue() {
        if (!Shown(WindowsStart::Instance)) return false;
        WindowsStart::Instance->Load();
        return UntilHeroesTurn();
    }

    // The heroes' turn with the hand dealt and still, past the guide when it shows.
    bool UntilHeroesTurn() {
        for (int frame = 0; frame < kWaitFrames; ++frame) {
            if (Shown(WindowsGuide::Instance)) WindowsGuide::Instance->Close();
            if (HandAtRest()) return true;
            Wait(playtest::kFrameSeconds);
        }
        return false;
    }

    // Ends the heroes' turns until a foe plays a card of its shown hand; false when none does in a few rounds.
    bool UntilAFoePlays() {
        TurnBaseAnalyzeManager& loop = *TurnBaseAnalyzeManager::Instance();
        const HandCardManager& hand = *HandCardManager::Instance;
        const SelectUnitManager& input = *SelectUnitManager::Instance();
        for (int round = 0; round < kRoundsToWait; ++round) {
            loop.PlayEndThisRound();
            int acting = input.selectInstanceID;
            std::size_t shown = hand.handCards.size();
            for (int frame = 0; frame < kWaitFrames && loop.et == EventTime::EnemyRoundStart; ++frame) {
                Wait(playtest::kFrameSeconds);
                if (input.selectInstanceID == acting && hand.handCards.size() < shown && FoeFaces() > 0) return true;
                acting = input.selectInstanceID;
                shown = hand.handCards.size();
            }
            if (!UntilHeroesTurn()) return false;
        }
        return false;
    }

    static bool HandAtRest() {
        const HandCardManager* hand = HandCardManager::Instance;
        if (!playtest::InHeroesTurn() || !hand || hand->isAnimating || hand->handCards.empty()) return false;
        return std::all_of(hand->handCards.begin(), hand->handCards.end(),
                           [](const auto& card) { return card && card->interactable; });
    }

    // The shown cards that are live but not in the shown hand, and those of a unit that is not a hero.
    static int StrayFaces() {
        const HandCardManager* hand = HandCardManager::Instance;
        if (!hand || !hand->pool) return 0;
        int stray = 0;
        for (engine::Object* copy : hand->pool->live()) {
            const CardObject* face = copy->GetComponent<CardObject>();
            if (!hand->IsShown(face)) ++stray;
        }
        return stray;
    }
    static int FoeFaces() {
        const HandCardManager* hand = HandCardManager::Instance;
        const DataManager* data = DataManager::Instance();
        int foes = 0;
        for (const auto& face : hand ? hand->handCards : HandCardManager::CardObjects{}) {
            const auto unit = face && data ? data->GetUnitAtRuntime(face->unitObjId) : nullptr;
            if (!std::dynamic_pointer_cast<PlayerUnit>(unit)) ++foes;
        }
        return foes;
    }
};

using LeaveInTheFoesTurn = BootingTest<>;

TEST_F(LeaveInTheFoesTurn, EveryFrameLeftAndContinuedLeavesNoCardFaceOnTheBoard) {
    Journey game;
    ASSERT_TRUE(game.AtTitle());
    ASSERT_TRUE(game.Enter());
    int frames = 0;
    for (bool foesStillActing = true; foesStillActing; ++frames) {
        SCOPED_TRACE(testing::Message() << "left " << frames << " frames after a foe's first card");
        ASSERT_TRUE(game.UntilAFoePlays());
        for (int frame = 0; frame < frames; ++frame)
            game.Wait(playtest::kFrameSeconds);
        foesStillActing = TurnBaseAnalyzeManager::Instance()->et == EventTime::EnemyRoundStart;
        WindowsSetting::Instance->Back();
        game.Wait(1.0f);
        EXPECT_EQ(Journey::StrayFaces(), 0) << "at the title";
        ASSERT_TRUE(game.Continue());
        EXPECT_EQ(Journey::StrayFaces(), 0) << "in the heroes' turn after Continue";
        EXPECT_EQ(Journey::FoeFaces(), 0);
    }
    EXPECT_GT(frames, 10) << "the foes' turn goes on after the first card";
}

}  // namespace
