// The windows a player meets, reached by taps on the packed game: the collection's relic page with a relic's popup
// and its history of won journeys page by page, the road of a new journey, every page of the guide at a battle's
// start, the battle's own bar, and the summary of a lost journey, with the team window before it and the top bar over
// its map; then every node of a journey: the store with a card's popup and the hero picker, the campfire, a map
// event, the warning before a hard battle, the rewards of a battle and of an elite, the fallen heroes' penalty, a
// hero's page and the settings. In English, German, Chinese and Russian on a 16:9, a 16:10 and a 20:9 screen. Every
// text shown fits its box, no text or control runs into another, and every control the player can press lies on
// the screen. With LANTERNS_SHOTS set, each is also saved as a PNG into that folder, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "playtest/Touch.h"
#include "run/MapEvent.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsClearance.h"
#include "run/windows/WindowsDeathPenalty.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsMain.h"
#include "run/windows/WindowsSelectHeros.h"
#include "run/windows/WindowsStartBattle.h"
#include "run/windows/WindowsStore.h"
#include "run/windows/WindowsWin.h"
#include "support/BootedGame.h"
#include "support/BootingTest.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsDialog.h"
#include "ui/WindowsGuide.h"
#include "ui/WindowsHero.h"
#include "ui/WindowsInofs.h"
#include "ui/WindowsPile.h"
#include "ui/front/WindowsPrivacyPolicy.h"
#include "ui/front/WindowsSelectKey.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsSetting.h"
#include "ui/front/WindowsStart.h"
#include "ui/front/WindowsWiki.h"

namespace {

using playtest::Screen;
using playtest::Tappable;

// The play time of the won journeys in the history, one a page: under an hour, just over, and long.
constexpr float kJourneySeconds[] = {2710.0f, 3725.0f, 9044.0f};
// What each hero of the journeys gathered on the way: cards from its library (every third one upgraded) and
// relics from the store of all relics.
constexpr int kGatheredCards = 14;
constexpr int kGatheredRelics = 6;
// No text a window shows is drawn smaller than this, in canvas units (about 13 pixels on the smallest screen):
// the small faces of the reward window included.
constexpr float kLeastDrawnSize = 19.0f;
// Gold enough for a four-digit purse.
constexpr float kRichPurse = 9000.0f;
// How long a toast stays: longer than the tour looks at it.
constexpr float kTipSeconds = 30.0f;
// The map events of a level looked through for one with an option for a single hero.
constexpr int kEventsLooked = 50;

// The game brought to the title, whose windows are opened one by one and each held to the look's rules.
class Tour : public BootedGame {
public:
    explicit Tour(const Look& look) : BootedGame(look) { BootToTitle(); }

    // What the player sees of one window: each text fits its box, each control it can press is on the screen;
    // the picture is saved when pictures are asked for.
    void See(const engine::Component* window, const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(Shown(window)) << what << " is not shown";
        Wait(0.5f);
        LayOut();
        ExpectTextsFit(window->gameObject(), what);
        ExpectControlsOnScreen(window->gameObject().name());
        ExpectPanelsOnScreen(window->gameObject(), what);
        ExpectNothingRunsIntoAnother(window->gameObject(), what);
        ExpectNoWindowRunsIntoAnother(window->gameObject(), what);
        SavePicture(what);
    }

    // A new journey with the first three heroes of the roster, as the team window's Confirm gives it.
    bool NewRun() {
        if (!Tap("WindowsStart", "NewGame") || !Shown(WindowsSelectTeam::Instance)) return false;
        See(WindowsSelectTeam::Instance, "team");
        ConfirmFirstThreeHeroes();
        PlayerManager* run = PlayerManager::Instance;
        Wait(1.0f);
        return run->playerData && Shown(WindowsGaming::Instance);
    }

private:
    static void ExpectTextsFit(const engine::Object& root, const std::string& where) {
        if (!root.activeInHierarchy()) return;
        if (const auto* text = root.GetComponent<engine::ui::Text>(); text && !text->text().empty()) {
            EXPECT_TRUE(text->Layout().fits) << where << ": \"" << text->text() << "\" is cut";
            EXPECT_GE(DrawnSize(*text), kLeastDrawnSize) << where << ": \"" << text->text() << "\" is too small";
        }
        for (const engine::Object* child : root.children())
            ExpectTextsFit(*child, where);
    }

