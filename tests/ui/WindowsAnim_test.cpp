// The reward overlay: floating texts that stack per counter, cards and relics that fly to their hero or shake
// off to the right, and copies that go back to their pools when they end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/canvas/builder.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "support/DataFixtures.h"
#include "support/SoundProbe.h"
#include "ui/WindowsAnim.h"
#include "ui/WindowsAnimLayout.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStrength = 202;
constexpr int kUnnamed = 203;
// These are occupation ids and differ from the heroes' places in the run: occupation 3 stands at
// index 0 and 5 at index 1. AddRelic and the card calls take the occupation, OccupationAddAttr
// takes the index.
constexpr int kFirstHero = 3;
constexpr int kSecondHero = 5;

using fixtures::Text;

// Takes the centre in canvas space, so that objects under different parents can be compared. The
// object must carry a RectTransform.
glm::vec2 CanvasPoint(const engine::Object& object) {
    const auto* rect = object.GetComponent<engine::ui::RectTransform>();
    return rect->canvasRect().Centre();
}

// A failure is reported at these lines and not at the caller, so in table tests the SCOPED_TRACE
// name tells which case it was.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

class WindowsAnimTest : public ::testing::Test {
protected:
    WindowsAnimTest() {
        LanguageData texts;
        Languages english;
        english.type = LanguageType::English;
        english.textInfos = {Text(AttrConstan::GoldCoin, 1, "Gold"), Text(kStrength, 1, "Strength"),
                             Text(kUnnamed, 1, "")};
        texts.languages = {english};
        data.StartUp(GoableData{}, std::move(texts), GameLevelConf{});
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        auto& run = world.CreateObject("Run").AddComponent<PlayerManager>();
        run.roleInfos = {RoleInfo{101, 0, 0, kFirstHero}, RoleInfo{102, 0, 0, kSecondHero}};
        anim = &BuildWindowsAnim(*canvas);
        world.Tick(kFrame);
    }

    // Advances a whole number of frames. The half-frame margin puts the limit midway between two
    // steps, so float rounding in t cannot add or drop a tick: for 0.75 the limit is about 0.742,
    // the steps from 0 to 44/60 (0.733) pass and 45/60 does not, giving 45 ticks.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - kFrame / 2; t += kFrame)
            world.Tick(kFrame);
    }
    // Copies on screen under a parent: the active children.
    static std::vector<engine::Object*> Shown(const engine::Object& parent, const std::string& prefix) {
        std::vector<engine::Object*> shown;
        // rfind with position 0 matches at the start of the name alone, so it is a prefix test.
        // The result keeps sibling order, which the tests use to tell older copies from newer
        // ones.
        for (engine::Object* child : parent.children())
            if (child->activeSelf() && child->name().rfind(prefix, 0) == 0) shown.push_back(child);
        return shown;
    }
    std::vector<engine::Object*> Texts() const { return Shown(*anim->main, "UIAttr"); }
    std::vector<engine::Object*> Flying(const std::string& prefix) const { return Shown(anim->gameObject(), prefix); }

    // Declared before world, so it is destroyed after it: the objects in the world go while the
    // data they were built on still exists.
    DataManager data;
    engine::World world;
    engine::Object* canvas = nullptr;
    WindowsAnim* anim = nullptr;
};

}  // namespace

TEST_F(WindowsAnimTest, ALossOfGoldFloatsUpInRedFromUnderTheGoldCounterAndGoesBack) {
    anim->AddGold(AttrConstan::GoldCoin, -30);
    EXPECT_TRUE(anim->gameObject().activeSelf()) << "the overlay shows itself";
    ASSERT_EQ(Texts().size(), 1u);
    engine::Object& text = *Texts().front();
    EXPECT_EQ(text.GetComponent<engine::ui::Text>()->text(), SkillDescOverwriteUnit::GetRedText("Gold -30"));
    // The start point mixes two objects: x comes from the gold counter and y from the signDown
    // marker. The end point below keeps that x and takes y from signUp.
    const glm::vec2 start(CanvasPoint(*anim->gold).x, CanvasPoint(*anim->signDown).y);
    ExpectNear(CanvasPoint(text), start);
    EXPECT_EQ(anim->goldNumberList.size(), 1u);

    // 45 ticks, half of the 1.5 s the text runs: it is displaced along x but has neither risen nor
    // shrunk yet.
    Run(0.75f);
    EXPECT_NE(CanvasPoint(text).x, start.x) << "it shakes along x";
    EXPECT_FLOAT_EQ(CanvasPoint(text).y, start.y);
    EXPECT_FLOAT_EQ(text.transform().localScale().x, 1.0f);
    // One frame more than the other half, 91 ticks in all, so the check lies just past the end at
    // 1.5 s. The copy is still active then and goes back to its pool within the next 0.2 s.
    Run(0.75f + kFrame);
    ExpectNear(CanvasPoint(text), glm::vec2(start.x, CanvasPoint(*anim->signUp).y));
    EXPECT_FLOAT_EQ(text.transform().localScale().x, 0.0f);
    EXPECT_TRUE(anim->goldNumberList.empty()) << "a finished text leaves its running list";
    Run(0.2f);
    EXPECT_TRUE(Texts().empty()) << "and goes back to its pool";
}

