// The message windows: the dialog's bodies and callbacks, the guide's pages and its don't-show-again box, and
// the toast's timed close; and the window rules they follow (front on open, behind on close).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/settings.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "support/DataFixtures.h"
#include "ui/BattleWindows.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsDialog.h"
#include "ui/WindowsGuide.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBodyId = 140;
// The first of three consecutive page ids, 501 to 503.
constexpr int kGuidePage = 501;

using fixtures::Text;

// Each text begins with the language's word, so an expectation on the text also tells which
// language it came from. Entries with 100 fill the first of the two strings, entries with 99 the
// second.
Languages Texts(LanguageType type, const std::string& word) {
    Languages texts;
    texts.type = type;
    texts.textInfos = {Text(WindowsDialog::TitleTextId, 100, word + " title", ""),
                       Text(WindowsDialog::ConfirmTextId, 100, word + " yes", ""),
                       Text(WindowsDialog::CancelTextId, 100, word + " no", ""),
                       Text(kBodyId, 99, "", word + " first!R1N!second"),
                       Text(kGuidePage, 99, "", word + " page"),
                       Text(kGuidePage + 1, 99, "", word + " page two"),
                       Text(kGuidePage + 2, 99, "", word + " page three"),
                       Text(108, 99, "", word + " too many pets"),
                       Text(109, 99, "", word + " too many traps")};
    return texts;
}

class MessagesTest : public ::testing::Test {
protected:
    MessagesTest() {
        // Comes first, so that whatever the data and the windows read or store goes to the
        // temporary file and not to a real settings file.
        engine::Settings::UseFile(folder / "settings.json");
        LanguageData texts;
        texts.languages = {Texts(LanguageType::English, "en"), Texts(LanguageType::German, "de")};
        // The texts have to be loaded before the windows below are built and ticked.
        data.StartUp(GoableData{}, std::move(texts), GameLevelConf{});
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        // The order of building is the first order of the siblings: guide, dialog, tips, from back
        // to front.
        guide = &BuildWindowsGuide(*canvas);
        dialog = &BuildWindowsDialog(*canvas);
        tips = &BuildWindowsBattleTips(*canvas);
        world.Tick(kFrame);
    }
    // The body runs before the members are destroyed, so the settings let go of the file while its
    // folder object still exists.
    ~MessagesTest() override { engine::Settings::UseFile(""); }

    // Advances in whole frames and rounds up; Run(kFrame) is exactly one tick. Adding up floats
    // can cost or gain a frame over longer times, so the timed tests keep about a tenth of a
    // second of room.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            world.Tick(kFrame);
    }

    // Members are destroyed from the bottom up: the world with its windows goes before the data
    // they read, and the folder goes last.
    engine::testing::TempFolder folder;
    DataManager data;
    engine::World world;
    // The world owns the canvas and the windows; these are plain pointers into it.
    engine::Object* canvas = nullptr;
    WindowsGuide* guide = nullptr;
    WindowsDialog* dialog = nullptr;
    WindowsBattleTips* tips = nullptr;
};

}  // namespace

TEST_F(MessagesTest, DialogKeepsExactlyTheCallbacksOfItsLastOpen) {
    int confirmed = 0;
    int cancelled = 0;
    dialog->Open(
        "Leave?", [&] { ++confirmed; }, [&] { ++cancelled; });
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(dialog->cancalButton->gameObject().activeSelf());
    dialog->Cancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(dialog->gameObject().GetSiblingIndex(), 0) << "a closed dialog goes behind its siblings";

    // The form with a text alone hides the cancel button that the previous form had shown.
    dialog->Open("Just so you know");
    EXPECT_FALSE(dialog->cancalButton->gameObject().activeSelf());
    dialog->Confirm();
    // Null callbacks are allowed: Cancel still has to work, without calling anything or falling
    // back on the first form's callback.
    dialog->Open("Once more", nullptr, nullptr);
    dialog->Cancel();
    EXPECT_EQ(confirmed, 0) << "a form without a confirm callback forgets the earlier one";
    // Still 1 after the second Cancel, so the first form's cancel callback was dropped too.
    EXPECT_EQ(cancelled, 1);
}

TEST_F(MessagesTest, ALoneConfirmStandsInTheMiddleAndMovesAsideForCancel) {
    const auto centreX = [](const engine::ui::Button& button) {
        return button.gameObject().GetComponent<engine::ui::RectTransform>()->canvasRect().Centre().x;
    };
    const auto* panel = dialog->main->GetComponent<engine::ui::RectTransform>();
    dialog->Open("Just so you know");
    EXPECT_FLOAT_EQ(centreX(*dialog->confirmButton), panel->canvasRect().Centre().x);
    dialog->Close();
    // The form decides whether there is a cancel button, not the callbacks: both are null here and
    // it is shown all the same.
    dialog->Open("Leave?", nullptr, nullptr);
    EXPECT_GT(centreX(*dialog->confirmButton), panel->canvasRect().Centre().x);
    // With buttons of equal width, centres further apart than one width mean a gap between them:
    // two buttons 200 wide need more than 200.
    EXPECT_GT(centreX(*dialog->confirmButton) - centreX(*dialog->cancalButton),
              dialog->confirmButton->gameObject().GetComponent<engine::ui::RectTransform>()->size().x)
        << "side by side, apart";
    dialog->Close();
    // The id form has a lone confirm as well, and the button must return to the middle after the
    // pair shown before. The fixture has no text 7; just the placement is checked.
    dialog->Open(7);
    EXPECT_FLOAT_EQ(centreX(*dialog->confirmButton), panel->canvasRect().Centre().x);
}

