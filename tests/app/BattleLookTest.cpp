// The first battle of a journey on the packed game, looked at as a player meets it on a 16:9 and a 20:9 screen:
// the start-up loading screen before the card pictures arrive, a touch on a hand card's cost badge, the pile points
// on their counters at every screen shape from 16:10 to 20:9, a played Stride flying into the Ashes counter, the
// portrait of the acting enemy, and the numbers that rise over the units the enemies strike. With LANTERNS_SHOTS set,
// each is also saved as a PNG into that folder, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "actors/PublicDataManager.h"
#include "actors/controllers/FllowCamera.h"
#include "actors/controllers/FreeCameraController.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/BaseClick.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/PositionConvert.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/frame_plan.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "playtest/BattlePolicy.h"
#include "playtest/BattleSight.h"
#include "playtest/Touch.h"
#include "run/PlayerManager.h"
#include "support/BootedGame.h"
#include "support/BootingTest.h"
#include "ui/HudCounters.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsGuide.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsStart.h"

namespace {

using playtest::Screen;
using playtest::Tappable;

constexpr int kBootFrames = BootedGame::kBootFrames;
// The interface's reference height, and the smallest text a phone reads on it.
constexpr float kCanvasHeight = 1080.0f;
constexpr float kSmallestText = 28.0f;
// A point stands on its counter when the card camera shows it this close to the button's centre.
constexpr float kOnCounterPixels = 1.0f;
// A spot of the cost badge near the face's top-left corner, in the face's canvas units.
constexpr glm::vec2 kBadgeCorner{16.0f, 16.0f};
constexpr const char* kEnemyPortrait = "pictures/ui/portrait_normal.svg";
constexpr const char* kDefaultPortrait = "pictures/ui/portrait_default.svg";
// How far the finger goes in the pan check.
constexpr float kDragPixels = 90.0f;
// Rounds of the first battle within which some foe strikes a hero.
constexpr int kRoundsToBeStruck = 4;
// How far across a text's point may lie from the head it stands over.
constexpr float kSameHead = 0.3f;

const engine::Camera* CardCamera() {
    const FllowCamera* rig = FllowCamera::Instance;
    return rig ? rig->cardCamera.get() : nullptr;
}

const engine::Camera* SceneCamera() {
    const FllowCamera* rig = FllowCamera::Instance;
    return rig ? rig->sceneCamrea.get() : nullptr;
}

glm::vec2 ScreenOf(const engine::Camera& camera, glm::vec3 world) {
    return glm::vec2(camera.WorldToScreenPoint(world));
}

// Where a point of a card's face lies in the world: the face is a canvas on the card, y down, about its pivot.
glm::vec3 FacePoint(const CardObject& card, glm::vec2 facePoint) {
    const engine::Object* face = card.gameObject().FindChild("Face");
    const auto* canvas = face ? face->GetComponent<engine::ui::Canvas>() : nullptr;
    const auto* rect = face ? face->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!canvas || !rect) return card.transform().position();
    const glm::vec2 local = (facePoint - canvas->size() * rect->pivot()) * canvas->worldUnitsPerCanvasUnit;
    return glm::vec3(face->transform().localToWorldMatrix() * glm::vec4(local.x, -local.y, 0.0f, 1.0f));
}

// The heroes on the board, by unit object id.
std::vector<int> UnitsOfHeroes() {
    std::vector<int> ids;
    for (const auto& unit : playtest::UnitsOf(true))
        ids.push_back(unit.id);
    return ids;
}

engine::ImageRef PortraitPicture(const CharacterImageUpdate& portrait) {
    const CircleImage* disc = portrait.image.get();
    return disc && disc->sprite ? disc->sprite->image : nullptr;
}

const engine::FloatingNumbers* FloatingTexts() {
    const PublicDataManager* registry = PublicDataManager::Instance;
    const engine::Object* holder = registry ? registry->floatText.get() : nullptr;
    return holder ? holder->GetComponent<engine::FloatingNumbers>() : nullptr;
}

// The rig as the scenes build it: the interface's camera looks straight along +z from 100 units before the screen
// canvases, which it sees 1080 units high about their centre; the hand's camera looks straight along +z too, 14
// units high about (0, -1.2). Where an element or a pile point should lie is worked out from these alone.
constexpr float kInterfaceHeight = 1080.0f;
constexpr float kHandViewHeight = 14.0f;
constexpr glm::vec2 kHandViewCentre{0.0f, -1.2f};
constexpr float kHandDepth = -0.1f;