    static void ExpectControlsOnScreen(const std::string& window) {
        const glm::vec2 screen = Screen::Size();
        for (const Tappable& control : Screen::Controls()) {
            if (control.window != window) continue;
            // A control in a list that scrolls is brought into view by the list: the list's own window must be on
            // the screen.
            const engine::Object* shown = control.object;
            for (const engine::Object* o = control.object->parent(); o; o = o->parent())
                if (o->GetComponent<engine::ui::RectMask>() || o->GetComponent<engine::ui::ScrollView>()) shown = o;
            const auto* rect = shown->GetComponent<engine::ui::RectTransform>();
            const engine::ui::Canvas* canvas = nullptr;
            for (const engine::Object* o = control.object; o && !canvas; o = o->parent())
                canvas = o->GetComponent<engine::ui::Canvas>();
            if (!rect || !canvas) continue;
            const glm::vec2 low = canvas->CanvasToScreen(rect->canvasRect().Min());
            const glm::vec2 high = canvas->CanvasToScreen(rect->canvasRect().Max());
            EXPECT_TRUE(std::min(low.x, high.x) >= -0.5f && std::max(low.x, high.x) <= screen.x + 0.5f &&
                        std::min(low.y, high.y) >= -0.5f && std::max(low.y, high.y) <= screen.y + 0.5f)
                << control.name << " of " << window << " stands off the screen";
        }
    }

    // The window's own parts (its backdrop, its panel, its bars) lie on the screen, frames included.
    static void ExpectPanelsOnScreen(const engine::Object& window, const std::string& where) {
        const engine::ui::Canvas* canvas = nullptr;
        for (const engine::Object* o = &window; o && !canvas; o = o->parent())
            canvas = o->GetComponent<engine::ui::Canvas>();
        if (!canvas) return;
        const glm::vec2 screen = Screen::Size();
        for (const engine::Object* part : window.children()) {
            const auto* rect = part->GetComponent<engine::ui::RectTransform>();
            if (!part->activeInHierarchy() || !rect) continue;
            const glm::vec2 low = canvas->CanvasToScreen(rect->canvasRect().Min());
            const glm::vec2 high = canvas->CanvasToScreen(rect->canvasRect().Max());
            EXPECT_TRUE(std::min(low.x, high.x) >= -0.5f && std::max(low.x, high.x) <= screen.x + 0.5f &&
                        std::min(low.y, high.y) >= -0.5f && std::max(low.y, high.y) <= screen.y + 0.5f)
                << where << ": " << part->name() << " runs past the screen's edge";
        }
    }

    // Where a shown text or a control the player can press stands on the canvas: a text by the lines it draws,
    // cut to the masks above it, a control by its rectangle.
    struct Footprint {
        const engine::Object* object;
        engine::Rect rect;
        std::string what;
    };

