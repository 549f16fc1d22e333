#include "run/windows/WindowsWinLayout.h"

#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/transform.h"
#include "run/windows/WindowsWin.h"
#include "ui/InfoWindows.h"
#include "ui/UICard.h"
#include "ui/WindowLayoutKit.h"

namespace {

using namespace window_kit;
namespace ui = engine::ui;

// Sizes of the reward window, in reference canvas units.
constexpr float kMainWidth = 1840.0f;
constexpr float kMainHeight = 1040.0f;
constexpr float kTitleTop = 24.0f;
constexpr float kTitleHeight = 70.0f;
constexpr int kHeroPanels = 3;
constexpr int kCardsPerHero = 3;
constexpr float kHeroTop = 104.0f;
constexpr float kHeroWidth = 580.0f;
constexpr float kHeroHeight = 552.0f;
constexpr float kHeroGap = 16.0f;
constexpr float kAvatarSize = 96.0f;
constexpr float kHeaderHeight = 100.0f;
constexpr float kTipHeight = 72.0f;
// Three faces side by side in a panel: the widgets are drawn at a reduced scale, with a full-size take control
// below each, so the touch target stays large.
constexpr float kCardScale = 0.6f;
constexpr float kCardGap = 14.0f;
constexpr float kCardsTop = kHeaderHeight + kTipHeight + 8.0f;
constexpr float kTakeGap = 10.0f;
constexpr int kRelicsPerGroup = 4;
constexpr float kRelicTop = kHeroTop + kHeroHeight + 14.0f;
constexpr float kRelicGroupWidth = 880.0f;
constexpr float kRelicGroupHeight = 184.0f;
constexpr float kRelicGap = 20.0f;
constexpr float kRelicTipHeight = 56.0f;
constexpr float kRelicIcon = 104.0f;
constexpr float kGoldTop = kRelicTop + kRelicGroupHeight + 6.0f;
// What the window gives up when a battle offers no relic: the relic row and its gap above.
constexpr float kRelicBand = kGoldTop - (kHeroTop + kHeroHeight + 6.0f);
constexpr float kGoldHeight = 56.0f;
constexpr float kBottom = 28.0f;
constexpr float kSpinnerSize = 64.0f;
// The ad offer's row, from the right: play, the loading mark, skip; the tip takes the rest.
constexpr float kAdGap = 16.0f;
constexpr float kSkipRight = 360.0f + kAdGap + kSpinnerSize + kAdGap;
constexpr float kAdTipWidth = kMainWidth - 80.0f - kSkipRight - 360.0f - 24.0f;

void Centre(ui::Text* text, float minSize, float maxSize) {
    if (!text) return;
    text->SetAlign(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    text->SetWrap(true);
    text->SetBestFit(minSize, maxSize);
}

float RelicGroupX(int group) {
    return (group == 1 ? -1.0f : 1.0f) * (kRelicGroupWidth + kRelicGap) / 2;
}

void SetY(ui::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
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
    const float x = (static_cast<float>(index) - 1.0f) * (kHeroWidth + kHeroGap);
    Object& panel = Panel()
                        .Name("Hero" + std::to_string(index))
                        .Anchor({0.5f, 0})
                        .Size(kHeroWidth, kHeroHeight)
                        .At(x, kHeroTop)
                        .Build(main);
    Button("", nullptr, ButtonRole::Quiet)
        .Name("Avatar")
        .Anchor({0, 0})
        .Size(kAvatarSize, kAvatarSize)
        .At(16, 4)
        .Children(Picture(theme.roundSprite).Name("Image").Fill({6, 6, 6, 6}))
        .Build(panel);
    Label("", TextRole::Heading).Name("Name").Anchors({0, 0}, {1, 0}).Pivot({0, 0}).At(128, 4).Build(panel);
    Label("", TextRole::Body).Name("Tip").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, kHeaderHeight).Build(panel);
    Object& choices = Group("Reward").Fill().Build(panel);
    const float rowWidth = kCardsPerHero * CardWidth() + (kCardsPerHero - 1) * kCardGap;
    for (int j = 0; j < kCardsPerHero; ++j) {
        const float left = (kHeroWidth - rowWidth) / 2 + static_cast<float>(j) * (CardWidth() + kCardGap);
        Object& slot = Group("Slot" + std::to_string(j))
                           .Anchor({0, 0})
                           .Size(CardWidth(), CardHeight() + kTakeGap + theme.touchTarget)
                           .At(left, kCardsTop)
                           .Build(choices);
        Object& card = CardWidget("UICard", false).Anchor({0, 0}).Pivot({0, 0}).At(0, 0).Build(slot);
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
    Object& taken = CardWidget("Taken", false).Anchor({0.5f, 0}).Pivot({0.5f, 0}).At(0, kCardsTop).Build(panel);
    taken.transform().SetLocalScale(glm::vec3(kCardScale, kCardScale, 1.0f));
    if (auto* rect = Find<ui::RectTransform>(panel, "Name")) rect->SetSizeDelta({-144, kAvatarSize});
    if (auto* name = Find<ui::Text>(panel, "Name")) {
        name->SetAlign(engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        name->SetBestFit(theme.smallSize, theme.headingSize);
    }
    if (auto* rect = Find<ui::RectTransform>(panel, "Tip")) rect->SetSizeDelta({-32, kTipHeight});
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

// One relic group: its instruction and a row of relic icons.
Object& BuildRelicGroup(Object& parent, int group) {
    const Theme& theme = Theme::Default();
    const float x = RelicGroupX(group);
    Object& panel =
        Panel()
            .Name("Relics" + std::to_string(group))
            .Anchor({0.5f, 0})
            .Size(kRelicGroupWidth, kRelicGroupHeight)
            .At(x, 0)
            .Children(Label("", TextRole::Body).Name("Tip").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 6),
                      Row(24).Name("Icons").Anchor({0.5f, 1}).Size(kRelicGroupWidth - 40, kRelicIcon).At(0, -14))
            .Build(parent);
    if (auto* rect = Find<ui::RectTransform>(panel, "Tip")) rect->SetSizeDelta({-32, kRelicTipHeight});
    Centre(Find<ui::Text>(panel, "Tip"), theme.smallSize, theme.bodySize);
    if (auto* row = Find<ui::LayoutGroup>(panel, "Icons")) row->mainAlign = ui::LayoutAlign::Centre;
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
    TitleLine(kTitleTop, 40, kTitleHeight).Tint(theme.goldLight).Build(main);
    Centre(Find<ui::Text>(main, "Title"), theme.headingSize, theme.titleSize);
    for (int i = 0; i < kHeroPanels; ++i)
        window.rewardCards.emplace_back(BuildHeroPanel(main, i).GetComponent<UIRewardCard>());

    Object& relics = Group("Relics").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, kRelicTop).Build(main);
    if (auto* rect = relics.GetComponent<ui::RectTransform>()) rect->SetSizeDelta({0, kRelicGroupHeight});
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

    TopLine("Gold", TextRole::Heading, kGoldTop, 40, kGoldHeight).Tint(theme.goldLight).Build(main);
    Centre(Find<ui::Text>(main, "Gold"), theme.smallSize, theme.headingSize);

    Button("", Call(root, &WindowsWin::Confirm)).Name("Confirm").Anchor({0.5f, 1}).At(0, -kBottom).Build(main);
    Object& ad = Group("AdPanel").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).At(0, -kBottom).Build(main);
    if (auto* rect = ad.GetComponent<ui::RectTransform>()) rect->SetSizeDelta({-80, theme.buttonHeight});
    Label("", TextRole::Body).Name("AdTip").Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).At(0, 0).Build(ad);
    if (auto* rect = Find<ui::RectTransform>(ad, "AdTip")) rect->SetSizeDelta({kAdTipWidth, 0});
    if (auto* tip = Find<ui::Text>(ad, "AdTip")) {
        tip->SetAlign(engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        tip->SetWrap(true);
        tip->SetBestFit(theme.smallSize, theme.bodySize);
    }
    Button("", Call(root, &WindowsWin::Skip), ButtonRole::Quiet)
        .Name("Skip")
        .Anchor({1, 0.5f})
        .At(-kSkipRight, 0)
        .Build(ad);
    Button("", Call(root, &WindowsWin::PlayAd)).Name("PlayAd").Anchor({1, 0.5f}).At(0, 0).Build(ad);
    Picture(theme.roundSprite, theme.goldLight)
        .Name("Spinner")
        .Anchor({1, 0.5f})
        .Size(kSpinnerSize, kSpinnerSize)
        .At(-(theme.buttonWidth + kAdGap), 0)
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
    return window;
}

// A battle without relic offers closes the relic row up, so that no empty band is left between the cards and the
// gold; a single group stands in the middle.
void ArrangeWindowsWin(WindowsWin& window) {
    Object* main = window.main.get();
    UIRewardRelic* relics = window.rewardRelic.get();
    if (!main) return;
    Object* group1 = relics ? relics->relics1.get() : nullptr;
    Object* group2 = relics ? relics->relics2.get() : nullptr;
    const bool shows1 = group1 && group1->activeSelf();
    const bool shows2 = group2 && group2->activeSelf();
    const bool anyRelic = relics && relics->gameObject().activeSelf() && (shows1 || shows2);
    const float band = anyRelic ? 0.0f : kRelicBand;
    if (auto* rect = main->GetComponent<ui::RectTransform>()) rect->SetSizeDelta({kMainWidth, kMainHeight - band});
    SetY(Find<ui::RectTransform>(*main, "Gold"), kGoldTop - band);
    const auto place = [](Object* group, float x) {
        if (auto* rect = group ? group->GetComponent<ui::RectTransform>() : nullptr) rect->SetAnchoredPosition({x, 0});
    };
    place(group1, shows1 && shows2 ? RelicGroupX(1) : 0.0f);
    place(group2, shows1 && shows2 ? RelicGroupX(2) : 0.0f);
}
