// The game's own hand, as the packed persistent scene holds it: each card that comes off the draw pile onto the
// screen is heard once, the cards of one deal one after another as they set off rather than all in one frame,
// and a card played or laid out anew is not heard again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "support/RunWorld.h"
#include "support/SoundProbe.h"

namespace {

constexpr const char* kDrawSound = "sound/card_draw.wav";
constexpr int kDealt = 5;
constexpr float kFrame = 1.0f / 30.0f;  // the frame RunWorld ticks

TEST(DealtCardSound, EveryCardOffTheDrawPileIsHeardOnceAsItComesOut) {
    run_world::RunWorld game;
    ASSERT_TRUE(game.Ready());
    HandCardManager* hand = HandCardManager::Instance;
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->template_);
    EXPECT_NE(sound_probe::Find(*hand->template_, kDrawSound), nullptr) << "the template carries the draw's sound";

    for (int deal = 0; deal < 2; ++deal) {
        SCOPED_TRACE(deal);
        const sound_probe::Started started;
        std::vector<CardObject*> shown;
        for (int i = 0; i < kDealt; ++i) {
            auto card = std::make_shared<Card>();
            card->itemUuid = "dealt-" + std::to_string(deal) + "-" + std::to_string(i);
            shown.push_back(hand->CreateCardObject(0, card));
            ASSERT_NE(shown.back(), nullptr);
            ASSERT_NE(sound_probe::Find(shown.back()->gameObject(), kDrawSound), nullptr);
        }
        EXPECT_EQ(started.Count(), 1u) << "one card is heard in the deal's frame, the others after it";
        hand->handCards.assign(shown.begin(), shown.end());
        hand->AnimateCardsToHand();
        // Each further card's sound starts the hand's deal interval after the one before, as its flight does.
        std::vector<float> startedAt{0.0f};
        for (int frame = 1; frame * kFrame < 1.0f; ++frame) {
            game.Frames(1);
            while (started.Count() > startedAt.size())
                startedAt.push_back(static_cast<float>(frame) * kFrame);
        }
        ASSERT_EQ(startedAt.size(), static_cast<std::size_t>(kDealt));
        for (std::size_t i = 1; i < startedAt.size(); ++i)
            EXPECT_NEAR(startedAt[i] - startedAt[i - 1], HandCardManager::DealInterval, kFrame * 1.5f) << i;
        hand->RearrangeHand();
        game.Seconds(0.5f);
        EXPECT_EQ(started.Count(), static_cast<std::uint64_t>(kDealt)) << "one a card, not again as they settle";
        // The second deal takes the same copies back out of the pool, and they are heard again.
        hand->CleanCards();
        game.Seconds(0.5f);
    }
}

}  // namespace
