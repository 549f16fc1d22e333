/*
 * Builds the object trees of the campfire, the store, the map event and the two hero pickers in
 * code, and wires them to their components. The window builders share one path: build a root with
 * a backdrop and a Main node under the canvas, add the window component to the root, look up the
 * named children by path and hand them to the component, then switch the root off. The node names
 * tie the building half to the binding half, so a renamed node must change in both. The settings
 * tables decide which campfire actions and store offers are built and with what values.
 */
#include "run/windows/NodeWindowsLayout.h"

#include <string>

#include "data/AttrConstan.h"
#include "engine/canvas/builder.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "run/windows/NodeWindowTools.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsSelectHeros.h"
#include "run/windows/WindowsStore.h"
#include "ui/InfoWindows.h"
#include "ui/PanelSound.h"
#include "ui/UICard.h"
#include "ui/WindowLayoutKit.h"
#include "ui/WindowRules.h"

namespace {

using namespace window_kit;
namespace ui = engine::ui;

// Sizes of the node windows, in reference canvas units.
constexpr float kHeroWidth = 440.0f;
constexpr float kHeroHeight = 820.0f;
// Three panels of 440 with two gaps of 24 make a hero row 1368 wide.
constexpr float kHeroGap = 24.0f;
constexpr float kStatLine = 40.0f;
constexpr int kHeroSlots = 3;
// Three rows of seven. BindHeroPanel sizes the grid for exactly that, so another count needs its
// numbers changed as well.
constexpr int kRelicIcons = 21;
constexpr float kRelicIcon = 52.0f;
constexpr float kRelicGap = 4.0f;
constexpr float kSpinner = 60.0f;

constexpr float kCampfireWidth = 1560.0f;
constexpr float kCampfireHeight = 860.0f;
// Four buttons of 330 with three gaps of 30 take 1410 of the window's 1560.
constexpr float kCampfireAction = 330.0f;
constexpr float kCampfireActionHeight = 220.0f;

// These widgets are built once with the window and handed to WindowsStore as lists in index order,
// not created per visit.
constexpr int kStoreCards = 30;
constexpr int kStoreRelics = 15;
constexpr float kStoreCardWidth = 340.0f;
constexpr float kStoreCardHeight = 560.0f;
// A store card's art panel and type line, from its top; below them the description has four lines of body text.
constexpr float kStoreArtTop = 84.0f;
// With the top at 84 the art ends at 224, the type line runs from 226 to 266, and the description
// starts at 268.
constexpr float kStoreArtHeight = 140.0f;
constexpr float kStoreTypeHeight = 40.0f;
constexpr float kStoreRelicWidth = 210.0f;
constexpr float kStoreRelicHeight = 250.0f;
constexpr float kStoreOfferWidth = 400.0f;
constexpr float kStoreOfferHeight = 150.0f;
constexpr float kStoreTitleWidth = 540.0f;
constexpr float kStoreAdWidth = 560.0f;

// The sounds of walking up to a campfire and into a store.
constexpr const char* kCampfireSound = "sound/campfire.wav";
constexpr const char* kStoreSound = "sound/store_bell.wav";

// Five options of 92 with four gaps of 14 take 516, which fits the 520 given to the option column.
constexpr int kEventOptions = 5;
constexpr float kEventWidth = ScreenRule::WideWindowWidth;
constexpr float kEventHeight = 980.0f;
constexpr float kEventPicture = 700.0f;
constexpr float kOptionWidth = 860.0f;
// A previewed card or relic beside the picture, with its margin.
constexpr float kPreviewSlotWidth = CardWidgetLayout::Width + 40;
constexpr float kOptionHeight = 92.0f;
constexpr float kPreviewCardWidth = CardWidgetLayout::Width;
constexpr float kPreviewCardHeight = CardWidgetLayout::Height;

// A campfire's actions as this table sets them: a rest that heals 30 % of max HP, a point of strength, and the
// two deck edits.
struct CampfireActionSetting {
    int actionId;
    int attrId;
    // The unit depends on the attribute: a share of the maximum for HP, whole points for strength.
    // The deck edits change no attribute and carry zeroes.
    float attrValue;
};
// One button is built per row, in this order. The Actions row in BuildWindowsCampfire is sized for
// four by a literal, so a further entry needs that width changed too.
constexpr CampfireActionSetting kCampfireActions[] = {
    {Action4Campfire::Campfire_Action_AddAttr, AttrConstan::HP, 0.3f},
    {Action4Campfire::Campfire_Action_AddAttr, AttrConstan::Strength, 1.0f},
    {Action4Campfire::Campfire_Action_DelCard, 0, 0.0f},
    {Action4Campfire::Campfire_Action_UpgradeCard, 0, 0.0f},
};

// The store's attribute offers and services.
struct StoreAttrSetting {
    int attrId;
    int attrValue;
};
// Row i becomes the node "Attr" plus i, and the same index finds it again when the store is bound,
// so adding a row here is enough to build and bind another offer.
constexpr StoreAttrSetting kStoreAttrs[] = {
    {AttrConstan::Strength, 1},
    {AttrConstan::Agility, 1},
};
struct StoreServiceSetting {
    int actionId;
    int actionMax;
};
constexpr StoreServiceSetting kStoreServices[] = {
    {Action4Store::Store_Action_DelCard, 1},
    {Action4Store::Store_Action_UpgradeCard, 1},
};

// A button's press calls a widget component on the button's own object.
template <class Widget>
Node& OnOwnClick(Node& node, void (Widget::*click)()) {
    // The button is made without a click handler of its own, and the listener is attached here
    // once the node's object exists. The widget is looked up at the press, not now, so it does not
    // matter whether it was added before or after this step. The listener keeps a reference to the
    // object, which is sound because the button holding the listener sits on that same object.
    return node.Then([click](Object& o) {
        if (auto* button = o.GetComponent<ui::Button>())
            button->AddListener([&o, click] {
                if (Widget* widget = o.GetComponent<Widget>()) (widget->*click)();
            });
    });
}

// A grid whose cells stand in the middle of its width, so that a wide screen leaves even margins.
void CentreCells(Object& o) {
    if (auto* group = o.GetComponent<ui::LayoutGroup>()) group->crossAlign = ui::LayoutAlign::Centre;
}

// A row that is as wide as its children.
void FitWidth(Object& o) {
    if (auto* group = o.GetComponent<ui::LayoutGroup>()) group->fitWidth = true;
}

Node CloseButton(std::function<void()> onClick) {
    return CornerClose(std::move(onClick));
}

// The waiting mark of an ad offer.
Node Spinner() {
    // The pivot is in the middle so that FollowRewardedAd can turn the mark in place. Its centre
    // stands at 24 + 30 = 54 from the panel's left edge, so it covers 24 to 84.
    return Ring(12, Theme::Default().gold)
        .Name("Spinner")
        .Anchor({0, 0.5f})
        .Pivot({0.5f, 0.5f})
        .Size(kSpinner, kSpinner)
        .At(24 + kSpinner / 2, 0);
}

// The ad offer: one wide control with its tip and the waiting mark.
Node AdPanel(std::function<void()> onPlay, float width) {
    // The whole panel is the button. The tip is a separate text named AdTip beside the button's
    // own label, and its left margin of 100 keeps it clear of the spinner, which ends at 84.
    return Button("", std::move(onPlay), ButtonRole::Quiet)
        .Name("AdPanel")
        .Size(width, Theme::Default().buttonHeight + 16)
        .Children(Spinner(), Label("", TextRole::Body).Name("AdTip").Fill({100, 8, 24, 8}));
}

// ---- Hero panels

const char* const kStatNames[] = {"Hp", "Ap", "Defense", "Strength", "Agility", "MoveSpeed", "Range", "Summon", "Trap"};

// Builds one hero panel: the panel itself is the select button, and the deck button is nested at
// its bottom. The name, stats and relics only get their anchors and offsets here. Their sizes are
// set by BindHeroPanel, so a panel that has not been bound is not fully laid out.
Node HeroPanel(int index, std::function<void()> onSelect, std::function<void()> onDeck) {
    Node stats = Column(0, {});
    // One empty text per stat, named after it, so that BindHeroPanel can find it as "Stats/" plus
    // the name.
    for (const char* name : kStatNames)
        stats.Child(Label("", TextRole::Body).Name(name).Height(kStatLine));
    Node relics = Grid({kRelicIcon, kRelicIcon}, {kRelicGap, kRelicGap});
    // The icons ignore touches so that a press on one still selects the hero panel underneath.
    for (int j = 0; j < kRelicIcons; ++j)
        relics.Child(RelicWidget("Relic" + std::to_string(j), kRelicIcon).IgnoreTouches());
    return Button("", std::move(onSelect), ButtonRole::Quiet)
        .Name("Hero" + std::to_string(index))
        .Size(kHeroWidth, kHeroHeight)
        .Width(kHeroWidth)
        .Height(kHeroHeight)
        .Children(Label("", TextRole::Heading).Name("Name").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 20),
                  stats.Name("Stats").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 96),
                  relics.Name("Relics").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 96 + 9 * kStatLine + 20),
                  Button("", std::move(onDeck), ButtonRole::Quiet)
                      .Name("ShowDeck")
                      .Anchor({0.5f, 1})
                      .Size(kHeroWidth - 80, Theme::Default().buttonHeight)
                      .At(0, -20));
}

