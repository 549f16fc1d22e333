// The description mark-up: card, buff, relic and map-event texts filled with names, live values and line breaks.
#include "cards/SkillDescOverwriteUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardScene.h"
#include "engine/canvas/rich_text.h"
#include "engine/core/log.h"
#include "support/SmallBattle.h"

using small_battle::SmallBattle;
using SDOU = SkillDescOverwriteUnit;
using A = AttrConstan;

namespace {

// This id and the CardTables below are this file's own. The card scene has others of the same
// name, so it is not opened with a using directive and is named in full at the end.
constexpr int kHero = 1;
constexpr int kFirstCard = 1001;
constexpr int kSecondLevelCard = 1002;
// One more than the ten references of a kind that get filled, so the limit can be seen to bite.
constexpr int kCardsInLibrary = 11;
constexpr int kBurn = 301;
constexpr int kLantern = 401;
constexpr int kItemTexts = 2;

std::string Y(const std::string& text) {
    return "<b><color=yellow>" + text + "</color></b>";
}

// Names are found by skill id and level, not by card id: card 1001 leads to skill 5001.
int SkillOf(int cardId) {
    return cardId + 4000;
}

std::string NameOf(int cardId) {
    return "Card" + std::to_string(cardId);
}

// Eleven library cards, each with a level-1 name; the second one is a level-2 template with a name of its own.
GoableData CardTables() {
    GoableData tables = small_battle::TinyTables();
    for (int n = 0; n < kCardsInLibrary; ++n) {
        DataCard row;
        row.Id = kFirstCard + n;
        row.SkillId = SkillOf(row.Id);
        // One template at level 2 is enough to show which texts take the first-level name and
        // which follow the template.
        row.SkLevel = row.Id == kSecondLevelCard ? 2 : 1;
        tables.cardList.push_back(row);
    }
    return tables;
}

LanguageData CardTexts() {
    Languages english;
    for (int n = 0; n < kCardsInLibrary; ++n) {
        const int id = kFirstCard + n;
        english.skillInfos.push_back({SkillOf(id), 1, NameOf(id), "", true});
    }
    // The second name for the same skill. A text that shows it has used the template's level.
    english.skillInfos.push_back({SkillOf(kSecondLevelCard), 2, "Card1002 Honed", "", true});
    english.buffInfos.push_back({kBurn, "Burn", "", true});
    TextInfo lantern("Lantern", "");
    lantern.Id = kLantern;
    lantern.Type = kItemTexts;
    english.textInfos.push_back(lantern);
    // Exhaust and Retain are the two features with a keyword text here. The failure test relies on
    // Innate having none.
    english.enumInfos.push_back({"Exhaust", "Fades", ""});
    english.enumInfos.push_back({"Retain", "Kept", ""});
    LanguageData texts;
    texts.languages.push_back(english);
    return texts;
}

class MarkupTest : public ::testing::Test {
protected:
    MarkupTest() : battle(GameType::T_Card, CardTables(), CardTexts()) {
        hero = battle.Hero(kHero);
        // The texts read Strength as attribute 202, so #A202*2| comes to 6 until a test changes
        // it.
        hero->ReplaceStatAttr(A::Strength, 3);
        // No name is stored for this skill id; the card's skill and level appear only in the
        // logged error.
        card.SkillId = 7000;
        card.SkLevel = 1;
    }

    // The card held by the hero in battle, or lying in the library outside it.
    Card& Held(bool inBattle) {
        // A unit id of 0 means the card has no holder, and attribute references then stay as they
        // are written. The same card object is reused, so features or levels set by a test last
        // through its later calls.
        card.unitObjId = inBattle ? kHero : 0;
        return card;
    }

    SmallBattle battle;
    std::shared_ptr<PlayerUnit> hero;
    Card card;
    engine::LogCapture log;
};

}  // namespace

