#include "ui/WindowsAnimLayout.h"

#include "engine/canvas/builder.h"
#include "engine/canvas/image.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "run/windows/WindowsMain.h"
#include "ui/InfoWindows.h"
#include "ui/PanelSound.h"
#include "ui/WindowsAnim.h"

namespace {

using namespace engine::ui::build;
using engine::Object;
using engine::ui::Node;
using engine::ui::TextRole;
namespace ui = engine::ui;

// Markers sit where the run's top bar shows the heroes and the gold; texts float up from below them.
constexpr float kBarY = 60.0f;
constexpr float kHeroX[] = {90.0f, 230.0f, 370.0f};
constexpr float kGoldX = 560.0f;
constexpr float kTextStartY = 300.0f;
constexpr float kTextEndY = 150.0f;
// Cards and relics appear a little above the middle; removed cards leave past the right edge.
constexpr float kPointY = -60.0f;
constexpr float kRightOut = 260.0f;
constexpr float kRelicSize = 150.0f;
constexpr float kTextWidth = 420.0f;
constexpr float kTextHeight = 56.0f;
// The marker child of a floating text: where the next text of the same counter starts.
constexpr float kStackStep = 60.0f;

constexpr const char* kCardSound = "sound/card_play.wav";
constexpr const char* kRelicSound = "sound/reward.wav";

Node Marker(const char* name, glm::vec2 anchor, float x, float y) {
    return Group(name).Anchor(anchor).Size(1, 1).At(x, y);
}

}  // namespace

WindowsAnim& BuildWindowsAnim(Object& canvas) {
    // The overlay stays in front once shown; it must never take a touch meant for what lies below.
    Object& root = Group("WindowsAnim").Fill().IgnoreTouches().Build(canvas);
    Group("Main").Fill().Build(root);
    Object& point = Marker("Point", {0.5f, 0.5f}, 0, kPointY).Build(root);
    Object& right = Marker("RightPoint", {1.0f, 0.5f}, kRightOut, kPointY).Build(root);
    Object& signUp = Marker("SignUp", {0, 0}, 0, kTextEndY).Build(root);
    Object& signDown = Marker("SignDown", {0, 0}, 0, kTextStartY).Build(root);
    Object& gold = Marker("Gold", {0, 0}, kGoldX, kBarY).Build(root);
    std::vector<engine::Handle<Object>> heroes;
    heroes.reserve(std::size(kHeroX));
    for (std::size_t i = 0; i < std::size(kHeroX); ++i)
        heroes.emplace_back(&Marker("Hero", {0, 0}, kHeroX[i], kBarY).Name("Hero" + std::to_string(i)).Build(root));

    // The templates stay hidden; the pools hand out copies of them.
    Object& templates = Group("Templates").Fill().Active(false).Build(root);
    Object& card = CardAnimWidget("UICard").Anchor({0.5f, 0.5f}).Build(templates);
    Object& relic = Picture(nullptr).Name("UIRelic").Anchor({0.5f, 0.5f}).Size(kRelicSize, kRelicSize).Build(templates);
    Object& text = Label("", TextRole::Heading)
                       .Name("UIAttr")
                       .Anchor({0.5f, 0.5f})
                       .Size(kTextWidth, kTextHeight)
                       .Children(Marker("Next", {0.5f, 0.5f}, 0, kStackStep))
                       .Build(templates);
    // Every copy sounds as it comes up: a card laid down for the deck it joins or leaves, a relic found.
    AddPanelSound(card, kCardSound);
    AddPanelSound(relic, kRelicSound);
    if (auto* label = text.GetComponent<ui::Text>()) {
        label->SetAlign(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
        label->raycastTarget = false;
    }

    auto& anim = root.AddComponent<WindowsAnim>();
    anim.main = root.FindChild("Main");
    anim.point = &point;
    anim.rightPoint = &right;
    anim.signUp = &signUp;
    anim.signDown = &signDown;
    anim.gold = &gold;
    anim.heros = heroes;
    anim.uiCard = &card;
    anim.uiRelic = &relic;
    anim.uiAttr = text.GetComponent<ui::Text>();
    // With the run's top bar built, texts rise from under its gold coin and portraits, and cards fly there. The
    // coin rather than the gold figure beside it keeps the gold texts clear of the first hero's.
    if (const WindowsMain* bar = WindowsMain::Instance) {
        if (Object* coin = bar->gameObject().FindChild("Main/Coin"))
            anim.gold = coin;
        else if (ui::Text* counter = bar->gold.get())
            anim.gold = &counter->gameObject();
        for (std::size_t i = 0; i < bar->heroImgs.size() && i < anim.heros.size(); ++i)
            if (ui::Image* portrait = bar->heroImgs[i].get()) anim.heros[i] = &portrait->gameObject();
    }
    root.SetActive(false);
    return anim;
}
