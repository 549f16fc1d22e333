// The card widget's face and picks, the pile window with its upgrade preview, and the information popup with
// its character view and description panel, on the small card battle.
#include <gtest/gtest.h>

#include "cards/CardAction.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/HandScene.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "run/windows/WindowsEvents.h"
#include "support/DataFixtures.h"
#include "ui/BaseUICardInfo.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/InfoWindows.h"
#include "ui/UICard.h"
#include "ui/UIUpgrade.h"
#include "ui/WindowsCharacterInfo.h"
#include "ui/WindowsInofs.h"
#include "ui/WindowsPile.h"

using namespace hand_scene;

namespace {

using SDOU = SkillDescOverwriteUnit;

// The second argument of Text keeps kinds of text apart: words used by the windows are stored
// under kWordType, attribute names under kAttrType.
constexpr int kWordType = 100;
constexpr int kAttrType = 1;
constexpr int kRelic = 3001;
constexpr int kBurn = 301;
// This card exists for its description, which names another card and a buff; the popup has to show
// both beside it.
constexpr int kReferring = 106;
constexpr int kReferringSkill = 5006;
constexpr int kOption = 4001;

using fixtures::Text;

Languages Texts() {
    Languages texts;
    // The rows are keyed by skill and level. Strike has a row for level 2 because the tests
    // upgrade it; the other skills stay at level 1. Marks such as !D! give way to live values,
    // while #C105| names a card and #B301| a buff.
    texts.skillInfos = {
        {kStrikeSkill, 1, "Ember Strike", "Deal !D! damage.", false},
        {kStrikeSkill, 2, "Ember Strike", "Deal !D! damage.", false},
        {kGuardSkill, 1, "Lantern Guard", "Gain !B! block.", false},
        {kStepSkill, 1, "Quick Step", "Move up to !M! tiles.", false},
        {kAllInSkill, 1, "Last Light", "Spend all points. Deal !D! damage.", false},
        {kCurseSkill, 1, "Creeping Dread", "Unplayable.", false},
        {kReferringSkill, 1, "Call the Dark", "Add #C105| and apply #B301|.", false},
    };
    // Exhaust and Retain are the ones with a description, which the panel puts on the line below
    // the name.
    texts.enumInfos = {{"Attack", "Attack", ""},
                       {"Skill", "Skill", ""},
                       {"Move", "Move", ""},
                       {"DrawPile", "Draw pile", ""},
                       {"Deck", "Deck", ""},
                       {"Exhaust", "Exhaust", "Burns to ash when played."},
                       {"Retain", "Retain", "Stays in hand."}};
    texts.buffInfos = {{1, "Might", "Hits harder.", false},
                       {2, "Frailty", "Hits softer.", false},
                       {3, "Swiftness", "Moves sooner.", false},
                       {4, "Sluggish", "Moves later.", false},
                       {kBurn, "Burn", "Takes fire damage.", false}};
    // The texts form a chain: the option names the relic and card 105, and the relic names the
    // Burn buff. A panel showing the option therefore has to follow the relic's text as well to
    // reach Burn.
    texts.textInfos = {Text(132, kWordType, "Confirm"),
                       Text(158, kWordType, "Buy"),
                       Text(103, kWordType, "Layer"),
                       Text(104, kWordType, "Decrement"),
                       Text(105, kWordType, "Stack"),
                       Text(A::Strength, kAttrType, "Strength"),
                       Text(A::HP, kAttrType, "HP"),
                       Text(kRelic, 2, "Moon Lantern", "Your attacks apply #B301|."),
                       Text(kOption, 4, "", "Take #R3001| and #C105|.")};
    return texts;
}

GoableData Tables() {
    GoableData tables = CardTables();
    tables.cardList.push_back(CardRow(kReferring, CardType::Skill, kReferringSkill));
    DataRecoverySkill referring;
    // The row id is made of the skill and its level: 5006 * 10 + 1 = 50061. An id that doesn't fit
    // SkillId and Level would break this pattern.
    referring.Id = kReferringSkill * 10 + 1;
    referring.SkillId = kReferringSkill;
    referring.Level = 1;
    referring.MaxLevel = 1;
    referring.RangId = kSelfRange;
    tables.recoverySkillList.push_back(referring);
    DataMapEventSelect option;
    option.Id = kOption;
    tables.mapEventSelectList.push_back(option);
    return tables;
}

class CardListsTest : public ::testing::Test {
protected:
    CardListsTest() : scene(Tables()) {
        // The scene gets the address and not a copy, so a test can change a text in place and see
        // it after SetLanguage. It also means that texts has to live as long as the scene.
        scene.data.languages = &texts;
        hero = scene.RestingHero(kHero, {1, 1});
        scene.Select(kHero);
        facade = &BuildBattleUi(*scene.bar->gameObject().parent());
        pile = facade->windowsPile.get();
        popup = WindowsInofs::Instance;
    }

