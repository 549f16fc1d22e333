// The front end as a player meets it: the splash and privacy screen, the title, the settings, team and
// key-card selection and the collection, built with their real layouts on a small data set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actors/controllers/FreeCameraController.h"
#include "app/WindowBuilders.h"
#include "cards/Card.h"
#include "cards/CardRelevance.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/locale.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/services/activity_bridge.h"
#include "engine/services/url_opener.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "run/Relic.h"
#include "run/windows/WindowsClearance.h"
#include "run/windows/WindowsGaming.h"
#include "support/DataFixtures.h"
#include "ui/UICard.h"
#include "ui/UISwitch.h"
#include "ui/WindowsBattleTips.h"
#include "ui/front/FrontWindows.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsPrivacyPolicy.h"
#include "ui/front/WindowsSelectKey.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsSetting.h"
#include "ui/front/WindowsStart.h"
#include "ui/front/WindowsWarning.h"
#include "ui/front/WindowsWiki.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Role ids. The occupation of a role is a separate number, 1 to 4 in this order, given out in
// Tables(); the decks and hero attributes of a run are looked up by occupation.
constexpr int kKnight = 101;
constexpr int kArcher = 102;
constexpr int kMage = 103;
constexpr int kThief = 104;
constexpr int kKeyDifficulty = 2;

using fixtures::Text;

// Puts the language word in front of the texts, so an expected string such as "ru audio" tells
// both which entry was shown and in which language.
Languages Texts(LanguageType type, const std::string& word) {
    Languages texts;
    texts.type = type;
    // An id alone is not unique, the type belongs to it: 101 is the knight's name under type 0 and
    // hp under type 1. Entries of type 98 and 99 also carry a second text, the body shown in tips.
    texts.textInfos = {Text(WindowsSetting::AudioTextId, 100, word + " audio"),
                       Text(WindowsSetting::BackTextId, 100, word + " back"),
                       Text(WindowsStart::NewGameTextId, 100, word + " new game"),
                       Text(WindowsWiki::TitleTextId, 100, word + " collection"),
                       Text(kKnight, 0, word + " knight"),
                       Text(kArcher, 0, word + " archer"),
                       Text(WindowsSelectTeam::StartGameTipId, 99, "", word + " pick three"),
                       Text(WindowsSelectTeam::HeroInTeamTipId, 99, "", word + " already in"),
                       Text(WindowsSelectTeam::OverstaffingTipId, 99, "", word + " team full"),
                       Text(WindowsSelectKey::NeedSelectKeyTipId, 99, "", word + " choose keys"),
                       Text(UISelectKey::RewardTextId, 100, word + " reward"),
                       Text(7, 98, word + " way of the blade", word + " strike first"),
                       Text(1, 1, word + " gold"),
                       Text(101, 1, word + " hp"),
                       Text(WindowsLoading::TipTextId, 100, word + " tip"),
                       Text(501, 99, "", word + " rest at campfires")};
    return texts;
}

GoableData Tables() {
    GoableData tables;
    // Counts up once per role, so knight, archer, mage and thief get occupations 1, 2, 3 and 4.
    // Attributes and card unit share the id role * 10, for example 1010 for the knight.
    int occupation = 1;
    for (int role : {kKnight, kArcher, kMage, kThief}) {
        DataPlayerRole row;
        row.Id = role;
        row.CardUnitId = role * 10;
        row.AttrsId = role * 10;
        tables.playerRoleList.push_back(row);
        DataUnitAttr attrs;
        attrs.Id = role * 10;
        attrs.InitHP = 30;
        tables.unitAttrList.push_back(attrs);
        DataCardUnitAttr unit;
        unit.Id = role * 10;
        unit.Occupation = occupation++;
        tables.cardUnitAttrList.push_back(unit);
    }
    // Key cards 1001, 1002 and 1004 of the knight (class 1), 2001 of the archer and 3001 of the mage; 1003 the
    // partner.
    for (int id : {1001, 1002, 1003, 1004, 2001, 3001}) {
        DataCard card;
        card.Id = id;
        // Integer division takes the occupation from the id: 1004 gives 1, 2001 gives 2.
        card.Occupation = id / 1000;
        tables.cardList.push_back(card);
    }
    // One key-card record. attrs and values run in parallel, so {1, 101} with {25, 4} means 25
    // gold and 4 hp. The knight has three records, one more than a selection panel has widgets.
    struct Key {
        int role;
        int card;
        std::vector<int> attrs;
        std::vector<int> values;
    };
    for (const Key& key : {Key{kKnight, 1001, {1, 101}, {25, 4}}, Key{kKnight, 1002, {1, 101}, {25, 4}},
                           Key{kKnight, 1004, {1}, {5}}, Key{kArcher, 2001, {202}, {2}}, Key{kMage, 3001, {1}, {10}}}) {
        DataCardRelevance relevance;
        relevance.Id = key.card;
        relevance.RoleId = key.role;
        relevance.KeyCardId = key.card;
        relevance.PartnerCardId = 1003;
        relevance.TipId = 7;
        relevance.AttrIds = key.attrs;
        relevance.AttrValues = key.values;
        tables.cardRelevanceList.push_back(relevance);
    }
    for (int id : {501, 502, 503}) {
        DataRelic relic;
        relic.Id = id;
        tables.relicList.push_back(relic);
    }
    return tables;
}