TEST(MarkupColours, NamesAndComparedValues) {
    // Level 2 adds a plus sign and the yellow mark-up; level 1 gives the name back bare.
    EXPECT_EQ(SDOU::GetSkillName("Spark", 2), Y("Spark+"));
    EXPECT_EQ(SDOU::GetSkillName("Spark", 1), "Spark");
    EXPECT_EQ(SDOU::GetYellowText(2.5f), Y("2.5"));
    // Negative zero is shown as 0, without a sign.
    EXPECT_EQ(SDOU::GetRedText(-0.0f), "<b><color=red>0</color></b>");
    EXPECT_EQ(SDOU::GetGreenText("up"), "<b><color=green>up</color></b>");
    EXPECT_EQ(SDOU::GetBlueText("cold"), "<b><color=blue>cold</color></b>");
    // The first number is the one shown and the second its base: above is yellow, below red, equal
    // white.
    EXPECT_EQ(SDOU::GetCompareText(9, 6), Y("9"));
    EXPECT_EQ(SDOU::GetCompareText(4, 6), "<b><color=red>4</color></b>");
    EXPECT_EQ(SDOU::GetCompareText(6, 6), "<b><color=white>6</color></b>");
}

TEST(MarkupLineBreaks, ParagraphsAndLines) {
    // Map-event texts turn the mark into two line breaks, so paragraphs are set apart.
    EXPECT_EQ(SDOU::ParseText4MapEventDesc("A!RN!B!RN!"), "A\r\n\r\nB\r\n\r\n");
    // The sundry texts have a mark of their own for a single break, and the map-event mark passes
    // through them unchanged.
    EXPECT_EQ(SDOU::ParseText4SundryDesc("A!R1N!B"), "A\r\nB");
    EXPECT_EQ(SDOU::ParseText4SundryDesc("A!RN!B"), "A!RN!B");
}

TEST_F(MarkupTest, CardTextsTable) {
    struct Case {
        const char* text;
        bool inBattle;
        std::string expected;
        std::vector<int> cardIds;
        std::vector<int> buffIds;
    };
    const std::string first = Y(NameOf(kFirstCard));
    // Some results need working out. With Strength 3, a factor of 0.5 gives 1.5, shown as 2, and a
    // factor of -1 gives -3, shown as 0. A card named twice is reported once. A #V ... V# part is
    // kept in battle and cut out with its contents outside it; one that is not closed stays as
    // text.
    const std::vector<Case> cases = {
        {"Draw #C1001|.", false, "Draw " + first + ".", {kFirstCard}, {}},
        {"#C1001| and #C1001|", false, first + " and " + first, {kFirstCard}, {}},
        // Card texts name a card by its first level, whatever level its template has.
        {"#C1002|", false, Y(NameOf(kSecondLevelCard)), {kSecondLevelCard}, {}},
        {"Apply #B301|, then #C1003|", false, "Apply " + Y("Burn") + ", then " + Y(NameOf(1003)), {1003}, {kBurn}},
        {"Hit #A202*2|.", true, "Hit " + Y("6") + ".", {}, {}},
        {"#A202*0.5|", true, Y("2"), {}, {}},
        {"#A202*-1|", true, Y("0"), {}, {}},
        {"Hit #A202*2|.", false, "Hit #A202*2|.", {}, {}},
        // An attribute the unit cannot answer stays, and so does every reference behind it.
        {"#A0*1| #A202*1|", true, "#A0*1| #A202*1|", {}, {}},
        {"Hit #Vfor #A202*1| V#now", true, "Hit for " + Y("3") + " now", {}, {}},
        {"Hit #Vfor #A202*1| V#now", false, "Hit now", {}, {}},
        {"Only #Vhalf", false, "Only #Vhalf", {}, {}},
    };
    for (const auto& c : cases) {
        // Fresh lists for each case keep the ids of one text out of the next comparison.
        std::vector<int> cardIds;
        std::vector<int> buffIds;
        EXPECT_EQ(SDOU::ParseText4SkillDesc(Held(c.inBattle), c.text, &cardIds, &buffIds), c.expected) << c.text;
        EXPECT_EQ(cardIds, c.cardIds) << c.text;
        EXPECT_EQ(buffIds, c.buffIds) << c.text;
    }
    // References left in place for want of a holder or of an answer from the unit are normal
    // results, not errors.
    EXPECT_FALSE(log.Contains("ParseText4SkillDesc Error"));
}

TEST_F(MarkupTest, AttributeValuesFollowTheUnit) {
    const std::string text = "Strike for #A202*2|";
    EXPECT_EQ(SDOU::ParseText4SkillDesc(Held(true), text, nullptr, nullptr), "Strike for " + Y("6"));
    // Values are worked out on each call, so the same text goes from 3 * 2 = 6 to 5 * 2 = 10.
    hero->ReplaceStatAttr(A::Strength, 5);
    EXPECT_EQ(SDOU::ParseText4SkillDesc(Held(true), text, nullptr, nullptr), "Strike for " + Y("10"));
}