// The callback opens the dialog while Confirm is still running. Confirm therefore must not close
// the window or clear its callbacks after calling back, or it would undo the second form.
TEST_F(MessagesTest, ACallbackMayOpenTheDialogAgain) {
    int second = 0;
    dialog->Open("First", [&] { dialog->Open("Second", [&] { ++second; }); });
    dialog->Confirm();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->desc->text(), "Second");
    dialog->Confirm();
    EXPECT_EQ(second, 1);
}

TEST_F(MessagesTest, LanguageRenewsATextBodyButNotAReadyOne) {
    dialog->Open(kBodyId);
    // The body is there at once, without a tick, and the !R1N! mark in the text has become a line
    // break of \r\n.
    EXPECT_EQ(dialog->desc->text(), "en first\r\nsecond");
    Run(kFrame);
    EXPECT_EQ(dialog->title->text(), "en title") << "the labels are filled when the dialog first starts";
    // The open dialog follows the switch within the call; no frame is run before the checks.
    data.SwitchLanguage(LanguageType::German);
    EXPECT_EQ(dialog->desc->text(), "de first\r\nsecond");
    EXPECT_EQ(dialog->confirm->text(), "de yes");
    dialog->Open("ready text");
    data.SwitchLanguage(LanguageType::English);
    // A ready text has no id to look up again, so it stays while the labels around it change back.
    EXPECT_EQ(dialog->desc->text(), "ready text");
    EXPECT_EQ(dialog->cancel->text(), "en no");
}

// A higher sibling index is further in front. The guide was built before the dialog, so it has to
// climb past it on opening.
TEST_F(MessagesTest, OpeningMovesAWindowInFrontOfOneOpenedAfterIt) {
    dialog->Open("a");
    guide->guideTipIds = {kGuidePage};
    guide->Open();
    EXPECT_GT(guide->gameObject().GetSiblingIndex(), dialog->gameObject().GetSiblingIndex());
    // The dialog is still open at this point: opening it again has to bring it forward too.
    dialog->Open("b");
    EXPECT_GT(dialog->gameObject().GetSiblingIndex(), guide->gameObject().GetSiblingIndex());
}

TEST_F(MessagesTest, GuideArrowsFollowThePages) {
    auto shown = [](const engine::Handle<engine::ui::Button>& b) { return b->gameObject().activeSelf(); };
    guide->guideTipIds = {kGuidePage};
    guide->Open();
    EXPECT_FALSE(shown(guide->next));
    EXPECT_FALSE(shown(guide->previous));
    guide->guideTipIds = {kGuidePage, kGuidePage + 1, kGuidePage + 2};
    // Opening again with new ids, without a close, starts from the first page and works out the
    // arrows afresh.
    guide->Open();
    EXPECT_EQ(guide->desc->text(), "en page");
    // Two steps lead from page 501 to 503, the last, where the next arrow goes away.
    guide->Next();
    guide->Next();
    EXPECT_EQ(guide->desc->text(), "en page three");
    EXPECT_FALSE(shown(guide->next));
    EXPECT_TRUE(shown(guide->previous));
}

TEST_F(MessagesTest, DontShowAgainIsStoredAtTheTickAndUnticking) {
    guide->guideTipIds = {kGuidePage};
    guide->Open();
    guide->TipClick();
    // The choice is stored by the click itself; the guide has not been closed yet.
    EXPECT_EQ(engine::Settings::GetInt(WindowsGuide::ShowGuideKey), 1);
    EXPECT_TRUE(guide->tipImage->activeSelf());
    guide->Close();
    guide->Open();
    EXPECT_FALSE(guide->gameObject().activeSelf()) << "ticked, the guide stays hidden";
    // The guide stays hidden while the choice is set, so its box cannot be clicked; the setting is
    // cleared directly.
    engine::Settings::SetInt(WindowsGuide::ShowGuideKey, 0);
    guide->Open();
    guide->TipClick();
    guide->TipClick();
    EXPECT_EQ(engine::Settings::GetInt(WindowsGuide::ShowGuideKey), 0);
    guide->Close();
    guide->Open();
    EXPECT_TRUE(guide->gameObject().activeSelf());
}

// The first toast is due to close at 2.0 s and the second, opened at 1.0 s, at 3.0 s. At 2.5 s the
// tip must still be open, and at 3.1 s it must be gone.
TEST_F(MessagesTest, TheLastToastDecidesWhenTheTipCloses) {
    tips->Open(108, true, 2.0f);
    EXPECT_EQ(tips->tip->text(), "en too many pets");
    Run(1.0f);
    tips->Open(109, true, 2.0f);
    EXPECT_EQ(tips->tip->text(), "en too many traps");
    Run(1.5f);
    EXPECT_TRUE(tips->IsOpen()) << "the first toast's close was cancelled";
    Run(0.6f);
    EXPECT_FALSE(tips->IsOpen());

    // With false there is no timed close, and the half second given is ignored.
    tips->Open("stays", false, 0.5f);
    Run(1.0f);
    EXPECT_TRUE(tips->IsOpen());
    // A timed toast over a lasting one brings the closing back.
    tips->Open(108, true, 0.5f);
    Run(0.6f);
    EXPECT_FALSE(tips->IsOpen());
}

TEST_F(MessagesTest, TheToastRunsOnGameTime) {
    world.clock().SetTimeScale(2.0f);
    tips->Open(108, true, 2.0f);
    // Run counts unscaled time: 1.1 s at double speed are 2.2 s of game time, enough for the
    // toast's two.
    Run(1.1f);
    EXPECT_FALSE(tips->IsOpen()) << "at double speed two seconds pass in one";
}
