// A hand of cards and the battle bar drawn offscreen by the real renderer, at two window sizes, saved as PNG
// (into $LANTERNS_SHOTS, or shots/) to be looked at: card faces by type and rarity, one card lifted, the glow,
// the emblems, and the bar's counters and buttons around the fan.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "cards/view/CardFace.h"
#include "cards/view/HandScene.h"
#include "engine/assets/picture.h"
#include "engine/canvas/theme.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/render/scene_collector.h"
#include "ui/HealthBar.h"

using namespace hand_scene;

namespace {

// Without the variable the folder is relative to the working directory. Missing parent folders are
// created too, and an existing folder is left as it is.
std::filesystem::path ShotsFolder() {
    const char* chosen = std::getenv("LANTERNS_SHOTS");
    std::filesystem::path folder = chosen != nullptr ? chosen : "shots";
    std::filesystem::create_directories(folder);
    return folder;
}

// An emblem of the installed icon set, drawn light so that a card's tint shows on it; none when the set is absent.
engine::ImageRef Emblem(const std::string& name) {
    const std::filesystem::path icons = std::filesystem::path(LANTERNS_SOURCE_DIR) /
                                        "third_party/game-icons/node_modules/@iconify-json/game-icons/icons.json";
    std::ifstream file(icons);
    if (!file) return nullptr;
    // Parsed once, on the first call that finds the file, and kept for later emblems. The check
    // above comes first, so a missing file is never parsed.
    static const nlohmann::json set = nlohmann::json::parse(file);
    const auto icon = set["icons"].find(name);
    if (icon == set["icons"].end()) return nullptr;
    std::string body = (*icon)["body"].get<std::string>();
    // Each search starts from the front again and ends because the replacement does not contain
    // the word. The 12 is the length of "currentColor".
    for (std::size_t at = body.find("currentColor"); at != std::string::npos; at = body.find("currentColor"))
        body.replace(at, 12, "#ffffff");
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">)" + body + "</svg>";
    // The span only views the bytes of svg, so the string has to live until decoding is done.
    return engine::DecodePicture(std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()), name,
                                 {256, 256});
}

Languages CardTexts() {
    Languages texts;
    texts.skillInfos = {
        {kStrikeSkill, 1, "Ember Strike", "Deal !D! damage.", false},
        {kGuardSkill, 1, "Lantern Guard", "Gain !B! block.", false},
        {kStepSkill, 1, "Quick Step", "Move up to !M! tiles.", false},
        {kAllInSkill, 1, "Last Light", "Spend all points. Deal !D! damage.", false},
        {kCurseSkill, 1, "Creeping Dread", "Unplayable. Lose 1 HP when drawn.", false},
    };
    texts.enumInfos = {{"Attack", "Attack", ""},
                       {"Skill", "Skill", ""},
                       {"Move", "Move", ""},
                       {"Power", "Power", ""},
                       {"Curse", "Curse", ""}};
    return texts;
}

// Joins the offscreen renderer with a window size as the parameter, so the same scene is drawn and
// checked once for each size.
class HandPicture : public engine::OffscreenTest, public ::testing::WithParamInterface<glm::ivec2> {};

}  // namespace