// Order matters: the level without key cards comes first, so the difficulty switch starts on it
// and one step to the right reaches the keyed level. Its 100 starting gold enters the sum in the
// confirm test.
GameLevelConf Levels() {
    GameLevelConf levels;
    LevelConf plain;
    plain.id = 1;
    LevelConf keyed;
    keyed.id = kKeyDifficulty;
    keyed.selectKey = true;
    keyed.initGold = 100;
    levels.levelConfs = {plain, keyed};
    return levels;
}

// A fresh settings file and save folder for every test, and the data store before anything is built.
class FrontEnd : public ::testing::Test {
protected:
    // Settings file, save folder and locale are redirected before anything reads them, so the
    // tests work on their own files and the start language does not depend on the machine.
    FrontEnd() {
        engine::Settings::UseFile(folder / "settings.json");
        engine::Paths::SetPersistentDataPath(folder / "home");
        std::filesystem::create_directories(folder / "home");
        engine::Locale::SetOverride("en_GB");
        LanguageData texts;
        texts.languages = {Texts(LanguageType::English, "en"), Texts(LanguageType::Russian, "ru")};
        data.StartUp(Tables(), std::move(texts), Levels());
    }
    // Resets the process-wide settings, paths, locale, activity and quit flag, because they would
    // outlast this fixture. The body runs before the members are destroyed, so the redirections
    // end while the temporary folder still exists.
    ~FrontEnd() override {
        engine::Locale::SetOverride("");
        engine::Paths::SetPersistentDataPath("");
        engine::Settings::UseFile("");
        engine::ActivityBridge::Install(std::make_unique<engine::DesktopActivity>());
        engine::Application::ResetQuit();
    }

    // The canvas with every window of the game, as the boot builds it, and the run manager beside it.
    void Build(ReleaseArea area = ReleaseArea::International) {
        run = &world.CreateObject("Run").AddComponent<PlayerManager>();
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        BuildAllWindows(*canvas);
        // Set once the splash window exists but before the first tick, as the splash acts on the
        // area when frames run.
        WindowsWarning::Instance->area = area;
        world.Tick(kFrame);
    }

    // Without a margin at the end, rounding in t may add a frame when seconds is a whole number of
    // frames. The splash tests therefore check at times that lie well clear of the moment of
    // change.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            world.Tick(kFrame);
    }

    // Gives the message only while the tips window is open, so one left over in a closed window
    // does not count.
    static std::string Toast() {
        const WindowsBattleTips* tips = WindowsBattleTips::Instance;
        return tips && tips->IsOpen() ? tips->Message() : std::string();
    }

    // Looks at the object's own switch and not at its parents'; a null window counts as hidden.
    static bool Shown(const engine::Component* window) { return window && window->gameObject().activeSelf(); }

    // First declared, last destroyed: the folder goes after the data and the world that were set
    // up on it.
    engine::testing::TempFolder folder;
    DataManager data;
    engine::World world;
    PlayerManager* run = nullptr;
    engine::Object* canvas = nullptr;
};

// ---- Settings

TEST_F(FrontEnd, FirstStartFollowsTheSystemLanguageAndStoresIt) {
    struct Case {
        const char* locale;
        int language;
    };
    // German, Chinese and Portuguese have an index of their own, while Korean falls back to 0,
    // English.
    for (const Case& c : {Case{"de_DE", 5}, Case{"zh_TW", 1}, Case{"pt_BR", 7}, Case{"ko_KR", 0}}) {
        // The previous case stored its language, and a stored one wins over the locale; clearing
        // makes each case a first start again.
        engine::Settings::DeleteAll();
        engine::Locale::SetOverride(c.locale);
        engine::World local;
        engine::Object& root = local.CreateObject("Canvas");
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::Canvas>();
        WindowsSetting& settings = BuildWindowsSetting(root);
        EXPECT_EQ(settings.language, c.language) << c.locale;
        EXPECT_EQ(engine::Settings::GetInt(SettingKeys::Language, -1), c.language) << c.locale;
        ASSERT_EQ(settings.languages.size(), 8u);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(settings.languages[static_cast<std::size_t>(i)]->activeSelf(), i == c.language) << c.locale;
    }
}

