// Every card a player can hold wears an emblem of its own, drawn whole and near the middle of its picture, and
// every face is drawn by the real renderer as the battle's hand draws it. With LANTERNS_FIGURE_SHOTS set, a
// sheet of the faces of each card library at each level is saved into shots/cards/ of the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "actors/controllers/UnitStage.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/CardFace.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandScene.h"
#include "data/DataManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/picture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/theme.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"
#include "tools/pack/lib/IconSet.h"

namespace {

using unit_stage::GameContent;

// The card libraries a player meets: the heroes', the colourless cards and the curses.
constexpr int kColourless = 0;
constexpr int kCurses = -1;
constexpr int kColumns = 8;
constexpr float kPixelsPerWorldUnit = 60.0f;
// A face's world size at scale 1, and the gap between neighbours on a sheet.
constexpr float kFaceWidth = CardFaceLayout::Width * CardFaceLayout::WorldUnitsPerUnit;
constexpr float kFaceHeight = CardFaceLayout::Height * CardFaceLayout::WorldUnitsPerUnit;
constexpr float kGap = 0.25f;

// Keeps -1 and 0 up to OccupationMax. A row whose occupation is outside that, such as -2, is left
// out of the emblem checks and of the sheets alike, since both take their cards from
// CardsByLibrary.
bool PlayerLibrary(int occupation) {
    return occupation == kCurses || (occupation >= kColourless && occupation <= AttrConstan::OccupationMax);
}

// The highest level at which the card's skill has a row in the damage, recovery or move tables. It
// starts at 1, so a skill found in none of them counts as level 1 and its card is never upgraded
// on a sheet.
int MaxLevel(const DataCard& row) {
    const auto& d = GameContent::Get().content.tables;
    int level = 1;
    // Generic because the tables hold different row types; all it needs of a row is SkillId and
    // Level.
    const auto raise = [&](const auto& skills) {
        for (const auto& skill : skills)
            if (skill.SkillId == row.SkillId) level = std::max(level, skill.Level);
    };
    raise(d.damgeSkillList);
    raise(d.recoverySkillList);
    raise(d.moveSkillList);
    return level;
}

// Gives an empty name when the card has no picture entry, which the emblem rules treat as a
// failure.
std::string Sprite(int cardId) {
    CardConf conf;
    return GameContent::Get().content.pictures.GetCardConf(cardId, conf, ImageType::Item) ? conf.sprite : "";
}

// The game's card and relic pictures, as the packed "gameassets" carries them.
std::shared_ptr<engine::Bundle> PictureBundle() {
    const auto& content = GameContent::Get().content;
    std::vector<engine::BundleEntry> entries;
    std::vector<std::string> added;
    for (const auto& group : content.pictures.OccupationcardConfs) {
        for (const auto& conf : group.confs) {
            // One sprite may be listed by several groups, and it goes into the bundle once, under
            // its own name.
            if (std::find(added.begin(), added.end(), conf.sprite) != added.end()) continue;
            auto bytes = pack::PictureBytes(content.folder, conf.sprite);
            // A picture that cannot be read is passed over here rather than failing; its absence
            // is left for the tests to notice, by the missing bytes or by a face without a
            // texture.
            if (!bytes) continue;
            added.push_back(conf.sprite);
            entries.push_back({conf.sprite, "picture", std::move(*bytes)});
        }
    }
    return engine::Bundle::LoadFromMemory(engine::Bundle::Write(entries));
}

// The pointers lead into the shared content tables, so they hold only while cardList is left
// unchanged. The map's order puts the curses (-1) first, then the colourless cards (0), then the
// heroes' libraries.
std::map<int, std::vector<const DataCard*>> CardsByLibrary() {
    std::map<int, std::vector<const DataCard*>> libraries;
    for (const auto& row : GameContent::Get().content.tables.cardList)
        if (PlayerLibrary(row.Occupation)) libraries[row.Occupation].push_back(&row);
    return libraries;
}

// The opaque part of a picture: its bounds and the share of the picture it covers.
struct Ink {
    // A right edge left of the left edge means that nothing opaque was found; callers check for
    // that before using the bounds.
    int left = 0, top = 0, right = -1, bottom = -1;
    float cover = 0.0f;
};

Ink InkOf(const engine::Image& image) {
    // The bounds start inside out, so the first opaque pixel sets all four. With none, right stays
    // -1 and left stays at the width.
    Ink ink{image.width, image.height, -1, -1, 0.0f};
    int opaque = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Pixels are four bytes each with alpha last, and one counts as opaque from alpha 128
            // up. In a picture 64 wide, the alpha of x 2, y 1 is at (1 * 64 + 2) * 4 + 3 = 267.
            if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] < 128) continue;
            ++opaque;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    // The floor of 1 keeps an image without pixels from dividing by zero; its cover is then 0.
    ink.cover = static_cast<float>(opaque) / static_cast<float>(std::max(1, image.width * image.height));
    return ink;
}