glm::vec3 ExpectedInterfacePoint(glm::vec2 screen, glm::vec2 size) {
    const glm::vec2 at = (screen - size * 0.5f) * (kInterfaceHeight / size.y);
    return {at.x, at.y, 0.0f};
}

glm::vec3 ExpectedPilePoint(glm::vec2 screen, glm::vec2 size) {
    const glm::vec2 at = kHandViewCentre + (screen - size * 0.5f) * (kHandViewHeight / size.y);
    return {at.x, at.y, kHandDepth};
}

// A text's box on the screen as the battlefield's camera shows it: its glyphs about its point, in the plane that
// faces the camera.
struct ScreenBox {
    glm::vec2 low{1e30f};
    glm::vec2 high{-1e30f};
    float Area() const { return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f); }
};

ScreenBox BoxOnScreen(const engine::FloatingNumbers& numbers, const engine::FloatingNumbers::Entry& entry) {
    const engine::Camera& camera = *SceneCamera();
    const glm::quat turn = camera.transform().rotation();
    const glm::vec3 at = numbers.PositionOf(entry);
    ScreenBox box;
    for (const auto& batch : entry.drawList.batches) {
        for (const auto& vertex : batch.vertices) {
            const glm::vec3 world =
                at + turn * glm::vec3(vertex.position.x, -vertex.position.y, 0.0f) * numbers.unitSize;
            const glm::vec2 seen = ScreenOf(camera, world);
            box.low = glm::min(box.low, seen);
            box.high = glm::max(box.high, seen);
        }
    }
    return box;
}

float Covered(const ScreenBox& a, const ScreenBox& b) {
    const ScreenBox both{glm::max(a.low, b.low), glm::min(a.high, b.high)};
    return both.Area() / std::max(std::min(a.Area(), b.Area()), 1.0f);
}

// A damage number as the registry writes it: a minus sign and digits, no name.
bool IsDamageNumber(const std::string& text) {
    return text.size() > 1 && text[0] == '-' &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

float HpOf(int unitObjId) {
    float hp = 0.0f;
    UnitGeneralCalculation::GetAttrValue(unitObjId, AttrConstan::HP, hp, 0.0f, ValueChannel::Stat);
    return hp;
}

std::string SundryText(int id) {
    const DataManager* data = DataManager::Instance();
    const TextInfo* text = nullptr;
    return data && data->GetTextInfo(id, AttrConstan::Type_Sundry, text) && text ? text->Name : std::string();
}

// Every floating text is drawn over the scene, all of it, and lies wholly on the screen.
void ExpectFloatingTextsOnScreen(engine::World& world, glm::vec2 size) {
    engine::RenderScene scene;
    engine::CollectRenderScene(world, scene);
    engine::FramePlan plan;
    engine::BuildFramePlan(scene, size, plan);
    std::size_t written = 0;
    for (const auto& entry : FloatingTexts()->Entries())
        for (const auto& batch : entry.drawList.batches)
            written += batch.indices.size();
    std::size_t drawnOver = 0;
    for (const engine::CameraPass& pass : plan.passes) {
        for (const engine::FlatBatch& batch : pass.transparent) {
            if (!batch.overScene) continue;
            drawnOver += batch.indexCount;
            ScreenBox box;
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                const glm::vec2 at(pass.projection.WorldToScreenPoint(pass.flatVertices[pass.flatIndices[i]].position));
                box.low = glm::min(box.low, at);
                box.high = glm::max(box.high, at);
            }
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(box.low, glm::vec2(-0.5f))) &&
                        glm::all(glm::lessThanEqual(box.high, size + 0.5f)))
                << "a floating text is cut: it spans " << box.low.x << "," << box.low.y << " to " << box.high.x << ","
                << box.high.y;
        }
    }
    EXPECT_GT(written, 0u) << "no floating text shown";
    EXPECT_EQ(drawnOver, written) << "floating texts drawn behind what stands before them";
}

