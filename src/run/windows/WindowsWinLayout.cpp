#include "run/windows/WindowsWinLayout.h"

#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/transform.h"
#include "run/windows/WindowsWin.h"
#include "ui/InfoWindows.h"
#include "ui/PanelSound.h"
#include "ui/UICard.h"
#include "ui/WindowLayoutKit.h"
#include "ui/WindowRules.h"

namespace {

using namespace window_kit;
namespace ui = engine::ui;

// Sizes of the reward window, in reference canvas units. The window spans the narrowest screen: the heroes' panels
// stand two by two, and the free corner beside the third holds the title, the relics, the gold and the controls. So the
// reward cards stay large enough to read.
constexpr const char* kVictorySound = "sound/victory.wav";
constexpr float kMainWidth = ScreenRule::WideWindowWidth;
constexpr float kMainHeight = 1064.0f;
constexpr float kEdge = 8.0f;
constexpr int kHeroPanels = 3;
constexpr int kCardsPerHero = 3;
constexpr float kHeroWidth = 830.0f;
constexpr float kHeroHeight = 518.0f;
constexpr float kHeroGap = 12.0f;
constexpr float kAvatarSize = 76.0f;
constexpr float kHeaderHeight = 78.0f;
constexpr float kNameWidth = 300.0f;
// Three faces side by side in a panel: the widgets are drawn at a reduced scale, with faces laid out for it so
// that the descriptions keep the body size where they fit, and a full-size take control below each, so the touch
// target stays large. The panels' height is what bounds the scale.
constexpr float kCardScale = 0.8f;
constexpr float kCardGap = 24.0f;
constexpr float kCardsTop = kHeaderHeight + 2.0f;
constexpr float kTakeGap = 6.0f;
// The corner beside the third hero, from the top: title, the two relic groups, the gold, the ad's tip, controls.
constexpr float kCornerX = kEdge + kHeroWidth + kHeroGap;
constexpr float kCornerY = kEdge + kHeroHeight + kHeroGap;
constexpr float kTitleHeight = 60.0f;
constexpr int kRelicsPerGroup = 4;
constexpr float kRelicTop = kCornerY + kTitleHeight + 4.0f;
constexpr float kRelicGroupHeight = 96.0f;
constexpr float kRelicGroupGap = 8.0f;
constexpr float kRelicTipWidth = 360.0f;
constexpr float kRelicIcon = 88.0f;
constexpr float kRelicIconGap = 14.0f;
constexpr float kRelicBand = 2 * kRelicGroupHeight + kRelicGroupGap;
constexpr float kGoldTop = kRelicTop + kRelicBand + 4.0f;
constexpr float kGoldHeight = 44.0f;
constexpr float kAdTipHeight = 80.0f;
constexpr float kBottom = 10.0f;
constexpr float kSpinnerSize = 64.0f;
// The ad offer's row, from the right: play, the loading mark, skip.
constexpr float kAdGap = 16.0f;
constexpr float kAdButtonWidth = 300.0f;

void Centre(ui::Text* text, float minSize, float maxSize) {
    if (!text) return;
    text->SetAlign(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    text->SetWrap(true);
    text->SetBestFit(minSize, maxSize);
}

// Where the slot-th shown relic group stands in the relic band.
float RelicGroupY(int slot) {
    return static_cast<float>(slot) * (kRelicGroupHeight + kRelicGroupGap);
}

// The top-left corner of hero panel `index`: two a row, the third below the first.
glm::vec2 HeroCorner(int index) {
    return {kEdge + static_cast<float>(index % 2) * (kHeroWidth + kHeroGap),
            kEdge + static_cast<float>(index / 2) * (kHeroHeight + kHeroGap)};
}

float CardWidth() {
    return CardWidgetLayout::Width * kCardScale;
}

float CardHeight() {
    return CardWidgetLayout::Height * kCardScale;
}

// One hero's panel: avatar and name, the instruction, three reward cards with their take controls, and the
// taken card in their place once one is taken.
Object& BuildHeroPanel(Object& main, int index) {
    const Theme& theme = Theme::Default();
    const glm::vec2 corner = HeroCorner(index);
    Object& panel = Panel()
                        .Name("Hero" + std::to_string(index))
                        .Anchor({0, 0})
                        .Size(kHeroWidth, kHeroHeight)
                        .At(corner.x, corner.y)
                        .Build(main);
    Button("", nullptr, ButtonRole::Quiet)
        .Name("Avatar")
        .Anchor({0, 0})
        .Size(kAvatarSize, kAvatarSize)
        .At(16, 4)
        .Children(Picture(theme.roundSprite).Name("Image").Fill({6, 6, 6, 6}))
        .Build(panel);
    Label("", TextRole::Heading)
        .Name("Name")
        .Anchor({0, 0})
        .Size(kNameWidth, kAvatarSize)
        .At(kAvatarSize + 32, 4)
        .Build(panel);
    const float tipLeft = kAvatarSize + 32 + kNameWidth + 16;
    Label("", TextRole::Body)
        .Name("Tip")
        .Anchor({0, 0})
        .Size(kHeroWidth - tipLeft - 16, kHeaderHeight - 8)
        .At(tipLeft, 4)
        .Build(panel);
    Object& choices = Group("Reward").Fill().Build(panel);
    const float rowWidth = kCardsPerHero * CardWidth() + (kCardsPerHero - 1) * kCardGap;
    for (int j = 0; j < kCardsPerHero; ++j) {
        const float left = (kHeroWidth - rowWidth) / 2 + static_cast<float>(j) * (CardWidth() + kCardGap);
        Object& slot = Group("Slot" + std::to_string(j))
                           .Anchor({0, 0})
                           .Size(CardWidth(), CardHeight() + kTakeGap + theme.touchTarget)
                           .At(left, kCardsTop)
                           .Build(choices);
        Object& card = CardWidget("UICard", false, kCardScale).Anchor({0, 0}).Pivot({0, 0}).At(0, 0).Build(slot);
        card.transform().SetLocalScale(glm::vec3(kCardScale, kCardScale, 1.0f));
        const engine::Handle<UICard> widget(card.GetComponent<UICard>());
        Button("",
               [widget] {
                   if (UICard* pick = widget.get()) pick->Click();
               })
            .Name("Take")
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Size(CardWidth(), theme.touchTarget)
            .At(0, 0)
            .Children(Picture(theme.tickSprite, theme.textOnGold).Anchor({0.5f, 0.5f}).Size(56, 56))
            .Build(slot);
    }
    Object& taken =
        CardWidget("Taken", false, kCardScale).Anchor({0.5f, 0}).Pivot({0.5f, 0}).At(0, kCardsTop).Build(panel);
    taken.transform().SetLocalScale(glm::vec3(kCardScale, kCardScale, 1.0f));
    if (auto* name = Find<ui::Text>(panel, "Name")) {
        name->SetAlign(engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        name->SetBestFit(theme.smallSize, theme.headingSize);
    }
    Centre(Find<ui::Text>(panel, "Tip"), theme.smallSize, theme.bodySize);

    auto& hero = panel.AddComponent<UIRewardCard>();
    hero.image = Find<ui::Image>(panel, "Avatar/Image");
    hero.tvName = Find<ui::Text>(panel, "Name");
    hero.tvTip = Find<ui::Text>(panel, "Tip");
    hero.selectUICard = taken.GetComponent<UICard>();
    hero.reward = &choices;
    for (int j = 0; j < kCardsPerHero; ++j)
        hero.rewardUICards.emplace_back(Find<UICard>(choices, "Slot" + std::to_string(j) + "/UICard"));
    const engine::Handle<UIRewardCard> self(&hero);
    if (auto* avatar = Find<ui::Button>(panel, "Avatar"))
        avatar->AddListener([self] {
            if (UIRewardCard* owner = self.get()) owner->ImageClick();
        });
    return panel;
}

// One relic group: its instruction on the left and a row of relic icons on the right.
Object& BuildRelicGroup(Object& parent, int group) {
    const Theme& theme = Theme::Default();
    const float iconsWidth = kRelicsPerGroup * kRelicIcon + (kRelicsPerGroup - 1) * kRelicIconGap;
    Object& panel =
        Panel()
            .Name("Relics" + std::to_string(group))
            .Anchor({0, 0})
            .Size(kHeroWidth, kRelicGroupHeight)
            .At(0, RelicGroupY(group - 1))
            .Children(Label("", TextRole::Body)
                          .Name("Tip")
                          .Anchor({0, 0.5f})
                          .Size(kRelicTipWidth, kRelicGroupHeight - 8)
                          .At(16, 0),
                      Row(kRelicIconGap).Name("Icons").Anchor({1, 0.5f}).Size(iconsWidth, kRelicIcon).At(-16, 0))
            .Build(parent);
    Centre(Find<ui::Text>(panel, "Tip"), theme.smallSize, theme.bodySize);
    Object& icons = *panel.FindChild("Icons");
    for (int j = 0; j < kRelicsPerGroup; ++j) {
        Object& icon = Button("", nullptr, ButtonRole::Quiet)
                           .Name("Relic" + std::to_string(j))
                           .Size(kRelicIcon, kRelicIcon)
                           .Width(kRelicIcon)
                           .Height(kRelicIcon)
                           .Children(Picture(nullptr).Name("Image").Fill({10, 10, 10, 10}))
                           .Build(icons);
        auto& relic = icon.AddComponent<UIRelic4Reward>();
        relic.image = Find<ui::Image>(icon, "Image");
        const engine::Handle<UIRelic4Reward> self(&relic);
        if (auto* button = icon.GetComponent<ui::Button>())
            button->AddListener([self] {
                if (UIRelic4Reward* widget = self.get()) widget->Click();
            });
    }
    return panel;
}

}  // namespace

WindowsWin& BuildWindowsWin(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsWin").Fill().Build(canvas);
    auto& window = root.AddComponent<WindowsWin>();
    Backdrop().Build(root);
    Object& main = Panel().Name("Main").Anchor({0.5f, 0.5f}).Size(kMainWidth, kMainHeight).Build(root);
    Label("", TextRole::Title)
        .Name("Title")
        .Anchor({0, 0})
        .Size(kHeroWidth, kTitleHeight)
        .At(kCornerX, kCornerY)
        .Tint(theme.goldLight)
        .Build(main);
    Centre(Find<ui::Text>(main, "Title"), theme.headingSize, theme.titleSize);
    for (int i = 0; i < kHeroPanels; ++i)
        window.rewardCards.emplace_back(BuildHeroPanel(main, i).GetComponent<UIRewardCard>());

    Object& relics = Group("Relics").Anchor({0, 0}).Size(kHeroWidth, kRelicBand).At(kCornerX, kRelicTop).Build(main);
    Object& group1 = BuildRelicGroup(relics, 1);
    Object& group2 = BuildRelicGroup(relics, 2);
    auto& rewardRelic = relics.AddComponent<UIRewardRelic>();
    rewardRelic.relics1 = &group1;
    rewardRelic.relics2 = &group2;
    rewardRelic.tvTip1 = Find<ui::Text>(group1, "Tip");
    rewardRelic.tvTip2 = Find<ui::Text>(group2, "Tip");
    for (int j = 0; j < kRelicsPerGroup; ++j) {
        rewardRelic.uIRelics1.emplace_back(Find<UIRelic4Reward>(group1, "Icons/Relic" + std::to_string(j)));
        rewardRelic.uIRelics2.emplace_back(Find<UIRelic4Reward>(group2, "Icons/Relic" + std::to_string(j)));
    }
    window.rewardRelic = &rewardRelic;

    Label("", TextRole::Heading)
        .Name("Gold")
        .Anchor({0, 0})
        .Size(kHeroWidth, kGoldHeight)
        .At(kCornerX, kGoldTop)
        .Tint(theme.goldLight)
        .Build(main);
    Centre(Find<ui::Text>(main, "Gold"), theme.smallSize, theme.headingSize);

    const float controlsX = kCornerX + kHeroWidth / 2 - kMainWidth / 2;
    Button("", Call(root, &WindowsWin::Confirm)).Name("Confirm").Anchor({0.5f, 1}).At(controlsX, -kBottom).Build(main);
    // The ad offer: its tip over the row of skip, the loading mark and play.
    const float adHeight = kAdTipHeight + theme.buttonHeight;
    Object& ad = Group("AdPanel").Anchor({0.5f, 1}).Size(kHeroWidth, adHeight).At(controlsX, -kBottom).Build(main);
    Label("", TextRole::Body).Name("AdTip").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 0).Build(ad);
    if (auto* rect = Find<ui::RectTransform>(ad, "AdTip")) rect->SetSizeDelta({-32, kAdTipHeight});
    Centre(Find<ui::Text>(ad, "AdTip"), theme.smallSize, theme.bodySize);
    const float rowRight = (kHeroWidth - 2 * kAdButtonWidth - kSpinnerSize - 2 * kAdGap) / 2;
    Button("", Call(root, &WindowsWin::Skip), ButtonRole::Quiet)
        .Name("Skip")
        .Anchor({1, 1})
        .Size(kAdButtonWidth, theme.buttonHeight)
        .At(-(rowRight + kAdButtonWidth + kSpinnerSize + 2 * kAdGap), 0)
        .Build(ad);
    Button("", Call(root, &WindowsWin::PlayAd))
        .Name("PlayAd")
        .Anchor({1, 1})
        .Size(kAdButtonWidth, theme.buttonHeight)
        .At(-rowRight, 0)
        .Build(ad);
    Picture(theme.roundSprite, theme.goldLight)
        .Name("Spinner")
        .Anchor({1, 1})
        .Size(kSpinnerSize, kSpinnerSize)
        .At(-(rowRight + kAdButtonWidth + kAdGap), -(theme.buttonHeight - kSpinnerSize) / 2)
        .Children(Picture(theme.roundSprite, theme.panel).Anchor({0.5f, 0}).Size(24, 24).At(0, 4))
        .IgnoreTouches()
        .Build(ad);
    for (const char* name : {"Confirm/Label", "AdPanel/Skip/Label", "AdPanel/PlayAd/Label"})
        if (auto* label = Find<ui::Text>(main, name)) label->SetBestFit(theme.smallSize, theme.bodySize);

    window.main = &main;
    window.title = Find<ui::Text>(main, "Title");
    window.rewardGold = Find<ui::Text>(main, "Gold");
    window.confirm = LabelOf(main, "Confirm");
    window.adPanel = &ad;
    window.adTip = Find<ui::Text>(ad, "AdTip");
    window.skip = LabelOf(ad, "Skip");
    window.playAd = LabelOf(ad, "PlayAd");
    window.spinner = ad.FindChild("Spinner");
    root.SetActive(false);
    // A fanfare greets the won battle as its rewards come up.
    AddPanelSound(main, kVictorySound);
    return window;
}

// A battle without relic offers closes the relic band up, so that the gold follows the title; a single group
// takes the first place of the band.
void ArrangeWindowsWin(WindowsWin& window) {
    Object* main = window.main.get();
    UIRewardRelic* relics = window.rewardRelic.get();
    if (!main) return;
    Object* group1 = relics ? relics->relics1.get() : nullptr;
    Object* group2 = relics ? relics->relics2.get() : nullptr;
    const bool shows1 = group1 && group1->activeSelf();
    const bool shows2 = group2 && group2->activeSelf();
    const bool anyRelic = relics && relics->gameObject().activeSelf() && (shows1 || shows2);
    const float band = anyRelic ? (shows1 && shows2 ? 0.0f : kRelicGroupHeight + kRelicGroupGap) : kRelicBand + 4.0f;
    if (auto* rect = Find<ui::RectTransform>(*main, "Gold")) rect->SetAnchoredPosition({kCornerX, kGoldTop - band});
    const auto place = [](Object* group, int slot) {
        if (auto* rect = group ? group->GetComponent<ui::RectTransform>() : nullptr)
            rect->SetAnchoredPosition({0, RelicGroupY(slot)});
    };
    place(group1, 0);
    place(group2, shows1 ? 1 : 0);
}