    // The window keeps its widgets and hides those a shorter list doesn't need, so childs can hold
    // more than the current cards. The result fits only the list now open; call it again after
    // another opening.
    std::vector<UICard*> Shown() const {
        std::vector<UICard*> shown;
        for (const auto& child : pile->childs)
            if (child->gameObject().activeSelf()) shown.push_back(child.get());
        return shown;
    }

    bool PopupOpen() const { return popup->gameObject().activeSelf(); }
    bool PileOpen() const { return pile->gameObject().activeSelf(); }

    // Confirms a card of an open list in the popup, as the player does with the card's select control.
    void Pick(UICard& widget) {
        widget.Click();
        // A failed ASSERT returns from Pick only, so the popup is not confirmed but the calling
        // test goes on.
        ASSERT_TRUE(PopupOpen());
        popup->Confirm();
    }

    // Declared before the scene, so it is built earlier and destroyed later than the scene that
    // points to it.
    Languages texts = Texts();
    HandScene scene;
    std::shared_ptr<PlayerUnit> hero;
    // The three pointers below only refer to parts of the battle UI; they own nothing and must not
    // be used once the scene is gone.
    CardGameBattleUIManager* facade = nullptr;
    WindowsPile* pile = nullptr;
    WindowsInofs* popup = nullptr;
};

}  // namespace

TEST_F(CardListsTest, AFaceShowsTheCardsLiveValues) {
    const CardList cards = scene.Put(EventPosition::DrawPile, {kStrike, kGuard, kAllIn, kStrike});
    // Upgraded before the list opens, so the two strikes in one pile must show different names:
    // the first plain, the fourth with a plus sign and in yellow.
    ASSERT_TRUE(cards[3]->Upgrade());
    facade->ShowCard(EventPosition::DrawPile);
    const std::vector<UICard*> shown = Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->tvName->text(), "Ember Strike");
    EXPECT_EQ(shown[0]->tvType->text(), "Attack");
    EXPECT_EQ(shown[0]->tvCs->text(), "1");
    // The damage stands in the text in place of the !D! mark. Only the number is looked for, so
    // any colouring around it doesn't matter.
    EXPECT_NE(shown[0]->tvDesc->text().find(std::to_string(kStrikeDamage)), std::string::npos);
    EXPECT_EQ(shown[1]->tvType->text(), "Skill");
    EXPECT_EQ(shown[2]->tvCs->text(), "X") << "the all-points marker";
    EXPECT_EQ(shown[3]->tvName->text(), SDOU::GetYellowText("Ember Strike+")) << "an upgraded card";
    EXPECT_EQ(pile->title->text(), "Draw pile");
}