TEST_F(MarkupTest, OnlyTenReferencesOfAKindAreFilled) {
    std::string text;
    std::string expected;
    std::vector<int> ids;
    for (int n = 0; n < kCardsInLibrary; ++n) {
        const int id = kFirstCard + n;
        text += "#C" + std::to_string(id) + "|";
        // Indexes 0 to 9 are filled; the eleventh reference, to card 1011, stays as written and
        // its id is not reported.
        expected += n < SDOU::MaxReferencesPerKind ? Y(NameOf(id)) : "#C" + std::to_string(id) + "|";
        if (n < SDOU::MaxReferencesPerKind) ids.push_back(id);
    }
    std::vector<int> cardIds;
    EXPECT_EQ(SDOU::ParseText4SkillDesc(Held(false), text, &cardIds, nullptr), expected);
    EXPECT_EQ(cardIds, ids);
}

TEST_F(MarkupTest, FeatureKeywordsFollowInTheirShownOrder) {
    // Retain is stored before Exhaust, yet its keyword comes out second: the order shown does not
    // follow the list. None and Destroy add no word.
    card.Features = {static_cast<int>(CardFeature::Retain), static_cast<int>(CardFeature::None),
                     static_cast<int>(CardFeature::Exhaust), static_cast<int>(CardFeature::Destroy)};
    EXPECT_EQ(SDOU::ParseText4SkillDesc(Held(false), "Guard.", nullptr, nullptr),
              "Guard. " + Y("Fades") + " " + Y("Kept"));
}

TEST_F(MarkupTest, FailuresLogAndKeepWhatWasDone) {
    struct Case {
        const char* text;
        std::string expected;
    };
    // The first failure ends the work but keeps what was already replaced. Card references come
    // before buffs, so the unknown card 999 leaves a valid buff reference untouched, while the
    // unknown buff 302 leaves a card name in place. Attribute references are checked for form even
    // outside battle, which is why #A202*x| fails here and the #V part behind a malformed one is
    // not cut.
    const std::vector<Case> cases = {
        {"#C1001| then #C1003", Y(NameOf(kFirstCard)) + " then #C1003"},
        {"#Cabc| #B301|", "#Cabc| #B301|"},
        {"#C999| #B301|", "#C999| #B301|"},
        {"#C1001| #B302|", Y(NameOf(kFirstCard)) + " #B302|"},
        {"#A202| #Vx V#", "#A202| #Vx V#"},
        {"#A202*x|", "#A202*x|"},
        {"V#then #V", "V#then #V"},
    };
    // Values unlike the fixture's own show that the log message names this card.
    card.SkillId = 7123;
    card.SkLevel = 2;
    for (const auto& c : cases) {
        // Without this, the message from an earlier case would satisfy the check for a later one.
        log.Clear();
        EXPECT_EQ(SDOU::ParseText4SkillDesc(Held(false), c.text, nullptr, nullptr), c.expected) << c.text;
        EXPECT_TRUE(log.Contains("Card SkillId 7123 Level is 2 ParseText4SkillDesc Error")) << c.text;
    }
    // The keyword for this feature has no text, so the error is logged, but the description itself
    // comes back whole.
    card.Features = {static_cast<int>(CardFeature::Innate)};
    log.Clear();
    EXPECT_EQ(SDOU::ParseText4SkillDesc(Held(false), "Open.", nullptr, nullptr), "Open.");
    EXPECT_TRUE(log.Contains("ParseText4SkillDesc Error"));
}

TEST_F(MarkupTest, ComparedCardValuesThenTheCardMarkUp) {
    const std::string text = "Deal !D!, gain !B!. #C1001|";
    const std::string tail = ". " + Y(NameOf(kFirstCard));
    // The damage pair is 9 against 6 and the block pair 4 against 5, hence yellow and red. The
    // ordinary card mark-up is then applied to the same text.
    EXPECT_EQ(SDOU::GetSkillDesc4Damage(card, text, 9, 6, 4, 5),
              "Deal " + Y("9") + ", gain <b><color=red>4</color></b>" + tail);
    EXPECT_EQ(SDOU::GetSkillDesc4Damage(card, text, 6, 6, 2.5f, 2.5f),
              "Deal <b><color=white>6</color></b>, gain <b><color=white>2.5</color></b>" + tail);
    EXPECT_EQ(SDOU::GetSkillDesc4Block(card, "Gain !B!", 7, 5), "Gain " + Y("7"));
    EXPECT_EQ(SDOU::GetSkillDesc4Move(card, "Walk !M!", 1, 2), "Walk <b><color=red>1</color></b>");
}