// Finishes a built hero panel's texts and hands out its controls.
UIHeroInfo BindHeroPanel(Object& panel) {
    // Runs on the built object, because the sizes and text settings below need the real
    // components. The missing parts of a rectangle are skipped, while the handles in the result
    // are filled with whatever the lookups give.
    const Theme& theme = Theme::Default();
    UIHeroInfo info;
    info.main = &panel;
    // These nodes stretch across the panel's width, so a negative x is a margin: -40 leaves the
    // name 400 of the 440.
    if (auto* rect = Find<ui::RectTransform>(panel, "Name")) rect->SetSizeDelta({-40, 60});
    if (auto* rect = Find<ui::RectTransform>(panel, "Stats")) rect->SetSizeDelta({-56, 9 * kStatLine});
    // Seven icons of 52 and six gaps of 4 need 388, so the delta is -(440 - 388) = -52. A grid of
    // exactly that width breaks the icons into rows of seven; the height of 3 * 56 = 168 holds
    // three rows.
    if (auto* rect = Find<ui::RectTransform>(panel, "Relics"))
        rect->SetSizeDelta({-(kHeroWidth - 7 * kRelicIcon - 6 * kRelicGap), 3 * (kRelicIcon + kRelicGap)});
    info.nameTMP = Find<ui::Text>(panel, "Name");
    Align(info.nameTMP.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(info.nameTMP.get(), theme.smallSize, theme.headingSize);
    // The order must match kStatNames entry by entry, since the loop pairs the two by index.
    // Swapping two entries in only one of the lists would show one stat's value in another's place
    // without any error.
    engine::Handle<ui::Text>* lines[] = {&info.hpTMP,       &info.apTMP,      &info.defenseTMP,
                                         &info.strengthTMP, &info.agilityTMP, &info.moveSpeedTMP,
                                         &info.rangeTMP,    &info.SummonTMP,  &info.TrapTMP};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        *lines[i] = Find<ui::Text>(panel, std::string("Stats/") + kStatNames[i]);
        Align(lines[i]->get(), engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        Fit(lines[i]->get(), theme.smallSize, theme.bodySize);
        if (ui::Text* text = lines[i]->get()) text->colour = theme.text;
    }
    // One entry is pushed per index whatever the lookup gives, so position j in the list stays
    // icon j.
    for (int j = 0; j < kRelicIcons; ++j)
        info.relics.push_back(Find<UIRelic>(panel, "Relics/Relic" + std::to_string(j)));
    info.showDeck = panel.FindChild("ShowDeck");
    info.showTMP = LabelOf(panel, "ShowDeck");
    return info;
}

template <class Window>
Node HeroRow(Object& root) {
    // The window component is added to the root only after this row has been built, so the
    // callbacks are made from the root and the window's type, not from a window pointer. The index
    // is captured by value because the loop variable is gone when a button is pressed. Both
    // pickers share this template and need OnSelectHero and OpenDeck with an int.
    Node row = Row(kHeroGap, {});
    for (int i = 0; i < kHeroSlots; ++i) {
        row.Child(HeroPanel(i, Call<Window>(root, [i](Window& w) { w.OnSelectHero(i); }),
                            Call<Window>(root, [i](Window& w) { w.OpenDeck(i); })));
    }
    // The layout group is used without a check, as a node made by Row carries one.
    row.With([](Object& o) { o.GetComponent<ui::LayoutGroup>()->mainAlign = ui::LayoutAlign::Centre; });
    return row.Name("Heroes").Size(kHeroSlots * kHeroWidth + (kHeroSlots - 1) * kHeroGap, kHeroHeight);
}

std::vector<UIHeroInfo> BindHeroRow(Object& row) {
    // Panels are found by the names HeroPanel gave them and listed from left to right, so a list
    // position equals the index passed to OnSelectHero while the three are present.
    std::vector<UIHeroInfo> panels;
    for (int i = 0; i < kHeroSlots; ++i)
        if (Object* panel = row.FindChild("Hero" + std::to_string(i))) panels.push_back(BindHeroPanel(*panel));
    return panels;
}

// ---- Store widgets

Node Badge(const char* name, float size) {
    const Theme& theme = Theme::Default();
    // The text sits one level down: Badge("Cost", 64) makes "CostBadge" with a child "Cost", which
    // is why BindStoreCard looks for "CostBadge/Cost".
    return Picture(theme.roundSprite, theme.gold)
        .Name(std::string(name) + "Badge")
        .Size(size, size)
        .Children(Label("", TextRole::OnGold).Name(name).Fill());
}

// Lays out one card of the store's grid with empty texts and no picture. The UICard4Store
// component is added with the node, its controls are joined to it later by BindStoreCard, and a
// press goes to its Click. The card is a local node, so it is returned by value although
// OnOwnClick gives back a reference.
Node StoreCard(int index) {
    const Theme& theme = Theme::Default();
    Node card =
        Button("", nullptr, ButtonRole::Quiet)
            .Name("Card" + std::to_string(index))
            .Size(kStoreCardWidth, kStoreCardHeight)
            .With([](Object& o) { o.AddComponent<UICard4Store>(); })
            .Children(
                Picture(theme.fillSprite, theme.panelRaised)
                    .Name("Art")
                    .Anchor({0.5f, 0})
                    .Size(kStoreCardWidth - 40, kStoreArtHeight)
                    .At(0, kStoreArtTop)
                    .Children(Picture(nullptr).Name("Image").Fill({6, 6, 6, 6})),
                // The name has the card's whole width, so that a long single word keeps its least size; the
                // cost badge sits on the art's top-left corner, across from the range badge.
                Label("", TextRole::Heading).Name("Name").Anchor({0.5f, 0}).Size(kStoreCardWidth - 32, 64).At(0, 14),
                Badge("Cost", 64).Anchor({0, 0}).At(12, 92),
                Badge("Range", 56).Anchor({1, 0}).At(-26, kStoreArtTop + kStoreArtHeight - 40),
                Label("", TextRole::Small)
                    .Name("Type")
                    .Anchor({0.5f, 0})
                    .Size(kStoreCardWidth - 32, kStoreTypeHeight)
                    .At(0, kStoreArtTop + kStoreArtHeight + 2),
                Label("", TextRole::Body)
                    .Name("Desc")
                    .Fill({18, kStoreArtTop + kStoreArtHeight + kStoreTypeHeight + 4, 18, 128}),
                Label("", TextRole::Small).Name("Occupation").Fill({16, 0, 16, 50}),
                Label("", TextRole::Heading).Name("Price").Fill({16, 0, 16, 8}));
    return OnOwnClick(card, &UICard4Store::Click);
}

// Joins a built store card to its widget and finishes what the builder left open. The description
// was built to end 128 above the card's bottom edge, and the two lines below it are stacked into
// that strip here: the hero name from 128 to 56 and the price from 56 to 4. A change to one of
// these heights has to be balanced in the others.
void BindStoreCard(Object& o) {
    const Theme& theme = Theme::Default();
    auto* widget = o.GetComponent<UICard4Store>();
    if (!widget) return;
    if (auto* rect = Find<ui::RectTransform>(o, "Occupation")) {
        // The Fill margins given in StoreCard are replaced: the box now hangs from the bottom
        // edge, across the full width. Its lower side is 56 above that edge and its height is 72,
        // so it ends at 128, right under the description.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        // Room for a long hero name on two lines, above the price.
        rect->SetSizeDelta({-32, 72});
        rect->SetAnchoredPosition({0, -56});
    }
    // The price line holds the coin and a heading-sized amount.
    if (auto* rect = Find<ui::RectTransform>(o, "Price")) {
        // The same bottom anchoring, 4 above the edge and 52 high, so the price ends at 56 where
        // the hero name begins.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({-32, 52});
        rect->SetAnchoredPosition({0, -4});
    }
    widget->image = Find<ui::Image>(o, "Art/Image");
    widget->tvName = Find<ui::Text>(o, "Name");
    widget->tvType = Find<ui::Text>(o, "Type");
    widget->tvDesc = Find<ui::Text>(o, "Desc");
    widget->tvCs = Find<ui::Text>(o, "CostBadge/Cost");
    widget->tvRange = Find<ui::Text>(o, "RangeBadge/Range");
    widget->tvOccupation = Find<ui::Text>(o, "Occupation");
    widget->tvPrice = Find<ui::Text>(o, "Price");
    Align(widget->tvName.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(widget->tvName.get(), theme.smallSize, theme.headingSize);
    Align(widget->tvCs.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Align(widget->tvRange.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Align(widget->tvType.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Align(widget->tvDesc.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Top);
    Fit(widget->tvDesc.get(), theme.smallSize, theme.bodySize);
    Align(widget->tvOccupation.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Bottom);
    // Both limits are the small size, so the hero name wraps within its box and does not change
    // size.
    Fit(widget->tvOccupation.get(), theme.smallSize, theme.smallSize);
    Align(widget->tvPrice.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    for (ui::Text* text : {widget->tvName.get(), widget->tvDesc.get(), widget->tvPrice.get()})
        if (text) text->colour = theme.text;
    // Settings are replaced as a whole, so the current ones are copied first and only the sprite
    // sheet is changed. Handing over fresh settings would lose the alignment and size limits if
    // they are kept there. The sheet is what lets the coin appear inside the price text.
    if (ui::Text* price = widget->tvPrice.get())
        price->SetSettings([&] {
            engine::TextSettings settings = price->settings();
            settings.sprites = CoinSprites();
            return settings;
        }());
}

// The picture takes 24 to 164 from the top, and the price fills the rest from 180 down to 238 of
// the 250.
Node StoreRelic(int index) {
    Node relic = Button("", nullptr, ButtonRole::Quiet)
                     .Name("Relic" + std::to_string(index))
                     .Size(kStoreRelicWidth, kStoreRelicHeight)
                     .With([](Object& o) { o.AddComponent<UIRelic4Store>(); })
                     .Children(Picture(nullptr).Name("Image").Anchor({0.5f, 0}).Size(140, 140).At(0, 24),
                               Label("", TextRole::Heading).Name("Price").Fill({12, 180, 12, 12}));
    return OnOwnClick(relic, &UIRelic4Store::Click);
}

void BindStoreRelic(Object& o) {
    auto* widget = o.GetComponent<UIRelic4Store>();
    if (!widget) return;
    // The widget was added while the node was built, and only its controls are joined here, as
    // BindStoreCard does for cards. The price gets the same shared coin sheet.
    widget->image = Find<ui::Image>(o, "Image");
    widget->tvPrice = Find<ui::Text>(o, "Price");
    Align(widget->tvPrice.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    if (ui::Text* price = widget->tvPrice.get()) {
        price->colour = Theme::Default().text;
        engine::TextSettings settings = price->settings();
        settings.sprites = CoinSprites();
        price->SetSettings(settings);
    }
}

// An attribute offer or a service: one control with a two-line label (the offer, then its price).
template <class Widget>
Node StoreOffer(const std::string& name) {
    // The template argument is the component put on the button, which must have a Click without
    // arguments. No child text is added, because the offer uses the button's own label, finished
    // by BindOfferLabel.
    Node offer = Button("", nullptr, ButtonRole::Quiet)
                     .Name(name)
                     .Size(kStoreOfferWidth, kStoreOfferHeight)
                     .Width(kStoreOfferWidth)
                     .Height(kStoreOfferHeight)
                     .With([](Object& o) { o.AddComponent<Widget>(); });
    return OnOwnClick(offer, &Widget::Click);
}

// Prepares an offer's label and returns it for the caller to store in the widget's text, or null
// when the button has no label. The coin sheet is added to a copy of the label's settings, so that
// the price line can show the coin.
ui::Text* BindOfferLabel(Object& o) {
    ui::Text* label = Find<ui::Text>(o, "Label");
    if (!label) return nullptr;
    label->colour = Theme::Default().text;
    Align(label, engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(label, Theme::Default().smallSize, Theme::Default().bodySize);
    engine::TextSettings settings = label->settings();
    settings.sprites = CoinSprites();
    label->SetSettings(settings);
    return label;
}

// ---- Map event widgets

Node EventOption(Object& root, int index) {
    const Theme& theme = Theme::Default();
    // A press goes to the window with the option's index, unlike the store's widgets, which handle
    // their own click. WindowsEventSelect is only there to hold the label and the disabled mark.
    // That mark covers the whole option but ignores touches, so by itself it does not keep a press
    // from reaching the button.
    return Button("", Call<WindowsEvents>(root, [index](WindowsEvents& w) { w.OnSelect(index); }), ButtonRole::Quiet)
        .Name("Option" + std::to_string(index))
        .Size(kOptionWidth, kOptionHeight)
        .Height(kOptionHeight)
        .With([](Object& o) { o.AddComponent<WindowsEventSelect>(); })
        .Children(Picture(theme.buttonQuiet, theme.backdrop).Name("Invalid").Fill().IgnoreTouches());
}

Node RelicPreview(const std::string& name, float width, float height) {
    // In the 260 high panel used by the event window, the icon covers 24 to 164 and the name 176
    // to 240. The icon keeps its widget but takes no touches here.
    return Panel()
        .Name(name)
        .Size(width, height)
        .Children(RelicWidget("Icon", 140).Anchor({0.5f, 0}).At(0, 24).IgnoreTouches(),
                  Label("", TextRole::Heading).Name("Name").Anchor({0.5f, 0}).Size(width - 32, 64).At(0, 176));
}

}  // namespace

WindowsSelectHeros& BuildWindowsSelectHeros(Object& canvas) {
    Object& root = Group("WindowsSelectHeros").Fill().Build(canvas);
    // The backdrop is built before Main so that it lies beneath it.
    Backdrop().Build(root);
    Group("Main")
        .Fill()
        .Children(HeroRow<WindowsSelectHeros>(root).Anchor({0.5f, 0.5f}).At(0, 20),
                  CloseButton(Call<WindowsSelectHeros>(root, [](WindowsSelectHeros& w) { w.Close(); })))
        .Build(root);
    // Added only now, with the children already in place, so the lookups below find them. The
    // component belongs to the root, and the returned reference is good for as long as that object
    // lives.
    auto& picker = root.AddComponent<WindowsSelectHeros>();
    picker.main = root.FindChild("Main");
    if (Object* row = root.FindChild("Main/Heroes")) picker.uiHeroInfos = BindHeroRow(*row);
    root.SetActive(false);
    return picker;
}

WindowsCampfire& BuildWindowsCampfire(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsCampfire").Fill().Build(canvas);
    Backdrop().Build(root);
    // The row is filled first and placed into the panel below, since a node is only a description
    // until it is built.
    Node actions = Row(30, {});
    for (std::size_t i = 0; i < std::size(kCampfireActions); ++i) {
        Node action = Button("", nullptr, ButtonRole::Quiet)
                          .Name("Action" + std::to_string(i))
                          .Size(kCampfireAction, kCampfireActionHeight)
                          .Width(kCampfireAction)
                          .Height(kCampfireActionHeight)
                          .With([setting = kCampfireActions[i]](Object& o) {
                              auto& widget = o.AddComponent<UICampfireAction>();
                              widget.actionId = setting.actionId;
                              widget.attrId = setting.attrId;
                              widget.attrValue = setting.attrValue;
                          });
        actions.Child(OnOwnClick(action, &UICampfireAction::Click));
    }
    // The title, close control, actions and ad offer are children of one panel in the middle of
    // the screen. The names given here are the paths used by the lookups after the build.
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0.5f})
        .Size(kCampfireWidth, kCampfireHeight)
        .Children(TitleLine(40, 120, 80),
                  CloseButton(Call<WindowsCampfire>(root, [](WindowsCampfire& w) { w.Close(); })),
                  actions.Name("Actions")
                      .Anchor({0.5f, 0.5f})
                      .Size(4 * kCampfireAction + 3 * 30, kCampfireActionHeight)
                      .At(0, -20),
                  AdPanel(Call<WindowsCampfire>(root, [](WindowsCampfire& w) { w.PlayAd(); }), 1000)
                      .Anchor({0.5f, 1})
                      .At(0, -48))
        .Build(root);
    // From here on the built tree is joined to the component. The paths start at the root, so they
    // include Main.
    auto& campfire = root.AddComponent<WindowsCampfire>();
    campfire.main = root.FindChild("Main");
    campfire.title = Find<ui::Text>(root, "Main/Title");
    Fit(campfire.title.get(), theme.smallSize, theme.titleSize);
    campfire.adPanel = root.FindChild("Main/AdPanel");
    campfire.adTip = Find<ui::Text>(root, "Main/AdPanel/AdTip");
    Align(campfire.adTip.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(campfire.adTip.get(), theme.smallSize, theme.bodySize);
    campfire.spinner = root.FindChild("Main/AdPanel/Spinner");
    for (std::size_t i = 0; i < std::size(kCampfireActions); ++i) {
        // The same table drives the building and the binding, so index i names the same action in
        // both. An action that cannot be found is left out of the list.
        Object* action = root.FindChild("Main/Actions/Action" + std::to_string(i));
        auto* widget = action ? action->GetComponent<UICampfireAction>() : nullptr;
        if (!widget) continue;
        widget->text = Find<ui::Text>(*action, "Label");
        Align(widget->text.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
        Fit(widget->text.get(), theme.smallSize, theme.headingSize);
        campfire.actions.push_back(widget);
    }
    // The window starts hidden. The sound is attached after this, to a panel that is already off;
    // BuildWindowsStore keeps the same order.
    root.SetActive(false);
    // The fire crackles as the party sits down at it.
    if (Object* panel = campfire.main.get()) AddPanelSound(*panel, kCampfireSound);
    return campfire;
}

WindowsStore& BuildWindowsStore(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsStore").Fill().Build(canvas);
    Backdrop().Build(root);
    // Cards and relics are separate grids with their own cell sizes, later stacked in one
    // scrolling column with the offers below them.
    Node cards = Grid({kStoreCardWidth, kStoreCardHeight}, {22, 22});
    for (int i = 0; i < kStoreCards; ++i)
        cards.Child(StoreCard(i));
    Node relics = Grid({kStoreRelicWidth, kStoreRelicHeight}, {22, 22});
    for (int i = 0; i < kStoreRelics; ++i)
        relics.Child(StoreRelic(i));
    Node attrs = Row(22, {});
    for (std::size_t i = 0; i < std::size(kStoreAttrs); ++i) {
        // StoreOffer has already put the widget on the node, and this second step fills in its
        // values. It uses the widget without a check, so it relies on the earlier step having run
        // first.
        attrs.Child(StoreOffer<UIAttr4Store>("Attr" + std::to_string(i)).With([setting = kStoreAttrs[i]](Object& o) {
            auto* widget = o.GetComponent<UIAttr4Store>();
            widget->attrId = setting.attrId;
            widget->attrValue = setting.attrValue;
        }));
    }
    Node services = Row(22, {});
    for (std::size_t i = 0; i < std::size(kStoreServices); ++i) {
        // The services are built like the attribute offers but with UIAction4Store, and are named
        // "Action" plus the index under the Actions node.
        services.Child(
            StoreOffer<UIAction4Store>("Action" + std::to_string(i)).With([setting = kStoreServices[i]](Object& o) {
                auto* widget = o.GetComponent<UIAction4Store>();
                widget->actionId = setting.actionId;
                widget->actionMax = setting.actionMax;
            }));
    }
    // Attributes and services stand side by side in one row. Each inner row fits its width to its
    // own offers, so the 44 gap separates the two groups and not single offers, which are 22
    // apart.
    Node offers = Row(44, {})
                      .Name("Offers")
                      .Height(kStoreOfferHeight)
                      .Children(attrs.Name("Attrs").Height(kStoreOfferHeight).With(FitWidth),
                                services.Name("Actions").Height(kStoreOfferHeight).With(FitWidth));
    // From the left, the title takes 40 to 580 and the ad offer 604 to 1164. From the right edge,
    // the gold takes 140 to 360 and the coin 380 to 436. The list begins at 140 from the top,
    // below the title's end at 114.
    Panel()
        .Name("Main")
        .Fill({20, 20, 20, 20})
        .Children(
            // Left to right: the title, the ad offer, then the gold beside its coin; on the narrowest screen
            // (16:10) they still stand clear of each other.
            Label("", TextRole::Title).Name("Title").Anchor({0, 0}).Size(kStoreTitleWidth, 90).At(40, 24),
            AdPanel(Call<WindowsStore>(root, [](WindowsStore& w) { w.PlayAd(); }), kStoreAdWidth)
                .Anchor({0, 0})
                .At(40 + kStoreTitleWidth + 24, 20),
            Picture(CoinSprites()->sprites.empty() ? nullptr
                                                   : std::make_shared<engine::Sprite>(CoinSprites()->sprites[0]))
                .Name("Coin")
                .Anchor({1, 0})
                .Size(56, 56)
                .At(-380, 40),
            Label("", TextRole::Heading).Name("Gold").Anchor({1, 0}).Size(220, 90).At(-140, 24),
            CloseButton(Call<WindowsStore>(root, [](WindowsStore& w) { w.Close(); })),
            ScrollList(Column(36, {10, 10, 10, 40})
                           .Children(cards.Name("Cards").With(CentreCells), relics.Name("Relics").With(CentreCells),
                                     std::move(offers)))
                .Fill({24, 140, 24, 20}))
        .Build(root);
    // The bindings below mirror the tree above: first the fixed controls of the top bar, then the
    // lists inside the scroll area.
    auto& store = root.AddComponent<WindowsStore>();
    store.main = root.FindChild("Main");
    store.title = Find<ui::Text>(root, "Main/Title");
    Align(store.title.get(), engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
    Fit(store.title.get(), theme.smallSize, theme.titleSize);
    store.gold = Find<ui::Text>(root, "Main/Gold");
    Align(store.gold.get(), engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
    if (ui::Text* gold = store.gold.get()) gold->colour = theme.goldLight;
    store.adPanel = root.FindChild("Main/AdPanel");
    store.adTip = Find<ui::Text>(root, "Main/AdPanel/AdTip");
    Align(store.adTip.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(store.adTip.get(), theme.smallSize, theme.bodySize);
    store.spinner = root.FindChild("Main/AdPanel/Spinner");
    // ScrollList puts its column under a Content node, so the grids and offers are reached through
    // this prefix.
    const std::string list = "Main/ScrollList/Content/";
    store.cardsMain = root.FindChild(list + "Cards");
    store.relicsMain = root.FindChild(list + "Relics");
    store.attrsMain = root.FindChild(list + "Offers/Attrs");
    store.actionsMain = root.FindChild(list + "Offers/Actions");
    // Each card is finished before its widget joins the list. A card that is not found is skipped,
    // so the list holds only cards that exist.
    for (int i = 0; i < kStoreCards; ++i) {
        if (Object* o = root.FindChild(list + "Cards/Card" + std::to_string(i))) {
            BindStoreCard(*o);
            store.cards.push_back(o->GetComponent<UICard4Store>());
        }
    }
    for (int i = 0; i < kStoreRelics; ++i) {
        if (Object* o = root.FindChild(list + "Relics/Relic" + std::to_string(i))) {
            BindStoreRelic(*o);
            store.relics.push_back(o->GetComponent<UIRelic4Store>());
        }
    }
    for (std::size_t i = 0; i < std::size(kStoreAttrs); ++i) {
        if (Object* o = root.FindChild(list + "Offers/Attrs/Attr" + std::to_string(i))) {
            // The widget is used without a check because StoreOffer adds it to each offer it
            // builds.
            auto* widget = o->GetComponent<UIAttr4Store>();
            widget->text = BindOfferLabel(*o);
            store.attrs.push_back(widget);
        }
    }
    for (std::size_t i = 0; i < std::size(kStoreServices); ++i) {
        if (Object* o = root.FindChild(list + "Offers/Actions/Action" + std::to_string(i))) {
            auto* widget = o->GetComponent<UIAction4Store>();
            // The widget gets a ready label with its coin sheet, so it only has to write the text.
            widget->text = BindOfferLabel(*o);
            store.actions.push_back(widget);
        }
    }
    root.SetActive(false);
    // The bell over the shop door rings as the party walks in.
    if (Object* panel = store.main.get()) AddPanelSound(*panel, kStoreSound);
    return store;
}

WindowsEvents& BuildWindowsEvents(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsEvents").Fill().Build(canvas);
    Backdrop().Build(root);
    // The options and the previews are described first and placed in the panel further down.
    Node options = Column(14, {});
    for (int i = 0; i < kEventOptions; ++i)
        options.Child(EventOption(root, i));
    Node previews = Row(20, {});
    // A slot holds a card and a relic panel, both centred on the same spot, so it can preview
    // either kind. The window gets handles to both and can switch between them.
    for (int i = 0; i < WindowsEvents::PreviewSlots; ++i) {
        previews.Child(Group("Slot" + std::to_string(i))
                           .Size(kPreviewSlotWidth, kPreviewCardHeight)
                           .Children(CardWidget("Card", false).Anchor({0.5f, 0.5f}),
                                     RelicPreview("RelicBg", kPreviewSlotWidth, 260).Anchor({0.5f, 0.5f})));
    }
    // The text column starts right of the picture: 40 + 700 + 60 = 800. With the 860 wide options
    // and a margin of 40 it needs 1700, and the assertion stops the build if the window becomes
    // narrower than that.
    constexpr float right = 40 + kEventPicture + 60;
    static_assert(right + kOptionWidth + 40 <= kEventWidth);
    // The left side has the picture frame from 40 to 480 and the previews from 510. On the right,
    // the exit button at 500 lies in the same area as the option column at 480, and the window
    // holds a handle to each of them.
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0.5f})
        .Size(kEventWidth, kEventHeight)
        .Children(Picture(theme.panelSprite, theme.panelRaised)
                      .Name("Frame")
                      .Anchor({0, 0})
                      .Size(kEventPicture, 440)
                      .At(40, 40)
                      .Children(Picture(nullptr).Name("Image").Fill({8, 8, 8, 8})),
                  previews.Name("ShowPanel")
                      .Anchor({0, 0})
                      .Size(kEventPicture, kPreviewCardHeight)
                      .At(40, 510)
                      .With([](Object& o) { o.GetComponent<ui::LayoutGroup>()->mainAlign = ui::LayoutAlign::Centre; }),
                  Label("", TextRole::Title).Name("EventName").Anchor({0, 0}).Size(kOptionWidth, 80).At(right, 40),
                  Label("", TextRole::Body).Name("EventDesc").Anchor({0, 0}).Size(kOptionWidth, 330).At(right, 130),
                  options.Name("SelectPanel").Anchor({0, 0}).Size(kOptionWidth, 520).At(right, 480),
                  Button("", Call<WindowsEvents>(root, [](WindowsEvents& w) { w.Exit(); }))
                      .Name("ExitPanel")
                      .Anchor({0, 0})
                      .Size(kOptionWidth, 110)
                      .At(right, 500))
        .Build(root);
    auto& events = root.AddComponent<WindowsEvents>();
    events.main = root.FindChild("Main");
    events.eventName = Find<ui::Text>(root, "Main/EventName");
    Fit(events.eventName.get(), theme.smallSize, theme.titleSize);
    Align(events.eventName.get(), engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
    events.eventDesc = Find<ui::Text>(root, "Main/EventDesc");
    Fit(events.eventDesc.get(), theme.smallSize, theme.bodySize);
    if (ui::Text* desc = events.eventDesc.get()) desc->colour = theme.text;
    events.eventImg = Find<ui::Image>(root, "Main/Frame/Image");
    // The picture keeps its proportions inside the 684 by 424 left by the frame's margins.
    if (ui::Image* image = events.eventImg.get()) image->preserveAspect = true;
    events.selectPanel = root.FindChild("Main/SelectPanel");
    for (int i = 0; i < kEventOptions; ++i) {
        // An option's position in the list matches the index its button passes to OnSelect as long
        // as the options are found; one without its widget is skipped.
        Object* option = root.FindChild("Main/SelectPanel/Option" + std::to_string(i));
        auto* widget = option ? option->GetComponent<WindowsEventSelect>() : nullptr;
        if (!widget) continue;
        widget->text = Find<ui::Text>(*option, "Label");
        Align(widget->text.get(), engine::TextAlign::Left, engine::TextVerticalAlign::Middle);
        Fit(widget->text.get(), theme.smallSize, theme.bodySize);
        // A long way out takes a second line before it would be cut: the label has the option's whole height.
        if (ui::Text* text = widget->text.get()) text->SetWrap(true);
        // Only the height changes, so the label's side margins stay: a delta of -4 on the 92 high
        // option leaves 88 for the lines.
        if (auto* rect = Find<ui::RectTransform>(*option, "Label")) rect->SetSizeDelta({rect->sizeDelta().x, -4});
        if (ui::Text* text = widget->text.get()) text->colour = theme.text;
        widget->invalid = option->FindChild("Invalid");
        // The disabled mark lies over the label.
        if (Object* invalid = widget->invalid.get()) invalid->SetAsLastSibling();
        events.selects.push_back(widget);
    }
    events.exitPanel = root.FindChild("Main/ExitPanel");
    events.exitDesc = Find<ui::Text>(root, "Main/ExitPanel/Label");
    Fit(events.exitDesc.get(), theme.smallSize, theme.bodySize);
    Align(events.exitDesc.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    events.showPanel = root.FindChild("Main/ShowPanel");
    // The four lists grow together, one entry each per slot, so the same index reaches the card,
    // the relic panel, its icon and its name. Skipping a push in one of them would shift it
    // against the others.
    for (int i = 0; i < WindowsEvents::PreviewSlots; ++i) {
        const std::string slot = "Main/ShowPanel/Slot" + std::to_string(i);
        events.uICards.push_back(Find<UICard>(root, slot + "/Card"));
        events.uIRelicBgs.push_back(root.FindChild(slot + "/RelicBg"));
        events.uIRelics.push_back(Find<UIRelic>(root, slot + "/RelicBg/Icon"));
        ui::Text* name = Find<ui::Text>(root, slot + "/RelicBg/Name");
        Align(name, engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
        Fit(name, theme.smallSize, theme.headingSize);
        events.uIRelicNames.push_back(name);
    }
    root.SetActive(false);
    return events;
}

WindowsEventSelectHeros& BuildWindowsEventSelectHeros(Object& canvas) {
    const Theme& theme = Theme::Default();
    // Narrow enough that the band leaves the close control free on the narrowest screen.
    constexpr float kPickerTitleWidth = 1360.0f;
    Object& root = Group("WindowsEventSelectHeros").Fill().Build(canvas);
    Backdrop().Build(root);
    // The hero row is 3 * 440 + 2 * 24 = 1368 wide. The preview column starts one gap later, 1392
    // to the right of the row's left edge, and takes what remains of the wide window's width, so
    // heroes and preview together span exactly that width.
    const float heroes = kHeroSlots * kHeroWidth + (kHeroSlots - 1) * kHeroGap;
    const float previewLeft = kEventHeroRowLeft + heroes + kHeroGap;
    const float previewWidth = ScreenRule::WideWindowWidth - heroes - kHeroGap;
    // The row and the preview are anchored to the top middle but pivot on their left corner, so
    // their x offsets are left edges measured from the middle of the screen. The title band is 48
    // wider than its text, 24 on each side. The card is centred in the preview column by adding
    // half the width it leaves free.
    Group("Main")
        .Fill()
        .Children(
            // The title stands on a band of its own, so that it does not read over the dimmed top bar.
            Panel().Name("TitleBand").Anchor({0.5f, 0}).Size(kPickerTitleWidth + 48, 110).At(0, 24),
            Label("", TextRole::Heading).Name("Title").Anchor({0.5f, 0}).Size(kPickerTitleWidth, 110).At(0, 24),
            CloseButton(Call<WindowsEventSelectHeros>(root, [](WindowsEventSelectHeros& w) { w.Back(); })),
            HeroRow<WindowsEventSelectHeros>(root).Anchor({0.5f, 0}).Pivot({0, 0}).At(kEventHeroRowLeft,
                                                                                      kEventHeroRowTop),
            Panel()
                .Name("CurRelic")
                .Anchor({0.5f, 0})
                .Pivot({0, 0})
                .Size(previewWidth, kHeroHeight)
                .At(previewLeft, kEventHeroRowTop)
                .Children(
                    RelicWidget("Icon", 150).Anchor({0.5f, 0}).At(0, 40),
                    // Two lines for a long name beside the heroes on the narrowest screen.
                    Label("", TextRole::Heading).Name("Name").Anchor({0.5f, 0}).Size(previewWidth - 32, 100).At(0, 206),
                    Label("", TextRole::Body).Name("Desc").Fill({24, 320, 24, 24})),
            CardWidget("Card", false)
                .Anchor({0.5f, 0})
                .Pivot({0, 0})
                .At(previewLeft + (previewWidth - CardWidgetLayout::Width) / 2, kEventHeroRowTop + 200))
        .Build(root);
    auto& picker = root.AddComponent<WindowsEventSelectHeros>();
    picker.main = root.FindChild("Main");
    picker.title = Find<ui::Text>(root, "Main/Title");
    Align(picker.title.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(picker.title.get(), theme.smallSize, theme.headingSize);
    // Both pickers bind their heroes through the same helper, so the panel layout has to stay the
    // same for the two.
    if (Object* row = root.FindChild("Main/Heroes")) picker.uiHeroInfos = BindHeroRow(*row);
    picker.curRelic = root.FindChild("Main/CurRelic");
    // The relic widget and the image below are two components of the same Icon node.
    picker.uiRelic = Find<UIRelic>(root, "Main/CurRelic/Icon");
    picker.curRelicImg = Find<ui::Image>(root, "Main/CurRelic/Icon");
    picker.curRelicName = Find<ui::Text>(root, "Main/CurRelic/Name");
    Align(picker.curRelicName.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    Fit(picker.curRelicName.get(), theme.smallSize, theme.headingSize);
    picker.curRelicDesc = Find<ui::Text>(root, "Main/CurRelic/Desc");
    Align(picker.curRelicDesc.get(), engine::TextAlign::Centre, engine::TextVerticalAlign::Top);
    Fit(picker.curRelicDesc.get(), theme.smallSize, theme.bodySize);
    if (ui::Text* desc = picker.curRelicDesc.get()) desc->colour = theme.text;
    // The card lies beside CurRelic under Main, not inside it, so switching the relic panel off
    // does not hide the card.
    picker.uiCard = Find<UICard>(root, "Main/Card");
    root.SetActive(false);
    return picker;
}

// Builds the node windows under one canvas. They become siblings in this order, so the hero
// pickers come after the windows before them and lie over those. The returned references are not
// needed here, because the components stay on their roots in the canvas.
void BuildNodeWindows(Object& canvas) {
    BuildWindowsCampfire(canvas);
    BuildWindowsStore(canvas);
    BuildWindowsEvents(canvas);
    BuildWindowsEventSelectHeros(canvas);
    BuildWindowsSelectHeros(canvas);
}
