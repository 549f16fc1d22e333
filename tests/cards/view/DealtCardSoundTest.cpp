// The game's own hand, as the packed persistent scene holds it: each card that comes off the draw pile onto the
// screen is heard once as the pool hands it out, and a card played or laid out anew is not heard again.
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
            engine::AudioSource* sound = sound_probe::Find(shown.back()->gameObject(), kDrawSound);
            ASSERT_NE(sound, nullptr);
            EXPECT_TRUE(sound->isPlaying());
        }
        hand->handCards.assign(shown.begin(), shown.end());
        hand->AnimateCardsToHand();
        game.Seconds(1.0f);
        hand->RearrangeHand();
        game.Seconds(0.5f);
        EXPECT_EQ(started.Count(), static_cast<std::uint64_t>(kDealt)) << "one a card, not again as they settle";
        // The second deal takes the same copies back out of the pool, and they are heard again.
        hand->CleanCards();
        game.Seconds(0.5f);
    }
}

}  // namespace
