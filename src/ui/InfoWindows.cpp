#include "ui/InfoWindows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cards/view/CardFace.h"
#include "data/DataEnums.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"
#include "ui/BaseUICardInfo.h"
#include "ui/UICard.h"
#include "ui/UIUpgrade.h"
#include "ui/WindowLayoutKit.h"
#include "ui/WindowsCharacterInfo.h"
#include "ui/WindowsHero.h"
#include "ui/WindowsInofs.h"
#include "ui/WindowsPile.h"

namespace {

using namespace window_kit;
using engine::Colour;
namespace ui = engine::ui;

// The face is laid out on a card 300 units wide and scaled to the width asked for.
constexpr float kFaceBaseWidth = 300.0f;
constexpr float kFaceAspect = CardWidgetLayout::Height / CardWidgetLayout::Width;
// The face's bands from the top, in units of the 300-wide face: the name's banner, the art panel, the type
// ribbon and the body. The name and the type keep a size that still reads on a face drawn at 0.8, the reward
// window's, on the smallest screen; two lines of the name sit closer than body lines.
struct FaceBands {
    float bannerHeight;
    float artTop;
    float artHeight;
    float pictureSize;
    float ribbonTop;
    float ribbonHeight;
    float bodyTop;
    float bodyLeft;
    float bodyBottom;
    float costBadge;
    // The range badge's top-left corner.
    glm::vec2 range;
};
// The battle's card: the range badge overlaps the bottom corner.
constexpr FaceBands kFullBands{76.0f,  94.0f, 74.0f,  68.0f, 172.0f,          42.0f,
                               218.0f, 16.0f, 380.0f, 78.0f, {248.0f, 376.0f}};
// A face drawn smaller sets its description larger, and gives it the room: a lower art panel and ribbon, and the
// range badge up beside the ribbon, so that the body runs down to the frame.
constexpr FaceBands kReducedBands{76.0f,  92.0f, 50.0f,  46.0f, 146.0f,          40.0f,
                                  190.0f, 12.0f, 414.0f, 66.0f, {246.0f, 136.0f}};
constexpr float kFaceNameSize = 32.0f;
constexpr float kFaceNameMinSize = 28.0f;
constexpr float kFaceNameSpacing = 0.9f;
constexpr float kFaceTypeSize = 30.0f;
constexpr float kFaceTypeMinSize = 28.0f;
constexpr float kFaceBodySize = 30.0f;
// The pile window's list: the most cards it shows, and the grid's spacing.
constexpr int kPileWidgets = 120;
constexpr float kPileSpacingX = 36.0f;
constexpr float kPileSpacingY = 28.0f;
// The information popup and the hero page.
constexpr float kPopupCardWidth = 420.0f;
constexpr float kSmallCardWidth = 260.0f;
constexpr int kDescriptionLines = 8;
constexpr int kCharacterBuffLines = 12;
constexpr float kHeroWidth = 1400.0f;
constexpr float kHeroHeight = 860.0f;
constexpr int kHeroRelics = 24;
constexpr float kHeroRelicSize = 112.0f;
// The follow panels: the list's width, and how far beside a hand card the tooltip's panes sit.
constexpr float kFollowListWidth = 560.0f;
constexpr float kTooltipBeside = 180.0f;
constexpr float kTooltipRise = -300.0f;

Node Place(Node node, float s, float x, float y, float w, float h) {
    node.Anchor({0, 0}).At(x * s, y * s).Size(w * s, h * s);
    return node;
}

// A one-look text of the face: bold, centred, shrinking down to `minSize` to fit.
Node Words(const char* name, float size, float minSize, bool wrap, const Colour& colour,
           float lineSpacing = Theme::Default().lineSpacing) {
    return Label("", TextRole::Body).Name(name).With([size, minSize, wrap, colour, lineSpacing](Object& o) {
        auto* text = o.GetComponent<ui::Text>();
        text->SetSettings(FaceTextSettings(size, minSize, wrap, lineSpacing));
        text->colour = colour;
        text->raycastTarget = false;
    });
}

Node Tinted(const char* name, engine::SpriteRef sprite, const Colour& colour) {
    return Picture(std::move(sprite), colour).Name(name);
}

// A card face of `width` units, drawn as the battle's card is: a frame coloured by type around slate, the name
// on a banner, the picture on the art panel between the cost badge and the rarity gem, the type ribbon, the
// description, and the range badge. A face that will be drawn at `drawnScale` below 1 takes the reduced bands,
// with its description as large as the interface's body text where it fits.
Node CardFace(const char* name, float width, float drawnScale = 1.0f) {
    const Theme& theme = Theme::Default();
    const float s = width / kFaceBaseWidth;
    const bool reduced = drawnScale < 1.0f;
    const FaceBands& b = reduced ? kReducedBands : kFullBands;
    const float bodySize = reduced ? std::max(kFaceBodySize, theme.smallSize / drawnScale) : kFaceBodySize;
    const Colour neutral = FrameColour(CardType::All);
    const float picture = (b.artHeight - b.pictureSize) / 2;
    const float badge = b.costBadge;
    return Group(name)
        .Anchor({0, 0})
        .Size(width, width * kFaceAspect)
        .Children(
            Place(Tinted("Frame", theme.fillSprite, neutral), s, 0, 0, 300, 428).With([](Object& o) {
                // The frame takes the face's touches for the widget above it.
                o.GetComponent<ui::Image>()->raycastTarget = true;
            }),
            Place(Tinted("Body", theme.panelSprite, Colour(1)), s, 8, 8, 284, 412),
            Place(Tinted("Art", theme.fillSprite, neutral), s, 22, b.artTop, 256, b.artHeight),
            // Clear until a picture is shown: an image without one would draw a blank square.
            Place(Tinted("Picture", nullptr, Colour(1, 1, 1, 0)), s, 150 - b.pictureSize / 2, b.artTop + picture,
                  b.pictureSize, b.pictureSize)
                .With([](Object& o) { o.GetComponent<ui::Image>()->preserveAspect = true; }),
            // The name has the banner across the whole face, and a second line before it would shrink:
            // a long single word keeps its least size even on the reduced faces of the reward window.
            Place(Tinted("Banner", theme.fillSprite, theme.slate), s, 12, 12, 276, b.bannerHeight),
            Place(Words("Name", kFaceNameSize * s, kFaceNameMinSize * s, true, theme.text, kFaceNameSpacing), s, 16, 12,
                  268, b.bannerHeight),
            // The rarity gem sits in the art panel's top-right corner, clear of the name.
            Place(Tinted("GemRim", theme.roundSprite, theme.goldDeep), s, 244, b.artTop + 4, 32, 32),
            Place(Tinted("Gem", theme.roundSprite, GemColour(CardRarity::All)), s, 249, b.artTop + 9, 22, 22),
            Place(Tinted("Ribbon", theme.fillSprite, neutral), s, 30, b.ribbonTop, 240, b.ribbonHeight),
            Place(Words("Type", kFaceTypeSize * s, kFaceTypeMinSize * s, false, theme.textOnGold), s, 36, b.ribbonTop,
                  228, b.ribbonHeight),
            // The body never shrinks below the interface's smallest text.
            Place(Words("Desc", bodySize * s, std::min(theme.smallSize, bodySize * s), true, theme.text), s, b.bodyLeft,
                  b.bodyTop, 300 - 2 * b.bodyLeft, b.bodyBottom - b.bodyTop),
            // The cost badge stands over the frame's left edge beside the art, below the name.
            Place(Tinted("CostRim", theme.roundSprite, theme.gold), s, -12, b.artTop - 4, badge, badge),
            Place(Tinted("CostDisc", theme.roundSprite, theme.slate), s, -5, b.artTop + 3, badge - 14, badge - 14),
            Place(Words("Cost", 44 * s, 30 * s, false, theme.text), s, -5, b.artTop + 3, badge - 14, badge - 14),
            Place(Tinted("RangeRim", theme.roundSprite, theme.gold), s, b.range.x, b.range.y, 60, 60),
            Place(Tinted("RangeDisc", theme.roundSprite, theme.slate), s, b.range.x + 6, b.range.y + 6, 48, 48),
            Place(Words("Range", 28 * s, 24 * s, false, theme.text), s, b.range.x + 6, b.range.y + 6, 48, 48));
}

// Binds a face's parts to a widget with the face fields.
template <class Widget>
void BindFace(Object& root, const char* face, Widget& widget) {
    Object* f = root.FindChild(face);
    if (!f) return;
    widget.image = Find<ui::Image>(*f, "Picture");
    widget.tvName = Find<ui::Text>(*f, "Name");
    widget.tvType = Find<ui::Text>(*f, "Type");
    widget.tvDesc = Find<ui::Text>(*f, "Desc");
    widget.tvCs = Find<ui::Text>(*f, "Cost");
    widget.tvRange = Find<ui::Text>(*f, "Range");
    widget.frame = Find<ui::Image>(*f, "Frame");
    widget.gem = Find<ui::Image>(*f, "Gem");
    widget.art = Find<ui::Image>(*f, "Art");
    widget.ribbon = Find<ui::Image>(*f, "Ribbon");
}

// Binds a face's texts to a panel's referenced-card pane.
template <class Panel>
void BindPane(Object& face, Panel& panel) {
    panel.smallCard = &face;
    panel.image = Find<ui::Image>(face, "Picture");
    panel.tvName = Find<ui::Text>(face, "Name");
    panel.tvType = Find<ui::Text>(face, "Type");
    panel.tvDesc = Find<ui::Text>(face, "Desc");
    panel.tvCs = Find<ui::Text>(face, "Cost");
    panel.tvRange = Find<ui::Text>(face, "Range");
}

// A card widget whose face is `width` units wide, to be drawn at `drawnScale`.
Node CardWidgetOf(std::string name, float width, bool withSelect, float drawnScale = 1.0f) {
    const Theme& theme = Theme::Default();
    const float height = width * kFaceAspect;
    Node node =
        Group(std::move(name))
            .Size(width, withSelect ? height + CardWidgetLayout::SelectGap + CardWidgetLayout::SelectHeight : height);
    node.With([](Object& o) { o.AddComponent<UICard>(); });
    node.Child(CardFace("Face", width, drawnScale));
    if (withSelect) {
        node.Child(Button("", nullptr)
                       .Name("Select")
                       .Anchor({0.5f, 1})
                       .Size(width, CardWidgetLayout::SelectHeight)
                       .Children(Picture(theme.tickSprite, theme.textOnGold).Anchor({0.5f, 0.5f}).Size(56, 56)));
    }
    node.Then([](Object& o) {
        auto* widget = o.GetComponent<UICard>();
        BindFace(o, "Face", *widget);
        if (Object* select = o.FindChild("Select")) {
            widget->selectControl = select;
            engine::Handle<UICard> handle(widget);
            select->GetComponent<ui::Button>()->AddListener([handle] {
                if (UICard* card = handle.get()) card->Click();
            });
        }
    });
    return node;
}

// One line of a list pane: a raised panel behind a wrapping text that sizes it.
Node ListLine(int index) {
    const Theme& theme = Theme::Default();
    return Column(0, Padding{20, 14, 20, 14})
        .Name("Line" + std::to_string(index))
        .Children(Picture(theme.panelSprite, theme.panelRaised).Name("Back").IgnoreLayout().Fill(),
                  Label("", TextRole::Body).Name("Text"));
}

// A scrolling column of `count` lines; the lines' texts go to `out` in order.
Node LineList(const char* name, int count) {
    Node column = Column(12);
    for (int i = 0; i < count; ++i)
        column.Child(ListLine(i));
    return ScrollList(std::move(column)).Name(name);
}

std::vector<engine::Handle<ui::Text>> LineTexts(Object& list) {
    std::vector<engine::Handle<ui::Text>> texts;
    Object* content = list.FindChild("Content");
    if (!content) return texts;
    for (Object* line : content->children())
        if (auto* text = Find<ui::Text>(*line, "Text")) texts.emplace_back(text);
    return texts;
}

Node CloseButton(std::function<void()> onClose) {
    return CornerClose(std::move(onClose));
}

// A full-window dimming layer that closes the window it lies under when tapped.
Node ClosingBackdrop(std::function<void()> onClose) {
    return Backdrop().With([onClose = std::move(onClose)](Object& o) {
        o.AddComponent<ui::PointerEvents>().onClick.push_back([onClose](const ui::PointerEventData&) { onClose(); });
    });
}

Node AttrLine(const char* name) {
    return Label("", TextRole::Body).Name(name).Height(48);
}

// The character view: the unit's name and attributes on the left, its buffs on the right.
Node CharacterView() {
    return Group("CharacterInfo")
        .Fill()
        .Children(Label("", TextRole::Title).Name("Name").Anchor({0, 0}).Size(620, 80).At(70, 40),
                  Column(6).Name("Attrs").Anchor({0, 0}).Size(620, 520).At(70, 140).Children(
                      AttrLine("HP"), AttrLine("AP"), AttrLine("Defense"), AttrLine("Strength"), AttrLine("Agility"),
                      AttrLine("MoveSpeed"), AttrLine("Range"), AttrLine("Summon"), AttrLine("Trap")),
                  Group("Buffs").Anchor({0, 0}).Size(760, 700).At(730, 140).Children(
                      LineList("List", kCharacterBuffLines).Fill()));
}

void BindCharacterView(Object& view, WindowsCharacterInfo& info) {
    info.nameTMP = Find<ui::Text>(view, "Name");
    info.hpTMP = Find<ui::Text>(view, "Attrs/HP");
    info.apTMP = Find<ui::Text>(view, "Attrs/AP");
    info.defenseTMP = Find<ui::Text>(view, "Attrs/Defense");
    info.strengthTMP = Find<ui::Text>(view, "Attrs/Strength");
    info.agilityTMP = Find<ui::Text>(view, "Attrs/Agility");
    info.moveSpeedTMP = Find<ui::Text>(view, "Attrs/MoveSpeed");
    info.rangeTMP = Find<ui::Text>(view, "Attrs/Range");
    info.summonTMP = Find<ui::Text>(view, "Attrs/Summon");
    info.trapTMP = Find<ui::Text>(view, "Attrs/Trap");
    info.buffDescGroup = view.FindChild("Buffs");
    if (Object* list = view.FindChild("Buffs/List")) info.buffDescs = LineTexts(*list);
}

// A follow panel: an area over the whole screen that takes no touch, with the panel inside it placed by code.
Object& FollowArea(Object& canvas, const char* name) {
    return Group(name).Fill().IgnoreTouches().Build(canvas);
}

// A tooltip that follows a held card or relic: a small face with a list of description lines beside it, both
// hidden until shown, in its own follow area named after it.
template <class Pane>
Pane& BuildFollowPane(Object& canvas, const std::string& name, const char* listName, engine::Handle<Object> Pane::*list,
                      std::vector<engine::Handle<ui::Text>> Pane::*descs) {
    Object& area = FollowArea(canvas, (name + "Area").c_str());
    Group(name)
        .Anchors({0, 0}, {0, 0})
        .Pivot({0.5f, 0.5f})
        .Size(kSmallCardWidth + kFollowListWidth + 24, 600)
        .Children(CardFace("SmallCard", kSmallCardWidth).Anchor({0, 0}),
                  LineList(listName, kDescriptionLines).Anchor({1, 0}).Size(kFollowListWidth, 600))
        .Build(area);
    Object& root = *area.FindChild(name);
    auto& panel = root.AddComponent<Pane>();
    BindPane(*root.FindChild("SmallCard"), panel);
    panel.*list = root.FindChild(listName);
    panel.*descs = LineTexts(*root.FindChild(listName));
    panel.smallCard->SetActive(false);
    (panel.*list)->SetActive(false);
    panel.rectTransform = root.GetComponent<ui::RectTransform>();
    panel.parent = area.GetComponent<ui::RectTransform>();
    return panel;
}

}  // namespace