    static std::optional<engine::Rect> Overlap(const engine::Rect& a, const engine::Rect& b) {
        const glm::vec2 low = glm::max(a.Min(), b.Min());
        const glm::vec2 high = glm::min(a.Max(), b.Max());
        if (high.x <= low.x || high.y <= low.y) return std::nullopt;
        return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // The size a text is drawn at on the canvas, its own scale and its parents' included.
    static float DrawnSize(const engine::ui::Text& text) {
        const auto* place = text.gameObject().GetComponent<engine::ui::RectTransform>();
        const float local = place ? place->rect().height : 0.0f;
        const float scale = place && local > 0 ? place->canvasRect().height / local : 1.0f;
        return text.Layout().size * scale;
    }

    // The canvas rectangle of the lines a text draws inside its box.
    static std::optional<engine::Rect> Drawn(const engine::ui::Text& text) {
        const auto* place = text.gameObject().GetComponent<engine::ui::RectTransform>();
        if (!place) return std::nullopt;
        const engine::Rect box = place->canvasRect();
        const glm::vec2 local = place->rect().Size();
        if (local.x <= 0 || local.y <= 0) return std::nullopt;
        const engine::TextLayout& laid = text.Layout();
        const engine::TextSettings& settings = text.settings();
        glm::vec2 at{0, 0};
        if (settings.align == engine::TextAlign::Centre) at.x = (local.x - laid.extent.x) * 0.5f;
        if (settings.align == engine::TextAlign::Right) at.x = local.x - laid.extent.x;
        if (settings.verticalAlign == engine::TextVerticalAlign::Middle) at.y = (local.y - laid.extent.y) * 0.5f;
        if (settings.verticalAlign == engine::TextVerticalAlign::Bottom) at.y = local.y - laid.extent.y;
        const glm::vec2 scale = box.Size() / local;
        engine::Rect drawn{box.x + at.x * scale.x, box.y + at.y * scale.y, laid.extent.x * scale.x,
                           laid.extent.y * scale.y};
        for (const engine::Object* o = text.gameObject().parent(); o; o = o->parent()) {
            if (!o->GetComponent<engine::ui::RectMask>() && !o->GetComponent<engine::ui::ScrollView>()) continue;
            const auto* mask = o->GetComponent<engine::ui::RectTransform>();
            const auto seen = mask ? Overlap(drawn, mask->canvasRect()) : std::optional<engine::Rect>(drawn);
            if (!seen) return std::nullopt;
            drawn = *seen;
        }
        return drawn;
    }

    static void CollectTexts(const engine::Object& root, std::vector<Footprint>& out) {
        if (!root.activeInHierarchy()) return;
        if (const auto* text = root.GetComponent<engine::ui::Text>(); text && !text->text().empty()) {
            if (const auto drawn = Drawn(*text)) out.push_back({&root, *drawn, "\"" + text->text() + "\""});
        }
        for (const engine::Object* child : root.children())
            CollectTexts(*child, out);
    }

    static bool Within(const engine::Object* inner, const engine::Object* outer) {
        for (const engine::Object* o = inner; o; o = o->parent())
            if (o == outer) return true;
        return false;
    }

    static bool HeldByControl(const engine::Object* text, const std::vector<Footprint>& shown, std::size_t from) {
        for (std::size_t k = from; k < shown.size(); ++k)
            if (Within(text, shown[k].object)) return true;
        return false;
    }

    // No text covers another text or a control, unless one holds the other (a button's label).
    static void ExpectNothingRunsIntoAnother(const engine::Object& window, const std::string& where) {
        // Rounding and a glyph's side bearings may touch a neighbour by a unit or two.
        constexpr float kTouch = 3.0f;
        std::vector<Footprint> shown;
        CollectTexts(window, shown);
        const std::size_t texts = shown.size();
        for (const Tappable& control : Screen::Controls()) {
            if (control.window != window.name()) continue;
            if (const auto* place = control.object->GetComponent<engine::ui::RectTransform>())
                shown.push_back({control.object, place->canvasRect(), control.name});
        }
        // Controls may overlap by design (a close badge on a corner); one whose middle is covered cannot be
        // pressed and is not among them.
        for (std::size_t i = 0; i < texts; ++i) {
            const bool label = HeldByControl(shown[i].object, shown, texts);
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Footprint& a = shown[i];
                const Footprint& b = shown[j];
                if (Within(a.object, b.object) || Within(b.object, a.object)) continue;
                // A control's label goes where its control goes.
                if (label && j >= texts) continue;
                const auto both = Overlap(a.rect, b.rect);
                EXPECT_FALSE(both && both->width > kTouch && both->height > kTouch)
                    << where << ": " << a.what << " runs into " << b.what;
            }
        }
    }

    static const engine::ui::Canvas* CanvasOf(const engine::Object& object) {
        for (const engine::Object* o = &object; o; o = o->parent())
            if (const auto* canvas = o->GetComponent<engine::ui::Canvas>()) return canvas;
        return nullptr;
    }

    // The window (the canvas child) that holds `object`.
    static const engine::Object* WindowOf(const engine::Object* object) {
        for (const engine::Object* o = object; o; o = o->parent())
            if (o->parent() && o->parent()->GetComponent<engine::ui::Canvas>()) return o;
        return nullptr;
    }

    // What of a window the player still sees with the others: its texts that no window drawn in front of it
    // covers (a dimming backdrop or a panel), and its controls the player can reach.
    static std::vector<Footprint> InView(const engine::Object& window, const engine::ui::Canvas& canvas) {
        const auto& order = canvas.gameObject().children();
        const auto rank = [&order](const engine::Object* w) { return std::find(order.begin(), order.end(), w); };
        std::vector<Footprint> texts;
        CollectTexts(window, texts);
        std::vector<Footprint> seen;
        for (const Footprint& text : texts) {
            const engine::Object* over = WindowOf(canvas.Raycast(text.rect.Centre()));
            if (over && over != &window && rank(over) > rank(&window)) continue;
            seen.push_back(text);
        }
        for (const Tappable& control : Screen::Controls()) {
            if (control.window != window.name()) continue;
            if (const auto* place = control.object->GetComponent<engine::ui::RectTransform>())
                seen.push_back({control.object, place->canvasRect(), control.name});
        }
        return seen;
    }

