/*
 * Builds four windows of the run as trees of Node descriptions: the map between nodes, the top
 * bar, the death penalty and the closing summary. Each builder goes through the same steps:
 * describe the tree, build it under the canvas, add the window's component to the root, look the
 * built objects up by path and store them in its fields, then hide the root, awaken it and return
 * the component. The paths are plain strings, so a name given in the tree and the path that looks
 * it up have to change together. Buttons get their listeners either in the tree through Call or
 * after the component exists.
 */
#include "run/windows/RunMapWindows.h"

#include <string>

#include "engine/canvas/builder.h"
#include "engine/canvas/theme.h"
#include "run/windows/WindowsClearance.h"
#include "run/windows/WindowsDeathPenalty.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsMain.h"
#include "ui/InfoWindows.h"
#include "ui/PanelSound.h"
#include "ui/UICard.h"
#include "ui/WindowLayoutKit.h"
#include "ui/WindowRules.h"

namespace {

using namespace window_kit;
namespace ui = engine::ui;

// Used twice: as the height of the bar and as the top inset of the map, so the two windows meet
// without overlap or gap.
constexpr float kBarHeight = RunTopBarHeight;
constexpr const char* kMapSound = "sound/map_travel.wav";
constexpr float kEdge = 28.0f;

// Map buttons.
constexpr int kMapButtons = 4;
// Four buttons of 360 with three gaps of 60 make a row 1620 wide.
constexpr float kWayWidth = 360.0f;
constexpr float kWayHeight = 430.0f;
constexpr float kWayGap = 60.0f;
constexpr float kWayPicture = 280.0f;
constexpr float kSkipSize = 92.0f;
constexpr float kWayRowTop = 290.0f;

// Top bar.
constexpr float kPortrait = 84.0f;
// The hero slots stand in the middle and leave the gold room for five digits even on a 16:10 screen.
constexpr float kHeroSlotWidth = 340.0f;
// The gold text runs from 204 to 334 from the left edge, and the hero slots begin 510 left of the
// middle. They stay apart as long as the bar is at least 1688 wide.
constexpr float kGoldWidth = 130.0f;
constexpr int kHeroSlots = 3;

// Death penalty and summary.
constexpr int kHeroPanels = 3;
// The penalty sizes depend on each other: the row insets in the builder leave 1480 by 700 of this
// panel, which the three hero panels nearly fill in width and fill exactly in height.
constexpr float kPenaltyWidth = 1560.0f;
constexpr float kPenaltyHeight = 960.0f;
constexpr float kPenaltyPanelWidth = 470.0f;
constexpr float kPenaltyPanelHeight = 700.0f;
constexpr float kSummaryWidth = ScreenRule::WideWindowWidth;
constexpr float kSummaryColumn = 544.0f;
constexpr int kRelicIcons = 18;
// 18 icons at 9 a row give two rows; the height of the icon box in the summary counts on exactly
// two, so a change here or to the icon count has to reach it as well.
constexpr int kRelicIconsPerRow = 9;
constexpr float kRelicIcon = 56.0f;

// A round seat with a gold rim, for avatars.
Node Avatar(const char* name, float size) {
    // The node returned is the rim, 10 larger than the portrait, so an anchor or offset chained by
    // the caller moves both. The portrait itself is a child, reached as "PortraitRim/Portrait"
    // when the name is "Portrait".
    const Theme& theme = Theme::Default();
    return Picture(theme.roundSprite, theme.gold)
        .Name(std::string(name) + "Rim")
        .Size(size + 10, size + 10)
        .Children(Picture(theme.roundSprite, theme.panelRaised).Name(name).Anchor({0.5f, 0.5f}).Size(size, size));
}

// A map button: the node's picture and label on a face that enters the node, and a skip control at its corner.
Node WayButton(int slot) {
    const Theme& theme = Theme::Default();
    const float rowWidth = kMapButtons * kWayWidth + (kMapButtons - 1) * kWayGap;
    // Left edge of the button, measured from the middle of the map: slot 0 starts at -810, slot 3
    // at 450 and ends at 810, so the row is centred.
    const float x = -rowWidth * 0.5f + slot * (kWayWidth + kWayGap);
    // The pivot is set to the top-left corner after the anchor, because x is a left edge and not a
    // centre. Face and Skip are siblings, so a touch on the cross belongs to Skip alone, which
    // stands 22 out over the corner and leaves 38 of the gap free. The picture ends at 36 + 280 =
    // 316 and the text starts at 326. Picture and labels ignore touches so that the button under
    // them gets them.
    return Group("Way" + std::to_string(slot))
        .Anchor({0.5f, 0.0f})
        .Pivot({0.0f, 0.0f})
        .Size(kWayWidth, kWayHeight)
        .At(x, kWayRowTop)
        .Children(Button("", nullptr, ButtonRole::Quiet)
                      .Name("Face")
                      .Fill()
                      .Children(Picture(nullptr, theme.panelRaised)
                                    .Name("Image")
                                    .Anchor({0.5f, 0.0f})
                                    .Size(kWayPicture, kWayPicture)
                                    .At(0, 36)
                                    .IgnoreTouches(),
                                Label("", TextRole::Heading).Name("Text").Fill({16, 326, 16, 16}).IgnoreTouches()),
                  Button("", nullptr, ButtonRole::Quiet)
                      .Name("Skip")
                      .Anchor({1.0f, 0.0f})
                      .Size(kSkipSize, kSkipSize)
                      .At(22, -22)
                      .Children(Label("\xC3\x97", TextRole::Title).Name("Cross").Fill().IgnoreTouches()));
}

// Turns a built way button into a working one: adds the component to the slot's object, points it
// at the parts WayButton named, and connects both buttons to it. It must run after the tree is
// built, as the lookups need real objects.
UISelectGameWay& BindWayButton(Object& slot, int index) {
    auto& button = slot.AddComponent<UISelectGameWay>();
    button.index = index;
    button.rectTransform = slot.GetComponent<ui::RectTransform>();
    button.image = Find<ui::Image>(slot, "Face/Image");
    button.text = Find<ui::Text>(slot, "Face/Text");
    // The whole skip object is kept here, not its button component.
    button.close = slot.FindChild("Skip");
    Align(slot, "Face/Text", engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(slot, "Face/Text", Theme::Default().smallSize, Theme::Default().headingSize);
    Align(slot, "Skip/Cross", engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    // The listeners hold a handle and test it before each call, so a click does nothing once the
    // component is gone.
    const engine::Handle<UISelectGameWay> self = &button;
    if (auto* face = Find<ui::Button>(slot, "Face"))
        face->AddListener([self] {
            if (self) self->Click();
        });
    if (auto* skip = Find<ui::Button>(slot, "Skip"))
        skip->AddListener([self] {
            if (self) self->Close();
        });
    return button;
}

}  // namespace

// Builds the map window with a fixed set of four way buttons, stored in slot order so that the
// position in selectWays equals the button's index.
WindowsGaming& BuildWindowsGaming(Object& canvas) {
    const Theme& theme = Theme::Default();
    // The map covers everything but the top bar's strip and takes every touch on it.
    Object& root = Group("WindowsGaming").Fill({0, kBarHeight, 0, 0}).BlockTouches().Build(canvas);
    Node map = Picture(nullptr, theme.slate).Name("Main").Fill();
    map.Children(TitleLine(30, 60, 72), TopLine("Boss", TextRole::Body, 112, 60, 72),
                 TopLine("Count", TextRole::Body, 180, 60, 72));
    for (int slot = 0; slot < kMapButtons; ++slot)
        map.Child(WayButton(slot));
    map.Child(Panel()
                  .Name("Tip")
                  .Anchor({0.5f, 1.0f})
                  .Size(1400, 160)
                  .At(0, -40)
                  .IgnoreTouches()
                  .Children(Label("", TextRole::Body).Name("Text").Fill({36, 12, 36, 12})));
    map.Build(root);
    // Alignment and fitting work on built objects found by path, so they come after Build.
    Fit(root, "Main/Boss", theme.smallSize, theme.bodySize);
    Align(root, "Main/Tip/Text", engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(root, "Main/Tip/Text", theme.smallSize, theme.bodySize);

    auto& window = root.AddComponent<WindowsGaming>();
    window.main = Find<ui::Image>(root, "Main");
    window.title = Find<ui::Text>(root, "Main/Title");
    window.boosName = Find<ui::Text>(root, "Main/Boss");
    window.subTitle = Find<ui::Text>(root, "Main/Count");
    window.tip = root.FindChild("Main/Tip");
    window.tipText = Find<ui::Text>(root, "Main/Tip/Text");
    // The slot is dereferenced without a test, so the name made here must match the one WayButton
    // gives, for every slot up to kMapButtons.
    for (int slot = 0; slot < kMapButtons; ++slot)
        window.selectWays.push_back(&BindWayButton(*root.FindChild("Main/Way" + std::to_string(slot)), slot));
    // Hidden before the sound is attached and before Awaken, so the map is not on show during
    // either step.
    root.SetActive(false);
    // The party sets out again each time the map comes up between its nodes.
    if (Object* panel = root.FindChild("Main")) AddPanelSound(*panel, kMapSound);
    root.Awaken();
    return window;
}

// Builds the strip along the top of the screen, with the marker points and the floating text
// template that other parts of the window refer to.
WindowsMain& BuildWindowsMain(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsMain").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, kBarHeight).Build(canvas);
    // The anchors already span the full width of the canvas, so the extra width is 0 and only the
    // height is given.
    if (auto* rect = root.GetComponent<ui::RectTransform>()) rect->SetSizeDelta({0, kBarHeight});
    Node bar = Picture(theme.fillSprite, theme.slate).Name("Main").Fill();
    // Offsets on the left add up from the edge: the badge covers 28 to 124, the coin 140 to 196,
    // and the gold starts at 204. The marker groups are children of the bar but lie below it, as
    // their offsets are larger than its height or add to it. FloatText starts inactive because it
    // serves as a template, and its child Next marks a point 64 below its middle.
    bar.Children(
        // Left: the step count in a badge, then the gold beside its coin.
        Picture(theme.roundSprite, theme.goldDeep)
            .Name("StepBadge")
            .Anchor({0, 0.5f})
            .Size(96, 96)
            .At(kEdge, 0)
            .Children(Label("", TextRole::Heading).Name("Step").Fill()),
        Picture(theme.roundSprite, theme.gold).Name("Coin").Anchor({0, 0.5f}).Size(56, 56).At(kEdge + 112, 0),
        Label("", TextRole::Heading).Name("Gold").Anchor({0, 0.5f}).Size(kGoldWidth, 88).At(kEdge + 176, 0),
        // Right: the settings.
        SettingsButton(nullptr).Anchor({1, 0.5f}).At(-kEdge, 0),
        // Marker points of the floating texts and the card camera.
        Group("SignUp").Anchor({0.5f, 0}).Size(10, 10).At(0, kBarHeight + 40).IgnoreTouches(),
        Group("SignDown").Anchor({0.5f, 0}).Size(10, 10).At(0, kBarHeight + 160).IgnoreTouches(),
        Group("Center").Anchor({0.5f, 0}).Size(10, 10).At(0, 540).IgnoreTouches(),
        Group("RightDown").Anchor({0.5f, 0}).Size(10, 10).At(860, 1000).IgnoreTouches(),
        Label("", TextRole::Heading)
            .Name("FloatText")
            .Anchor({0, 0})
            .Size(420, 60)
            .IgnoreTouches()
            .Active(false)
            .Children(Group("Next").Anchor({0.5f, 0.5f}).Size(10, 10).At(0, 64)));
    // Centre: one slot per hero, its portrait and its name on one touch target.
    const float slotsWidth = kHeroSlots * kHeroSlotWidth;
    // Slots start at -510, -170 and 170 from the middle. Each is 20 narrower than its step, which
    // leaves a gap between neighbouring touch targets.
    for (int i = 0; i < kHeroSlots; ++i)
        bar.Child(Button("", nullptr, ButtonRole::Quiet)
                      .Name("Hero" + std::to_string(i))
                      .Anchor({0.5f, 0.5f})
                      .Pivot({0, 0.5f})
                      .Size(kHeroSlotWidth - 20, 108)
                      .At(-slotsWidth * 0.5f + i * kHeroSlotWidth, 0)
                      .Children(Avatar("Portrait", kPortrait).Anchor({0, 0.5f}).At(10, 0).IgnoreTouches(),
                                Label("", TextRole::Body).Name("Name").Fill({kPortrait + 32, 4, 12, 4})));
    bar.Build(root);
    Align(root, "Main/StepBadge/Step", engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Align(root, "Main/Gold", engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
    Fit(root, "Main/Gold", theme.smallSize, theme.headingSize);
    Align(root, "Main/FloatText", engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    if (auto* step = Find<ui::Text>(root, "Main/StepBadge/Step")) step->colour = theme.textOnGold;
    if (auto* goldText = Find<ui::Text>(root, "Main/Gold")) goldText->colour = theme.goldLight;

    auto& window = root.AddComponent<WindowsMain>();
    window.main = root.FindChild("Main");
    window.step = Find<ui::Text>(root, "Main/StepBadge/Step");
    window.gold = Find<ui::Text>(root, "Main/Gold");
    window.signUp = root.FindChild("Main/SignUp");
    window.signDown = root.FindChild("Main/SignDown");
    window.center = root.FindChild("Main/Center");
    window.rightDown = root.FindChild("Main/RightDown");
    window.template_ = Find<ui::Text>(root, "Main/FloatText");
    // Portraits and names are pushed in the same pass, so one index means the same hero in both
    // lists and in OnSelectHero.
    for (int i = 0; i < kHeroSlots; ++i) {
        const std::string slot = "Main/Hero" + std::to_string(i);
        window.heroImgs.push_back(Find<ui::Image>(root, slot + "/PortraitRim/Portrait"));
        window.heroNames.push_back(Find<ui::Text>(root, slot + "/Name"));
        Align(root, slot + "/Name", engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        Fit(root, slot + "/Name", theme.smallSize, theme.bodySize);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        if (auto* button = Find<ui::Button>(root, slot)) button->AddListener([&window, i] { window.OnSelectHero(i); });
    }
    // The button was made with no action because the window did not exist yet; its listener is
    // added here instead.
    if (auto* settings = Find<ui::Button>(root, "Main/Settings"))
        settings->AddListener(Call(root, &WindowsMain::OpenSetting));
    root.SetActive(false);
    root.Awaken();
    return window;
}

// Builds the window that shows a panel for each fallen hero, with portrait, name, tip and card,
// above a single confirm button.
WindowsDeathPenalty& BuildWindowsDeathPenalty(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsDeathPenalty").Fill().BlockTouches().Build(canvas);
    Backdrop().Build(root);
    Node main = Panel().Name("Main").Anchor({0.5f, 0.5f}).Size(kPenaltyWidth, kPenaltyHeight);
    main.Child(TitleLine(36, 40, 72));
    // The row centres the panels shown: two fallen heroes stand in the middle, not to one side.
    Node row = Row(30).Name("Row").Fill({40, 120, 40, 140}).With([](Object& o) {
        if (auto* layout = o.GetComponent<ui::LayoutGroup>()) layout->mainAlign = ui::LayoutAlign::Centre;
    });
    // Three panels of 470 and two gaps of 30 take 1470 of the row's 1480. With two shown they take
    // 970, and centring leaves 255 on each side.
    for (int i = 0; i < kHeroPanels; ++i)
        row.Child(Picture(theme.fillSprite, theme.slate)
                      .Name("Penalty" + std::to_string(i))
                      .Width(kPenaltyPanelWidth)
                      .Height(kPenaltyPanelHeight)
                      .Children(Avatar("Avatar", 110).Anchor({0, 0}).At(24, 24),
                                Label("", TextRole::Heading).Name("Name").Fill({150, 20, 20, 560}),
                                // Up to four lines of the tip, down to the card's top edge.
                                Label("", TextRole::Small).Name("Tip").Fill({150, 84, 20, 452}),
                                CardWidget("Card", false).Anchor({0.5f, 1}).At(0, -24)));
    // The row is moved into the panel, so all its children have to be added before this.
    main.Child(std::move(row));
    // The window component is added to the root only further down, so Call is given the root and a
    // method, not a window.
    main.Child(Button("", Call(root, &WindowsDeathPenalty::Confirm)).Name("Confirm").Anchor({0.5f, 1}).At(0, -36));
    main.Build(root);

    auto& window = root.AddComponent<WindowsDeathPenalty>();
    window.main = root.FindChild("Main");
    window.title = Find<ui::Text>(root, "Main/Title");
    // The field keeps the text on the button, not the button, so the wording can be set later. It
    // is assigned only when both the button and its label are found.
    if (Object* button = root.FindChild("Main/Confirm"); button && button->FindChild("Label"))
        window.confirm = button->FindChild("Label")->GetComponent<ui::Text>();
    for (int i = 0; i < kHeroPanels; ++i) {
        // The five lists are filled side by side: index i is the same panel in each.
        const std::string panel = "Main/Row/Penalty" + std::to_string(i);
        window.penaltys.push_back(root.FindChild(panel));
        window.images.push_back(Find<ui::Image>(root, panel + "/AvatarRim/Avatar"));
        window.names.push_back(Find<ui::Text>(root, panel + "/Name"));
        window.tips.push_back(Find<ui::Text>(root, panel + "/Tip"));
        window.cards.push_back(Find<UICard>(root, panel + "/Card"));
        Align(root, panel + "/Name", engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        Fit(root, panel + "/Name", theme.smallSize, theme.headingSize);
        Align(root, panel + "/Tip", engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        if (auto* tip = Find<ui::Text>(root, panel + "/Tip")) tip->colour = theme.bad;
    }
    root.SetActive(false);
    root.Awaken();
    return window;
}

// Builds the summary: three hero columns with portrait, name, relics and deck, plus buttons to
// page back and forth and to close.
WindowsClearance& BuildWindowsClearance(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsClearance").Fill().BlockTouches().Build(canvas);
    Backdrop().Build(root);
    Node main = Panel().Name("Main").Anchor({0.5f, 0.5f}).Size(kSummaryWidth, WindowsClearance::FullHeight);
    main.Child(TitleLine(32, 130, 72));
    const float columnsWidth = kHeroPanels * kSummaryColumn;
    for (int i = 0; i < kHeroPanels; ++i) {
        // The box is 504 by 112 and sits at 14, 130, so it ends at 518 of the column's 520 and at
        // 242, just above the deck text at 246.
        Node icons = Group("Relics").Anchor({0, 0}).Size(kRelicIconsPerRow * kRelicIcon, 2 * kRelicIcon).At(14, 130);
        for (int j = 0; j < kRelicIcons; ++j) {
            // Icons fill from left to right, then down: icon 13 falls in row 1, column 4, at 224,
            // 56. Each is 4 smaller than its cell, which keeps neighbours apart.
            const int row = j / kRelicIconsPerRow;
            const int column = j % kRelicIconsPerRow;
            icons.Child(RelicWidget("Relic" + std::to_string(j), kRelicIcon - 4)
                            .Anchor({0, 0})
                            .At(static_cast<float>(column) * kRelicIcon, static_cast<float>(row) * kRelicIcon));
        }
        // Columns are 520 wide on a step of 544, and the added 12 puts half of the spare 24 on
        // each side: they start at -804, -260 and 284, and the last ends at 804.
        main.Child(Picture(theme.fillSprite, theme.slate)
                       .Name("Hero" + std::to_string(i))
                       .Anchor({0.5f, 0})
                       .Pivot({0, 0})
                       .Size(kSummaryColumn - 24, 752)
                       .At(-columnsWidth * 0.5f + i * kSummaryColumn + 12, 120)
                       .Children(Avatar("Avatar", 100).Anchor({0, 0}).At(18, 18),
                                 Label("", TextRole::Heading).Name("Name").Fill({140, 18, 18, 612}), std::move(icons),
                                 Label("", TextRole::Small).Name("Deck").Fill({18, 246, 18, 10})));
    }
    main.Child(Button("<", Call(root, &WindowsClearance::Previous), ButtonRole::Quiet)
                   .Name("Previous")
                   .Anchor({0, 1})
                   .Size(120, theme.buttonHeight)
                   .At(40, -28));
    main.Child(Button(">", Call(root, &WindowsClearance::Next), ButtonRole::Quiet)
                   .Name("Next")
                   .Anchor({1, 1})
                   .Size(120, theme.buttonHeight)
                   .At(-40, -28));
    main.Child(CornerClose(Call(root, &WindowsClearance::Close)));
    main.Build(root);
    Fit(root, "Main/Title", theme.headingSize, theme.titleSize);

    auto& window = root.AddComponent<WindowsClearance>();
    window.main = root.FindChild("Main");
    window.title = Find<ui::Text>(root, "Main/Title");
    window.next = root.FindChild("Main/Next");
    window.previous = root.FindChild("Main/Previous");
    for (int i = 0; i < kHeroPanels; ++i) {
        const std::string panel = "Main/Hero" + std::to_string(i);
        // Each column carries its own info component, and the window keeps only pointers to them,
        // in column order. The column must exist under this name, as it is dereferenced at once.
        Object& column = *root.FindChild(panel);
        auto& info = column.AddComponent<UIHeroClearanceInfo>();
        info.image = Find<ui::Image>(root, panel + "/AvatarRim/Avatar");
        info.tvName = Find<ui::Text>(root, panel + "/Name");
        info.tvCard = Find<ui::Text>(root, panel + "/Deck");
        // The icons are stored in the order they were laid out, so the list runs along the first
        // row and then the second.
        for (int j = 0; j < kRelicIcons; ++j)
            info.uiRelics.push_back(Find<UIRelic>(root, panel + "/Relics/Relic" + std::to_string(j)));
        Align(root, panel + "/Name", engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        Fit(root, panel + "/Name", theme.smallSize, theme.headingSize);
        Align(root, panel + "/Deck", engine::TextAlign::Left, engine::TextVerticalAlign::Top);
        if (auto* deck = Find<ui::Text>(root, panel + "/Deck")) {
            // A long deck in a long-worded language still fits at the smallest size with lines set close.
            engine::TextSettings settings = deck->settings();
            // These are changes to a local copy and reach the text only through SetSettings.
            settings.wrap = true;
            settings.lineSpacing = 1.0f;
            deck->SetSettings(settings);
            deck->SetBestFit(theme.smallSize, theme.bodySize);
        }
        window.clearanceInfos.push_back(&info);
    }
    root.SetActive(false);
    root.Awaken();
    return window;
}