TEST_F(MarkupTest, RelicAndOptionTextsNameCardsAtTheirTemplateLevel) {
    std::vector<int> cardIds;
    std::vector<int> buffIds;
    // Unlike card texts, a relic text uses the template's level, so card 1002 gets its second
    // name. A relic has no holder to ask, and a well-formed attribute reference stays without an
    // error.
    EXPECT_EQ(SDOU::ParseText4ItemDesc(77, "#C1002| with #B301|, #A202*2|", &cardIds, &buffIds),
              Y("Card1002 Honed") + " with " + Y("Burn") + ", #A202*2|");
    EXPECT_EQ(cardIds, std::vector<int>{kSecondLevelCard});
    EXPECT_EQ(buffIds, std::vector<int>{kBurn});
    EXPECT_FALSE(log.Contains("ParseText4ItemDesc Error"));

    // The attribute reference lacks its factor. It would not be filled in either way, but the form
    // is checked and the error logged with the relic id.
    EXPECT_EQ(SDOU::ParseText4ItemDesc(77, "#C1001| #A202|"), Y(NameOf(kFirstCard)) + " #A202|");
    EXPECT_TRUE(log.Contains("RelicId Is 77 ParseText4ItemDesc Error"));

    std::vector<int> relicIds;
    // The list still holds the id from the relic text above.
    cardIds.clear();
    EXPECT_EQ(SDOU::ParseText4MapEventSelectDesc(5, "Take #R401| or #C1002|", &relicIds, &cardIds),
              "Take " + Y("Lantern") + " or " + Y("Card1002 Honed"));
    EXPECT_EQ(relicIds, std::vector<int>{kLantern});
    EXPECT_EQ(cardIds, std::vector<int>{kSecondLevelCard});
    // No text exists for item 402, so the reference stays and the option id is logged. The id
    // lists may be null.
    EXPECT_EQ(SDOU::ParseText4MapEventSelectDesc(5, "Take #R402|", nullptr, nullptr), "Take #R402|");
    EXPECT_TRUE(log.Contains("MapEventSelectId Is 5 ParseText4MapEventSelectDesc Error"));
}

TEST_F(MarkupTest, StackingBuffValues) {
    // Three stacks of 0.5 give 1.5, or 150 percent, and #D4| becomes 4 * 3 = 12. The delay of 2 is
    // shown as it is, not multiplied.
    auto buff = SmallBattle::Made<Buff>(kBurn);
    buff->StackType = StackType::Stack;
    buff->StackEffect = true;
    buff->stackCount = 3;
    buff->AttrValues = {0.5f};
    buff->Delay = 2;
    struct Case {
        const char* text;
        std::string expected;
    };
    // A #D number that is already wrapped in colour tags is still read as 4. The !BS! mark means
    // nothing to a plain buff and passes through without an error.
    const std::vector<Case> cases = {
        {"!BP! more", Y("150%") + " more"},
        {"!BA!", Y("1.5")},
        {"Hits #D4| times", "Hits " + Y("12") + " times"},
        {"#D<b><color=yellow>4</color></b>|", Y("12")},
        {"In !BD! rounds", "In " + Y("2") + " rounds"},
        {"!BS! stays", "!BS! stays"},
        {"#B301|: #A202*1|", Y("Burn") + ": " + Y("3")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SDOU::ParseText4BuffDesc(*buff, c.text, hero, nullptr, nullptr), c.expected) << c.text;
    }
    // Without a unit there is nobody to ask for the attribute, so the reference remains.
    EXPECT_EQ(SDOU::ParseText4BuffDesc(*buff, "#A202*1|", nullptr, nullptr, nullptr), "#A202*1|");
    // With the stack effect off, the value is shown for one stack although three are held.
    buff->StackEffect = false;
    EXPECT_EQ(SDOU::ParseText4BuffDesc(*buff, "!BA!", hero, nullptr, nullptr), Y("0.5"));
    // The value marks are filled for stacking buffs; for an independent one they stay in the text,
    // and that is not logged as a failure.
    buff->StackType = StackType::Indie;
    EXPECT_EQ(SDOU::ParseText4BuffDesc(*buff, "!BA! #D4|", hero, nullptr, nullptr), "!BA! #D4|");
    EXPECT_FALSE(log.Contains("ParseText4BuffDesc Error"));
}