TEST_F(FrontEnd, StoredSettingsBecomeTheLiveValuesBeforeTheWindowEverOpens) {
    // Written before Build, so the window has to pick them up without being opened. What is not
    // stored here takes its default: effects on (1) and music volume 0.5.
    engine::Settings::SetInt(SettingKeys::Language, 3);
    engine::Settings::SetInt(SettingKeys::Bg, 0);
    engine::Settings::SetFloat(SettingKeys::AfxValue, 0.2f);
    engine::Settings::SetInt(SettingKeys::ZoomCamrea, 1);
    Build();
    WindowsSetting& settings = *WindowsSetting::Instance;
    EXPECT_FALSE(Shown(&settings));
    EXPECT_TRUE(settings.Applied());
    EXPECT_EQ(settings.language, 3);
    EXPECT_EQ(settings.bg, 0);
    EXPECT_EQ(settings.afx, 1);
    EXPECT_FLOAT_EQ(settings.afxValue, 0.2f);
    EXPECT_FLOAT_EQ(settings.soundBar->value(), 0.2f);
    EXPECT_FLOAT_EQ(settings.bgMusicBar->value(), 0.5f);
    // audios holds the marker for music at 0 and for effects at 1; cameras holds move, rotate and
    // zoom at 0, 1 and 2.
    EXPECT_FALSE(settings.audios[0]->activeSelf());
    EXPECT_TRUE(settings.audios[1]->activeSelf());
    EXPECT_EQ(settings.allowZoomCamera, 1);
    EXPECT_TRUE(settings.cameras[2]->activeSelf());
    EXPECT_FALSE(settings.cameras[0]->activeSelf());
}

TEST_F(FrontEnd, SwitchesFlipAndStoreAndTheShownLanguageButtonDoesNothing) {
    Build();
    WindowsSetting& settings = *WindowsSetting::Instance;
    settings.Open();
    EXPECT_EQ(settings.tvAudio->text(), "en audio");
    // Music starts on, so the first flip stores 0 and the second 1. The value is written at once,
    // without closing the window.
    settings.SetBg();
    EXPECT_EQ(engine::Settings::GetInt(SettingKeys::Bg, -1), 0);
    EXPECT_FALSE(settings.audios[0]->activeSelf());
    settings.SetBg();
    EXPECT_EQ(engine::Settings::GetInt(SettingKeys::Bg, -1), 1);
    settings.SetCamera(1);
    EXPECT_EQ(engine::Settings::GetInt(SettingKeys::RotaCamrea, -1), 1);
    EXPECT_TRUE(settings.cameras[1]->activeSelf());
    settings.SetCamera(3);  // no such switch
    // Rotation is the one switch turned on so far, so a sum of 1 shows that index 3 changed none
    // of the three flags.
    EXPECT_EQ(settings.allowMoveCamera + settings.allowRotaCamera + settings.allowZoomCamera, 1);

    settings.SetLanguage(0);  // the language shown
    EXPECT_EQ(settings.tvAudio->text(), "en audio");
    settings.SetLanguage(static_cast<int>(LanguageType::Russian));
    EXPECT_EQ(engine::Settings::GetInt(SettingKeys::Language, -1), 3);
    EXPECT_EQ(settings.tvAudio->text(), "ru audio");
    EXPECT_TRUE(settings.languages[3]->activeSelf());
    EXPECT_FALSE(settings.languages[0]->activeSelf());
    // An index outside the language list is ignored and Russian stays.
    settings.SetLanguage(42);
    EXPECT_EQ(settings.language, 3);

    settings.bgMusicBar->SetValue(0.8f);
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat(SettingKeys::BgValue, -1), 0.8f);
    EXPECT_FLOAT_EQ(settings.afxValue, 0.5f) << "the music slider moves the music only";
}