// ---- Widgets

Node CardWidget(std::string name, bool withSelect, float drawnScale) {
    return CardWidgetOf(std::move(name), CardWidgetLayout::Width, withSelect, drawnScale);
}

Node CardAnimWidget(std::string name) {
    Node node = Group(std::move(name)).Size(CardWidgetLayout::Width, CardWidgetLayout::Height);
    node.With([](Object& o) { o.AddComponent<UICard4Anim>(); })
        .Child(CardFace("Face", CardWidgetLayout::Width))
        .Then([](Object& o) { BindFace(o, "Face", *o.GetComponent<UICard4Anim>()); });
    return node;
}

Node RelicWidget(std::string name, float size) {
    // Clear until its relic's picture is shown.
    return Picture(nullptr, Colour(1, 1, 1, 0)).Name(std::move(name)).Size(size, size).With([](Object& o) {
        auto* image = o.GetComponent<ui::Image>();
        image->preserveAspect = true;
        // The icon takes its own taps.
        image->raycastTarget = true;
        o.AddComponent<UIRelic>();
    });
}

// ---- Windows

WindowsPile& BuildWindowsPile(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsPile").Fill().Build(canvas);
    Backdrop().Build(root);
    const float cellHeight = CardWidgetLayout::TotalHeight;
    Node grid = Grid({CardWidgetLayout::Width, cellHeight}, {kPileSpacingX, kPileSpacingY}).With([](Object& o) {
        auto* group = o.GetComponent<ui::LayoutGroup>();
        group->crossAlign = ui::LayoutAlign::Centre;
        group->padding = Padding{0, 24, 0, 40};
    });
    for (int i = 0; i < kPileWidgets; ++i)
        grid.Child(CardWidget("Card" + std::to_string(i)));
    Panel()
        .Name("Main")
        .Fill({48, 32, 48, 32})
        .Children(TitleLine(28, 180, 80),
                  Button("<", Call(root, &WindowsPile::Close), ButtonRole::Quiet)
                      .Name("GoBack")
                      .Anchor({0, 0})
                      .Size(theme.buttonHeight, theme.buttonHeight)
                      .At(24, 16),
                  ScrollList(std::move(grid)).Name("List").Fill({32, 124, 32, 24}))
        .Build(root);

    // The upgrade preview lies over the list: the card and its upgraded copy, a confirm and a close.
    Object& previewRoot = Group("UIUpgrade").Fill().Build(root);
    Backdrop().Build(previewRoot);
    const float previewCard = 380.0f;
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0.5f})
        .Size(1200, 860)
        .Children(
            TitleLine(32, 120, 72), CardWidgetOf("Origin", previewCard, false).Anchor({0.5f, 0}).At(-300, 130),
            Label(">", TextRole::Title).Name("Arrow").Anchor({0.5f, 0}).Size(120, 120).At(0, 330).With([](Object& o) {
                o.GetComponent<ui::Text>()->SetAlign(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
            }),
            CardWidgetOf("Upgrade", previewCard, false).Anchor({0.5f, 0}).At(300, 130),
            Button("", nullptr).Name("Confirm").Anchor({0.5f, 1}).At(0, -36), CloseButton(nullptr))
        .Build(previewRoot);
    auto& preview = previewRoot.AddComponent<UIUpgrade>();
    preview.title = Find<ui::Text>(previewRoot, "Main/Title");
    preview.confirm = Find<ui::Text>(previewRoot, "Main/Confirm/Label");
    preview.origin = Find<UICard>(previewRoot, "Main/Origin");
    preview.upgrade = Find<UICard>(previewRoot, "Main/Upgrade");
    engine::Handle<UIUpgrade> previewHandle(&preview);
    Find<ui::Button>(previewRoot, "Main/Confirm")->AddListener([previewHandle] {
        if (UIUpgrade* p = previewHandle.get()) p->Confirm();
    });
    Find<ui::Button>(previewRoot, "Main/Close")->AddListener([previewHandle] {
        if (UIUpgrade* p = previewHandle.get()) p->Close();
    });
    previewRoot.SetActive(false);

    auto& pile = root.AddComponent<WindowsPile>();
    pile.main = root.FindChild("Main");
    pile.title = Find<ui::Text>(root, "Main/Title");
    pile.scrollbar = Find<ui::ScrollView>(root, "Main/List");
    pile.gridLayout = Find<ui::LayoutGroup>(root, "Main/List/Content");
    pile.goBack = root.FindChild("Main/GoBack");
    pile.uIUpgrade = &preview;
    if (Object* content = root.FindChild("Main/List/Content")) {
        for (Object* child : content->children())
            if (auto* widget = child->GetComponent<UICard>()) pile.childs.emplace_back(widget);
    }
    if (!pile.childs.empty()) pile.cardTemplate = pile.childs.front();
    for (const auto& child : pile.childs)
        child->gameObject().SetActive(false);
    root.SetActive(false);
    return pile;
}