    // No text or control of the window runs into one of another window shown with it: the bars over the map or
    // the battle, the battle's bar beside its relics, a window that leaves the bars in view.
    static void ExpectNoWindowRunsIntoAnother(const engine::Object& window, const std::string& where) {
        constexpr float kTouch = 3.0f;
        const engine::ui::Canvas* canvas = CanvasOf(window);
        if (!canvas || WindowOf(&window) != &window) return;
        const std::vector<Footprint> mine = InView(window, *canvas);
        for (const engine::Object* other : canvas->gameObject().children()) {
            if (other == &window || !other->activeInHierarchy()) continue;
            for (const Footprint& b : InView(*other, *canvas)) {
                for (const Footprint& a : mine) {
                    const auto both = Overlap(a.rect, b.rect);
                    EXPECT_FALSE(both && both->width > kTouch && both->height > kTouch)
                        << where << ": " << a.what << " of " << window.name() << " runs into " << b.what << " of "
                        << other->name();
                }
            }
        }
    }
};

void Hide(engine::Component* window) {
    if (window) window->gameObject().SetActive(false);
}

// Each hero of the run gathers cards and relics, as after a journey of three levels.
void GatherOnTheWay() {
    PlayerManager* run = PlayerManager::Instance;
    const DataManager* data = DataManager::Instance();
    std::vector<int> relicIds;
    for (const auto& [id, relic] : data->GetRelics())
        relicIds.push_back(id);
    std::size_t nextRelic = 0;
    for (const RoleInfo& hero : run->GetRoleInfos()) {
        const auto* library = data->GetLibrary(hero.occupationId);
        for (int i = 0; library && i < kGatheredCards && static_cast<std::size_t>(i) < library->size(); ++i) {
            run->IntoDeck(hero.occupationId, (*library)[static_cast<std::size_t>(i)]);
            if (i % 3 == 0) run->UpdageInDeck(hero.occupationId, run->GetDeckByOccupation(hero.occupationId)->back());
        }
        for (int i = 0; i < kGatheredRelics && nextRelic < relicIds.size(); ++i)
            run->AddRelic(hero.occupationId, relicIds[nextRelic++]);
    }
    run->SavePlayerData(nullptr);
}

// The history of won journeys, as the collection holds it: the run as it stands, won at three different times,
// with fewer relics on later pages.
void RecordWonJourneys() {
    PlayerManager* run = PlayerManager::Instance;
    run->winDatas = std::make_shared<std::vector<PlayerData>>();
    for (std::size_t i = 0; i < std::size(kJourneySeconds); ++i) {
        PlayerData won = *run->playerData;
        won.currentGameWay = nullptr;
        won.playerAttrDict.insert_or_assign(4, kJourneySeconds[i]);
        for (OccupationData& hero : won.occupationsData)
            hero.relicIds.resize(hero.relicIds.size() > i * 2 ? hero.relicIds.size() - i * 2 : 0);
        run->winDatas->push_back(std::move(won));
    }
}

using WindowTour = BootingTest<::testing::TestWithParam<Look>>;

TEST_P(WindowTour, CollectionGuideAndLostJourney) {
    Tour tour(GetParam());
    ASSERT_TRUE(tour.AtTitle());
    tour.See(WindowsStart::Instance, "title");

    // The collection, a hero's library from it, and the relic page.
    ASSERT_TRUE(tour.Tap("WindowsStart", "Wiki"));
    tour.See(WindowsWiki::Instance, "collection");
    ASSERT_TRUE(tour.TapFirst("WindowsWiki", "Hero"));
    tour.See(WindowsPile::Instance, "library");
    Hide(WindowsPile::Instance);
    ASSERT_TRUE(tour.Tap("WindowsWiki", "Relics"));
    tour.See(WindowsWIkiRelics::Instance, "relics");
    ASSERT_TRUE(tour.Tap("WindowsWIkiRelics", "Relic0"));
    tour.See(WindowsInofs::Instance, "relic");
    ASSERT_TRUE(tour.Tap("WindowsInofs", "Close"));
    ASSERT_TRUE(tour.Tap("WindowsWIkiRelics", "Back"));
    ASSERT_TRUE(tour.Tap("WindowsWiki", "Back"));

    // A journey that gathered cards and relics, then fell in its first battle, with the guide at the battle's start.
    ASSERT_TRUE(tour.NewRun());
    tour.See(WindowsGaming::Instance, "map");
    tour.See(WindowsMain::Instance, "bar");
    GatherOnTheWay();
    RecordWonJourneys();
    const auto& ways = PlayerManager::Instance->sceneInfo.gameWays;
    const auto battle =
        std::find_if(ways.begin(), ways.end(), [](const auto& way) { return way->type == WayType::Battle; });
    ASSERT_NE(battle, ways.end());
    WindowsGaming::Instance->Close();
    PlayerManager::Instance->StartBattle(*battle);
    for (int frame = 0; frame < 300 && !Shown(WindowsGuide::Instance); ++frame)
        tour.Wait(playtest::kFrameSeconds);
    const std::size_t pages = WindowsGuide::Instance->guideTipIds.size();
    for (std::size_t page = 0; page < pages; ++page) {
        tour.See(WindowsGuide::Instance, engine::Format("guide{0}", page + 1));
        if (page + 1 < pages) {
            ASSERT_TRUE(tour.Tap("WindowsGuide", "Next"));
        }
    }
    EXPECT_FALSE(tour.Tap("WindowsGuide", "Next")) << "the last page has no next arrow";
    ASSERT_TRUE(tour.Tap("WindowsGuide", "Close"));
    tour.See(WindowsAction::Instance, "battle");
    PlayerManager::BattleOverByFail();
    tour.See(WindowsClearance::Instance, "lost");
    ASSERT_TRUE(tour.Tap("WindowsClearance", "Close"));
    ASSERT_TRUE(tour.AtTitle());

    // The history of won journeys, page by page.
    ASSERT_TRUE(tour.Tap("WindowsStart", "Wiki"));
    ASSERT_TRUE(tour.Tap("WindowsWiki", "History"));
    for (std::size_t page = 0; page < std::size(kJourneySeconds); ++page) {
        tour.See(WindowsClearance::Instance, engine::Format("history{0}", page + 1));
        if (page + 1 < std::size(kJourneySeconds)) {
            ASSERT_TRUE(tour.Tap("WindowsClearance", "Next"));
        }
    }
    EXPECT_EQ(WindowsClearance::Instance->winDatas.size(), std::size(kJourneySeconds));
    EXPECT_FALSE(tour.Tap("WindowsClearance", "Next")) << "the last journey has no next arrow";
    ASSERT_TRUE(tour.Tap("WindowsClearance", "Close"));
    EXPECT_TRUE(tour.AtTitle());
}

// A node of the level's road of that kind, rolled as on entry; one is made when the road has none.
std::shared_ptr<GameWay> NodeOf(WayType type) {
    const auto& ways = PlayerManager::Instance->sceneInfo.gameWays;
    const auto found = std::find_if(ways.begin(), ways.end(), [type](const auto& way) { return way->type == type; });
    std::shared_ptr<GameWay> way = found != ways.end() ? *found : std::make_shared<GameWay>();
    if (found == ways.end()) {
        way->type = type;
        if (type == WayType::MapEvent) way->id = DataManager::Instance()->GetMapEventsByLevel(1, 1).front()->Id;
    }
    way->CreateData();
    return way;
}

TEST_P(WindowTour, EveryNodeOfAJourney) {
    Tour tour(GetParam());
    ASSERT_TRUE(tour.AtTitle());
    ASSERT_TRUE(tour.NewRun());
    GatherOnTheWay();
    // A purse of four digits on the top bar, beside the heroes' buttons.
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, kRichPurse);
    tour.See(WindowsMain::Instance, "bar_rich");
    WindowsGaming::Instance->Close();

