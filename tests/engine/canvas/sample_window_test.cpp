// A scrolling window in three languages, built with the layout builder and drawn by the real renderer at two
// window sizes. Set LANTERNS_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/canvas/builder.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/world/world.h"

namespace {

using namespace engine;
using namespace engine::ui::build;
using engine::ui::ButtonRole;
using engine::ui::LayoutAlign;
using engine::ui::LayoutGroup;
using engine::ui::Node;
using engine::ui::Padding;
using engine::ui::RectOf;
using engine::ui::TextRole;
using engine::ui::Theme;

// The strings that fill the window in one language. The code also goes into failure messages and
// picture names, and items holds four entries because BuildSample reads exactly four.
struct Words {
    const char* code;
    const char* title;
    const char* story;
    const char* music;
    const char* effects;
    const char* language;
    const char* items[4];
    const char* buy;
    const char* back;
    const char* confirm;
};

// Some of the strings carry bold or colour tags, so the fit checks also cover text made of several
// styled runs.
const Words kLanguages[] = {
    {"en",
     "The Lantern Road",
     "Three lanterns burn at the edge of the map. Each night one of them goes out, and the road behind you "
     "grows darker. Choose your companions well: the last camp is <b>three levels</b> away.",
     "Music",
     "Sound effects",
     "Language",
     {"Ember blade", "Warden's shield", "Flask of dawn", "Map of the <color=yellow>hidden pass</color>"},
     "Buy",
     "Back",
     "Set out"},
    {"ru",
     "Дорога фонарей",
     "На краю карты горят три фонаря. Каждую ночь один из них гаснет, и дорога позади становится темнее. "
     "Выбирайте спутников с умом: до последнего привала <b>три уровня</b>.",
     "Музыка",
     "Звуковые эффекты",
     "Язык",
     {"Клинок углей", "Щит стража", "Фляга рассвета", "Карта <color=yellow>тайного перевала</color>"},
     "Купить",
     "Назад",
     "В путь"},
    {"ja",
     "灯籠の道",
     "地図の端で三つの灯籠が燃えている。夜ごとにひとつずつ消え、背後の道は暗くなっていく。"
     "仲間はよく選ぶこと。最後の野営地までは<b>三つの階層</b>がある。",
     "音楽",
     "効果音",
     "言語",
     {"残り火の剣", "番人の盾", "夜明けの小瓶", "<color=yellow>隠れ道</color>の地図"},
     "購入",
     "戻る",
     "出発"},
};

// Builds the description of one list row: name, price and a button. The button's label is left
// empty here, and BuildSample writes the language's word into it once the objects exist.
Node ItemRow(const char* name, int price) {
    const Theme& theme = Theme::Default();
    return Panel().Name("Item").Height(120).Children(
        Label(name, TextRole::Body).Fill({28, 0, 300, 0}).With([](Object& o) {
            o.GetComponent<ui::Text>()->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
        }),
        Label(std::to_string(price), TextRole::Heading)
            .Anchor({1, 0.5f})
            .Size(100, 88)
            .At(-220, 0)
            .With([&theme](Object& o) {
                o.GetComponent<ui::Text>()->colour = theme.gold;
                o.GetComponent<ui::Text>()->SetAlign(TextAlign::Right, TextVerticalAlign::Middle);
            }),
        Button("", nullptr).Anchor({1, 0.5f}).Size(180, 96).At(-20, 0));
}

// Describes the whole window as nested nodes, turns them into objects under root with a single
// Build, then patches the labels that were left empty. The names given here (Main, Title, Actions)
// matter, because the test finds its objects by those paths.
Object& BuildSample(Object& root, const Words& w) {
    const Theme& theme = Theme::Default();
    // The 8 units of padding below the last row come back in the test, which adds them when it
    // compares the last item with the bottom of the list.
    Node list = Column(theme.spacing, Padding{8, 8, 8, 8});
    list.Child(Label(w.story).Name("Story"));
    list.Child(Toggle(w.music, true, nullptr));
    list.Child(Toggle(w.effects, false, nullptr));
    list.Child(Slider(0.5f, nullptr));
    list.Child(Dropdown({"English", "Русский", "日本語"}, 0, nullptr));
    // The prices come out as 40, 75, 110 and 145.
    for (int i = 0; i < 4; ++i)
        list.Child(ItemRow(w.items[i], 40 + 35 * i));
    Node window = Group("Window").Fill().Children(
        Backdrop(),
        Panel()
            .Name("Main")
            .Anchor({0.5f, 0.5f})
            .Size(1240, 900)
            .Children(Label(w.title, TextRole::Title)
                          .Name("Title")
                          .Anchors({0, 0}, {1, 0})
                          .Pivot({0.5f, 0})
                          .At(0, 36)
                          .With([](Object& o) {
                              // The anchors span the panel's full width, so the x value is added
                              // to that width: 1240 - 80 leaves a title 1160 wide. The anchors
                              // meet vertically, so 72 is the plain height.
                              RectOf(o)->SetSizeDelta({-80, 72});
                          }),
                      ScrollList(std::move(list)).Fill({48, 140, 48, 170}),
                      Row(40)
                          .Name("Actions")
                          .Anchors({0, 1}, {1, 1})
                          .Pivot({0.5f, 1})
                          .At(0, -44)
                          .With([](Object& o) {
                              // Stretched in the same way as the title: 1240 - 96 gives a row 1144
                              // wide and 96 high.
                              RectOf(o)->SetSizeDelta({-96, 96});
                              o.GetComponent<LayoutGroup>()->mainAlign = LayoutAlign::Centre;
                          })
                          .Children(Button(w.back, nullptr, ButtonRole::Quiet), Button(w.confirm, nullptr))));
    // Build has to come before the search below, since the paths lead to objects and not to nodes.
    // Entries of the list where the path to a button label finds nothing are passed over.
    Object& built = window.Build(root);
    // The buy buttons read the language's word.
    for (Object* item : built.FindChild("Main/ScrollList/Content")->children())
        if (Object* buy = item->FindChild("Button/Label")) buy->GetComponent<ui::Text>()->SetText(w.buy);
    return built;
}

// Gathers text components depth first, parents before children. An inactive object ends the walk
// at that point, so nothing beneath it is held to the fit checks.
void CollectTexts(const Object& object, std::vector<const ui::Text*>& out) {
    if (!object.activeInHierarchy()) return;
    if (const ui::Text* text = object.GetComponent<ui::Text>()) out.push_back(text);
    for (const Object* child : object.children())
        CollectTexts(*child, out);
}

// Gathers the objects that carry a button, toggle or slider. Unlike CollectTexts it also enters
// inactive branches, so hidden controls must meet the touch size too. It goes on below a control
// it has found, so nested ones are listed as well.
void CollectControls(const Object& object, std::vector<const Object*>& out) {
    if (object.GetComponent<ui::Button>() || object.GetComponent<ui::Toggle>() || object.GetComponent<ui::Slider>())
        out.push_back(&object);
    for (const Object* child : object.children())
        CollectControls(*child, out);
}

class SampleWindow : public OffscreenTest {};

// Each language gets a fresh world and one window. That same window is then shown at both sizes,
// so the second pass also checks that an existing window adapts to a new screen size.
TEST_F(SampleWindow, ReadsInEveryLanguageAtEverySize) {
    const char* shots = std::getenv("LANTERNS_SHOTS");
    for (const Words& words : kLanguages) {
        World world;
        Object& root = world.CreateObject("Canvas");
        root.AddComponent<ui::RectTransform>();
        auto& canvas = root.AddComponent<ui::Canvas>();
        Object& window = BuildSample(root, words);
        for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
            // The size goes in before the tick and the overlay build, so that both work with it.
            ui::CanvasSystem::Current().SetScreenSize(glm::vec2(size));
            world.Tick(1.0f / 60.0f);
            RenderScene scene;
            // The scene keeps only a pointer to the overlay, which stays with the canvas system.
            scene.overlay = &ui::CanvasSystem::Current().BuildOverlay();
            scene.overlaySize = ui::CanvasSystem::Current().overlaySize();
            const Image frame = Draw(scene, size);
            const std::string name =
                std::string(words.code) + "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
            if (shots) {
                // This does nothing when the folder is already there, so it can run for each
                // picture.
                std::filesystem::create_directories(shots);
                SavePng(frame, std::string(shots) + "/sample_" + name + ".png");
            }
            std::vector<const ui::Text*> texts;
            CollectTexts(window, texts);
            for (const ui::Text* text : texts) {
                if (text->text().empty()) continue;
                const TextLayout& layout = text->Layout();
                EXPECT_TRUE(layout.fits) << words.code << ": \"" << text->text() << "\" is cut";
                EXPECT_GE(layout.size, Theme::Default().smallSize) << words.code << ": " << text->text();
            }
            std::vector<const Object*> controls;
            CollectControls(window, controls);
            for (const Object* control : controls)
                EXPECT_GE(RectOf(*control)->size().y, Theme::Default().touchTarget) << control->name();
            // The confirm button is lantern gold; the panel around it deep slate.
            const Rect confirm = RectOf(*window.FindChild("Main/Actions")->children().back())->canvasRect();
            // canvasRect is in canvas units and the picture in pixels, so positions are multiplied
            // by the scale. The 12 is added after scaling and is always 12 pixels, while the 30
            // used for the panel is in canvas units: at a scale of 0.5 it would be 15 pixels.
            const float s = canvas.scale();
            const glm::vec4 gold =
                Pixel(frame, static_cast<int>(confirm.x * s + 12), static_cast<int>(confirm.Centre().y * s));
            EXPECT_GT(gold.r, 0.8f);
            // Brightness alone would let white through; red must also stand well above blue.
            EXPECT_GT(gold.r, gold.b + 0.3f);
            const Rect main = RectOf(*window.FindChild("Main"))->canvasRect();
            const glm::vec4 slate =
                Pixel(frame, static_cast<int>((main.x + 30) * s), static_cast<int>(main.Centre().y * s));
            EXPECT_LT(slate.r, 0.25f);
            EXPECT_LT(renderer().Stats().drawCalls, 40u) << "a window is a handful of batches";

            // Scrolled to the end, the last item shows whole above the actions.
            auto* list = window.FindChild("Main/ScrollList")->GetComponent<ui::ScrollView>();
            // Position 0 is the end of the list and 1 the top. No tick follows, so building the
            // overlay again must be enough to show the new position.
            list->SetVerticalNormalizedPosition(0);
            RenderScene scrolled;
            scrolled.overlay = &ui::CanvasSystem::Current().BuildOverlay();
            scrolled.overlaySize = ui::CanvasSystem::Current().overlaySize();
            const Image end = Draw(scrolled, size);
            if (shots) SavePng(end, std::string(shots) + "/sample_" + name + "_scrolled.png");
            const Rect viewport = RectOf(*window.FindChild("Main/ScrollList"))->canvasRect();
            const Rect last = RectOf(*window.FindChild("Main/ScrollList/Content")->children().back())->canvasRect();
            // At the end of the range the column's bottom padding of 8 still lies between the last
            // item and the edge of the list.
            EXPECT_NEAR(last.Bottom() + 8, viewport.Bottom(), 0.5f);
            // The window is used again for the next size, whose checks expect to start from the
            // top.
            list->SetVerticalNormalizedPosition(1);
        }
    }
}

}  // namespace