WindowsInofs& BuildWindowsInofs(Object& canvas) {
    Object& root = Group("WindowsInofs").Fill().Build(canvas);
    ClosingBackdrop(Call(root, &WindowsInofs::Close)).Build(root);
    // The explaining lines and the card they name follow the panel's size, which the popup sets for what it
    // shows each time it opens.
    const float paneLeft = 560.0f;
    Node description =
        Group("Description")
            .Fill({paneLeft, 110, 60, 110})
            .Children(LineList("BuffInfo", kDescriptionLines).Anchors({0, 0}, {0, 1}).Pivot({0, 0}).With([](Object& o) {
                o.GetComponent<ui::RectTransform>()->SetSizeDelta({620, 0});
            }),
                      CardFace("SmallCard", kSmallCardWidth).Anchor({1, 0}).At(0, 0));
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0.5f})
        .Size(WindowsInofs::WideWidth, WindowsInofs::FullHeight)
        .Children(
            Group("ItemPanel")
                .Fill()
                .Children(CardWidgetOf("Card", kPopupCardWidth, false).Anchor({0, 0}).At(WindowsInofs::ItemLeft, 110),
                          Picture(nullptr, Colour(1, 1, 1, 0)).Name("Relic").Anchor({0, 0}).Size(340, 340).At(120, 110),
                          std::move(description)),
            CharacterView(),
            Button("", Call(root, &WindowsInofs::Confirm)).Name("Confirm").Anchor({0.5f, 1}).At(0, -36),
            CloseButton(Call(root, &WindowsInofs::Close)))
        .Build(root);
    if (auto* relic = Find<ui::Image>(root, "Main/ItemPanel/Relic")) relic->preserveAspect = true;
    Object& panelObject = *root.FindChild("Main/ItemPanel/Description");
    auto& panel = panelObject.AddComponent<BaseUICardInfo>();
    BindPane(*panelObject.FindChild("SmallCard"), panel);
    panel.buffInfo = panelObject.FindChild("BuffInfo");
    panel.buffDescs = LineTexts(*panelObject.FindChild("BuffInfo"));

    Object& view = *root.FindChild("Main/CharacterInfo");
    auto& character = view.AddComponent<WindowsCharacterInfo>();
    BindCharacterView(view, character);

    auto& popup = root.AddComponent<WindowsInofs>();
    popup.main = root.FindChild("Main");
    popup.itemPanel = root.FindChild("Main/ItemPanel");
    popup.characterInfo = &character;
    popup.uiCard = Find<UICard>(root, "Main/ItemPanel/Card");
    popup.relicImage = Find<ui::Image>(root, "Main/ItemPanel/Relic");
    popup.uiCardInfo = &panel;
    popup.confirm = root.FindChild("Main/Confirm");
    popup.confirmTv = Find<ui::Text>(root, "Main/Confirm/Label");
    popup.mainRect = Find<ui::RectTransform>(root, "Main");
    if (ui::RectTransform* rect = popup.mainRect.get()) popup.cacheAnchoredPosition = rect->anchoredPosition();
    root.SetActive(false);
    return popup;
}

