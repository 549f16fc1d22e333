/*
 * Lays out the battle screen's windows in code and connects each layout to the component that runs
 * it. A window's builder describes a tree of named nodes, builds it under the canvas, adds the
 * window's component to the root and looks the built objects up by path to fill the component's
 * handles. A name in the layout and the paths that seek it must therefore change together. The
 * windows laid out here are hidden before they are returned, while the battle UI facade's object
 * stays active. BuildBattleWindows runs the builders in the order that decides which window covers
 * which.
 */
#include "ui/BattleWindows.h"

#include "cards/view/BaseClick.h"
#include "cards/view/PilePoints.h"
#include "engine/canvas/builder.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/theme.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/HudCounters.h"
#include "ui/InfoWindows.h"
#include "ui/PanelSound.h"
#include "ui/UICard.h"
#include "ui/WindowLayoutKit.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsDialog.h"
#include "ui/WindowsGuide.h"
#include "ui/WindowsInofs.h"
#include "ui/WindowsRelics.h"

namespace {

using namespace window_kit;
namespace ui = engine::ui;

// Sizes of the battle screen's widgets, in reference canvas units.
constexpr float kDialogWidth = 1100.0f;
// The message gets what the title and buttons leave: 600 - 140 - 170 = 290 units of height. A
// change here moves only the lower edge of that text, since its insets are fixed numbers.
constexpr float kDialogHeight = 600.0f;
constexpr float kTipWidth = 1200.0f;
constexpr float kTipHeight = 130.0f;
// Measured down from the top of the screen, so the toast covers the band from 150 to 150 + 130 =
// 280.
constexpr float kTipTop = 150.0f;
// The height of a pile button, which also sets where the widgets above the piles start. The action
// points and the end-turn button stand 140 + 2 * 28 = 196 units above the bottom edge, one edge's
// width over the piles' top at 168.
constexpr float kPileSize = 140.0f;
// Wider than tall, so that the longer pile names (German, Russian) still read under the count, clear of the border.
constexpr float kPileWidth = 200.0f;
constexpr float kPileCaptionInset = 16.0f;
// Both the margin to the screen's border and the gap between neighbouring widgets, which is why
// the positions below add it two or three times.
constexpr float kEdge = 28.0f;
constexpr float kEndTurnWidth = 300.0f;
// The hourglass turned over as the heroes' turn begins.
constexpr const char* kTurnSound = "sound/turn_start.wav";
constexpr float kPortraitSize = 150.0f;
constexpr float kPointsSize = 150.0f;
// The speed controls fill the round panel from its right end: faster from 4 to 100, the speed from
// 100 to 196, slower from 196 to 292. The round's text stops 300 units from that end, so a wider
// button needs new offsets and a new inset there.
constexpr float kSpeedButton = 96.0f;
// The round and the game speed, right of the portrait; the relic bar starts an edge's width after it.
constexpr float kRoundPanelWidth = 540.0f;
// The relic bar: two rows of eight icons of a full touch size, which end short of the settings button on a 16:10
// screen.
constexpr int kRelicColumns = 8;
// Both the number of icons built and the limit on the relics the bar has a widget for: 2 * 8 = 16.
constexpr int kRelicIcons = 2 * kRelicColumns;
constexpr float kRelicIcon = 88.0f;
constexpr float kRelicSpacing = 8.0f;

// The portraits of the selected unit that is not a hero: the default one (nothing selected, a pet or a figure of no
// enemy role), and those of normal enemies and summons, elites and bosses, in that order.
constexpr const char* kDefaultPortrait = "pictures/ui/portrait_default.svg";
// The order matters because BuildWindowsAction copies the pictures into the portrait's sprite list
// by position: normal at 0, elite at 1, boss at 2.
constexpr const char* kEnemyPortraits[] = {"pictures/ui/portrait_normal.svg", "pictures/ui/portrait_elite.svg",
                                           "pictures/ui/portrait_boss.svg"};

// A round button with a number on it: the pile buttons and their counts.
Node PileButton(const char* name, glm::vec2 anchor, float x, float y) {
    const Theme& theme = Theme::Default();
    // The button has no click handler yet: the pile component that answers the click is added only
    // after the button is built, and BuildWindowsAction attaches the listener then. The names
    // Count and Caption are the ones it looks up.
    return Button("", nullptr, ButtonRole::Quiet)
        .Name(name)
        .Anchor(anchor)
        .Size(kPileWidth, kPileSize)
        .At(x, y)
        .Children(Label("0", TextRole::Heading).Name("Count").Fill({0, 8, 0, 44}).With([&theme](Object& o) {
            auto* text = o.GetComponent<ui::Text>();
            text->SetAlign(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
            text->colour = theme.goldLight;
        }),
                  // The pile's name, so that the three counters can be told apart.
                  Label("", TextRole::Small)
                      .Name("Caption")
                      .Fill({kPileCaptionInset, 86, kPileCaptionInset, 10})
                      .With([&theme](Object& o) {
                          auto* text = o.GetComponent<ui::Text>();
                          text->SetAlign(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
                          // One line in every language: longer names shrink rather than wrap out of the button.
                          engine::TextSettings settings = text->settings();
                          settings.wrap = false;
                          text->SetSettings(settings);
                          // The copied settings still hold the style's normal size, which becomes
                          // the upper limit. A short name keeps that size, and a long one shrinks
                          // towards 16 to fit the 200 - 2 * 16 = 168 units between the insets.
                          text->SetBestFit(16.0f, settings.size);
                          text->colour = theme.textDim;
                      }));
}

}  // namespace

// The buttons are described before the WindowsDialog component exists, so Call gets the root
// object together with the method to run. The component has to be added to that same root for the
// clicks to reach it.
WindowsDialog& BuildWindowsDialog(Object& canvas) {
    Object& root = Group("WindowsDialog").Fill().Build(canvas);
    Node main = Panel()
                    .Name("Main")
                    .Anchor({0.5f, 0.5f})
                    .Size(kDialogWidth, kDialogHeight)
                    .Children(TitleLine(40, 40, 72), Label("", TextRole::Body).Name("Desc").Fill({64, 140, 64, 170}),
                              Button("", Call(root, &WindowsDialog::Cancel), ButtonRole::Quiet)
                                  .Name("Cancel")
                                  .Anchor({0.5f, 1})
                                  .At(-WindowsDialog::ButtonOffset, -44),
                              Button("", Call(root, &WindowsDialog::Confirm))
                                  .Name("Confirm")
                                  .Anchor({0.5f, 1})
                                  .At(WindowsDialog::ButtonOffset, -44));
    // Built before the panel although it is described after it: later children draw over earlier
    // ones, so the other order would put the backdrop on top of the message and its buttons.
    Backdrop().Build(root);
    main.Build(root);
    Align(root, "Main/Desc", engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    auto& dialog = root.AddComponent<WindowsDialog>();
    dialog.main = root.FindChild("Main");
    dialog.title = Find<ui::Text>(root, "Main/Title");
    dialog.desc = Find<ui::Text>(root, "Main/Desc");
    // Each button is bound twice, as its label for the wording and as the button itself, so the
    // dialog can change either without searching its children.
    dialog.confirm = LabelOf(root, "Main/Confirm");
    dialog.cancel = LabelOf(root, "Main/Cancel");
    dialog.confirmButton = Find<ui::Button>(root, "Main/Confirm");
    dialog.cancalButton = Find<ui::Button>(root, "Main/Cancel");
    root.SetActive(false);
    return dialog;
}

WindowsBattleTips& BuildWindowsBattleTips(Object& canvas) {
    // The toast stays in front of everything; it must never take a touch meant for what lies below.
    Object& root = Group("WindowsBattleTips").Fill().IgnoreTouches().Build(canvas);
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0})
        .Size(kTipWidth, kTipHeight)
        .At(0, kTipTop)
        .Children(Label("", TextRole::Body).Name("Tip").Fill({40, 12, 40, 12}))
        .Build(root);
    Align(root, "Main/Tip", engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    // The toast has a fixed box of 1120 by 106 units inside its insets, so a long message shrinks
    // from the body size down to the small size instead of growing the panel.
    if (auto* tip = Find<ui::Text>(root, "Main/Tip"))
        tip->SetBestFit(Theme::Default().smallSize, Theme::Default().bodySize);
    auto& tips = root.AddComponent<WindowsBattleTips>();
    tips.main = root.FindChild("Main");
    tips.tip = Find<ui::Text>(root, "Main/Tip");
    root.SetActive(false);
    return tips;
}

WindowsGuide& BuildWindowsGuide(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsGuide").Fill().Build(canvas);
    Backdrop().Build(root);
    // The panel's 900 units are shared out from the top: the picture from 130 to 550, the
    // description from 570 to 710, the tip from 720 to 750, and the row with the tick box from 768
    // to 864. The texts are held by insets from both edges, so a change of the panel's height
    // stretches them into their neighbours unless the insets change too.
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0.5f})
        .Size(1500, 900)
        .Children(
            TitleLine(36, 40, 72),
            Picture(nullptr, engine::Colour(1)).Name("Image").Anchor({0.5f, 0}).Size(880, 420).At(0, 130),
            Label("", TextRole::Body).Name("Desc").Fill({110, 570, 110, 190}),
            Label("", TextRole::Small).Name("Tip").Fill({110, 720, 110, 150}),
            Button("<", Call(root, &WindowsGuide::Previous), ButtonRole::Quiet)
                .Name("Previous")
                .Anchor({0, 0.5f})
                .Size(96, 140)
                .At(20, 0),
            Button(">", Call(root, &WindowsGuide::Next), ButtonRole::Quiet)
                .Name("Next")
                .Anchor({1, 0.5f})
                .Size(96, 140)
                .At(-20, 0),
            Group("TipPanel")
                .Anchor({0, 1})
                .Size(760, 96)
                .At(48, -36)
                .Children(Button("", Call(root, &WindowsGuide::TipClick), ButtonRole::Quiet)
                              .Name("Box")
                              .Anchor({0, 0.5f})
                              .Size(theme.touchTarget, theme.touchTarget)
                              .Children(Picture(theme.tickSprite, theme.gold).Name("Tick").Fill({14, 14, 14, 14})),
                          Label("", TextRole::Body).Name("NoGuide").Fill({110, 0, 0, 0})),
            Button("", Call(root, &WindowsGuide::Close))
                .Name("Close")
                .Anchor({1, 1})
                .At(-40, -36)
                .Children(Picture(theme.tickSprite, theme.textOnGold).Anchor({0.5f, 0.5f}).Size(56, 56)))
        .Build(root);
    Align(root, "Main/Desc", engine::TextAlign::Centre, engine::TextVerticalAlign::Top);
    Align(root, "Main/TipPanel/NoGuide", engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
    auto& guide = root.AddComponent<WindowsGuide>();
    // The content's guide pages: the tips of these ids, in page order.
    guide.guideTipIds = {601, 602, 603, 604, 605};
    guide.main = root.FindChild("Main");
    guide.title = Find<ui::Text>(root, "Main/Title");
    guide.desc = Find<ui::Text>(root, "Main/Desc");
    guide.tip = Find<ui::Text>(root, "Main/Tip");
    guide.noGuide = Find<ui::Text>(root, "Main/TipPanel/NoGuide");
    guide.image = Find<ui::Image>(root, "Main/Image");
    // This is the tick inside the box and not the box, so hiding it leaves the button there to be
    // pressed again.
    guide.tipImage = root.FindChild("Main/TipPanel/Box/Tick");
    guide.next = Find<ui::Button>(root, "Main/Next");
    guide.previous = Find<ui::Button>(root, "Main/Previous");
    guide.tipPanel = root.FindChild("Main/TipPanel");
    root.SetActive(false);
    return guide;
}

// Builds the battle bar in three stages: the layout, then the components on its portrait, points,
// piles and end-turn button, then the handles that tie them together. Order within the layout is
// drawing order: each rim comes before the disc it surrounds, and the glow before the end-turn
// button, which leaves 12 units of glow showing on each side.
WindowsAction& BuildWindowsAction(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsAction").Fill().Build(canvas);
    // The bar's own rectangle draws nothing and takes no touch: the hand and the board between its widgets
    // stay reachable.
    Group("Main")
        .Fill()
        .Children(
            // Top left: the portrait of the selected unit, the round and the game speed.
            Picture(theme.roundSprite, theme.gold)
                .Name("PortraitRim")
                .Anchor({0, 0})
                .Size(kPortraitSize + 16, kPortraitSize + 16)
                .At(kEdge - 8, kEdge - 8),
            Button("", nullptr, ButtonRole::Quiet)
                .Name("Portrait")
                .Anchor({0, 0})
                .Size(kPortraitSize, kPortraitSize)
                .At(kEdge, kEdge),
            Panel()
                .Name("RoundPanel")
                .Anchor({0, 0})
                .Size(kRoundPanelWidth, 110)
                .At(kEdge * 2 + kPortraitSize, kEdge + 20)
                .Children(Label("", TextRole::Heading).Name("Turn").Fill({24, 0, 300, 0}),
                          Button("<", Call(root, &WindowsAction::Previous), ButtonRole::Quiet)
                              .Name("Slower")
                              .Anchor({1, 0.5f})
                              .Size(kSpeedButton, kSpeedButton)
                              .At(-196, 0),
                          Label("", TextRole::Heading).Name("Speed").Anchor({1, 0.5f}).Size(96, 88).At(-100, 0),
                          Button(">", Call(root, &WindowsAction::Next), ButtonRole::Quiet)
                              .Name("Faster")
                              .Anchor({1, 0.5f})
                              .Size(kSpeedButton, kSpeedButton)
                              .At(-4, 0)),
            // Top right: the settings.
            SettingsButton(Call(root, &WindowsAction::OpenSetting)).Anchor({1, 0}).At(-kEdge, kEdge),
            // Bottom left: the action points above the draw pile.
            Picture(theme.roundSprite, theme.goldDeep)
                .Name("PointsRim")
                .Anchor({0, 1})
                .Size(kPointsSize + 16, kPointsSize + 16)
                .At(kEdge - 8, -(kPileSize + 2 * kEdge) + 8),
            Picture(theme.roundSprite, theme.gold)
                .Name("Points")
                .Anchor({0, 1})
                .Size(kPointsSize, kPointsSize)
                .At(kEdge, -(kPileSize + 2 * kEdge))
                .Children(Label("", TextRole::Title).Name("Value").Fill()),
            PileButton("DrawPile", {0, 1}, kEdge, -kEdge),
            // Bottom right: the end of the turn above the discard and ashes piles.
            PileButton("AshesPile", {1, 1}, -(kEdge * 2 + kPileWidth), -kEdge),
            PileButton("DiscardPile", {1, 1}, -kEdge, -kEdge),
            Picture(theme.fillSprite, theme.goldLight)
                .Name("EndGlow")
                .Anchor({1, 1})
                .Size(kEndTurnWidth + 24, theme.buttonHeight + 24)
                .At(-kEdge + 12, -(kPileSize + 2 * kEdge) + 12),
            Button("", nullptr)
                .Name("EndTurn")
                .Anchor({1, 1})
                .Size(kEndTurnWidth, theme.buttonHeight)
                .At(-kEdge, -(kPileSize + 2 * kEdge)))
        .Build(root);
    // The transparency is set on the built image, since the layout gives it the theme's colour as
    // it is. The theme's own colour is not touched.
    if (auto* glow = Find<ui::Image>(root, "Main/EndGlow")) glow->colour.a = 0.35f;
    Align(root, "Main/RoundPanel/Turn", engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
    Align(root, "Main/RoundPanel/Speed", engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    if (auto* value = Find<ui::Text>(root, "Main/Points/Value")) {
        value->SetAlign(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
        value->colour = theme.textOnGold;
    }

    // The portrait is dereferenced without a null check, as are the piles and the end-turn button
    // further down, so renaming one of them in the layout alone breaks the building of the bar.
    Object& portrait = *root.FindChild("Main/Portrait");
    auto& disc = portrait.AddComponent<CircleImage>();
    auto& image = portrait.AddComponent<CharacterImageUpdate>();
    // The character picture is drawn by the round image added here, so the updater is pointed at
    // that component and not at the button's own graphic.
    image.image = &disc;
    image.defalutSprite = engine::PictureRef{kDefaultPortrait};
    for (const char* picture : kEnemyPortraits)
        image.sprites.push_back(engine::PictureRef{picture});
    // The listener holds a reference to the component, which is sound because the component and
    // the button belong to the same object.
    if (auto* button = portrait.GetComponent<ui::Button>()) button->AddListener([&image] { image.Click(); });
    root.FindChild("Main/Points")->AddComponent<ActionPointUpdate>().text = Find<ui::Text>(root, "Main/Points/Value");

    auto& bar = root.AddComponent<WindowsAction>();
    bar.main = root.FindChild("Main");
    bar.turn = Find<ui::Text>(root, "Main/RoundPanel/Turn");
    bar.speed = Find<ui::Text>(root, "Main/RoundPanel/Speed");
    // Binds one pile: its count to the pile component, its caption to the bar and its click to the
    // component's Click. The parameter is generic because the three piles are different types. The
    // listener keeps a reference to the component itself, so it stays valid after this helper is
    // gone.
    auto pile = [&root, &bar](const char* path, auto& pileButton) {
        Object& object = *root.FindChild(path);
        pileButton.countText = Find<ui::Text>(object, "Count");
        bar.pileCaptions.push_back(Find<ui::Text>(object, "Caption"));
        if (auto* button = object.GetComponent<ui::Button>())
            button->AddListener([&pileButton] { pileButton.Click(); });
    };
    auto& draw = root.FindChild("Main/DrawPile")->AddComponent<DrawPile>();
    auto& discard = root.FindChild("Main/DiscardPile")->AddComponent<DiscardPile>();
    auto& ashes = root.FindChild("Main/AshesPile")->AddComponent<AshesPile>();
    // The order of these three calls is the order of the bar's captions: draw at 0, discard at 1,
    // ashes at 2. It differs from the layout, where the ashes pile is built before the discard
    // pile.
    pile("Main/DrawPile", draw);
    pile("Main/DiscardPile", discard);
    pile("Main/AshesPile", ashes);
    bar.drawPile = &draw;
    bar.discardPile = &discard;
    bar.ashesPile = &ashes;
    // Sits on the root beside the bar and refers to the same three pile components, so both work
    // with one set of piles.
    auto& points = root.AddComponent<PilePoints>();
    points.drawPile = &draw;
    points.discardPile = &discard;
    points.ashesPile = &ashes;

    Object& endTurn = *root.FindChild("Main/EndTurn");
    auto& end = endTurn.AddComponent<PlayEnd>();
    end.button = endTurn.GetComponent<ui::Button>();
    // The image handed over is the glow, a sibling of the button and not its child, so it can be
    // shown and hidden while the button stays.
    end.image = Find<ui::Image>(root, "Main/EndGlow");
    end.end = LabelOf(root, "Main/EndTurn");
    root.SetActive(false);
    // The glow comes up as the heroes' turn begins, and the turn's sound with it. It starts hidden: before the
    // first round no turn is the heroes'.
    if (ui::Image* glow = end.image.get()) {
        glow->gameObject().SetActive(false);
        // Attached once the glow is hidden, because the sound belongs to the glow's appearing and
        // not to the building of the bar.
        AddPanelSound(glow->gameObject(), kTurnSound);
    }
    return bar;
}

// The bar starts at 3 * 28 + 150 + 540 = 774, one edge's width after the round panel ends at 746.
// It is 8 * (88 + 8) = 768 wide and 2 * 88 + 8 = 184 high. The last column needs no gap after it,
// so 8 units of the width are spare.
WindowsRelics& BuildWindowsRelics(Object& canvas) {
    Object& root = Group("WindowsRelics")
                       .Anchor({0, 0})
                       .Size(kRelicColumns * (kRelicIcon + kRelicSpacing), 2 * kRelicIcon + kRelicSpacing)
                       .At(kEdge * 3 + kPortraitSize + kRoundPanelWidth, kEdge + 20)
                       .Build(canvas);
    Node icons = Grid({kRelicIcon, kRelicIcon}, {kRelicSpacing, kRelicSpacing}).Name("Main").Fill();
    for (int i = 0; i < kRelicIcons; ++i)
        icons.Child(RelicWidget("Relic" + std::to_string(i), kRelicIcon));
    icons.Build(root);
    auto& relics = root.AddComponent<WindowsRelics>();
    relics.main = root.FindChild("Main");
    // Collected in child order, so entry i of the list is the widget named Relic followed by i,
    // from 0 to 15. The grid has to be built before this loop, as its children do not exist until
    // then.
    for (Object* icon : relics.main->children())
        if (auto* relic = icon->GetComponent<UIRelic>()) relics.relics.emplace_back(relic);
    root.SetActive(false);
    return relics;
}

// The pile window and the information popup are built under the canvas, beside the facade's object
// and not inside it, so hiding the facade's object would not hide them. The facade only keeps
// handles to them.
CardGameBattleUIManager& BuildBattleUi(Object& canvas) {
    Object& root = Group("CardGameBattleUIManager").Fill().IgnoreTouches().Build(canvas);
    auto& facade = root.AddComponent<CardGameBattleUIManager>();
    facade.windowsPile = &BuildWindowsPile(canvas);
    // The character view lives inside the information popup.
    facade.windowsCharacterInfo = BuildWindowsInofs(canvas).characterInfo;
    return facade;
}

// Later windows cover earlier ones. The relics lie over the bar, the pile window and the
// information popup over both, then the guide, then the dialog, and the toast last so that a
// message shows even over an open dialog. A new window belongs at the place in this list where it
// should be covered.
void BuildBattleWindows(Object& canvas) {
    BuildWindowsAction(canvas);
    BuildWindowsRelics(canvas);
    BuildBattleUi(canvas);
    BuildWindowsGuide(canvas);
    BuildWindowsDialog(canvas);
    BuildWindowsBattleTips(canvas);
}