TEST_F(CardListsTest, AShorterListHidesTheRestAndScrollsBackToTheTop) {
    const CardList many = scene.Put(EventPosition::Deck, {kStrike, kGuard, kStep, kStrike, kGuard});
    facade->ShowCard(EventPosition::Deck, IntoHandType::None, many, 1, true);
    EXPECT_EQ(Shown().size(), 5u);
    // 0 is the bottom of the list and 1 the top. Moving to the bottom first makes the later check
    // prove that opening a list resets the position.
    pile->scrollbar->SetVerticalNormalizedPosition(0.0f);
    facade->ShowCard(EventPosition::Deck, IntoHandType::None, {many[2]}, 1, true);
    ASSERT_EQ(Shown().size(), 1u);
    // The face must hold the very card object that was passed in, not merely one with the same Id:
    // many holds two strikes and two guards.
    EXPECT_EQ(Shown()[0]->card, many[2]);
    EXPECT_FLOAT_EQ(pile->scrollbar->verticalNormalizedPosition(), 1.0f);
    facade->ShowCard(EventPosition::Deck, IntoHandType::None, {}, 1, true);
    EXPECT_TRUE(PileOpen()) << "an empty list still opens the window";
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CardListsTest, TheSelectControlShowsOnlyWhenTheListHasAPick) {
    const CardList draw = scene.Put(EventPosition::DrawPile, {kStrike});
    facade->ShowCard(EventPosition::DrawPile);
    EXPECT_FALSE(Shown()[0]->selectControl->activeSelf());
    facade->SelectCard(kHero, EventPosition::DrawPile, CardType::All, IntoHandType::IntoHand, -1, false);
    // The window is filled a second time without being closed, so the control has to be set on
    // every opening and not just once per widget.
    EXPECT_TRUE(Shown()[0]->selectControl->activeSelf());
    EXPECT_FALSE(pile->goBack->activeSelf()) << "the player has to pick";
}

TEST_F(CardListsTest, APileViewConfirmedDoesNothing) {
    const CardList draw = scene.Put(EventPosition::DrawPile, {kStrike, kGuard});
    facade->ShowCard(EventPosition::DrawPile);
    // A plain view has no pick type, so the confirm has nothing to carry out: the popup closes,
    // the window stays, and both piles are as before.
    Pick(*Shown()[0]);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(PileOpen());
    EXPECT_EQ(scene.Pile(EventPosition::DrawPile), draw);
    EXPECT_TRUE(scene.Pile(EventPosition::YourHand).empty());
}