WindowsHero& BuildWindowsHero(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsHero").Fill().Build(canvas);
    ClosingBackdrop(Call(root, &WindowsHero::Close)).Build(root);
    Node relics = Grid({kHeroRelicSize, kHeroRelicSize}, {18, 18});
    for (int i = 0; i < kHeroRelics; ++i)
        relics.Child(RelicWidget("Relic" + std::to_string(i), kHeroRelicSize));
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0.5f})
        .Size(kHeroWidth, kHeroHeight)
        .Children(Label("", TextRole::Title).Name("Name").Anchor({0, 0}).Size(kHeroWidth - 300, 80).At(70, 40),
                  Column(6).Name("Attrs").Anchor({0, 0}).Size(560, 560).At(70, 150).Children(
                      AttrLine("HP"), AttrLine("AP"), AttrLine("Defense"), AttrLine("Strength"), AttrLine("Agility"),
                      AttrLine("MoveSpeed"), AttrLine("Range"), AttrLine("Summon"), AttrLine("Trap")),
                  // The relics' ground goes with them, so that a hero without relics shows no empty frame.
                  Group("Relics").Anchor({0, 0}).Size(720, 540).At(630, 150).Children(
                      Picture(theme.panelSprite, theme.panelRaised).Name("Back").Fill(),
                      std::move(relics).Name("Icons").Fill({20, 20, 20, 20})),
                  Button("", Call(root, &WindowsHero::OpenDeck)).Name("Deck").Anchor({1, 1}).At(-48, -40),
                  CloseButton(Call(root, &WindowsHero::Close)))
        .Build(root);
    auto& hero = root.AddComponent<WindowsHero>();
    hero.main = root.FindChild("Main");
    hero.nameTMP = Find<ui::Text>(root, "Main/Name");
    hero.hpTMP = Find<ui::Text>(root, "Main/Attrs/HP");
    hero.apTMP = Find<ui::Text>(root, "Main/Attrs/AP");
    hero.defenseTMP = Find<ui::Text>(root, "Main/Attrs/Defense");
    hero.strengthTMP = Find<ui::Text>(root, "Main/Attrs/Strength");
    hero.agilityTMP = Find<ui::Text>(root, "Main/Attrs/Agility");
    hero.moveSpeedTMP = Find<ui::Text>(root, "Main/Attrs/MoveSpeed");
    hero.rangeTMP = Find<ui::Text>(root, "Main/Attrs/Range");
    hero.SummonTMP = Find<ui::Text>(root, "Main/Attrs/Summon");
    hero.TrapTMP = Find<ui::Text>(root, "Main/Attrs/Trap");
    hero.relicGroup = root.FindChild("Main/Relics");
    if (Object* group = root.FindChild("Main/Relics/Icons")) {
        for (Object* icon : group->children())
            if (auto* relic = icon->GetComponent<UIRelic>()) hero.uIRelics.emplace_back(relic);
    }
    hero.deckTMP = Find<ui::Text>(root, "Main/Deck/Label");
    root.SetActive(false);
    return hero;
}