// A gold gain is yellow without a plus, an attribute gain green with one, and losses of both are
// red with the minus of the number. Whole values print without decimals, while -1.5 keeps its one.
TEST_F(WindowsAnimTest, GoldAndAttributeTextsTakeTheirColourAndSign) {
    struct Case {
        const char* name;
        bool gold;
        float value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"gold gain", true, 25, SkillDescOverwriteUnit::GetYellowText("Gold 25")},
        {"gold loss", true, -30, SkillDescOverwriteUnit::GetRedText("Gold -30")},
        {"attribute gain", false, 2, SkillDescOverwriteUnit::GetGreenText("Strength +2")},
        {"attribute loss", false, -1.5f, SkillDescOverwriteUnit::GetRedText("Strength -1.5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.gold)
            anim->AddGold(AttrConstan::GoldCoin, c.value);
        else
            anim->OccupationAddAttr(0, kStrength, c.value);
        ASSERT_FALSE(Texts().empty());
        EXPECT_EQ(Texts().back()->GetComponent<engine::ui::Text>()->text(), c.expected);
        // 102 ticks outlast the text's run and its return to the pool, so in the next case back()
        // is the text just added.
        Run(1.7f);
    }
}

TEST_F(WindowsAnimTest, TextsWithoutALabelOrForAnotherAttributeThanGoldShowNothing) {
    anim->AddGold(kStrength, 10);
    anim->OccupationAddAttr(0, kUnnamed, 3);
    // The run holds two heroes, so index 7 belongs to none and the call is dropped.
    anim->OccupationAddAttr(7, kStrength, 3);
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(anim->gameObject().activeSelf());
}

// A new text starts on the first child of the same hero's previous running text instead of the
// common start point. The running lists in attrNumberDict are kept per hero index, so two heroes
// do not push each other's texts along.
TEST_F(WindowsAnimTest, AttributeTextsOfOneHeroStackOnTheMarkerOfThePreviousOne) {
    anim->OccupationAddAttr(1, kStrength, 1);
    Run(0.2f);
    anim->OccupationAddAttr(1, kStrength, 2);
    Run(0.2f);
    anim->OccupationAddAttr(1, kStrength, 3);
    anim->OccupationAddAttr(0, kStrength, 4);
    const std::vector<engine::Object*> texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    const glm::vec2 start(CanvasPoint(*anim->heros[1]).x, CanvasPoint(*anim->signDown).y);
    ExpectNear(CanvasPoint(*texts[0]), start);
    ExpectNear(CanvasPoint(*texts[1]), CanvasPoint(*texts[0]->children().front()));
    ExpectNear(CanvasPoint(*texts[2]), CanvasPoint(*texts[1]->children().front()));
    // Shows that the marker lies away from its text; without this the two checks above would also
    // hold if the texts shared one spot.
    EXPECT_NE(CanvasPoint(*texts[1]).y, start.y);
    // Another hero's counter starts afresh.
    ExpectNear(CanvasPoint(*texts[3]), glm::vec2(CanvasPoint(*anim->heros[0]).x, CanvasPoint(*anim->signDown).y));
    EXPECT_EQ(anim->attrNumberDict[1].size(), 3u);
}

TEST_F(WindowsAnimTest, ARelicFliesToItsHeroOrToTheOriginWhenTheRunHasNoSuchHero) {
    struct Case {
        const char* name;
        int occupation;
        glm::vec2 target;
    };
    // Targets are read before anything flies. 42 matches the occupation of neither role, so that
    // relic heads for (0, 0).
    const std::vector<Case> cases = {
        {"second hero", kSecondHero, CanvasPoint(*anim->heros[1])},
        {"not in the run", 42, glm::vec2(0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        anim->AddRelic(c.occupation, 7001);
        ASSERT_EQ(Flying("UIRelic").size(), 1u);
        engine::Object& relic = *Flying("UIRelic").front();
        ExpectNear(CanvasPoint(relic), CanvasPoint(*anim->point));
        Run(1.5f + kFrame);
        ExpectNear(CanvasPoint(relic), c.target);
        Run(0.2f);
        EXPECT_TRUE(Flying("UIRelic").empty());
    }
}

// The last argument of DelCardInDeck separates the two copies: false puts the card exactly on
// point, true adds a random offset. The same Card may be shown by two copies at once.
TEST_F(WindowsAnimTest, ASecondCardOfOneBatchLandsAtARandomOffsetAndRemovedCardsLeaveRight) {
    // The fixed seed makes the random offset repeatable, and with it the check that the offset is
    // not zero.
    CommonUtil::Generator().Seed(7);
    auto curse = std::make_shared<Card>();
    anim->DelCardInDeck(kFirstHero, curse, false);
    anim->DelCardInDeck(kFirstHero, curse, true);
    const std::vector<engine::Object*> cards = Flying("UICard");
    ASSERT_EQ(cards.size(), 2u);
    const glm::vec2 point = CanvasPoint(*anim->point);
    ExpectNear(CanvasPoint(*cards[0]), point);
    const glm::vec2 offset = CanvasPoint(*cards[1]) - point;
    EXPECT_TRUE(offset != glm::vec2(0.0f));
    EXPECT_GE(offset.x, -500.0f);
    EXPECT_LT(offset.x, 500.0f);
    EXPECT_GE(offset.y, -300.0f);
    EXPECT_LT(offset.y, 300.0f);
    EXPECT_FLOAT_EQ(offset.x, std::floor(offset.x)) << "a whole-number offset";
    Run(1.5f + kFrame);
    // Both end on the same spot, so the offset applies to where a card comes up and is not carried
    // along to the target.
    ExpectNear(CanvasPoint(*cards[0]), CanvasPoint(*anim->rightPoint));
    ExpectNear(CanvasPoint(*cards[1]), CanvasPoint(*anim->rightPoint));
}

TEST_F(WindowsAnimTest, AnUpgradedCardShrinksWhereItAppeared) {
    anim->UpadgerInDeck(kFirstHero, std::make_shared<Card>(), false);
    ASSERT_EQ(Flying("UICard").size(), 1u);
    engine::Object& card = *Flying("UICard").front();
    Run(1.5f + kFrame);
    ExpectNear(CanvasPoint(card), CanvasPoint(*anim->point));
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 0.0f);
}

TEST_F(WindowsAnimTest, TheOverlayInFrontTakesNoTouchMeantForAWindowBelow) {
    engine::Object& below =
        engine::ui::build::Button("Below", nullptr).Anchor({0.5f, 0.5f}).Size(900, 700).Build(*canvas);
    // The button was added to the canvas after the overlay, so without this call it would lie in
    // front and the raycast would find it whatever the overlay did.
    anim->gameObject().SetAsLastSibling();
    anim->AddCardToDeck(kFirstHero, std::make_shared<Card>());
    anim->AddGold(AttrConstan::GoldCoin, 5);
    world.Tick(kFrame);
    const auto* screen = canvas->GetComponent<engine::ui::Canvas>();
    EXPECT_EQ(screen->Raycast(CanvasPoint(*anim->point)), &below);
}

TEST_F(WindowsAnimTest, EveryCardAndRelicIsHeardOnceAsItComesUpAndFloatingTextsAreSilent) {
    struct Case {
        const char* name;
        std::function<void()> show;
        const char* prefix;
        const char* clip;
    };
    const std::vector<Case> cases = {
        {"relic found", [this] { anim->AddRelic(kFirstHero, 7001); }, "UIRelic", "sound/reward.wav"},
        {"card joins a deck", [this] { anim->AddCardToDeck(kFirstHero, std::make_shared<Card>()); }, "UICard",
         "sound/card_play.wav"},
        {"card upgraded", [this] { anim->UpadgerInDeck(kFirstHero, std::make_shared<Card>(), false); }, "UICard",
         "sound/card_play.wav"},
        {"card removed", [this] { anim->DelCardInDeck(kFirstHero, std::make_shared<Card>(), false); }, "UICard",
         "sound/card_play.wav"},
    };
    // Run twice, so that the second round takes its copies back from the pools.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Made anew before each show, so the count covers this case's starts alone, from the
            // copy coming up to its return to the pool.
            const sound_probe::Started started;
            c.show();
            ASSERT_EQ(Flying(c.prefix).size(), 1u);
            engine::AudioSource* sound = sound_probe::Find(*Flying(c.prefix).front(), c.clip);
            ASSERT_NE(sound, nullptr);
            EXPECT_TRUE(sound->isPlaying());
            Run(1.7f);
            EXPECT_EQ(started.Count(), 1u) << "once, not again as it shakes, flies and shrinks";
            EXPECT_TRUE(Flying(c.prefix).empty());
        }
    }
    const sound_probe::Started started;
    anim->AddGold(AttrConstan::GoldCoin, 25);
    anim->OccupationAddAttr(0, kStrength, 2);
    Run(1.7f);
    EXPECT_EQ(started.Count(), 0u) << "the texts serve gold and every attribute alike";
}
