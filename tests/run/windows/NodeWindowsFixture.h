/*
 * Starts a data store, puts a two-hero run beside it, installs a local ad service and builds the
 * windows under one canvas, then ticks a single frame. The data come first because the later steps
 * work from them. SetUp asks the virtual Tables for the rows, so a derived fixture changes the
 * data without repeating the set-up. Tests drive the windows and then read gold, attributes and
 * decks from the run itself, so they check what was really changed and not just what is displayed.
 */
#pragma once
// A small run between battles for the node windows: a knight (class 1) and a mage (class 2) with short decks,
// some gold, a difficulty with one campfire choice, texts in English and German, and every node window built
// under a canvas as the game builds it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/platform/settings.h"
#include "engine/services/ad_service.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/windows/NodeWindowsLayout.h"
#include "run/windows/RunMapWindows.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsSelectHeros.h"
#include "run/windows/WindowsStore.h"
#include "support/DataFixtures.h"
#include "ui/BattleWindows.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsPile.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsSetup.h"

namespace nodes {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kKnight = 1;
inline constexpr int kMage = 2;
// Role ids are separate from class ids, and Words names both: 1 and 101 are each called Knight.
inline constexpr int kKnightRole = 101;
inline constexpr int kMageRole = 102;
inline constexpr int kCurseId = 90;
inline constexpr int kSlashId = 11;
inline constexpr int kFireId = 21;

// A widget that offers an item through the hero picker and counts the call-backs.
class CountingWidget : public engine::ComponentBase<CountingWidget, UIItem4Action> {
public:
    // Counting rather than setting a flag lets a test notice a missing call-back as well as a
    // doubled one.
    void Action() override { ++actions; }
    int actions = 0;
};

using fixtures::Text;

// Every word the windows show, each marked with the language's code so a switch shows.
inline Languages Words(LanguageType type, const std::string& code) {
    Languages texts;
    texts.type = type;
    // Puts the code in front: "en" and "HP" give "en HP", and the German table gives "de HP" for
    // the same id.
    const auto w = [&](const char* word) { return code + " " + word; };
    // An id alone does not identify a text; the second argument tells rows apart. Id 1 occurs as
    // the knight's name with 0 and as "Remove a card" with 9. The tips leave the first string
    // empty and put their words in the second. The trailing spaces and the {0} are part of the
    // texts.
    texts.textInfos = {
        Text(WindowsCampfire::CampfireTextId, 100, w("Campfire")),
        Text(WindowsCampfire::OperationsTextId, 100, code + " {0} left"),
        Text(WindowsCampfire::CampAdTipTextId, 100, w("Watch for one more")),
        Text(UICampfireAction::UsedTextId, 100, w("Used")),
        Text(UICampfireAction::RecoveryTextId, 100, w("Rest ")),
        Text(UICampfireAction::CannotUseTextId, 100, w("Cannot rest")),
        Text(WindowsStore::StoreTextId, 100, w("Store")),
        Text(WindowsStore::DisCountTextId, 100, w("off")),
        Text(WindowsStore::StoreAdTipTextId, 100, w("Watch for gold")),
        Text(WindowsStore::SoldTextId, 100, w("Sold")),
        Text(WindowsStore::RoleTextId, 100, w("Hero")),
        Text(WindowsSelectHeros::ShowDeckTextId, 100, w("Deck")),
        Text(1, 9, w("Remove a card")),
        Text(2, 9, w("Upgrade a card")),
        Text(AttrConstan::HP, 1, w("HP")),
        Text(AttrConstan::MaxHP, 1, w("Max HP")),
        Text(AttrConstan::Strength, 1, w("Strength")),
        Text(AttrConstan::Agility, 1, w("Agility")),
        Text(AttrConstan::ActionPoint, 1, w("Action points")),
        Text(AttrConstan::DefensePhy, 1, w("Armour")),
        Text(AttrConstan::MoveSpeed, 1, w("Move")),
        Text(AttrConstan::Card_Range, 1, w("Range")),
        Text(AttrConstan::SummonMax, 1, w("Summons")),
        Text(AttrConstan::TrapMax, 1, w("Traps")),
        Text(kKnightRole, 0, w("Knight")),
        Text(kMageRole, 0, w("Mage")),
        Text(kKnight, 0, w("Knight")),
        Text(kMage, 0, w("Mage")),
        Text(WindowsStore::Tip_InsufficientGold, 99, "", w("Not enough gold")),
        Text(WindowsCampfire::Tip_OperationIsLimit, 99, "", w("No choices left")),
        Text(WindowsSelectHeros::Tip_RelicTooMuch, 99, "", w("Too many relics")),
        Text(WindowsCampfire::Tip_AdLoadFail, 99, "", w("No ad")),
    };
    return texts;
}

inline std::shared_ptr<Card> DeckCard(int id, std::string uuid, int occupation, CardType type = CardType::Attack,
                                      int level = 1) {
    // The card is filled in by hand, without a table row. With the default type and level it is an
    // attack that can still be upgraded; level 2 or the type Curse keeps it out of the upgrade
    // lists.
    auto card = std::make_shared<Card>();
    card->Id = id;
    card->CT = type;
    card->SkLevel = level;
    card->Occupation = occupation;
    card->itemUuid = std::move(uuid);
    return card;
}

class NodeWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, so that settings touched by the later steps go to the temporary folder and
        // not to the user's own file.
        engine::Settings::UseFile(folder / "settings.json");
        LanguageData texts;
        texts.languages = {Words(LanguageType::English, "en"), Words(LanguageType::German, "de")};
        GameLevelConf levels;
        LevelConf difficulty;
        difficulty.id = 1;
        difficulty.priceConf = {1, 1, 1, 1, 25, 1};
        levels.levelConfs = {difficulty};
        // Tables is virtual and is called here, so a derived class supplies its rows at this
        // point. The level configuration chosen next has to match the id 1 given above.
        data.StartUp(Tables(), std::move(texts), levels);
        data.SetLevelConf(1);