UICardInfo& BuildUICardInfo(Object& canvas) {
    return BuildFollowPane<UICardInfo>(canvas, "UICardInfo", "BuffInfo", &UICardInfo::buffInfo, &UICardInfo::buffDescs);
}

UIRelicInfo& BuildUIRelicInfo(Object& canvas) {
    return BuildFollowPane<UIRelicInfo>(canvas, "UIRelicInfo", "RelicInfo", &UIRelicInfo::relicInfo,
                                        &UIRelicInfo::relicDescs);
}

EventSelectInfo& BuildEventSelectInfo(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& area = FollowArea(canvas, "EventSelectInfoArea");
    Group("EventSelectInfo")
        .Anchor({1, 0.5f})
        .Size(kSmallCardWidth + kFollowListWidth + 24, 640)
        .At(-40, 0)
        .Children(
            CardFace("SmallCard", kSmallCardWidth).Anchor({0, 0}),
            Group("RelicInfo")
                .Anchor({1, 0})
                .Size(kFollowListWidth, 640)
                .Children(Picture(theme.roundSprite, theme.panelRaised).Name("Seat").Anchor({0.5f, 0}).Size(140, 140),
                          Picture(nullptr, Colour(1, 1, 1, 0)).Name("Relic").Anchor({0.5f, 0}).Size(112, 112).At(0, 14),
                          LineList("Lines", kDescriptionLines).Fill({0, 160, 0, 0})))
        .Build(area);
    Object& root = *area.FindChild("EventSelectInfo");
    auto& panel = root.AddComponent<EventSelectInfo>();
    BindPane(*root.FindChild("SmallCard"), panel);
    panel.relicInfo = root.FindChild("RelicInfo");
    panel.relicImg = Find<ui::Image>(root, "RelicInfo/Relic");
    if (ui::Image* relic = panel.relicImg.get()) relic->preserveAspect = true;
    panel.relicDescs = LineTexts(*root.FindChild("RelicInfo/Lines"));
    // Nothing shows until an option is under the pointer.
    panel.smallCard->SetActive(false);
    panel.relicInfo->SetActive(false);
    return panel;
}