TEST_F(CardListsTest, BattlePicksMoveTheCardIntoTheHand) {
    // A moved card is the same object and leaves the pile. A copied one is a new object with its
    // own itemUuid, and the original stays where it was.
    struct Case {
        IntoHandType type;
        bool stayInPile;
        bool newCopy;
    };
    for (const Case& c : {Case{IntoHandType::IntoHand, false, false}, Case{IntoHandType::CopyIntoHand, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both cases run in one scene. Without clearing, the card taken in the first case would
        // still be in the hand and the size check of the second would fail.
        scene.Pile(EventPosition::DrawPile).clear();
        scene.Pile(EventPosition::YourHand).clear();
        const CardList draw = scene.Put(EventPosition::DrawPile, {kStrike, kGuard});
        facade->SelectCard(kHero, EventPosition::DrawPile, CardType::All, c.type, -1, false);
        // The second card is picked, so a pick that simply took the first card of the pile would
        // be noticed.
        Pick(*Shown()[1]);
        EXPECT_FALSE(PileOpen()) << "a battle pick closes the window";
        const CardList& hand = scene.Pile(EventPosition::YourHand);
        ASSERT_EQ(hand.size(), 1u);
        EXPECT_EQ(hand[0]->Id, kGuard);
        // Compares the pointers, so it tells whether the hand holds the card from the pile itself:
        // true for IntoHand, false for CopyIntoHand.
        EXPECT_EQ(hand[0] == draw[1], !c.newCopy);
        EXPECT_EQ(hand[0]->itemUuid == draw[1]->itemUuid, !c.newCopy);
        const CardList& left = scene.Pile(EventPosition::DrawPile);
        EXPECT_EQ(std::find(left.begin(), left.end(), draw[1]) != left.end(), c.stayInPile);
    }
}

TEST_F(CardListsTest, AnAddedFeatureGoesToTheFirstPickOnly) {
    const CardList draw = scene.Put(EventPosition::DrawPile, {kStrike, kGuard});
    // addFeature is static: it carries the feature from the card action to the pick made later,
    // and the pick sets it back to 0. If it stayed set, the second pick below would gain Retain
    // too.
    CardAction::addFeature = static_cast<int>(CardFeature::Retain);
    facade->SelectCard(kHero, EventPosition::DrawPile, CardType::All, IntoHandType::IntoHandAddFeature, -1, false);
    Pick(*Shown()[0]);
    EXPECT_TRUE(draw[0]->IsHaveCardFeature(CardFeature::Retain));
    EXPECT_EQ(CardAction::addFeature, 0);
    facade->SelectCard(kHero, EventPosition::DrawPile, CardType::All, IntoHandType::IntoHandAddFeature, -1, false);
    // The first pick moved the strike to the hand, so the first widget now shows the guard, which
    // is draw[1].
    Pick(*Shown()[0]);
    EXPECT_FALSE(draw[1]->IsHaveCardFeature(CardFeature::Retain)) << "no card action stored a new feature";
}

TEST_F(CardListsTest, AnUpgradePickPreviewsAnUpgradedCopyAndLeavesTheCardAsItIs) {
    const CardList deck = scene.Put(EventPosition::Deck, {kStrike, kGuard});
    facade->ShowCard(EventPosition::Deck, IntoHandType::UpdageInDeck4Store, deck, 1, true);
    // Unlike a battle pick, confirming here opens the preview and keeps the list, since the
    // upgrade still has to be confirmed.
    Pick(*Shown()[0]);
    UIUpgrade& preview = *pile->uIUpgrade;
    ASSERT_TRUE(preview.gameObject().activeSelf());
    EXPECT_TRUE(PileOpen()) << "the list stays for the confirm";
    EXPECT_EQ(preview.origin->card, deck[0]);
    ASSERT_TRUE(preview.upgrade->card);
    // The preview must hold a separate object. Upgrading the deck's own card for the view would
    // leave it at level 2 even when the player backs out.
    EXPECT_NE(preview.upgrade->card, deck[0]);
    EXPECT_EQ(preview.upgrade->card->SkLevel, 2);
    EXPECT_EQ(deck[0]->SkLevel, 1) << "only the view's copy is upgraded";
    EXPECT_EQ(preview.confirm->text(), "Confirm");

    preview.Close();
    EXPECT_FALSE(preview.gameObject().activeSelf());
    EXPECT_TRUE(PileOpen()) << "closing the preview leaves the list for another choice";

    // A card that no shown widget holds changes nothing.
    pile->Updage(scene.Copy(kStrike));
    // The copy has the same Id as deck[0] but is another object, so the widget is found by the
    // card itself and not by its Id.
    EXPECT_TRUE(PileOpen());
    pile->Updage(deck[0]);
    EXPECT_FALSE(PileOpen()) << "the widget holding the card takes the upgrade and closes the list";
}

TEST_F(CardListsTest, ThePopupConfirmClosesFirstAndRunsItsCallback) {
    const CardPtr card = scene.Copy(kStrike);
    // Starts as true, so the test also fails if the callback never runs. The callback has to see
    // the popup already closed, which lets it open another window without that being closed right
    // after it.
    bool openDuringCallback = true;
    popup->Open(WindowsInofOpenType::Card, WindowsInofFromType::Store, 0, card,
                [&] { openDuringCallback = PopupOpen(); });
    EXPECT_TRUE(popup->confirm->activeSelf());
    EXPECT_EQ(popup->confirmTv->text(), "Buy");
    popup->Confirm();
    EXPECT_FALSE(openDuringCallback);
    EXPECT_EQ(popup->selectCard, nullptr);
    // Closing also sets a rest time on the scene's input.
    EXPECT_FLOAT_EQ(scene.input->invalidTime, WindowsInofs::InputRestAfterClose);

    popup->Open(WindowsInofOpenType::Card, WindowsInofFromType::Reward, 0, card, nullptr);
    EXPECT_EQ(popup->confirmTv->text(), "Confirm");
    // This shorter form takes no origin, so the confirm control that the previous opening showed
    // has to be hidden again.
    popup->Open(WindowsInofOpenType::Card, card->Id, card);
    EXPECT_FALSE(popup->confirm->activeSelf()) << "the plain form has no confirm";
    popup->Confirm();
    EXPECT_FALSE(PopupOpen()) << "a confirm without callback only closes";
}

TEST_F(CardListsTest, AnOffsetMovesThePopupForOneOpeningOnly) {
    // A screen wide enough for the moved popup to stay whole on it.
    engine::ui::CanvasSystem::Current().SetScreenSize({2560.0f, 1080.0f});
    const CardPtr card = scene.Copy(kStrike);
    // Read before the first opening, as this is the position that offsets are added to. Were it
    // taken from the moved popup, each opening would drift further.
    const glm::vec2 home = popup->mainRect->anchoredPosition();
    popup->Open(WindowsInofOpenType::Card, WindowsInofFromType::Confirm, 0, {-400.0f, 0.0f}, card, nullptr);
    EXPECT_EQ(popup->mainRect->anchoredPosition(), home + glm::vec2(-400.0f, 0.0f));
    popup->Close();
    // The form without an offset has to go back to home; the -400 of the previous opening must not
    // remain.
    popup->Open(WindowsInofOpenType::Card, WindowsInofFromType::Confirm, 0, card, nullptr);
    EXPECT_EQ(popup->mainRect->anchoredPosition(), home);
}

TEST_F(CardListsTest, ThePopupStaysWhollyOnTheScreenWhateverItsOffsetAndTheScreensShape) {
    struct Case {
        glm::vec2 screen;
        glm::vec2 offset;
    };
    const Case cases[] = {
        {{1280, 720}, {-400, 0}},  // the key-card list's offset on a 16:9 screen pushed it off the left edge
        {{2400, 1080}, {-400, 0}}, {{1280, 720}, {900, 300}}, {{1024, 768}, {0, 0}},  // 4:3: narrower than the popup
        {{1024, 768}, {-400, 0}},  {{2400, 1080}, {0, -700}},
    };
    const CardPtr card = scene.Copy(kStrike);
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("screen {0}x{1}, offset {2},{3}", c.screen.x, c.screen.y, c.offset.x, c.offset.y));
        engine::ui::CanvasSystem::Current().SetScreenSize(c.screen);
        popup->Open(WindowsInofOpenType::Card, WindowsInofFromType::Confirm, 0, c.offset, card, nullptr);
        const engine::Rect shown = popup->mainRect->canvasRect();
        // The limits are the size of the parent in canvas units and not the screen's pixels,
        // because canvasRect uses canvas units too.
        const glm::vec2 canvas =
            popup->mainRect->gameObject().parent()->GetComponent<engine::ui::RectTransform>()->size();
        EXPECT_GE(shown.x, 0.0f);
        EXPECT_GE(shown.y, 0.0f);
        EXPECT_LE(shown.Right(), canvas.x);
        EXPECT_LE(shown.Bottom(), canvas.y);
        // Only a screen too small for the whole popup shrinks it.
        const glm::vec2 full = popup->mainRect->size();
        // The popup counts as fitting only with 32 units to spare on each axis; a popup 1000 wide,
        // for example, needs a canvas of at least 1032.
        const bool fits = canvas.x >= full.x + 32 && canvas.y >= full.y + 32;
        // This checks both directions: a popup that fits keeps a scale of exactly 1, and one that
        // doesn't fit must have another scale.
        EXPECT_EQ(popup->mainRect->gameObject().transform().localScale().x == 1.0f, fits);
        popup->Close();
    }
}