TEST_F(FrontEnd, TryOpenTogglesAndBackHidesTheRunWindowsAndShowsTheTitle) {
    Build();
    WindowsSetting& settings = *WindowsSetting::Instance;
    settings.TryOpen();
    EXPECT_TRUE(Shown(&settings));
    settings.TryOpen();
    EXPECT_FALSE(Shown(&settings));

    // The title is already shown after Build, so it is hidden first; otherwise finding it shown at
    // the end would prove nothing about Back.
    WindowsStart::Instance->gameObject().SetActive(false);
    WindowsSelectTeam::Instance->Open();
    WindowsWiki::Instance->Open();
    settings.Open();
    settings.Back();
    EXPECT_FALSE(Shown(&settings));
    EXPECT_FALSE(Shown(WindowsSelectTeam::Instance));
    EXPECT_FALSE(Shown(WindowsWiki::Instance));
    EXPECT_TRUE(Shown(WindowsStart::Instance));
}

TEST_F(FrontEnd, TheCornerCloseOnlyPutsTheSettingsAway) {
    Build();
    WindowsSetting& settings = *WindowsSetting::Instance;
    WindowsStart::Instance->gameObject().SetActive(false);
    WindowsSelectTeam::Instance->Open();
    // Opened through TryOpen, which goes by the opened flag. The close button has to clear that
    // flag too, or the next TryOpen would put away a window that is already hidden.
    settings.TryOpen();
    auto* close = settings.gameObject().FindChild("Main/Close")->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(close);
    close->Click();
    EXPECT_FALSE(Shown(&settings));
    EXPECT_FALSE(settings.opened) << "the next settings button press opens it again";
    EXPECT_TRUE(Shown(WindowsSelectTeam::Instance)) << "what lay behind stays";
    EXPECT_FALSE(Shown(WindowsStart::Instance));
}

TEST_F(FrontEnd, TheBackKeyTogglesTheSettingsWhileTheBattleCameraStands) {
    Build();
    world.CreateObject("Camera").AddComponent<FreeCameraController>();
    engine::Input& input = engine::Input::Current();
    // Key down and key up get a frame each, so the second call arrives as a new press and not as
    // one held key.
    auto press = [&] {
        input.KeyDown(engine::Key::Back);
        world.Tick(kFrame);
        input.KeyUp(engine::Key::Back);
        world.Tick(kFrame);
    };
    press();
    EXPECT_TRUE(Shown(WindowsSetting::Instance));
    EXPECT_TRUE(WindowsSetting::Instance->opened);
    press();
    EXPECT_FALSE(Shown(WindowsSetting::Instance));
}

TEST_F(FrontEnd, ALanguageSwitchReachesWindowsThatWereNeverOpened) {
    Build();
    WindowsSetting::Instance->SetLanguage(static_cast<int>(LanguageType::Russian));
    EXPECT_EQ(WindowsStart::Instance->newGame->text(), "ru new game");
    EXPECT_EQ(WindowsWiki::Instance->title->text(), "ru collection");
    EXPECT_EQ(WindowsSelectTeam::Instance->heroNames[0]->text(), "") << "no slot filled, nothing to name";
}

// ---- Title

TEST_F(FrontEnd, LoadIsEnabledExactlyWhileASavedRunExists) {
    Build();
    WindowsStart& title = *WindowsStart::Instance;
    EXPECT_TRUE(Shown(&title));
    EXPECT_FALSE(title.loadButton->IsInteractable());
    // The content does not matter, as the button depends on the file's existence. The temporary
    // stream closes at the end of the statement, so the file is complete before the next line.
    std::ofstream(PlayerManager::SavePath(PlayerManager::kPlayerDataName)) << "saved";
    EXPECT_FALSE(title.loadButton->IsInteractable()) << "computed when the title opens";
    title.Open();
    EXPECT_TRUE(title.loadButton->IsInteractable());
    std::filesystem::remove(PlayerManager::SavePath(PlayerManager::kPlayerDataName));
    title.Open();
    EXPECT_FALSE(title.loadButton->IsInteractable());
}