    // The store, a card's popup from it and the hero picker after its confirmation.
    WindowsStore::Instance->Open(NodeOf(WayType::Store));
    tour.See(WindowsStore::Instance, "store");
    ASSERT_TRUE(tour.Tap("WindowsStore", "Card0"));
    tour.See(WindowsInofs::Instance, "storecard");
    ASSERT_TRUE(tour.Tap("WindowsInofs", "Confirm"));
    tour.See(WindowsSelectHeros::Instance, "picker");
    Hide(WindowsSelectHeros::Instance);
    Hide(WindowsStore::Instance);

    WindowsCampfire::Instance->Open(NodeOf(WayType::Campfire));
    tour.See(WindowsCampfire::Instance, "campfire");
    Hide(WindowsCampfire::Instance);
    WindowsEvents::Instance->Open(NodeOf(WayType::MapEvent));
    tour.See(WindowsEvents::Instance, "event");
    Hide(WindowsEvents::Instance);
    // An option for one hero opens its picker.
    for (const auto& event : DataManager::Instance()->GetMapEventsByLevel(1, kEventsLooked)) {
        const auto needsHero = std::find_if(event->SelectIds.begin(), event->SelectIds.end(), [](int id) {
            const auto option = DataManager::Instance()->GetMapEventSelectById(id);
            return option && option->NeedHero;
        });
        if (needsHero == event->SelectIds.end()) continue;
        WindowsEventSelectHeros::Instance->Open(DataManager::Instance()->GetMapEventSelectById(*needsHero), nullptr);
        tour.See(WindowsEventSelectHeros::Instance, "eventpicker");
        Hide(WindowsEventSelectHeros::Instance);
        break;
    }
    // The upgrade of a card, side by side, as the campfire and the store offer it.
    WindowsPile::Instance->gameObject().SetActive(true);
    WindowsPile::Instance->OpenUpdage(
        PlayerManager::Instance->GetDeckByOccupation(PlayerManager::Instance->GetRoleInfos().front().occupationId)
            ->front());
    tour.See(WindowsPile::Instance, "upgrade");
    Hide(WindowsPile::Instance->uIUpgrade.get());
    Hide(WindowsPile::Instance);