TEST_F(CardListsTest, ThePopupIsOnlyAsLargeAsWhatItShows) {
    using W = WindowsInofs;
    struct Case {
        const char* what;
        WindowsInofOpenType type;
        int id;
        CardPtr card;
        WindowsInofFromType from;
        glm::vec2 size;
    };
    const CardPtr exhausting = scene.Copy(kStrike);
    // The list is replaced, so Exhaust is the only feature and the panel has just this one thing
    // to explain.
    exhausting->Features = {static_cast<int>(CardFeature::Exhaust)};
    // The width follows what stands beside the item: nothing beside a card, explaining lines, or a
    // whole second card. For a relic, the confirm control adds ConfirmBand to the height; a card
    // has FullHeight with or without it.
    const Case cases[] = {
        {"a relic alone",
         WindowsInofOpenType::Relic,
         kRelic,
         nullptr,
         WindowsInofFromType::None,
         {W::NarrowWidth, W::RelicHeight}},
        {"a relic to take",
         WindowsInofOpenType::Relic,
         kRelic,
         nullptr,
         WindowsInofFromType::Reward,
         {W::NarrowWidth, W::RelicHeight + W::ConfirmBand}},
        {"a card with nothing to explain",
         WindowsInofOpenType::Card,
         0,
         scene.Copy(kStrike),
         WindowsInofFromType::Confirm,
         {W::CardAloneWidth, W::FullHeight}},
        {"a card with a feature to explain",
         WindowsInofOpenType::Card,
         0,
         exhausting,
         WindowsInofFromType::Confirm,
         {W::NarrowWidth, W::FullHeight}},
        {"a card naming a card",
         WindowsInofOpenType::Card,
         0,
         scene.Copy(kReferring),
         WindowsInofFromType::None,
         {W::WideWidth, W::FullHeight}},
        {"a unit",
         WindowsInofOpenType::Character,
         kHero,
         nullptr,
         WindowsInofFromType::None,
         {W::WideWidth, W::FullHeight}},
    };
    for (const Case& c : cases) {
        // The same popup is opened for each case, from narrow to wide, so the size has to be
        // worked out anew each time and can't be left from the case before.
        popup->Open(c.type, c.from, c.id, c.card, nullptr);
        EXPECT_EQ(popup->mainRect->sizeDelta(), c.size) << c.what;
        if (c.type == WindowsInofOpenType::Card) {
            // A card alone stands in the middle of its panel; beside its lines it keeps the left margin.
            const engine::Rect panel = popup->mainRect->canvasRect();
            const engine::Rect face = engine::ui::RectOf(popup->uiCard->gameObject())->canvasRect();
            const float left = face.x - panel.x;
            if (c.size.x == W::CardAloneWidth) {
                // Equal gaps to the left and right edges mean that the card is centred.
                EXPECT_FLOAT_EQ(left, panel.Right() - face.Right()) << c.what;
            } else {
                EXPECT_FLOAT_EQ(left, W::ItemLeft) << c.what;
            }
        }
        popup->Close();
    }
}