// One start of the packed game, brought into the first battle of a new journey, laid out for one screen in one
// language; the player taps it like a person would.
class Battle : public BootedGame {
public:
    explicit Battle(const Look& look) : BootedGame(look) {
        BootToTitle([this] {
            const WindowsLoading* loading = WindowsLoading::Instance;
            if (Shown(loading) && !firstLoading_) {
                firstLoading_ = true;
                firstLoadingShowedPicture_ = loading->image && loading->image->gameObject().activeInHierarchy();
                See("loading_first");
            }
        });
    }

    bool FirstLoadingSeen() const { return firstLoading_; }
    bool FirstLoadingShowedPicture() const { return firstLoadingShowedPicture_; }

    // A new journey with the first three heroes, straight into its first battle, past the guide, until the
    // selected hero's hand lies dealt and still.
    bool Enter(const std::vector<int>& team = {}) {
        if (!Tap("WindowsStart", "NewGame") || !Shown(WindowsSelectTeam::Instance)) return false;
        if (team.empty()) {
            ConfirmFirstThreeHeroes();
        } else {
            PlayerManager::Instance->selects = team;
            WindowsSelectTeam::Instance->gameObject().SetActive(false);
            PlayerManager::Instance->NewGame();
        }
        if (!StartTheMapsFirstBattle()) return false;
        for (int frame = 0; frame < kBootFrames && !Shown(WindowsGuide::Instance); ++frame)
            Wait(playtest::kFrameSeconds);
        if (!Tap("WindowsGuide", "Close")) return false;
        for (int frame = 0; frame < kBootFrames && !HandAtRest(); ++frame)
            Wait(playtest::kFrameSeconds);
        return HandAtRest();
    }

    static bool HandAtRest() {
        const HandCardManager* hand = HandCardManager::Instance;
        if (!playtest::InHeroesTurn() || !hand || hand->isAnimating || hand->handCards.empty()) return false;
        return std::all_of(hand->handCards.begin(), hand->handCards.end(),
                           [](const auto& card) { return card && card->interactable; });
    }

    // Lays the screen out for another size, as a turned or resized window does.
    void Resize(glm::vec2 size) {
        engine::Screen::SetSize(size);
        engine::ui::CanvasSystem::Current().SetScreenSize(size);
        LayOut();
        Wait(playtest::kFrameSeconds);
    }

    void See(const std::string& what) { SavePicture(what); }

private:
    bool firstLoading_ = false;
    bool firstLoadingShowedPicture_ = true;
};

// Each pile point, seen through the card camera, stands on its counter's centre.
void ExpectPointsOnCounters(const std::string& shape) {
    SCOPED_TRACE(shape);
    const HandCardManager* hand = HandCardManager::Instance;
    const WindowsAction* bar = WindowsAction::Instance;
    const engine::Camera* cards = CardCamera();
    ASSERT_TRUE(hand && bar && cards);
    const struct {
        const char* name;
        glm::vec3 point;
        const BasePile* pile;
    } piles[] = {{"draw", hand->drawPilePoint, bar->drawPile.get()},
                 {"discard", hand->discardPilePoint, bar->discardPile.get()},
                 {"ashes", hand->ashesPilePoint, bar->ashesPile.get()}};
    for (const auto& pile : piles) {
        ASSERT_TRUE(pile.pile) << pile.name;
        const auto counter = Screen::OfControl(pile.pile->gameObject());
        ASSERT_TRUE(counter) << pile.name;
        const glm::vec2 seen = ScreenOf(*cards, pile.point);
        EXPECT_NEAR(seen.x, counter->x, kOnCounterPixels) << pile.name << " pile point";
        EXPECT_NEAR(seen.y, counter->y, kOnCounterPixels) << pile.name << " pile point";
        const glm::vec3 expected = ExpectedPilePoint(*counter, playtest::Screen::Size());
        EXPECT_NEAR(glm::distance(pile.point, expected), 0.0f, 1e-3f)
            << pile.name << " pile point at " << pile.point.x << "," << pile.point.y << "," << pile.point.z;
    }
}

using BattleLook = BootingTest<::testing::TestWithParam<Look>>;