        engine::CreateObject("cards").AddComponent<CardManager>();
        run = &engine::CreateObject("run").AddComponent<PlayerManager>();
        run->playerData = std::make_shared<PlayerData>();
        run->playerData->playerAttrDict = {{AttrConstan::GoldCoin, 100}};
        // The order of the pairs fixes the hero indexes: the knight is 0 and the mage is 1.
        for (const auto& [occupation, role] : {std::pair{kKnight, kKnightRole}, std::pair{kMage, kMageRole}}) {
            OccupationData hero;
            hero.occupationId = occupation;
            hero.roleId = role;
            // HP starts well below the maximum, so that healing has room to show.
            hero.occupationAttrDict = {{AttrConstan::MaxHP, 50}, {AttrConstan::HP, 20}};
            run->playerData->occupationsData.push_back(hero);
            run->roleInfos.push_back({role, 0, 0, occupation});
        }
        // One card for each outcome of the upgrade filter: a level 1 attack that passes, a curse
        // and a level 2 card that do not.
        run->occupationDeckDict[kKnight] = {DeckCard(kSlashId, "k-slash", kKnight),
                                            DeckCard(kCurseId, "k-curse", kKnight, CardType::Curse),
                                            DeckCard(12, "k-guard+", kKnight, CardType::Skill, 2)};
        run->occupationDeckDict[kMage] = {DeckCard(kFireId, "m-fire", kMage)};

        auto service = std::make_unique<engine::LocalAdService>();
        // The plain pointer is taken before the move, because the local unique_ptr is empty
        // afterwards. It stays valid for as long as the service is installed.
        ads = service.get();
        engine::AdService::Install(std::move(service));

        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        BuildAds(*canvas);
        map = &BuildWindowsGaming(*canvas);
        BuildBattleUi(*canvas);
        BuildNodeWindows(*canvas);
        tips = &BuildWindowsBattleTips(*canvas);
        // One frame has already run when a test body begins.
        world.Tick(kFrame);
    }
    // Both settings are static and would outlast the test. The destructor body runs before the
    // members are destroyed, so they are reset while the temporary folder and the world still
    // exist.
    ~NodeWindows() override {
        engine::AdService::Install(nullptr);
        engine::Settings::UseFile("");
    }

    // The tables the windows read; tests add their own rows before the store starts.
    virtual GoableData Tables() { return {}; }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    float Gold() const {
        // Starts at -1, so a run without a gold entry is not mistaken for one that has spent
        // everything.
        float gold = -1;
        run->GetAttr(AttrConstan::GoldCoin, gold);
        return gold;
    }
    float HeroAttr(int occupation, int attrId) const {
        // Starts at 0, which is what the tests expect for an attribute a hero does not have, such
        // as strength before any gain.
        float value = 0;
        run->GetAttr(occupation, attrId, value);
        return value;
    }
    // Looking up with [] adds an empty deck for a class that has none, so this method cannot be
    // const.
    const std::vector<std::shared_ptr<Card>>& Deck(int occupation) { return run->occupationDeckDict[occupation]; }
    // An empty handle gives an empty string, so a missing text fails a comparison instead of
    // crashing the test.
    static std::string TextOf(const engine::Handle<engine::ui::Text>& text) { return text ? text->text() : ""; }
    bool MapShown() const { return map->gameObject().activeSelf(); }
    // Frames enough for any load or view of the stand-in ad service to end.
    void SettleAds() { Tick(2 * engine::LocalAdService::kDefaultShowFrames); }
    // Asks for both, so words left in a closed tip window do not count as shown.
    bool TipShows(const std::string& words) const { return tips->IsOpen() && tips->Message() == words; }
    static std::shared_ptr<GameWay> Way(WayType type, int id = 0) {
        auto way = std::make_shared<GameWay>();
        way->type = type;
        way->level = 1;
        way->id = id;
        return way;
    }

    // Members are destroyed in reverse order, so the world and the windows in it go before the
    // data store, and the folder goes last.
    engine::testing::TempFolder folder;
    DataManager data;
    engine::World world;
    PlayerManager* run = nullptr;
    engine::Object* canvas = nullptr;
    WindowsBattleTips* tips = nullptr;
    WindowsGaming* map = nullptr;
    engine::LocalAdService* ads = nullptr;
};

}  // namespace nodes