TEST_P(HandPicture, AHandAndTheBattleBar) {
    const glm::ivec2 size = GetParam();
    HandScene scene;
    const Languages texts = CardTexts();
    scene.data.languages = &texts;
    // Set before the bar opens and before any frame runs, so the layout is made for the size that
    // is drawn later.
    engine::ui::CanvasSystem::Current().SetScreenSize(glm::vec2(size));
    auto hero = scene.RestingHero(kHero, {1, 1});
    scene.EnemyAt(kEnemy, {2, 1});

    auto& cameraObject = scene.world.CreateObject("card camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -20.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.lens.projection = engine::ProjectionKind::Orthographic;
    // Half the visible height. The 14 units it gives from bottom to top are used again below to
    // turn world units into pixels.
    camera.lens.orthographicSize = 7.0f;
    camera.backgroundColour = glm::vec4(engine::ui::Theme::Default().slate);

    const CardList cards =
        scene.Put(EventPosition::YourHand, {kStrike, kGuard, kStep, kAllIn, kSurge, kCurse, kStrike});
    // Rarity and power level are set before the cards are dealt to the screen, so the faces are
    // made with them. The indices follow the list above: 1 is the guard, 3 the all-in card, 4 the
    // surge.
    cards[1]->CR = CardRarity::Rare;
    cards[3]->CR = CardRarity::Precious;
    cards[4]->PowerLevel = 100;
    scene.Select(kHero);
    scene.bar->Open();
    scene.hand->CardsFromDeckToHand(kHero, true);
    // Gives the dealt cards time to reach their places before one is lifted and the picture is
    // taken.
    scene.Run(1.5f);
    const char* emblems[] = {"crossed-swords",      "shield",    "walking-boot", "fire-ring", "magic-swirl",
                             "skull-crossed-bones", "broadsword"};
    // Emblems are matched to cards by position, so the list needs a name for each of the seven
    // cards. Where no emblem is found the card stays as it is and the test goes on.
    for (std::size_t i = 0; i < scene.hand->handCards.size(); ++i)
        if (engine::ImageRef emblem = Emblem(emblems[i])) {
            scene.hand->handCards[i]->picture->texture = emblem;
            scene.hand->handCards[i]->picture->SetEnabled(true);
        }
    scene.hand->UpdatePileCount(kHero, 12, 4, 1);
    scene.hand->handCards[2]->SimpleHighlightCard();
    scene.Run(0.1f);

    engine::RenderScene picture;
    // Only a pointer to the overlay is kept, so it is built after the last frame has run and drawn
    // before anything else changes it.
    picture.overlay = &engine::ui::CanvasSystem::Current().BuildOverlay();
    picture.overlaySize = engine::ui::CanvasSystem::Current().overlaySize();
    engine::CollectRenderScene(scene.world, picture);
    const engine::Image frame = Draw(picture, size);
    ASSERT_TRUE(engine::SavePng(frame, (ShotsFolder() / engine::Format("hand_{0}x{1}.png", size.x, size.y)).string()));

    // Every text on a card fits its box, and a lifted card's body reads at the interface's smallest size.
    const float pixelsPerWorldUnit = static_cast<float>(size.y) / 14.0f;
    const float lifted = scene.hand->handCards[2]->transform().localScale().y;
    // Converts card units to units of a 1080-high reference screen. The window height cancels out:
    // at 720 it is 51.43 pixels per world unit times 1.5, at 1080 it is 77.14 times 1, so both
    // sizes are held to the same limit.
    const float referencePerCardUnit =
        CardFaceLayout::WorldUnitsPerUnit * lifted * pixelsPerWorldUnit * (1080.0f / static_cast<float>(size.y));
    for (const auto& shown : scene.hand->handCards) {
        for (const engine::ui::Text* text : {shown->nameText.get(), shown->costText.get(), shown->typeText.get(),
                                             shown->descriptionText.get(), shown->rangeText.get()}) {
            // Not every card fills every field, and an empty text has nothing to fit.
            if (text->text().empty()) continue;
            EXPECT_TRUE(text->Layout().fits) << "\"" << text->text() << "\" is cut";
        }
        // Every card is measured at the lifted card's scale, whether lifted or not. The factor
        // leaves two percent for rounding, so 27.44 is still enough.
        EXPECT_GE(shown->descriptionText->Layout().size * referencePerCardUnit, 28.0f * 0.98f)
            << shown->descriptionText->text();
    }
    // The lifted card's frame is drawn above its neighbours: the middle of its art shows its own green.
    const glm::vec3 at = scene.hand->handCards[2]->transform().position();
    const glm::vec3 screen = camera.WorldToScreenPoint(at + glm::vec3(-1.1f, 1.2f, 0.0f));
    // Screen points count y from the bottom and image rows count from the top, so y is turned
    // over: at a height of 720, y 200 is row 520.
    const glm::vec4 pixel = Pixel(frame, static_cast<int>(screen.x), size.y - static_cast<int>(screen.y));
    EXPECT_GT(pixel.g, pixel.r) << "the move card's frame";
}

// One 16:9 window and one wider 20:9 window, which differ in shape as well as in height.
INSTANTIATE_TEST_SUITE_P(WindowSizes, HandPicture, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2400, 1080)));