// The suite that draws has a name apart from ContentEmblemsRules because GoogleTest does not let
// TEST and TEST_F share one suite name.
class ContentEmblems : public engine::OffscreenTest {};

}  // namespace

TEST(ContentEmblemsRules, APictureIsAnIconOfTheInstalledSetOrAFileOfTheContent) {
    const std::string folder = GameContent::Get().content.folder;
    const struct {
        std::string name;
        bool found;
    } cases[] = {{"icons/shield", true},
                 {"icons/no-such-emblem", false},
                 {"icons/", false},
                 {"pictures/emblems/locked.svg", true},
                 {"pictures/emblems/no-such-file.svg", false},
                 {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = pack::PictureBytes(folder, c.name);
        EXPECT_EQ(bytes.has_value(), c.found);
        // PictureExists has to agree with PictureBytes on every name, found or not, so that a
        // check by name alone gives the same answer as loading.
        EXPECT_EQ(pack::PictureExists(folder, c.name), c.found);
        if (!bytes) continue;
        // Either kind decodes to a picture whose paint is white, so that the card's tint shows on it.
        const engine::ImageRef image = engine::DecodePicture(*bytes, c.name, {64, 64});
        ASSERT_TRUE(image);
        const Ink ink = InkOf(*image);
        ASSERT_GE(ink.right, ink.left);
        // Index of the red byte at the centre of the opaque bounds, not of the whole picture.
        // Bounds of 10 to 53 both ways in a 64 pixel picture give (31 * 64 + 31) * 4 = 8060.
        const std::size_t middle =
            (static_cast<std::size_t>((ink.top + ink.bottom) / 2) * image->width + (ink.left + ink.right) / 2) * 4;
        // The three channels must add up to more than 600 of 765, an average above 200 each, which
        // leaves room for a slightly off-white paint.
        EXPECT_GT(image->pixels[middle] + image->pixels[middle + 1] + image->pixels[middle + 2], 3 * 200);
    }
}

TEST(ContentEmblemsRules, EveryPlayerCardHasAnEmblemNoOtherCardWears) {
    std::map<std::string, int> wornBy;
    int cards = 0;
    for (const auto& [library, rows] : CardsByLibrary()) {
        for (const DataCard* row : rows) {
            SCOPED_TRACE(row->Id);
            const std::string sprite = Sprite(row->Id);
            ASSERT_FALSE(sprite.empty());
            // emplace leaves an existing entry alone, so on a clash the message names the card
            // that took the sprite first.
            const auto [at, added] = wornBy.emplace(sprite, row->Id);
            EXPECT_TRUE(added) << "card " << row->Id << " wears the emblem of card " << at->second << ": " << sprite;
            ++cards;
        }
    }
    // A lower bound, so that new cards need no change here, while a card table that came in short
    // cannot pass just because few cards were compared.
    EXPECT_GE(cards, 115);
}

TEST(ContentEmblemsRules, EveryEmblemIsDrawnWholeNearTheMiddleAndBoldEnoughToRead) {
    const auto& content = GameContent::Get().content;
    for (const auto& [library, rows] : CardsByLibrary()) {
        for (const DataCard* row : rows) {
            const std::string sprite = Sprite(row->Id);
            SCOPED_TRACE(engine::Format("card {0}: {1}", row->Id, sprite));
            // Missing bytes become an empty vector, so an unreadable picture and an empty one fail
            // at the same assertion.
            const auto bytes = pack::PictureBytes(content.folder, sprite).value_or(std::vector<std::uint8_t>{});
            ASSERT_FALSE(bytes.empty());
            const engine::ImageRef image = engine::DecodePicture(bytes, sprite, {128, 128});
            ASSERT_TRUE(image);
            const Ink ink = InkOf(*image);
            // A wholly transparent picture stops here, before its inside-out bounds are measured.
            ASSERT_GE(ink.right, ink.left);
            // Whole: nothing runs off the picture's edge.
            EXPECT_GT(ink.left, 0);
            EXPECT_GT(ink.top, 0);
            EXPECT_LT(ink.right, image->width - 1);
            EXPECT_LT(ink.bottom, image->height - 1);
            // Near the middle: its bounds are centred to a tenth of the picture.
            EXPECT_NEAR((ink.left + ink.right) * 0.5f, image->width * 0.5f, image->width * 0.1f);
            // At 128 pixels the tolerance is 12.8, so the centre of the bounds must lie between
            // 51.2 and 76.8. Ink from row 20 to row 101 has its centre at 60.5 and passes.
            EXPECT_NEAR((ink.top + ink.bottom) * 0.5f, image->height * 0.5f, image->height * 0.1f);
            // Bold enough: a faint line drawing is lost at the size of a card in the hand.
            EXPECT_GT(ink.cover, 0.12f);
        }
    }
}

TEST_F(ContentEmblems, EveryFaceOfEveryLibraryAtEachLevel) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    const auto english = std::find_if(content.texts.languages.begin(), content.texts.languages.end(),
                                      [](const auto& l) { return engine::ToText(l.type) == "English"; });
    ASSERT_NE(english, content.texts.languages.end());
    scene.data.languages = &*english;
    scene.RestingHero(hand_scene::kHero, {1, 1});
    // The picture entries and the bundle holding their bytes are both in place before the first
    // face is made, as each face is checked for its texture as soon as it has its card.
    CardManager::SetCardConfData(content.pictures);
    engine::Assets::Mount(PictureBundle());

    for (const auto& [library, rows] : CardsByLibrary()) {
        // The library's highest level sets how many sheets it gets; cards that stop earlier appear
        // on the later sheets at their own top level.
        int topLevel = 1;
        for (const DataCard* row : rows)
            topLevel = std::max(topLevel, MaxLevel(*row));
        for (int level = 1; level <= topLevel; ++level) {
            SCOPED_TRACE(engine::Format("library {0} level {1}", library, level));
            engine::World& world = scene.world;
            std::vector<engine::Object*> faces;
            const int count = static_cast<int>(rows.size());
            // Rounds up to whole lines: 16 cards take 2 lines, 17 take (17 + 7) / 8 = 3.
            const int lines = (count + kColumns - 1) / kColumns;
            // Room for eight faces and nine gaps, even when the library has fewer cards, so every
            // sheet has the same width.
            const float width = kColumns * (kFaceWidth + kGap) + kGap;
            const float height = static_cast<float>(lines) * (kFaceHeight + kGap) + kGap;
            for (int i = 0; i < count; ++i) {
                auto card =
                    CardManager::NewCard(hand_scene::kHero, DataManager::Instance()->GetCardById(rows[i]->Id, true));
                ASSERT_TRUE(card) << rows[i]->Id;
                // One upgrade for each level above the first, capped at the card's own top. On the
                // level 2 sheet a card with two levels is upgraded once, and a card with one level
                // not at all.
                for (int up = 1; up < std::min(level, MaxLevel(*rows[i])); ++up)
                    card->Upgrade();
                auto& object = world.CreateObject("face");
                // The object stays inactive until both components are on it, and the card is
                // handed over only after it is active again.
                object.SetActive(false);
                object.AddComponent<engine::SortingGroup>();
                CardObject& face = object.AddComponent<CardObject>();
                object.SetActive(true);
                face.SetItemUuid(hand_scene::kHero, card->itemUuid, card);
                const float x =
                    -width * 0.5f + kGap + (kFaceWidth + kGap) * static_cast<float>(i % kColumns) + kFaceWidth * 0.5f;
                const int line = i / kColumns;
                const float y =
                    height * 0.5f - kGap - (kFaceHeight + kGap) * static_cast<float>(line) - kFaceHeight * 0.5f;
                object.transform().SetPosition({x, y, 0.0f});
                faces.push_back(&object);
                // No frame has run yet, so the emblem must already be showing from setting the
                // card, not from a later update.
                const engine::SpriteRenderer* emblem = face.picture.get();
                ASSERT_TRUE(emblem);
                EXPECT_TRUE(emblem->enabled() && emblem->texture) << "card " << rows[i]->Id << " shows no emblem";
            }
            auto& cameraObject = world.CreateObject("sheet camera");
            cameraObject.transform().SetPosition({0.0f, 0.0f, -20.0f});
            auto& camera = cameraObject.AddComponent<engine::Camera>();
            camera.lens.projection = engine::ProjectionKind::Orthographic;
            // Half the sheet's height, so the view spans all its lines; the width follows from the
            // proportions of the picture drawn below.
            camera.lens.orthographicSize = height * 0.5f;
            camera.backgroundColour = glm::vec4(engine::ui::Theme::Default().slate);
            scene.Run(hand_scene::kFrame * 2.0f);

            // Both sides come from the same world size and scale, which keeps the view's
            // proportions to within a pixel. A sheet 20 units wide is drawn 1200 pixels wide.
            const glm::ivec2 size(static_cast<int>(width * kPixelsPerWorldUnit),
                                  static_cast<int>(height * kPixelsPerWorldUnit));
            // The canvas gets the sheet's size before the overlay is built and its size is read,
            // so that both match the picture.
            engine::ui::CanvasSystem::Current().SetScreenSize(glm::vec2(size));
            engine::RenderScene picture;
            picture.overlay = &engine::ui::CanvasSystem::Current().BuildOverlay();
            picture.overlaySize = engine::ui::CanvasSystem::Current().overlaySize();
            engine::CollectRenderScene(world, picture);
            const engine::Image frame = Draw(picture, size);
            ASSERT_EQ(frame.width, size.x);
            // Only the saving depends on the variable, and any value turns it on; the faces are
            // built, checked and drawn on every run.
            if (std::getenv("LANTERNS_FIGURE_SHOTS") != nullptr) {
                const std::filesystem::path folder = std::filesystem::path("shots") / "cards";
                std::filesystem::create_directories(folder);
                const std::string name = library == kCurses       ? "curses"
                                         : library == kColourless ? "colourless"
                                                                  : engine::ToText(library);
                EXPECT_TRUE(
                    engine::SavePng(frame, (folder / engine::Format("faces_{0}_level{1}.png", name, level)).string()));
            }
            // Each sheet is laid around the same origin in the same world, so the old faces and
            // camera must go before the next one. The frame run after this comes between their
            // removal and the new layout.
            for (engine::Object* face : faces)
                engine::Destroy(face);
            engine::Destroy(&cameraObject);
            scene.Run(hand_scene::kFrame);
        }
    }
    engine::Assets::UnmountAll();
}