TEST_F(CardListsTest, ATapOnTheFaceInsideThePopupOpensNothingMore) {
    const CardPtr first = scene.Copy(kStrike);
    popup->Open(WindowsInofOpenType::Card, first->Id, first);
    engine::ui::PointerEventData tap;
    tap.clickCount = 1;
    // The face inside the popup is the same kind of widget as those in a list, but its tap must do
    // nothing: the popup stays on the card it was opened for.
    popup->uiCard->OnPointerClick(tap);
    EXPECT_EQ(popup->selectCard, first);

    const CardList draw = scene.Put(EventPosition::DrawPile, {kGuard});
    facade->ShowCard(EventPosition::DrawPile);
    // Closed first, so that an open popup afterwards can only come from the tap on the list.
    popup->Close();
    Shown()[0]->OnPointerClick(tap);
    EXPECT_TRUE(PopupOpen()) << "a face in a list opens the popup";
    EXPECT_EQ(popup->selectCard, draw[0]);
    // A tap opens the popup just for reading. The confirm belongs to the select control, which
    // Pick uses through Click.
    EXPECT_FALSE(popup->confirm->activeSelf());
}

TEST_F(CardListsTest, TheDescriptionPanelExplainsFeaturesBuffsAndReferencedCards) {
    BaseUICardInfo& panel = *popup->uiCardInfo;
    // The text sits inside a row object, and it is the row that is switched on or off. Unused rows
    // may still hold older text, so only the active ones are collected.
    const auto lines = [&panel] {
        std::vector<std::string> shown;
        for (const auto& line : panel.buffDescs)
            if (line->gameObject().parent()->activeSelf()) shown.push_back(line->text());
        return shown;
    };
    const CardPtr plain = scene.Copy(kGuard);
    popup->Open(WindowsInofOpenType::Card, kGuard, plain);
    EXPECT_FALSE(panel.smallCard->activeSelf());
    EXPECT_FALSE(panel.buffInfo->activeSelf()) << "nothing to explain";

    const CardPtr kept = scene.Copy(kGuard);
    // Exhaust is given twice and may be explained only once; the lines keep the order in which the
    // features first appear.
    kept->Features = {static_cast<int>(CardFeature::Exhaust), static_cast<int>(CardFeature::Retain),
                      static_cast<int>(CardFeature::Exhaust)};
    popup->Open(WindowsInofOpenType::Card, kGuard, kept);
    EXPECT_FALSE(panel.smallCard->activeSelf());
    ASSERT_TRUE(panel.buffInfo->activeSelf());
    EXPECT_EQ(lines(), (std::vector<std::string>{"Exhaust\r\nBurns to ash when played.", "Retain\r\nStays in hand."}));

    const CardPtr referring = scene.Copy(kReferring);
    popup->Open(WindowsInofOpenType::Card, kReferring, referring);
    ASSERT_TRUE(panel.smallCard->activeSelf());
    // #C105| in the description brings up the small card, whose name and cost are those of the
    // all-points card. The buff mark becomes a line of its own.
    EXPECT_EQ(panel.tvName->text(), "Last Light");
    EXPECT_EQ(panel.tvCs->text(), "X");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Burn\r\nTakes fire damage."}));

    popup->Open(WindowsInofOpenType::Relic, kRelic, nullptr);
    EXPECT_FALSE(panel.smallCard->activeSelf());
    const std::vector<std::string> relicLines = lines();
    ASSERT_EQ(relicLines.size(), 2u);
    // rfind with position 0 matches only at the start of the text, so this checks the heading and
    // leaves the rest of the relic's description open.
    EXPECT_EQ(relicLines[0].rfind(SDOU::GetYellowText("Moon Lantern") + "\r\n", 0), 0u);
    EXPECT_EQ(relicLines[1], "Burn\r\nTakes fire damage.");
}