TEST_F(FrontEnd, TheStorePageIsASettingAndExitAsksToQuit) {
    Build();
    std::vector<std::string> opened;
    // The launcher records into a local vector that it holds by reference, so the previous
    // launcher has to be put back before the test ends.
    auto previous = engine::UrlOpener::SetLauncher([&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    WindowsStart& title = *WindowsStart::Instance;
    title.AddWishList();
    EXPECT_TRUE(opened.empty()) << "no address by default";
    engine::Settings::SetString(WindowsStart::StorePageSetting, "https://example.org/lanterns");
    title.AddWishList();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/lanterns"});
    engine::UrlOpener::SetLauncher(std::move(previous));

    EXPECT_FALSE(engine::Application::QuitRequested());
    title.Exit();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// ---- Team and difficulty

class TeamSelection : public FrontEnd {
protected:
    void SetUp() override {
        Build();
        team = WindowsSelectTeam::Instance;
        team->Open();
    }
    // Throws when no card has the role id, which fails the test at once, as a reference cannot
    // stand for "not found".
    UIHero& Hero(int roleId) {
        for (const auto& hero : team->uIHeroes) {
            if (hero->roleId == roleId) return *hero.get();
        }
        throw std::runtime_error("no such hero card");
    }
    // Copies the slots for comparison; 0 stands for an empty slot.
    std::vector<int> Slots() const { return {team->selectRoleIds.begin(), team->selectRoleIds.end()}; }

    WindowsSelectTeam* team = nullptr;
};

// Slots fill from the left: knight, archer and mage take 0, 1 and 2. A refused click leaves the
// slots as they are and raises the tip that fits, already in the team or team full.
TEST_F(TeamSelection, HeroesFillTheFirstFreeSlotAndRefusalsSayWhy) {
    ASSERT_EQ(team->uIHeroes.size(), 4u) << "a card per hero of the roster";
    Hero(kKnight).Click();
    Hero(kArcher).Click();
    Hero(kArcher).Click();
    EXPECT_EQ(Toast(), "en already in");
    Hero(kMage).Click();
    EXPECT_EQ(Slots(), (std::vector<int>{kKnight, kArcher, kMage}));
    Hero(kThief).Click();
    EXPECT_EQ(Toast(), "en team full");
    EXPECT_FALSE(Hero(kThief).select);

    // Frees the middle slot without moving the mage up, so the thief lands at index 1 and not at
    // the end.
    team->Cancel(1);
    EXPECT_FALSE(Hero(kArcher).select);
    EXPECT_FALSE(team->heroImages[1]->gameObject().activeSelf());
    Hero(kThief).Click();
    EXPECT_EQ(Slots(), (std::vector<int>{kKnight, kThief, kMage})) << "the freed middle slot is taken";
    EXPECT_EQ(team->heroNames[0]->text(), "en knight");
    EXPECT_TRUE(team->heroImages[1]->gameObject().activeSelf());
    // There is no slot 7, so nothing changes.
    team->Cancel(7);
    EXPECT_EQ(Slots(), (std::vector<int>{kKnight, kThief, kMage}));
}

TEST_F(TeamSelection, StartNeedsThreeHeroesAndAKeyDifficultyLeadsToKeyCards) {
    Hero(kKnight).Click();
    Hero(kArcher).Click();
    team->StartGame();
    EXPECT_EQ(Toast(), "en pick three");
    EXPECT_TRUE(Shown(team));

    Hero(kMage).Click();
    // Moves the switch from index 0 to 1, the keyed level with id 2, which makes StartGame lead on
    // to the key-card window.
    team->uISwitch->RightClick();
    team->StartGame();
    EXPECT_FALSE(Shown(team));
    EXPECT_EQ(run->selects, (std::vector<int>{kKnight, kArcher, kMage}));
    EXPECT_EQ(data.GetLevelConf().id, kKeyDifficulty);
    EXPECT_TRUE(Shown(WindowsSelectKey::Instance));

    WindowsSelectKey::Instance->Close();
    EXPECT_TRUE(Shown(team));
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0})) << "back from key cards starts with empty slots";
    EXPECT_EQ(team->uISwitch->index, 0) << "and the first difficulty";
}

// ---- Key cards

class KeySelection : public FrontEnd {
protected:
    void SetUp() override {
        Build();
        // Takes the place of the team window. The order decides which panel serves which role, so
        // panel 0 is the knight's, and it must be set before Open, which fills the panels.
        run->selects = {kKnight, kArcher, kMage};
        keys = WindowsSelectKey::Instance;
        keys->Open();
    }
    UISelectKey& Panel(std::size_t slot) { return *keys->uISelectKeys[slot].get(); }
    // With false the store hands out its shared template, which the confirm test compares against
    // by pointer.
    std::shared_ptr<Card> CardOf(int id) const { return data.GetCardById(id, false); }

    WindowsSelectKey* keys = nullptr;
};