TEST_F(MarkupTest, EventBuffHandsOnStacks) {
    auto buff = SmallBattle::Made<EventBuff>(kBurn);
    buff->StackType = StackType::Stack;
    buff->StackEffect = true;
    buff->stackCount = 3;
    // Each of the three stacks hands on 2, which makes the 6 in the text.
    buff->BuffStacks = {2};
    std::vector<int> cardIds;
    EXPECT_EQ(SDOU::ParseText4BuffDesc(*buff, "Give !BS! to #C1002|", hero, &cardIds, nullptr),
              "Give " + Y("6") + " to " + Y(NameOf(kSecondLevelCard)));
    EXPECT_EQ(cardIds, std::vector<int>{kSecondLevelCard});
    // With no stack numbers to multiply, an event buff's !BS! is an error, in contrast to the
    // plain buff above.
    buff->BuffStacks.clear();
    EXPECT_EQ(SDOU::ParseText4BuffDesc(*buff, "Give !BS!", hero, nullptr, nullptr), "Give !BS!");
    EXPECT_TRUE(log.Contains("Buff Id 301 ParseText4BuffDesc Error"));
}

TEST_F(MarkupTest, BuffFailuresLogWithTheBuffId) {
    auto buff = SmallBattle::Made<Buff>(kBurn);
    // The buff stacks but has been given no attribute values, so !BA! has nothing to show. The
    // other two texts fail on a number that cannot be read and on an unknown card.
    buff->StackType = StackType::Stack;
    for (const char* text : {"!BA!", "#Dx|", "#C999|"}) {
        log.Clear();
        EXPECT_EQ(SDOU::ParseText4BuffDesc(*buff, text, hero, nullptr, nullptr), text);
        EXPECT_TRUE(log.Contains("Buff Id 301 ParseText4BuffDesc Error")) << text;
    }
}

TEST_F(MarkupTest, FilledTextsReadAsStyledRunsOnScreen) {
    card.Features = {static_cast<int>(CardFeature::Exhaust)};
    // The damage of 4 is below its base of 6 and turns red, while the card name, the Strength of 3
    // and the keyword are yellow.
    const std::string filled = SDOU::GetSkillDesc4Damage(Held(true), "Deal !D! to #C1001| #A202*1|", 4, 6, 0, 0);
    const auto rich = engine::ParseRichText(filled);
    EXPECT_EQ(rich.Codes(), U"Deal 4 to Card1001 3 Fades");
    // Positions count visible characters, without tags: the 4 is at 5, the card name starts at 10,
    // the 3 is at 19 and the keyword starts at 21. The plain characters at 0 and 20 show that a
    // style ends with its tag.
    const auto styleAt = [&](std::size_t index) { return rich.chars.at(index).style; };
    EXPECT_FALSE(styleAt(0).bold);
    EXPECT_TRUE(styleAt(5).bold);
    EXPECT_EQ(styleAt(5).colour, engine::NamedColour("red"));
    EXPECT_EQ(styleAt(10).colour, engine::NamedColour("yellow"));
    EXPECT_EQ(styleAt(19).colour, engine::NamedColour("yellow"));
    EXPECT_FALSE(styleAt(20).bold);
    EXPECT_EQ(styleAt(21).colour, engine::NamedColour("yellow"));
}

TEST(MarkupNextBlock, TheCardsLiveNextRoundBlockAgainstItsBase) {
    // A real guard card is needed here, since !NB! takes its value from the card's skill and not
    // from the numbers passed in.
    card_scene::CardScene scene;
    scene.RestingHero();
    const auto guard = scene.Put(EventPosition::YourHand, {card_scene::kGuard})[0];
    const std::string text = "Block !B!, then !NB!";
    EXPECT_EQ(SDOU::GetSkillDesc4Block(*guard, text, 5, 5),
              "Block <b><color=white>5</color></b>, then <b><color=white>2</color></b>");
    // The bonus raises next round's block from 2 to 3 for the battle, above its base, so it turns
    // yellow. The current block still comes from the arguments, 5 against 5, and stays white.
    guard->AddAttrValueForBattle(A::NextRoundDefensePhy, 1);
    EXPECT_EQ(SDOU::GetSkillDesc4Block(*guard, text, 5, 5), "Block <b><color=white>5</color></b>, then " + Y("3"));
}