TEST_P(BattleLook, CardsPilesPortraitAndNumbers) {
    Battle battle(GetParam());
    ASSERT_TRUE(battle.AtTitle());
    ASSERT_TRUE(battle.FirstLoadingSeen());
    EXPECT_FALSE(battle.FirstLoadingShowedPicture())
        << "before the card pictures arrive the loading screen shows its slate, not a blank picture";

    ASSERT_TRUE(battle.Enter());
    HandCardManager& hand = *HandCardManager::Instance;
    SelectUnitManager& input = *SelectUnitManager::Instance();
    battle.See("hand");

    // The interface has its camera, and an element's place in its world is where the element is on the screen.
    const FllowCamera& rig = *FllowCamera::Instance;
    const engine::Object& ashesButton = WindowsAction::Instance->ashesPile->gameObject();
    EXPECT_TRUE(rig.uiCamera) << "the rig has no UI camera";
    if (rig.uiCamera) {
        const glm::vec2 onScreen = *Screen::OfControl(ashesButton);
        const glm::vec3 world = rig.InterfaceWorldPosition(ashesButton);
        EXPECT_NEAR(glm::distance(world, ExpectedInterfacePoint(onScreen, battle.Size())), 0.0f, 0.01f)
            << world.x << "," << world.y << "," << world.z;
        const glm::vec2 throughCamera = PositionConvert::UIPointToScreenPoint(*rig.uiCamera, world);
        EXPECT_NEAR(glm::distance(throughCamera, onScreen), 0.0f, 0.01f);
    }

    // A touch on the corner of a card's cost badge picks that card.
    const engine::Handle<CardObject> touched = hand.handCards[hand.handCards.size() / 2];
    ASSERT_TRUE(touched);
    const glm::vec2 badge = ScreenOf(*CardCamera(), FacePoint(*touched, kBadgeCorner));
    battle.player().Tap(badge);
    battle.Wait(0.1f);
    EXPECT_EQ(input.selectedCard.get(), touched.get()) << "the tap on the cost badge missed its card";
    battle.See("cost_tap");
    battle.player().Tap(badge);
    battle.Wait(0.3f);

    // The pile points follow their counters into the screen's corners at every shape.
    ExpectPointsOnCounters("as started");
    for (const glm::vec2 shape : {glm::vec2(1280, 800), glm::vec2(1920, 1080), glm::vec2(2400, 1080)}) {
        battle.Resize(shape);
        ExpectPointsOnCounters(engine::Format("{0}x{1}", shape.x, shape.y));
    }
    battle.Resize(battle.Size());

    // Stride walks the hero and is exhausted: it flies into the Ashes counter, which counts it.
    for (int frame = 0; frame < kBootFrames && !Battle::HandAtRest(); ++frame)
        battle.Wait(playtest::kFrameSeconds);
    ASSERT_TRUE(Battle::HandAtRest());
    const auto stride = std::find_if(hand.handCards.begin(), hand.handCards.end(), [](const auto& card) {
        const auto logic = card ? card->GetRuntimeCard() : nullptr;
        return logic && logic->CT == CardType::Move;
    });
    ASSERT_NE(stride, hand.handCards.end()) << "the opening hand holds a Stride";
    const engine::Handle<CardObject> leaving = *stride;
    battle.player().Tap(ScreenOf(*CardCamera(), leaving->transform().position()));
    const auto cells = playtest::HighlightedFreeCells();
    ASSERT_FALSE(cells.empty());
    const glm::vec2 cell = *Screen::OfCell(cells.front());
    engine::Input::Current().TouchDown(0, cell);
    battle.Wait(playtest::kFrameSeconds);
    engine::Input::Current().TouchUp(0, cell);
    const float resting = leaving->transform().localScale().x;
    bool seenFlying = false;
    for (int frame = 0; frame < kBootFrames && leaving->transform().localScale().x > 0.0f; ++frame) {
        battle.Wait(playtest::kFrameSeconds);
        if (!seenFlying && leaving->transform().localScale().x < resting * 0.45f) {
            seenFlying = true;
            battle.See("ashes_flight");
        }
    }
    EXPECT_TRUE(seenFlying);
    const glm::vec2 landed = ScreenOf(*CardCamera(), leaving->transform().position());
    const auto counter = Screen::OfControl(ashesButton);
    EXPECT_NEAR(landed.x, counter->x, kOnCounterPixels);
    EXPECT_NEAR(landed.y, counter->y, kOnCounterPixels);
    battle.Wait(1.0f);
    EXPECT_EQ(WindowsAction::Instance->ashesPile->countText->text(), "1");

    // With nothing selected the portrait shows the default picture.
    const CharacterImageUpdate* portrait =
        WindowsAction::Instance->gameObject().GetComponentInChildren<CharacterImageUpdate>();
    ASSERT_TRUE(portrait);
    const int hero = input.selectInstanceID;
    input.selectInstanceID = 0;
    battle.Wait(playtest::kFrameSeconds);
    EXPECT_EQ(PortraitPicture(*portrait), engine::PictureRef{kDefaultPortrait}.Get());
    battle.See("portrait_none");
    input.selectInstanceID = hero;

    // The heroes' turn, then the enemies': the acting enemy's portrait, and the numbers over whom they strike.
    // The heroes wait; the foes may need a round or two to come within reach of one.
    bool enemySeen = false;
    bool numberSeen = false;
    for (int round = 0; round < kRoundsToBeStruck && !numberSeen; ++round) {
        for (int frame = 0; frame < kBootFrames && !Battle::HandAtRest(); ++frame)
            battle.Wait(playtest::kFrameSeconds);
        if (TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) loop->PlayEndThisRound();
        std::vector<std::pair<int, float>> hpAtStart;
        for (const int id : UnitsOfHeroes())
            hpAtStart.emplace_back(id, HpOf(id));
        for (int frame = 0; frame < 30 * 60 && !playtest::InHeroesTurn() && !(enemySeen && numberSeen); ++frame) {
            battle.Wait(playtest::kFrameSeconds);
            const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
            if (!loop || loop->et != EventTime::EnemyRoundStart) continue;
            const MyControllerMono* acting = PublicDataManager::FindController(input.selectInstanceID);
            if (!enemySeen && acting && acting->IsEnemyController()) {
                enemySeen = true;
                battle.Wait(playtest::kFrameSeconds);
                EXPECT_EQ(PortraitPicture(*portrait), engine::PictureRef{kEnemyPortrait}.Get())
                    << "the first level's enemies are of the normal kind";
                battle.See("portrait_enemy");
            }
            const engine::FloatingNumbers* numbers = FloatingTexts();
            if (!numbers || numberSeen) continue;
            // A damage number over the head of a hero who has lost at least that much.
            const auto damage = std::find_if(numbers->Entries().begin(), numbers->Entries().end(), [&](const auto& e) {
                if (e.age < 0.3f || !IsDamageNumber(e.text)) return false;
                return std::any_of(hpAtStart.begin(), hpAtStart.end(), [&](const auto& hero) {
                    const MyControllerMono* mono = PublicDataManager::FindController(hero.first);
                    if (!mono) return false;
                    const glm::vec3 head = PublicDataManager::GetPosition4Show(*mono, glm::vec3(0.0f));
                    const float lost = hero.second - HpOf(hero.first);
                    // The head sways as the hero flinches: the number stands over it, not at its point.
                    const float across = glm::distance(glm::vec2(head.x, head.z), glm::vec2(e.anchor.x, e.anchor.z));
                    return across < kSameHead && lost >= -std::stof(e.text);
                });
            });
            if (damage == numbers->Entries().end()) continue;
            const engine::FloatingNumbers::Entry& entry = *damage;
            numberSeen = true;
            // Read from the battlefield's camera, the number is at least the interface's smallest text.
            const engine::Camera& camera = *SceneCamera();
            const glm::vec3 at = numbers->PositionOf(entry);
            const float pixels =
                std::abs(ScreenOf(camera, at).y -
                         ScreenOf(camera, at + glm::vec3(0.0f, numbers->textSize * numbers->unitSize, 0.0f)).y);
            EXPECT_GE(pixels * kCanvasHeight / battle.Size().y, kSmallestText) << entry.text;
            battle.See("damage_number");
        }
    }
    EXPECT_TRUE(enemySeen) << "no enemy acted";
    EXPECT_TRUE(numberSeen) << "no damage number rose over a struck hero in the enemies' turn";

    // A blow that a hero's block partly took: the two texts over the hero stack instead of covering each other.
    const int struck = UnitsOfHeroes().front();
    PublicDataManager::SpawnAttrNumber(AttrConstan::DefensePhy, 5, struck);
    PublicDataManager::SpawnAttrNumber(AttrConstan::HP, -4, struck);
    const engine::FloatingNumbers* numbers = FloatingTexts();
    ASSERT_TRUE(numbers && numbers->Entries().size() >= 2);
    const auto& block = numbers->Entries()[numbers->Entries().size() - 2];
    const auto& blow = numbers->Entries().back();
    EXPECT_FALSE(block.text.empty()) << "the block's name in this language";
    EXPECT_GT(blow.position.y, block.position.y);
    battle.Wait(0.4f);
    battle.See("block_and_blow");
    battle.Wait(2.0f);

    // Two blows on one hero at every gap up to 0.8 s: the numbers, in this language's glyphs, stay apart on the
    // screen for as long as both rise.
    // The texts age in game seconds; the player waits in real ones, at the battle's speed.
    const float speed = battle.world().clock().timeScale();
    for (const float gap : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) {
        PublicDataManager::SpawnAttrNumber(AttrConstan::HP, -5, struck);
        battle.Wait(gap / speed);
        PublicDataManager::SpawnAttrNumber(AttrConstan::HP, -5, struck);
        const auto& entries = numbers->Entries();
        ASSERT_EQ(entries.size(), 2u);
        float worst = 0.0f;
        for (int frame = 0; frame < kBootFrames && entries.size() == 2; ++frame) {
            worst = std::max(worst, Covered(BoxOnScreen(*numbers, entries[0]), BoxOnScreen(*numbers, entries[1])));
            if (gap == 0.4f && frame == 10) battle.See("two_numbers");
            battle.Wait(playtest::kFrameSeconds);
        }
        RecordProperty(engine::Format("covered_after_{0}s", gap), engine::Format("{0}", worst));
        EXPECT_EQ(worst, 0.0f) << "numbers " << gap << " s apart";
        battle.Wait(1.5f);
    }

    // "Action points-2" over a foe standing on the screen's right edge, and a fall under a front hero's head, over
    // the tiles: each drawn over the scene and all of it on the screen. The first battle's foes start well inside
    // the view, so the one nearest the right edge is stood on it, its head at the edge, while it is looked at.
    MyControllerMono* rightmost = nullptr;
    float rightX = -1e30f;
    for (const auto& foe : playtest::UnitsOf(false)) {
        const auto at = Screen::OfUnit(foe.id);
        if (at && at->x > rightX) {
            rightX = at->x;
            rightmost = PublicDataManager::FindController(foe.id);
        }
    }
    ASSERT_TRUE(rightmost);
    const engine::Camera& view = *SceneCamera();
    const glm::vec3 stood = rightmost->transform().position();
    const glm::vec3 head = view.WorldToScreenPoint(PublicDataManager::GetPosition4Show(*rightmost, glm::vec3(0.0f)));
    const glm::vec3 edge = view.ScreenToWorldPoint({battle.Size().x, head.y, head.z});
    rightmost->transform().SetPosition(stood + edge - view.ScreenToWorldPoint(head));
    PublicDataManager::SpawnAttrNumber(AttrConstan::ActionPoint, -2, rightmost->instanceID);
    PublicDataManager::SpawnString(SundryText(AttrConstan::Die), struck, false);
    battle.Wait(0.1f);
    ExpectFloatingTextsOnScreen(battle.world(), battle.Size());
    battle.See("edge_and_fall");
    rightmost->transform().SetPosition(stood);
    battle.Wait(2.0f);

    // With panning on, a drag from the screen's left quarter moves the board with the finger, about as far as
    // the finger went on a 1080-pixel-high screen (two thirds of it on a 720-pixel one); up and down likewise.
    engine::Settings::SetInt(FreeCameraController::kMoveSetting, 1);
    const float reach = kDragPixels;
    const float share = std::min(battle.Size().y / kCanvasHeight, 1.0f);
    for (const glm::vec2 way : {glm::vec2(1, 0), glm::vec2(0, 1)}) {
        const glm::vec2 before = *Screen::OfUnit(struck);
        glm::vec2 finger(battle.Size().x * 0.1f, battle.Size().y * 0.5f);
        engine::Input::Current().TouchDown(0, finger);
        battle.Wait(playtest::kFrameSeconds);
        for (int step = 0; step < 6; ++step) {
            finger += way * (reach / 6.0f);
            engine::Input::Current().TouchMove(0, finger);
            battle.Wait(playtest::kFrameSeconds);
        }
        engine::Input::Current().TouchUp(0, finger);
        battle.Wait(0.5f);
        const glm::vec2 moved = *Screen::OfUnit(struck) - before;
        const float along = glm::dot(moved, way);
        RecordProperty(engine::Format("pan_{0}_{1}", way.x, way.y), engine::Format("{0}", along));
        EXPECT_GT(along, reach * share * 0.6f) << "the board follows the finger " << moved.x << "," << moved.y;
        EXPECT_LT(along, reach * share * 1.3f) << "and about as far " << moved.x << "," << moved.y;
    }
    engine::Settings::SetInt(FreeCameraController::kMoveSetting, 0);
    FreeCameraController::Instance->SetDefalut(true);
}