TEST_F(KeySelection, EachPanelOffersItsRolesKeyCardsAndTakesOnlyThose) {
    UISelectKey& knight = Panel(0);
    EXPECT_EQ(knight.roleId, kKnight);
    // The knight has three records and the panel two widgets, so 1001 and 1002 are offered and
    // 1004 is left out; selecting 1004 below therefore has no effect.
    ASSERT_EQ(knight.uICards.size(), 2u);
    EXPECT_EQ(knight.cardReleDict.size(), 2u) << "a record beyond the widgets is not offered";
    EXPECT_TRUE(knight.uICards[1]->gameObject().activeSelf());
    EXPECT_EQ(knight.uICards[0]->selectType, IntoHandType::IntoDeck4SelectKey);
    EXPECT_EQ(knight.uICards[1]->card->Id, 1002);
    EXPECT_EQ(Panel(1).cardReleDict.size(), 1u);
    EXPECT_FALSE(Panel(1).uICards[1]->gameObject().activeSelf()) << "a spare widget hides";
    knight.SelectCard(CardOf(1004));
    EXPECT_FALSE(knight.GetSelectCardRelevance());

    // Goes through the window this time: the panel that offers the card takes it, and the archer's
    // panel stays without a choice.
    keys->SelectCard(CardOf(1001));
    EXPECT_EQ(knight.GetSelectCardRelevance()->KeyCardId, 1001);
    EXPECT_FALSE(knight.keyGroup->activeSelf());
    EXPECT_TRUE(knight.keyCard->gameObject().activeSelf());
    knight.SelectCard(CardOf(1002));
    EXPECT_EQ(knight.GetSelectCardRelevance()->KeyCardId, 1002) << "a second candidate replaces the first";
    knight.SelectCard(CardOf(1003));
    EXPECT_EQ(knight.GetSelectCardRelevance()->KeyCardId, 1002) << "the partner is no candidate";
    EXPECT_FALSE(Panel(1).GetSelectCardRelevance());

    knight.Open(kKnight);
    EXPECT_FALSE(knight.GetSelectCardRelevance()) << "every open clears the choice";
}

TEST_F(KeySelection, TheStyleTipNamesTheWayAndEveryBonus) {
    std::shared_ptr<CardRelevance> relevance;
    // The text is the result and the record comes back through the second argument. For a card the
    // panel does not offer both come back empty, so an earlier record is not left behind.
    const auto tip = Panel(0).GetTipSchoolTip(*CardOf(1001), relevance);
    ASSERT_TRUE(tip);
    ASSERT_TRUE(relevance);
    // Made of the name and body of entry 7, the yellow reward heading and one line per bonus:
    // attribute 1 with 25 gives "en gold : +25", attribute 101 with 4 gives "en hp : +4".
    EXPECT_EQ(*tip,
              "en way of the blade\r\n\r\nen strike first\r\n\r\n<b><color=yellow>en reward</color></b>\r\n"
              "en gold : +25\r\nen hp : +4\r\n");
    EXPECT_FALSE(Panel(1).GetTipSchoolTip(*CardOf(1001), relevance));
    EXPECT_FALSE(relevance);

    // 1002 has the same tip id and bonuses as 1001, hence the same text.
    keys->ShowPartnerOf(CardOf(1002));
    EXPECT_EQ(keys->styleTip->text(), *tip);
    EXPECT_TRUE(keys->partnerPanel->activeSelf());
    // The partner has no key-card record of its own, so the text is cleared and the panel hidden.
    keys->ShowPartnerOf(CardOf(1003));
    EXPECT_EQ(keys->styleTip->text(), "");
    EXPECT_FALSE(keys->partnerPanel->activeSelf());
}