TEST_F(CardListsTest, ALanguageSwitchRefillsThePopupAsTheKindItWasOpenedFor) {
    struct Case {
        const char* what;
        WindowsInofOpenType type;
        int id;
        CardPtr card;
    };
    const Case cases[] = {
        {"a unit", WindowsInofOpenType::Character, kHero, nullptr},
        {"a card by its id", WindowsInofOpenType::Card, kGuard, scene.Copy(kGuard)},
        {"a relic", WindowsInofOpenType::Relic, kRelic, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popup->Open(c.type, c.id, c.card);
        // The capture begins after the opening, so only the two refills count: one with the popup
        // open and one after it has closed. The popup must remember its kind in both.
        engine::LogCapture log;
        popup->SetLanguage();
        popup->Close();
        popup->SetLanguage();
        // The hero and the card have no text under their id in this table, so a refill that took
        // the id for a relic's would log this message.
        EXPECT_FALSE(log.Contains(engine::Format("Can not find text by id {0}", c.id))) << "the id was read as a relic";
    }

    // The relic's lines follow the language.
    popup->Open(WindowsInofOpenType::Relic, kRelic, nullptr);
    // Changing the row in place is enough, because the scene points to these same texts. The popup
    // shows the new name only once SetLanguage fills it again.
    for (TextInfo& text : texts.textInfos)
        if (text.Id == kRelic) text.Name = "Lune de lanterne";
    popup->SetLanguage();
    EXPECT_EQ(popup->uiCardInfo->buffDescs[0]->text().rfind(SDOU::GetYellowText("Lune de lanterne"), 0), 0u);
}

TEST_F(CardListsTest, TheCharacterViewListsAttributesAndBuffs) {
    WindowsCharacterInfo& view = *popup->characterInfo;
    // A negative Strength is listed as Frailty, the second buff row, and not as Might with a minus
    // sign.
    hero->ReplaceStatAttr(A::Strength, -2);
    popup->Open(WindowsInofOpenType::Character, kHero, nullptr);
    EXPECT_EQ(view.hpTMP->text().rfind("HP  ", 0), 0u);
    EXPECT_EQ(view.strengthTMP->text(), "Strength  -2");
    ASSERT_TRUE(view.buffDescGroup->activeSelf());
    EXPECT_EQ(view.buffDescs[0]->text(), "Frailty  -2\r\nHits softer.") << "no plus sign below 1";
    EXPECT_FALSE(view.buffDescs[1]->gameObject().parent()->activeSelf());

    // At 0 the attribute has no line of its own any more, so the added buff moves up to the first
    // line.
    hero->ReplaceStatAttr(A::Strength, 0);
    auto stacked = small_battle::SmallBattle::Made<small_battle::ReactingBuff>(
        kBurn, 0, [](small_battle::ReactingBuff&, const AttackData&) {});
    stacked->Show = ShowType::Show;
    stacked->StackType = StackType::Stack;
    stacked->ReduceStack = ReduceStackType::ReduceByRound;
    stacked->stackCount = 3;
    hero->buffs.push_back(stacked);
    view.ShowInfo(kHero);
    // The first bracket holds the stack count and the word for layers, the second how the stack
    // shrinks: here 3 layers and Decrement, for a buff reduced by round. Each word and number is
    // coloured by itself.
    const std::string brackets = "  [" + SDOU::GetYellowText(3.0f) + SDOU::GetYellowText("Layer") + "]  [" +
                                 SDOU::GetYellowText("Decrement") + "]";
    EXPECT_EQ(view.buffDescs[0]->text(), "Burn" + brackets + "\r\nTakes fire damage.");
    // stackCount is still 3, so it is the stack type that decides about the brackets and not the
    // count.
    stacked->StackType = StackType::Extend;
    view.ShowInfo(kHero);
    EXPECT_EQ(view.buffDescs[0]->text(), "Burn\r\nTakes fire damage.") << "only stacking buffs show brackets";

    // With the buff already there, the unit has four entries more than the view has lines. The
    // surplus must be left out without reaching past the last line.
    for (std::size_t i = 0; i < view.buffDescs.size() + 3; ++i)
        hero->buffs.push_back(stacked);
    view.ShowInfo(kHero);
    for (const auto& line : view.buffDescs)
        EXPECT_TRUE(line->gameObject().parent()->activeSelf()) << "more entries than lines fill every line";

    view.ShowInfo(999);
    EXPECT_FALSE(view.gameObject().activeSelf()) << "an unknown unit hides the view";
    // The name and hit points are emptied too, so nothing of the hero shown before is left in the
    // hidden view.
    EXPECT_EQ(view.nameTMP->text(), "");
    EXPECT_EQ(view.hpTMP->text(), "");
}

TEST_F(CardListsTest, TheEventOptionPanelShowsTheCardAndRelicItsTextNames) {
    EventSelectInfo& panel = BuildEventSelectInfo(*scene.bar->gameObject().parent());
    // The chosen option is a static value that the panel reads in Update, so it is set first and
    // Update is called directly instead of running a frame.
    WindowsEventSelect::selectId = kOption;
    panel.Update();
    ASSERT_TRUE(panel.smallCard->activeSelf());
    EXPECT_EQ(panel.tvName->text(), "Last Light");
    ASSERT_TRUE(panel.relicInfo->activeSelf());
    EXPECT_EQ(panel.relicDescs[0]->text().rfind(SDOU::GetYellowText("Moon Lantern"), 0), 0u);
    // Burn is not named by the option itself; the line comes from the relic's description.
    EXPECT_EQ(panel.relicDescs[1]->text(), "Burn\r\nTakes fire damage.");
    EXPECT_EQ(panel.relicIds, std::vector<int>{kRelic});

    // 0 stands for no option. Setting it also keeps the static choice from reaching a test that
    // runs later.
    WindowsEventSelect::selectId = 0;
    panel.Update();
    EXPECT_FALSE(panel.smallCard->activeSelf()) << "no option, no panel";
    EXPECT_FALSE(panel.relicInfo->activeSelf());
}