// The lantern warden's wisp, summoned onto the board, fights on the heroes' side under a role of its own: selected,
// it shows the default portrait.
TEST_P(BattleLook, ASummonedWispShowsTheDefaultPortrait) {
    constexpr int kShieldBearer = 101;
    constexpr int kArcher = 102;
    constexpr int kWarden = 104;
    constexpr int kSummonWisp = 4033;
    Battle battle(GetParam());
    ASSERT_TRUE(battle.AtTitle());
    ASSERT_TRUE(battle.Enter({kShieldBearer, kWarden, kArcher}));
    SelectUnitManager& input = *SelectUnitManager::Instance();
    const DataManager& data = *DataManager::Instance();
    MyControllerMono* warden = nullptr;
    const auto units = data.GetUnitsAtRuntime();
    ASSERT_TRUE(units);
    for (const auto& unit : *units)
        if (unit->roleId == kWarden) warden = PublicDataManager::FindController(unit->objInstanceId);
    ASSERT_TRUE(warden);
    input.TrySwitchCharacter(warden, false);
    for (int frame = 0; frame < kBootFrames && !(Battle::HandAtRest() && input.selectInstanceID == warden->instanceID);
         ++frame)
        battle.Wait(playtest::kFrameSeconds);
    ASSERT_TRUE(Battle::HandAtRest());

    // The summoning card in her hand, played on a free cell beside her.
    std::vector<std::shared_ptr<Card>> dealt{
        CardManager::NewCard(warden->instanceID, data.GetCardById(kSummonWisp, false))};
    ASSERT_TRUE(dealt.front());
    dealt.front()->EP = EventPosition::YourHand;
    CardList* held = CardManager::GetHandCards(warden->instanceID);
    ASSERT_TRUE(held);
    held->push_back(dealt.front());
    HandCardManager::Instance->InsertCardsToHand(warden->instanceID, dealt);
    for (int frame = 0; frame < kBootFrames && !Battle::HandAtRest(); ++frame)
        battle.Wait(playtest::kFrameSeconds);
    ASSERT_FALSE(HandCardManager::Instance->handCards.empty());
    const CardObject* summon = HandCardManager::Instance->handCards.back().get();
    ASSERT_TRUE(summon);
    battle.player().Tap(ScreenOf(*CardCamera(), summon->transform().position()));
    const auto cells = playtest::HighlightedFreeCells();
    ASSERT_FALSE(cells.empty());
    battle.player().Tap(*Screen::OfCell(cells.front()));
    battle.Wait(3.0f);
    const MyControllerMono* wisp = nullptr;
    const auto after = data.GetUnitsAtRuntime();
    for (const auto& unit : *after) {
        if (!unit) continue;
        const MyControllerMono* mono = PublicDataManager::FindController(unit->objInstanceId);
        if (mono && mono->GetComponent<PetSummon>()) wisp = mono;
    }
    ASSERT_TRUE(wisp) << "no wisp came";

    const CharacterImageUpdate* portrait =
        WindowsAction::Instance->gameObject().GetComponentInChildren<CharacterImageUpdate>();
    input.selectInstanceID = wisp->instanceID;
    battle.Wait(playtest::kFrameSeconds);
    EXPECT_EQ(PortraitPicture(*portrait), engine::PictureRef{kDefaultPortrait}.Get());
    battle.See("portrait_pet");
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleLook,
                         ::testing::Values(Look{"en_1280x720", 0, 1280, 720}, Look{"en_2400x1080", 0, 2400, 1080},
                                           Look{"zh_2400x1080", 1, 2400, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