TEST_F(KeySelection, ConfirmStartsTheRunWithTheKeyCardsAndBonusesSaved) {
    run->SetSelectCharacters({{kKnight, "Knight"}, {kArcher, "Archer"}, {kMage, "Mage"}});
    // Has to come before Confirm, since the level's 100 gold is the base of the run's gold.
    data.SetLevelConf(kKeyDifficulty);
    keys->SelectCard(CardOf(1002));
    keys->SelectCard(CardOf(2001));
    keys->SelectCard(CardOf(3001));
    keys->Confirm();
    EXPECT_FALSE(Shown(keys));
    ASSERT_TRUE(run->playerData);
    float gold = 0;
    ASSERT_TRUE(run->GetAttr(1, gold));
    // 100 from the level, 25 from the knight's card 1002 and 10 from the mage's 3001 make 135, the
    // sum the save below must hold too. The archer's card 2001 brings attribute 202 instead, which
    // goes to occupation 2.
    EXPECT_EQ(gold, 100 + 25 + 10) << "gold bonuses go to the run";
    float value = 0;
    ASSERT_TRUE(run->GetAttr(2, 202, value));
    EXPECT_EQ(value, 2) << "other bonuses go to the key card's hero";
    // The id of the chosen card is itself kept as an attribute of its hero.
    ASSERT_TRUE(run->GetAttr(1, WindowsSelectKey::KeyCardAttr, value));
    EXPECT_EQ(value, 1002);
    const auto* deck = run->GetDeckByOccupation(1);
    ASSERT_TRUE(deck);
    ASSERT_EQ(deck->size(), 1u);
    EXPECT_EQ(deck->front()->Id, 1002);
    // Compares pointers, not contents: a change to a card in the deck must not reach the shared
    // template.
    EXPECT_NE(deck->front(), CardOf(1002)) << "the deck holds a copy, never the template";

    // Leaving now and continuing must find the key cards in the save.
    GameData saved;
    ASSERT_TRUE(PlayerManager::ReadSave(PlayerManager::kPlayerDataName, saved));
    ASSERT_EQ(saved.playerData.occupationsData.size(), 3u);
    ASSERT_EQ(saved.playerData.occupationsData[0].cards.size(), 1u);
    EXPECT_EQ(saved.playerData.occupationsData[0].cards[0].cardId, 1002);
    EXPECT_EQ(saved.playerData.playerAttrDict.find(1)->second, 135);
}

// One choice of three is not enough: the window stays open and the choice made so far is kept.
TEST_F(KeySelection, ConfirmWaitsForEveryHerosKeyCard) {
    keys->SelectCard(CardOf(1001));
    keys->Confirm();
    EXPECT_EQ(Toast(), "en choose keys");
    EXPECT_TRUE(Shown(keys));
    EXPECT_TRUE(Panel(0).GetSelectCardRelevance()) << "nothing changes";
}

// ---- Collection

TEST_F(FrontEnd, TheRelicPageListsEveryRelicOnItsFirstOpen) {
    Build();
    WindowsWIkiRelics& page = *WindowsWIkiRelics::Instance;
    EXPECT_TRUE(page.relics.empty()) << "hidden, it has not started";
    // The icons come from building the page and the relic list from opening it, so the icons exist
    // first.
    ASSERT_EQ(page.uIRelics.size(), 3u);
    page.Open();
    ASSERT_EQ(page.relics.size(), 3u);
    EXPECT_EQ(page.relics[2]->Id, 503);
    EXPECT_EQ(page.uIRelics[2]->relicId, 503);
    // Lets frames pass after Open has filled the list, so a start that filled it again would show
    // as six entries.
    Run(kFrame * 2);
    EXPECT_EQ(page.relics.size(), 3u) << "its start builds nothing twice";

    // Leaves two relics for three icons. The next Open works on the shortened list; a refill would
    // show the third icon again.
    page.relics.pop_back();
    page.Open();
    EXPECT_FALSE(page.uIRelics[2]->gameObject().activeSelf()) << "a spare icon hides";
    EXPECT_TRUE(page.uIRelics[1]->gameObject().activeSelf());
}

TEST_F(FrontEnd, TheCollectionFindsAHerosClassAndHasNoHistoryWithoutWins) {
    Build();
    // In the tables role 102 points to card unit 1020 with occupation 2; a role without a row
    // gives 0.
    EXPECT_EQ(WindowsWiki::OccupationOfRole(kArcher), 2);
    EXPECT_EQ(WindowsWiki::OccupationOfRole(999), 0);
    WindowsWiki& wiki = *WindowsWiki::Instance;
    wiki.Open();
    EXPECT_EQ(wiki.heros.size(), 4u);
    wiki.History();
    EXPECT_TRUE(Shown(&wiki));
    EXPECT_FALSE(Shown(WindowsClearance::Instance)) << "no won run, no history";

    // Two default-made records are enough: what opens the window is that won runs exist, not what
    // is in them.
    run->winDatas = std::make_shared<std::vector<PlayerData>>(2);
    wiki.History();
    EXPECT_TRUE(Shown(WindowsClearance::Instance));
}

TEST_F(FrontEnd, BackToTheTitleHidesEveryRunWindowAndSavesNothing) {
    Build();
    WindowsStart::Instance->gameObject().SetActive(false);
    // Both windows are switched on directly, with no run started, so Back is tried without any run
    // data behind it.
    WindowsGaming::Instance->gameObject().SetActive(true);
    WindowsClearance::Instance->gameObject().SetActive(true);
    WindowsSetting::Instance->Open();
    WindowsSetting::Instance->Back();
    EXPECT_FALSE(Shown(WindowsGaming::Instance));
    EXPECT_FALSE(Shown(WindowsClearance::Instance));
    EXPECT_TRUE(Shown(WindowsStart::Instance));
    EXPECT_FALSE(std::filesystem::exists(PlayerManager::SavePath(PlayerManager::kPlayerDataName)));
}