    // The rewards of a plain battle, taken with the confirm control, and of an elite, offered for an ad.
    WindowsWin::Instance->Open(NodeOf(WayType::Battle));
    tour.See(WindowsWin::Instance, "victory");
    Hide(WindowsWin::Instance);
    WindowsWin::Instance->Open(NodeOf(WayType::EliteBattle));
    tour.See(WindowsWin::Instance, "victory_elite");
    Hide(WindowsWin::Instance);

    // Every hero fell once: each loses a card of its deck.
    std::vector<DeathPenaltyInfo> fallen;
    for (const RoleInfo& hero : PlayerManager::Instance->GetRoleInfos())
        fallen.push_back(
            {hero.occupationId, hero.roleId, PlayerManager::Instance->GetDeckByOccupation(hero.occupationId)->back()});
    WindowsDeathPenalty::Instance->Open(NodeOf(WayType::Battle), fallen);
    tour.See(WindowsDeathPenalty::Instance, "penalty");
    Hide(WindowsDeathPenalty::Instance);

    WindowsMain::Instance->OnSelectHero(0);
    tour.See(WindowsHero::Instance, "hero");
    ASSERT_TRUE(tour.Tap("WindowsHero", "Deck"));
    tour.See(WindowsPile::Instance, "deck");
    Hide(WindowsPile::Instance);
    Hide(WindowsHero::Instance);
    WindowsBattleTips::Instance->Open(AttrConstan::Tip_AdLoadFail, false, kTipSeconds);
    tour.See(WindowsBattleTips::Instance, "toast");
    Hide(WindowsBattleTips::Instance);
    WindowsDialog::Instance->Open(AttrConstan::Tip_AdLoadFail);
    tour.See(WindowsDialog::Instance, "dialog");
    Hide(WindowsDialog::Instance);
    WindowsSetting::Instance->TryOpen();
    tour.See(WindowsSetting::Instance, "settings");
    Hide(WindowsSetting::Instance);
    // The key cards of the team, as a difficulty that asks for them offers them, and the privacy policy.
    WindowsSelectKey::Instance->Open();
    tour.See(WindowsSelectKey::Instance, "keys");
    Hide(WindowsSelectKey::Instance);
    WindowsPrivacyPolicy::Instance->Open();
    tour.See(WindowsPrivacyPolicy::Instance, "privacy");
    Hide(WindowsPrivacyPolicy::Instance);
    // Last: the warning leads on into the battle by itself.
    WindowsStartBattle::Instance->Open(NodeOf(WayType::EliteBattle));
    tour.See(WindowsStartBattle::Instance, "warning");
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowTour,
                         ::testing::Values(Look{"en_1280x720", 0, 1280, 720}, Look{"de_1280x720", 5, 1280, 720},
                                           Look{"zh_1280x720", 1, 1280, 720}, Look{"ru_1280x720", 3, 1280, 720},
                                           Look{"en_1920x1200", 0, 1920, 1200}, Look{"de_1920x1200", 5, 1920, 1200},
                                           Look{"zh_1920x1200", 1, 1920, 1200}, Look{"ru_1920x1200", 3, 1920, 1200},
                                           Look{"en_2400x1080", 0, 2400, 1080}, Look{"de_2400x1080", 5, 2400, 1080},
                                           Look{"zh_2400x1080", 1, 2400, 1080}, Look{"ru_2400x1080", 3, 2400, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