CardInfo& BuildCardInfo(Object& canvas) {
    Object& area = FollowArea(canvas, "CardInfoArea");
    // The tooltip's own point sits on the hand card; its panes stand beside the card, not over it, rising from
    // the card's middle (the hand is at the bottom of the screen).
    Group("CardInfo")
        .Anchors({0, 0}, {0, 0})
        .Pivot({0.5f, 0.5f})
        .Size(0, 0)
        .Children(CardFace("SmallCard", kSmallCardWidth)
                      .Anchors({0.5f, 0.5f}, {0.5f, 0.5f})
                      .Pivot({0, 1})
                      .At(kTooltipBeside, kTooltipRise),
                  LineList("BuffInfo", kDescriptionLines)
                      .Anchors({0.5f, 0.5f}, {0.5f, 0.5f})
                      .Pivot({0, 1})
                      .Size(kFollowListWidth - 80, 420)
                      .At(kTooltipBeside + kSmallCardWidth + 16, kTooltipRise))
        .Build(area);
    Object& root = *area.FindChild("CardInfo");
    auto& tooltip = root.AddComponent<CardInfo>();
    tooltip.smallCard = root.FindChild("SmallCard");
    tooltip.image = Find<ui::Image>(root, "SmallCard/Picture");
    tooltip.tvName = Find<ui::Text>(root, "SmallCard/Name");
    tooltip.tvType = Find<ui::Text>(root, "SmallCard/Type");
    tooltip.tvDesc = Find<ui::Text>(root, "SmallCard/Desc");
    tooltip.tvCs = Find<ui::Text>(root, "SmallCard/Cost");
    tooltip.tvRange = Find<ui::Text>(root, "SmallCard/Range");
    tooltip.buffInfo = root.FindChild("BuffInfo");
    tooltip.buffDescs = LineTexts(*root.FindChild("BuffInfo"));
    tooltip.targetRT = root.GetComponent<ui::RectTransform>();
    tooltip.parentRT = area.GetComponent<ui::RectTransform>();
    tooltip.smallCard->SetActive(false);
    tooltip.buffInfo->SetActive(false);
    return tooltip;
}

void BuildInfoWindows(Object& canvas) {
    BuildCardInfo(canvas);
    BuildUICardInfo(canvas);
    BuildUIRelicInfo(canvas);
    BuildEventSelectInfo(canvas);
    BuildWindowsHero(canvas);
}