// ---- Start-up screens

TEST_F(FrontEnd, TheInternationalSplashNeverShows) {
    auto activity = std::make_unique<engine::ScriptedActivity>();
    engine::ScriptedActivity& phone = *activity;
    engine::ActivityBridge::Install(std::move(activity));
    Build(ReleaseArea::International);
    EXPECT_FALSE(Shown(WindowsWarning::Instance));
    // Longer than the CN splash takes to go (under 2.5 s), so a privacy screen that came up late
    // would be seen.
    Run(3.0f);
    EXPECT_FALSE(Shown(WindowsPrivacyPolicy::Instance));
    EXPECT_EQ(phone.CallCount(WindowsWarning::SdkInitMethod), 0);
    EXPECT_EQ(WindowsWarning::Area(), ReleaseArea::International);
}

TEST_F(FrontEnd, TheCnSplashFadesIntoThePrivacyScreenUntilItIsAccepted) {
    auto activity = std::make_unique<engine::ScriptedActivity>();
    engine::ScriptedActivity& phone = *activity;
    engine::ActivityBridge::Install(std::move(activity));
    Build(ReleaseArea::CN);
    WindowsWarning& splash = *WindowsWarning::Instance;
    EXPECT_EQ(splash.gameObject().parent()->children().back(), &splash.gameObject()) << "in front while it shows";
    // Just under two seconds in, the splash is still opaque. 0.55 s later it has faded and
    // switched itself off, so the fade takes place between the two checks.
    Run(1.9f);
    EXPECT_TRUE(Shown(&splash));
    EXPECT_GT(splash.canvasGroup->alpha, 0.99f) << "fully there for its fade time";
    Run(0.55f);
    EXPECT_FALSE(Shown(&splash));
    EXPECT_LT(splash.canvasGroup->alpha, 0.01f);
    WindowsPrivacyPolicy& privacy = *WindowsPrivacyPolicy::Instance;
    EXPECT_TRUE(Shown(&privacy));
    EXPECT_EQ(phone.CallCount(WindowsWarning::SdkInitMethod), 0) << "not before the policy is accepted";
    // Accepting hides the screen, stores the consent and makes the SDK call that has been held
    // back up to here.
    privacy.Agree();
    EXPECT_FALSE(Shown(&privacy));
    EXPECT_EQ(engine::Settings::GetInt(SettingKeys::PrivacyPolicy, 0), 1);
    EXPECT_EQ(phone.CallCount(WindowsWarning::SdkInitMethod), 1);
    privacy.Open();
    EXPECT_FALSE(Shown(&privacy)) << "accepted once, never shown again";
}

TEST_F(FrontEnd, ALaterCnStartCallsTheActivityAfterTheSplash) {
    // Consent stored by an earlier start skips the privacy screen. The activity is then called
    // when the splash ends, between 2.2 s and 2.5 s, and not while it still shows.
    engine::Settings::SetInt(SettingKeys::PrivacyPolicy, 1);
    auto activity = std::make_unique<engine::ScriptedActivity>();
    engine::ScriptedActivity& phone = *activity;
    engine::ActivityBridge::Install(std::move(activity));
    Build(ReleaseArea::CN);
    Run(2.2f);
    EXPECT_EQ(phone.CallCount(WindowsWarning::SdkInitMethod), 0);
    Run(0.3f);
    EXPECT_EQ(phone.CallCount(WindowsWarning::SdkInitMethod), 1);
    EXPECT_FALSE(Shown(WindowsPrivacyPolicy::Instance));
}

TEST_F(FrontEnd, TheLoadingScreenShowsAYellowTipLine) {
    Build();
    WindowsLoading& loading = *WindowsLoading::Instance;
    // A single id makes the choice of tip certain. The line joins the heading text, a colon and
    // the body of entry 501.
    loading.tipIds = {501};
    loading.Open();
    EXPECT_TRUE(Shown(&loading));
    EXPECT_EQ(loading.tip->text(), "<b><color=yellow>en tip : en rest at campfires</color></b>");
    loading.Close();
    EXPECT_FALSE(Shown(&loading));
}

}  // namespace
