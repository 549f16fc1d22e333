// The windows a player meets, reached by taps on the packed game: the collection's relic page with a relic's popup
// and its history of won journeys page by page, the road of a new journey, every page of the guide at a battle's
// start, the battle's own bar, and the summary of a lost journey, with the team window before it at every difficulty
// and the top bar over its map; then every node of a journey: the store with a card's popup and the hero picker, the
// campfire, the warning before a hard battle, the rewards of a battle and of an elite, the fallen heroes' penalty, a
// hero's page and the settings; and every map event, with the hero picker of each option that asks for a hero and the
// follow-up of each event that has one. In all eight languages on a 16:9, a 16:10 and a 20:9 screen, one test of
// each a screen and language, so that they run side by side. Every text shown fits its box, no text runs into
// another or into a control, no control covers another's label or its middle, and every control the player can
// press lies on the screen. With LANTERNS_SHOTS set, each is also saved as a PNG into that folder, to be looked at.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls.h"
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
#include "ui/UISwitch.h"
#include "ui/WindowRules.h"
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
// A control's centred label keeps this clear of the control's sides, in canvas units.
constexpr float kLabelMargin = 8.0f;
// Gold enough for a four-digit purse.
constexpr float kRichPurse = 9000.0f;
// How long a toast stays: longer than the tour looks at it.
constexpr float kTipSeconds = 30.0f;
// More map events than any level holds: asking for this many gives all of them.
constexpr int kEveryEvent = 1000;
// The levels of a journey, each with map events of its own.
constexpr int kLevels = 3;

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
        ExpectButtonsReachable(window->gameObject(), what);
        ExpectNoWindowRunsIntoAnother(window->gameObject(), what);
        SavePicture(what);
    }

    // The team window, as New journey opens it.
    bool OpenTeam() { return Tap("WindowsStart", "NewGame") && Shown(WindowsSelectTeam::Instance); }

    // A new journey with the first three heroes of the roster, as the team window's Confirm gives it.
    bool NewRun() {
        if (!Shown(WindowsSelectTeam::Instance) && !OpenTeam()) return false;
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
        bool control = false;
        // A text that touches pass through, over whatever lies behind its window (a toast).
        bool passesTouches = false;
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
        const engine::Rect drawn{box.x + at.x * scale.x, box.y + at.y * scale.y, laid.extent.x * scale.x,
                                 laid.extent.y * scale.y};
        return Seen(text.gameObject(), drawn);
    }

    // What of an object's rectangle the masks above it leave in view; nothing when they hide it all.
    static std::optional<engine::Rect> Seen(const engine::Object& object, engine::Rect rect) {
        for (const engine::Object* o = object.parent(); o; o = o->parent()) {
            if (!o->GetComponent<engine::ui::RectMask>() && !o->GetComponent<engine::ui::ScrollView>()) continue;
            const auto* mask = o->GetComponent<engine::ui::RectTransform>();
            const auto seen = mask ? Overlap(rect, mask->canvasRect()) : std::optional<engine::Rect>(rect);
            if (!seen) return std::nullopt;
            rect = *seen;
        }
        return rect;
    }

    static void CollectTexts(const engine::Object& root, std::vector<Footprint>& out) {
        if (!root.activeInHierarchy()) return;
        if (const auto* text = root.GetComponent<engine::ui::Text>(); text && !text->text().empty()) {
            if (const auto drawn = Drawn(*text)) out.push_back({&root, *drawn, "\"" + text->text() + "\"", false});
        }
        for (const engine::Object* child : root.children())
            CollectTexts(*child, out);
    }

    static bool Within(const engine::Object* inner, const engine::Object* outer) {
        for (const engine::Object* o = inner; o; o = o->parent())
            if (o == outer) return true;
        return false;
    }

    // The control that holds a text (its label), or null for a text on its own.
    static const engine::Object* HolderOf(const engine::Object* text, const std::vector<Footprint>& controls) {
        const engine::Object* holder = nullptr;
        for (const Footprint& control : controls)
            if (Within(text, control.object) && (!holder || Within(control.object, holder))) holder = control.object;
        return holder;
    }

    // The order in which the window's objects are drawn: a later one is drawn over an earlier one.
    static void CountDrawOrder(const engine::Object& root, std::unordered_map<const engine::Object*, int>& order) {
        order.emplace(&root, static_cast<int>(order.size()));
        for (const engine::Object* child : root.children())
            CountDrawOrder(*child, order);
    }

    // The controls of the window the player can reach now, in front first.
    static std::vector<Footprint> ControlsOf(const engine::Object& window) {
        std::vector<Footprint> controls;
        for (const Tappable& control : Screen::Controls()) {
            if (control.window != window.name()) continue;
            const auto* place = control.object->GetComponent<engine::ui::RectTransform>();
            if (const auto seen = place ? Seen(*control.object, place->canvasRect()) : std::nullopt)
                controls.push_back({control.object, *seen, control.name, true});
        }
        return controls;
    }

    // No text covers another text or a control, unless one holds the other; no control covers the label of
    // another, and two controls overlap only at a corner: a badge on a corner, whose label may lie over the control
    // behind it, is the one overlap allowed.
    static void ExpectNothingRunsIntoAnother(const engine::Object& window, const std::string& where) {
        // Rounding and a glyph's side bearings may touch a neighbour by a unit or two.
        constexpr float kTouch = 3.0f;
        std::vector<Footprint> texts;
        CollectTexts(window, texts);
        const std::vector<Footprint> controls = ControlsOf(window);
        std::unordered_map<const engine::Object*, int> drawn;
        CountDrawOrder(window, drawn);
        const auto overlap = [](const Footprint& a, const Footprint& b) {
            const auto both = Overlap(a.rect, b.rect);
            return both && both->width > kTouch && both->height > kTouch;
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Footprint& a = texts[i];
                const Footprint& b = texts[j];
                if (Within(a.object, b.object) || Within(b.object, a.object)) continue;
                EXPECT_FALSE(overlap(a, b)) << where << ": " << a.what << " runs into " << b.what;
            }
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Footprint& a = controls[i];
                const Footprint& b = controls[j];
                if (Within(a.object, b.object) || Within(b.object, a.object)) continue;
                const auto both = Overlap(a.rect, b.rect);
                if (!both || both->width <= kTouch || both->height <= kTouch) continue;
                // Side by side, an overlap runs the whole height (or width) of the smaller of the two.
                const bool corner = both->width < std::min(a.rect.width, b.rect.width) - kTouch &&
                                    both->height < std::min(a.rect.height, b.rect.height) - kTouch;
                EXPECT_TRUE(corner) << where << ": " << a.what << " and " << b.what << " run into each other";
            }
        }
        for (const Footprint& text : texts) {
            const engine::Object* holder = HolderOf(text.object, controls);
            // A label centred on its control keeps clear of the control's sides.
            const auto* frame = holder ? holder->GetComponent<engine::ui::RectTransform>() : nullptr;
            const auto* label = text.object->GetComponent<engine::ui::Text>();
            if (frame && label->settings().align == engine::TextAlign::Centre) {
                const engine::Rect sides = frame->canvasRect();
                EXPECT_TRUE(text.rect.x >= sides.x + kLabelMargin && text.rect.Max().x <= sides.Max().x - kLabelMargin)
                    << where << ": " << text.what << " touches the sides of " << holder->name();
            }
            for (const Footprint& control : controls) {
                if (Within(text.object, control.object) || Within(control.object, text.object)) continue;
                if (holder && drawn[control.object] < drawn[holder]) continue;
                EXPECT_FALSE(overlap(text, control)) << where << ": " << text.what << " runs into " << control.what
                                                     << (holder ? " drawn over its control" : "");
            }
        }
    }

    // Every button the window shows can be pressed: nothing of the window lies over its middle. A button of a list
    // that scrolls counts once it is scrolled into view.
    static void ExpectButtonsReachable(const engine::Object& window, const std::string& where) {
        for (const engine::ui::Button* button : window.GetComponentsInChildren<engine::ui::Button>(false)) {
            const engine::Object& object = button->gameObject();
            const auto* place = object.GetComponent<engine::ui::RectTransform>();
            if (!object.activeInHierarchy() || !button->IsInteractable() || !place) continue;
            const glm::vec2 middle = place->canvasRect().Centre();
            bool scrolledAway = false;
            for (const engine::Object* o = object.parent(); o; o = o->parent()) {
                if (!o->GetComponent<engine::ui::RectMask>() && !o->GetComponent<engine::ui::ScrollView>()) continue;
                const auto* mask = o->GetComponent<engine::ui::RectTransform>();
                if (mask && !mask->canvasRect().Contains(middle)) scrolledAway = true;
            }
            if (scrolledAway) continue;
            const engine::ui::Canvas* canvas = CanvasOf(window);
            const engine::Object* hit = canvas ? canvas->Raycast(middle) : nullptr;
            if (!hit || !Within(hit, &window)) continue;
            // A layer over the whole window (the backdrop of a view opened in it) puts what lies behind it away.
            const auto* cover = hit->GetComponent<engine::ui::RectTransform>();
            const auto* whole = window.GetComponent<engine::ui::RectTransform>();
            if (cover && whole && cover->canvasRect().Contains(whole->canvasRect().Centre()) &&
                cover->canvasRect().width >= whole->canvasRect().width &&
                cover->canvasRect().height >= whole->canvasRect().height)
                continue;
            EXPECT_TRUE(Within(hit, &object))
                << where << ": " << object.name() << " cannot be pressed, " << hit->name() << " lies over its middle";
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
        for (Footprint text : texts) {
            const engine::Object* over = WindowOf(canvas.Raycast(text.rect.Centre()));
            if (over && over != &window && rank(over) > rank(&window)) continue;
            text.passesTouches = over != &window;
            seen.push_back(text);
        }
        for (const Footprint& control : ControlsOf(window))
            seen.push_back(control);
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
                    // A passing message lies over the controls behind it, which still take their touches; it may
                    // cover no text.
                    if ((a.passesTouches && b.control) || (b.passesTouches && a.control)) continue;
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

    // The team window at every difficulty, its name and rule in full, and what Confirm says with a seat empty.
    ASSERT_TRUE(tour.OpenTeam());
    const UISwitch* difficulty = WindowsSelectTeam::Instance->uISwitch.get();
    ASSERT_NE(difficulty, nullptr);
    const std::size_t difficulties = difficulty->levelConfs.size();
    ASSERT_GT(difficulties, 1u);
    for (std::size_t shown = 0; shown < difficulties; ++shown) {
        ASSERT_EQ(difficulty->index, static_cast<int>(shown));
        tour.See(WindowsSelectTeam::Instance, engine::Format("team{0}", shown + 1));
        if (shown + 1 < difficulties) {
            ASSERT_TRUE(tour.Tap("WindowsSelectTeam", "Right"));
        }
    }
    ASSERT_TRUE(tour.Tap("WindowsSelectTeam", "Start"));
    tour.See(WindowsBattleTips::Instance, "team_unfilled");
    const std::string unfilled = WindowsBattleTips::Instance->Message();
    EXPECT_EQ(unfilled.find('?'), std::string::npos) << "\"" << unfilled << "\" asks, where it must say what to do";
    EXPECT_EQ(unfilled.find("\xEF\xBC\x9F"), std::string::npos) << "\"" << unfilled << "\" asks";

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
    // The camera gestures are off until the settings turn them on: the guide names the switches as the settings do.
    std::vector<std::string> switches;
    for (int id :
         {WindowsSetting::MoveCameraTextId, WindowsSetting::RotaCameraTextId, WindowsSetting::ZoomCameraTextId})
        switches.push_back(TextName(id, UiTextType::Words));
    bool camera = false;
    for (std::size_t page = 0; page < pages; ++page) {
        tour.See(WindowsGuide::Instance, engine::Format("guide{0}", page + 1));
        const std::string shown = TextDesc(WindowsGuide::Instance->guideTipIds[page], UiTextType::Tips);
        camera = camera || std::all_of(switches.begin(), switches.end(), [&shown](const std::string& name) {
                     return shown.find(name) != std::string::npos;
                 });
        if (page + 1 < pages) {
            ASSERT_TRUE(tour.Tap("WindowsGuide", "Next"));
        }
    }
    EXPECT_TRUE(camera) << "no page of the guide names the camera switches of the settings";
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
    // With an empty purse every price reads red.
    // The purse is emptied behind the scenes, without the loss's floating text.
    float purse = 0;
    PlayerManager::Instance->GetAttr(AttrConstan::GoldCoin, purse);
    PlayerManager::Instance->playerData->playerAttrDict.insert_or_assign(AttrConstan::GoldCoin, 0.0f);
    tour.See(WindowsStore::Instance, "store_poor");
    // The attributes and services at the foot of the list.
    auto* list = WindowsStore::Instance->main->FindChild("ScrollList")->GetComponent<engine::ui::ScrollView>();
    ASSERT_NE(list, nullptr);
    list->SetVerticalNormalizedPosition(0.0f);
    tour.See(WindowsStore::Instance, "store_poor_offers");
    list->SetVerticalNormalizedPosition(1.0f);
    PlayerManager::Instance->playerData->playerAttrDict.insert_or_assign(AttrConstan::GoldCoin, purse);
    ASSERT_TRUE(tour.Tap("WindowsStore", "Card0"));
    tour.See(WindowsInofs::Instance, "storecard");
    ASSERT_TRUE(tour.Tap("WindowsInofs", "Confirm"));
    tour.See(WindowsSelectHeros::Instance, "picker");
    Hide(WindowsSelectHeros::Instance);
    Hide(WindowsStore::Instance);

    WindowsCampfire::Instance->Open(NodeOf(WayType::Campfire));
    tour.See(WindowsCampfire::Instance, "campfire");
    Hide(WindowsCampfire::Instance);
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

// Every map event of the journey's three levels, by id.
std::vector<std::shared_ptr<MapEvent>> EveryMapEvent() {
    std::vector<std::shared_ptr<MapEvent>> events;
    for (int level = 1; level <= kLevels; ++level) {
        for (const auto& event : DataManager::Instance()->GetMapEventsByLevel(level, kEveryEvent)) {
            const bool seen = std::any_of(events.begin(), events.end(), [&event](const auto& e) { return e == event; });
            if (!seen) events.push_back(event);
        }
    }
    std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    return events;
}

// The node of a map event, its cards, relics and battles rolled as on entry.
std::shared_ptr<GameWay> EventNode(const MapEvent& event) {
    auto way = std::make_shared<GameWay>();
    way->type = WayType::MapEvent;
    way->id = event.Id;
    way->level = event.MinLv;
    way->CreateData();
    return way;
}

TEST_P(WindowTour, EveryMapEvent) {
    Tour tour(GetParam());
    ASSERT_TRUE(tour.AtTitle());
    ASSERT_TRUE(tour.NewRun());
    GatherOnTheWay();
    // Gold for every option, so that none is shown disabled and each reads as the player mostly meets it.
    PlayerManager::AddAttr4Player(AttrConstan::GoldCoin, kRichPurse);
    WindowsGaming::Instance->Close();
    const auto events = EveryMapEvent();
    ASSERT_FALSE(events.empty());
    int pickers = 0;
    int followUps = 0;
    for (const auto& event : events) {
        const std::string name = engine::Format("event{0}", event->Id);
        const auto way = EventNode(*event);
        WindowsEvents::Instance->Open(way);
        tour.See(WindowsEvents::Instance, name);
        // Each option for one hero opens the event's hero picker, with the card or relic it offers.
        for (int optionId : event->SelectIds) {
            const auto option = DataManager::Instance()->GetMapEventSelectById(optionId);
            if (!option || !option->NeedHero) continue;
            WindowsEventSelectHeros::Instance->Open(option, way);
            tour.See(WindowsEventSelectHeros::Instance, engine::Format("{0}_picker{1}", name, optionId));
            ++pickers;
            WindowsEventSelectHeros::Instance->Back();
        }
        // The follow-up the event tells once its option is taken.
        if (const auto followUp = DataManager::Instance()->GetMapEventSelectById(event->FollowUp)) {
            WindowsEvents::Instance->mapEventSelect = followUp;
            WindowsEvents::Instance->SelectDone();
            tour.See(WindowsEvents::Instance, name + "_followup");
            ++followUps;
        }
        Hide(WindowsEvents::Instance);
        Hide(WindowsGaming::Instance);
    }
    EXPECT_GT(pickers, 0) << "no option of any event asks for a hero";
    EXPECT_GT(followUps, 0) << "no event has a follow-up";
}

// Every language on a 16:9, a 16:10 and a 20:9 screen.
std::vector<Look> EveryLanguageOnEveryScreen() {
    struct Language {
        const char* code;
        int id;
    };
    static constexpr Language kLanguages[] = {{"en", 0}, {"zh", 1}, {"ja", 2}, {"ru", 3},
                                              {"es", 4}, {"de", 5}, {"fr", 6}, {"pt", 7}};
    static_assert(std::size(kLanguages) == WindowsSetting::LanguageCount);
    static constexpr glm::ivec2 kScreens[] = {{1280, 720}, {1920, 1200}, {2400, 1080}};
    // A look holds its name by pointer; the names live as long as the test program.
    static std::deque<std::string> names;
    std::vector<Look> looks;
    for (const glm::ivec2 screen : kScreens) {
        for (const Language& language : kLanguages) {
            names.push_back(engine::Format("{0}_{1}x{2}", language.code, screen.x, screen.y));
            looks.push_back({names.back().c_str(), language.id, screen.x, screen.y});
        }
    }
    return looks;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowTour, ::testing::ValuesIn(EveryLanguageOnEveryScreen()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
