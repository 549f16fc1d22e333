/*
 * Builds the front-end windows as trees of nodes on one canvas and connects them to their window
 * components. Each build function creates a full-size root, adds the window's component, describes
 * the content, and binds the component's handles through setups that run on the built objects. The
 * component therefore comes before the content, and lists bound element by element get their size
 * first. Windows with rows of heroes, relics or key cards wake the tree and then collect these
 * widgets from it. The title, the loading screen and the splash stay active after building; the
 * other windows are hidden.
 */
#include "ui/front/FrontWindows.h"

#include <string>

#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/transform.h"
#include "ui/InfoWindows.h"
#include "ui/LinkOpener.h"
#include "ui/UICard.h"
#include "ui/UISwitch.h"
#include "ui/WindowLayoutKit.h"
#include "ui/WindowRules.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsPrivacyPolicy.h"
#include "ui/front/WindowsSelectKey.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsSetting.h"
#include "ui/front/WindowsStart.h"
#include "ui/front/WindowsWarning.h"
#include "ui/front/WindowsWiki.h"

namespace {

using namespace window_kit;
namespace ui = engine::ui;

// Sizes in reference canvas units. Everything that matters sits inside the middle of the canvas, as wide as the
// narrowest screen the game supports.
constexpr float kEdge = 40.0f;
constexpr float kBackButton = 96.0f;
// The title's middle column. The corner buttons' width below is worked out from it, so a wider
// column makes them narrower.
constexpr float kTitleButtonWidth = 520.0f;
constexpr float kTitleButtonGap = 20.0f;
constexpr float kGameNameSize = 112.0f;
// The title's corner buttons fill the room beside the middle column on the narrowest screen, so that the longer
// names of the store page ("Add to wishlist") stay on one line.
constexpr float kCornerButtonWidth = (ScreenRule::NarrowestWidth - kTitleButtonWidth) / 2 - kEdge - kTitleButtonGap;
constexpr float kHeroCardWidth = 220.0f;
constexpr float kHeroCardHeight = 280.0f;
constexpr float kAvatarSize = 160.0f;
constexpr float kSlotWidth = 300.0f;
constexpr float kSlotHeight = 300.0f;
// The hero cards start at 170 and are 280 high, so they end at 450 and leave 30 units above the
// seats.
constexpr float kSlotsTop = 480.0f;
// The difficulty's panel holds four lines of its rule in the longest-worded language, and stands clear of the start
// button on the narrowest screen.
constexpr float kDifficultyWidth = 920.0f;
// The rule's text gets what its insets leave: 240 - 74 - 12 = 154 units of height and 920 - 2 *
// 130 = 660 of width.
constexpr float kDifficultyHeight = 240.0f;
constexpr float kDifficultyBottom = 40.0f;
constexpr float kStartWidth = 340.0f;
constexpr float kKeyPanelWidth = 540.0f;
// Scales for whole card widgets. The key window multiplies the widget's width by them when it
// places the cards, so a change here moves the cards too.
constexpr float kCandidateScale = 0.8f;
constexpr float kChosenScale = 0.9f;
constexpr float kWikiHeroSize = 200.0f;
constexpr int kGlowLayers = 8;
// Opacity of a single disc. Where all eight overlap they add up to about a quarter, as 1 - 0.965^8
// is about 0.25.
constexpr float kGlowOpacity = 0.035f;
constexpr float kRelicCell = 120.0f;
// Ten columns of relics fill the page and show fifty relics at once, with no row cut by the bottom edge.
constexpr int kRelicColumns = 10;
constexpr float kRelicPageWidth = 1480.0f;
// The loading screen draws one of these tips and one of these interface pictures.
constexpr int kFirstLoadingTipId = 501;
// Counted from the first id, so the tips are 501 to 508; the texts with these ids have to be
// consecutive.
constexpr int kLoadingTipCount = 8;
constexpr int kFirstLoadingPicture = 41;
// Pictures 41 to 43, counted in the same way as the tips.
constexpr int kLoadingPictureCount = 3;

// Language buttons name each language in itself, whatever the language shown.
constexpr const char* kLanguageNames[WindowsSetting::LanguageCount] = {
    "English",
    "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87",
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
    "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9",
    "Espa\xC3\xB1ol",
    "Deutsch",
    "Fran\u00E7ais",
    "Portugu\xC3\xAAs"};

// Binds a button's own label.
Node::Setup BindLabel(engine::Handle<ui::Text>& out) {
    // The setup keeps a reference to the handle and writes it when the node is built, so the
    // handle must still be at the same place then. Here it is a field of the window's component. A
    // button without a child named "Label" leaves the handle null.
    return [&out](Object& o) {
        Object* label = o.FindChild("Label");
        out = label ? label->GetComponent<ui::Text>() : nullptr;
    };
}

Node::Setup Aligned(engine::TextAlign align, engine::TextVerticalAlign vertical) {
    return [align, vertical](Object& o) {
        // A node without a text of its own is left as it is. A button's text sits on its "Label"
        // child, so this setup does not reach it.
        if (auto* text = o.GetComponent<ui::Text>()) text->SetAlign(align, vertical);
    };
}

// Long words in some languages must shrink rather than be cut.
Node::Setup Fitted(float minSize, float maxSize) {
    return [minSize, maxSize](Object& o) {
        if (auto* text = o.GetComponent<ui::Text>()) text->SetBestFit(minSize, maxSize);
    };
}

Node::Setup FittedLabel() {
    return [](Object& o) {
        Object* label = o.FindChild("Label");
        auto* text = label ? label->GetComponent<ui::Text>() : nullptr;
        // The counterpart of Fitted for a button: it works on the "Label" child. The text may grow
        // to 4 units above the body size and shrinks no further than the small size.
        if (text) text->SetBestFit(Theme::Default().smallSize, Theme::Default().bodySize + 4);
    };
}

Node::Setup Scaled(float scale) {
    // The scale changes what is drawn, not the node's own size, so callers work out positions with
    // the scaled width, while sizes inside the node are given before scaling.
    return [scale](Object& o) { o.transform().SetLocalScale({scale, scale, 1.0f}); };
}

// The back arrow in a window's top left corner.
Node BackButton(std::function<void()> onClick) {
    // Positions run right and down from the anchor. Here both are positive, from the top left
    // corner; a node anchored to the right or bottom edge needs negative values to move into the
    // window.
    return Button("<", std::move(onClick), ButtonRole::Quiet)
        .Name("Back")
        .Anchor({0, 0})
        .Size(kBackButton, kBackButton)
        .At(kEdge, kEdge);
}

// A full-window slate ground with a warm glow, for the screens that stand on their own. A window over another
// blocks touches, so nothing behind it can be pressed through it; the title lies behind every other window.
enum class Touches : int { Block = 0, Pass = 1 };

// Blocking is the default, so a new window covers what lies behind it unless it asks for Pass, as
// the title does.
Node Ground(Touches touches = Touches::Block) {
    const Theme& theme = Theme::Default();
    Node ground = Group("Ground").Fill().Child(Picture(nullptr, theme.slate).Name("Slate").Fill());
    if (touches == Touches::Block) {
        ground.BlockTouches();
    } else {
        ground.IgnoreTouches();
    }
    // Stacked faint discs make a soft pool of lantern light.
    for (int i = 0; i < kGlowLayers; ++i) {
        // The scale falls from 1 for disc 0 to 0.125 for disc 7, so the widths go from 1900 to
        // 237.5 and the heights from 1100 to 137.5. The cast keeps the division in floats; in
        // integers i / 8 would be 0 for each disc and all would have the same size. The four
        // larger discs use the deeper gold.
        const float scale = 1.0f - static_cast<float>(i) / kGlowLayers;
        ground.Child(Picture(theme.roundSprite, i < kGlowLayers / 2 ? theme.goldDeep : theme.gold)
                         .Name("Glow" + std::to_string(i))
                         .Anchor({0.5f, 0.35f})
                         .Size(1900 * scale, 1100 * scale)
                         .Opacity(kGlowOpacity));
    }
    return ground;
}

// A lantern: a gold flame in a halo on a thin cord from the top edge.
Node Lantern(const char* name, float x, float cord, float size) {
    // Heights are measured from the top edge. With a cord of 60 and a size of 56, the body starts
    // at 60 where the cord ends, the halo is 112 across and runs from 32 to 144, and the flame
    // starts at about 72. The group is 60 + 112 = 172 high, which holds all of them.
    const Theme& theme = Theme::Default();
    return Group(name)
        .Anchor({0.5f, 0})
        .Size(size * 2, cord + size * 2)
        .At(x, 0)
        .IgnoreTouches()
        .Children(Picture(theme.fillSprite, theme.goldDeep).Name("Cord").Anchor({0.5f, 0}).Size(6, cord),
                  Picture(theme.roundSprite, theme.gold)
                      .Name("Halo")
                      .Anchor({0.5f, 0})
                      .Size(size * 2, size * 2)
                      .At(0, cord - size / 2)
                      .Opacity(0.22f),
                  Picture(theme.roundSprite, theme.goldDeep)
                      .Name("Body")
                      .Anchor({0.5f, 0})
                      .Size(size, size * 1.2f)
                      .At(0, cord),
                  Picture(theme.roundSprite, theme.goldLight)
                      .Name("Flame")
                      .Anchor({0.5f, 0})
                      .Size(size * 0.55f, size * 0.75f)
                      .At(0, cord + size * 0.22f));
}

// A square switch: the box takes the touch, the tick shows when on, the label reads beside it.
Node Switch(const char* name, std::function<void()> onClick, engine::Handle<Object>& tick,
            engine::Handle<ui::Text>& label, float width) {
    // The label's left inset is the width of the box plus one spacing, so the two do not overlap.
    // The tick is bound as an object, so that the window can show and hide it, and the caller
    // gives both handles from its own fields.
    const Theme& theme = Theme::Default();
    return Group(name)
        .Size(width, theme.touchTarget)
        .Children(Button("", std::move(onClick), ButtonRole::Quiet)
                      .Name("Box")
                      .Anchor({0, 0.5f})
                      .Size(theme.touchTarget, theme.touchTarget)
                      .Children(Picture(theme.tickSprite, theme.gold).Name("Tick").Fill(Padding::All(14)).Bind(tick)),
                  Label("", TextRole::Body)
                      .Name("Text")
                      .Fill({theme.touchTarget + theme.spacing, 0, 0, 0})
                      .With(Aligned(engine::TextAlign::Left, engine::TextVerticalAlign::Middle))
                      .With(Fitted(theme.smallSize, theme.bodySize))
                      .Bind(label));
}

// The hero roles of the game, in id order.
std::vector<int> HeroRoles() {
    std::vector<int> roles;
    const DataManager* data = DataManager::Instance();
    // Without data the list is empty, and the windows are then built without hero cards.
    if (!data) return roles;
    for (int id = AttrConstan::RoleIdMin; id <= AttrConstan::RoleIdMax; ++id) {
        // An id in the range with no role behind it is skipped, so the cards close up instead of
        // leaving a hole.
        if (data->GetBaseRole(id)) roles.push_back(id);
    }
    return roles;
}

// A hero's avatar on a gold rim, with its name below; the whole card takes the touch.
template <class Hero>
Node HeroCard(int roleId, float width, float height, std::function<void(Hero&)> onClick) {
    // The button is made without a listener, because the listener needs the hero component and
    // that is added in the last step below. The overlays named Selected, Mask and LockImg start
    // hidden, and the parts over the button ignore touches so that the press reaches it.
    const Theme& theme = Theme::Default();
    Node card = Button("", nullptr, ButtonRole::Quiet)
                    .Name("Hero" + std::to_string(roleId))
                    .Size(width, height)
                    .Children(Picture(theme.roundSprite, theme.gold)
                                  .Name("Rim")
                                  .Anchor({0.5f, 0})
                                  .Size(kAvatarSize + 12, kAvatarSize + 12)
                                  .At(0, 18)
                                  .IgnoreTouches(),
                              Picture(nullptr, theme.panelRaised)
                                  .Name("Avatar")
                                  .Anchor({0.5f, 0})
                                  .Size(kAvatarSize, kAvatarSize)
                                  .At(0, 24)
                                  .IgnoreTouches(),
                              Label("", TextRole::Body)
                                  .Name("Name")
                                  .Anchors({0, 1}, {1, 1})
                                  .Pivot({0.5f, 1})
                                  .At(0, -8)
                                  .With([](Object& o) {
                                      // The name is stretched between the card's sides, so the
                                      // width here is a difference: -16 leaves 8 units free on
                                      // each side, and a card 220 wide gets a name 204 wide. The
                                      // height, 72, is the real height.
                                      o.GetComponent<ui::RectTransform>()->SetSizeDelta({-16, 72});
                                  })
                                  .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle))
                                  .With(Fitted(theme.smallSize, theme.bodySize)),
                              Picture(theme.panelSprite, theme.goldLight)
                                  .Name("Selected")
                                  .Fill(Padding::All(-6))
                                  .Opacity(0.35f)
                                  .Active(false)
                                  .IgnoreTouches(),
                              Picture(nullptr, theme.backdrop).Name("Mask").Fill().Active(false).IgnoreTouches(),
                              Picture(theme.roundSprite, theme.goldLight)
                                  .Name("LockImg")
                                  .Anchor({1, 0})
                                  .Size(48, 48)
                                  .At(-12, 12)
                                  .Active(false)
                                  .IgnoreTouches());
    // Runs on the built card, where the children exist and can be found by name. The names used
    // here must match those given above, or the hero's fields are not filled.
    card.Then([roleId, onClick = std::move(onClick)](Object& o) {
        auto& hero = o.AddComponent<Hero>();
        hero.roleId = roleId;
        hero.image = Find<ui::Image>(o, "Avatar");
        hero.tvName = Find<ui::Text>(o, "Name");
        hero.mask = o.FindChild("Mask");
        hero.lockImg = o.FindChild("LockImg");
        // This template also serves UIBaseHero in the collection. The test is made at compile
        // time, so the assignment to selectImg is compiled for UIHero alone and the other type
        // does not need such a field.
        if constexpr (std::is_same_v<Hero, UIHero>) hero.selectImg = o.FindChild("Selected");
        if (auto* button = o.GetComponent<ui::Button>()) {
            // The listener refers to the hero directly; the hero and the button sit on the same
            // object. The callback is copied into it and checked before use, because calling an
            // empty std::function throws.
            button->AddListener([&hero, onClick] {
                if (onClick) onClick(hero);
            });
        }
    });
    return card;
}

// A row of nodes of one width, centred on the parent's middle.
float RowStart(std::size_t count, float width, float gap) {
    // Gives the x of the first node's middle; the caller adds width + gap for each further node.
    // Three nodes of 300 with gaps of 60 take 1020, so the first is at -510 + 150 = -360, followed
    // by 0 and 360. The test for count > 0 keeps the unsigned 0 - 1 from wrapping round to a huge
    // number of gaps.
    const float total = static_cast<float>(count) * width + static_cast<float>(count > 0 ? count - 1 : 0) * gap;
    return -total / 2 + width / 2;
}

// The window's component is added to this full-size object, and its buttons look the component up
// there when they are pressed.
Object& WindowRoot(Object& canvas, const char* name) {
    return Group(name).Fill().Build(canvas);
}

}  // namespace

// ---- Settings

WindowsSetting& BuildWindowsSetting(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = WindowRoot(canvas, "WindowsSetting");
    auto& window = root.AddComponent<WindowsSetting>();
    // The lists get their final size before any element is bound. The setups hold references to
    // single elements, and a resize after that could move the elements and leave those references
    // dangling.
    window.audios.resize(2);
    window.cameras.resize(3);
    window.languages.resize(WindowsSetting::LanguageCount);
    constexpr float kColumn = 640.0f;
    // The audio group's rows start at 80, 180, 280 and 380: music switch, music volume, effects
    // switch, effects volume. The last one ends at 480, which is the height of the group.
    constexpr float kRow = 100.0f;
    constexpr float kHeading = 64.0f;
    constexpr float kCameraSwitch = 400.0f;
    // Each call makes a new heading and binds it to the handle passed in, so one recipe serves the
    // three groups. It stretches over the group's width, which is why the width difference is 0.
    auto heading = [](engine::Handle<ui::Text>& out) {
        return Label("", TextRole::Heading)
            .Name("Title")
            .Anchors({0, 0}, {1, 0})
            .Pivot({0.5f, 0})
            .With([](Object& o) {
                o.GetComponent<ui::RectTransform>()->SetSizeDelta({0, kHeading});
            })
            .With(Aligned(engine::TextAlign::Left, engine::TextVerticalAlign::Middle))
            .Tint(Theme::Default().goldLight)
            .Bind(out);
    };
    // Takes the window's method as a member pointer, so both volume sliders share this code. The
    // new value is not passed on, as these methods take no argument. The listener keeps a
    // reference to the root object, not to a local, and looks the component up at each change.
    auto slider = [&root](const char* name, void (WindowsSetting::*changed)(), float y,
                          engine::Handle<ui::Slider>& out) {
        return Slider(0.5f,
                      [&root, changed](float) {
                          if (auto* settings = root.GetComponent<WindowsSetting>()) (settings->*changed)();
                      })
            .Name(name)
            .Anchor({0, 0})
            .Size(kColumn - 24, Theme::Default().touchTarget)
            .At(12, y)
            .Bind(out);
    };
    Backdrop().Build(root);
    // The width fits two columns: 2 * 300 + 24 = 624. It is also the width of the language group
    // that holds the grid.
    Node languages =
        Grid({300, theme.buttonHeight}, {24, 20}).Name("Languages").Anchor({0, 0}).Size(624, 464).At(0, 80);
    // The index ties three things together: the name on the button, the handle of its gold bar,
    // and the number given to SetLanguage. Each listener copies i, since the loop variable is gone
    // by the time a button is pressed.
    for (int i = 0; i < WindowsSetting::LanguageCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The chosen language's button carries a gold bar under its name.
        languages.Child(Button(
                            kLanguageNames[i],
                            [&root, i] {
                                if (auto* settings = root.GetComponent<WindowsSetting>()) settings->SetLanguage(i);
                            },
                            ButtonRole::Quiet)
                            .Name("Language" + std::to_string(i))
                            .Children(Picture(theme.fillSprite, theme.goldLight)
                                          .Name("Tick")
                                          .Anchors({0, 1}, {1, 1})
                                          .Pivot({0.5f, 1})
                                          .At(0, -10)
                                          .With([](Object& o) {
                                              // The bar spans the button less 24 units on each
                                              // side and is 10 high: 300 - 48 = 252 wide on these
                                              // buttons.
                                              o.GetComponent<ui::RectTransform>()->SetSizeDelta({-48, 10});
                                          })
                                          .IgnoreTouches()
                                          .Bind(window.languages[index])));
    }
    Node cameras = Group("Switches").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 76);
    cameras.With([](Object& o) {
        o.GetComponent<ui::RectTransform>()->SetSizeDelta({0, Theme::Default().touchTarget});
    });
    // Entry k of both arrays, window.cameras[k] and SetCamera(k) belong to the same switch, so a
    // change of order here must be made in the window's code as well.
    engine::Handle<ui::Text>* cameraLabels[] = {&window.tvMoveCamera, &window.tvRotaCamera, &window.tvZoomCamera};
    const char* cameraNames[] = {"Move", "Rotate", "Zoom"};
    // Each switch is 380 wide and they stand 400 apart, at 0, 400 and 800. This leaves 20 units
    // between them within the group's 1200.
    for (int k = 0; k < 3; ++k) {
        const auto index = static_cast<std::size_t>(k);
        cameras.Child(Switch(cameraNames[k],
                             Call<WindowsSetting>(root, [k](WindowsSetting& settings) { settings.SetCamera(k); }),
                             window.cameras[index], *cameraLabels[index], kCameraSwitch - 20)
                          .Anchor({0, 0})
                          .At(static_cast<float>(k) * kCameraSwitch, 0));
    }
    // The groups are placed by hand inside 1480 by 960. Audio spans 64 to 704 across and Language
    // 792 to 1416, so 88 units lie between them. Language ends at 44 + 560 = 604, just above
    // Camera at 610; a taller language list would run into it. The two prepared nodes are moved in
    // and must not be used afterwards.
    Node main =
        Panel()
            .Name("Main")
            .Anchor({0.5f, 0.5f})
            .Size(1480, 960)
            .Bind(window.main)
            .Children(
                Group("Audio")
                    .Anchor({0, 0})
                    .Size(kColumn, 480)
                    .At(64, 44)
                    .Children(
                        heading(window.tvAudio),
                        Switch("Music", Call(root, &WindowsSetting::SetBg), window.audios[0], window.tvBg, kColumn)
                            .Anchor({0, 0})
                            .At(0, 80),
                        slider("MusicVolume", &WindowsSetting::MusicChange, 80 + kRow, window.bgMusicBar),
                        Switch("Effects", Call(root, &WindowsSetting::SetAfx), window.audios[1], window.tvAfx, kColumn)
                            .Anchor({0, 0})
                            .At(0, 80 + kRow * 2),
                        slider("EffectsVolume", &WindowsSetting::SoundChange, 80 + kRow * 3, window.soundBar)),
                Group("Language")
                    .Anchor({1, 0})
                    .Size(624, 560)
                    .At(-64, 44)
                    .Children(heading(window.tvLanguage), std::move(languages)),
                Group("Camera")
                    .Anchor({0, 0})
                    .Size(kCameraSwitch * 3, 180)
                    .At(64, 610)
                    .Children(heading(window.tvCamera), std::move(cameras)),
                Button("", Call(root, &WindowsSetting::Back))
                    .Name("Back")
                    .Anchor({1, 1})
                    .Size(400, theme.buttonHeight)
                    .At(-64, -44)
                    .With(FittedLabel())
                    .Then(BindLabel(window.tvBack)),
                // Back leaves the run for the title; this only puts the settings away, over a battle too.
                CornerClose(Call(root, &WindowsSetting::Close)));
    main.Build(root);
    // Comes after the build, so the handles are bound by the time the stored settings are applied;
    // hiding the window does not stand in the way of that call.
    root.SetActive(false);
    // Playback and the battle camera read the live values before anyone opens the window.
    window.ApplyStoredSettings();
    return window;
}

// ---- The collection

WindowsWiki& BuildWindowsWiki(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = WindowRoot(canvas, "WindowsWiki");
    auto& window = root.AddComponent<WindowsWiki>();
    // The list is read once, while the window is built, so the row of heroes is fixed from then
    // on.
    const std::vector<int> roles = HeroRoles();
    Ground().Build(root);
    // The row is 280 high: 200 for the card's width and 80 more for the name. It runs from 300 to
    // 580, between the card heading, which ends at 280, and the relic heading at 620.
    Node heroes = Group("Heroes").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 300);
    heroes.With([](Object& o) { o.GetComponent<ui::RectTransform>()->SetSizeDelta({0, kWikiHeroSize + 80}); });
    // The width and gap given here must be the same as in the step of the loop below, or the row
    // is no longer centred. With five heroes the row takes 1160, starts at -480 and goes on in
    // steps of 240.
    const float start = RowStart(roles.size(), kWikiHeroSize, 40);
    for (std::size_t i = 0; i < roles.size(); ++i) {
        heroes.Child(HeroCard<UIBaseHero>(roles[i], kWikiHeroSize, kWikiHeroSize + 80,
                                          [&root](UIBaseHero& hero) {
                                              // The press is passed on as the hero's role id, not
                                              // as a position in the row, so skipped ids do not
                                              // matter.
                                              if (auto* wiki = root.GetComponent<WindowsWiki>())
                                                  wiki->Click(hero.roleId);
                                          })
                         .Anchor({0.5f, 0})
                         .At(start + static_cast<float>(i) * (kWikiHeroSize + 40), 0));
    }
    auto heading = [](engine::Handle<ui::Text>& out, float y) {
        return Label("", TextRole::Heading)
            .Anchors({0, 0}, {1, 0})
            .Pivot({0.5f, 0})
            .At(0, y)
            .With([](Object& o) {
                // A width difference of -200 leaves 100 units free on each side of the window.
                o.GetComponent<ui::RectTransform>()->SetSizeDelta({-200, 60});
            })
            .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle))
            .Bind(out);
    };
    // The headings go into Main through the same helper, each with its own y, and get their names
    // here. The heroes node is moved in, so its cards exist as objects once Build has returned.
    Group("Main")
        .Fill()
        .Bind(window.main)
        .Children(Lantern("LanternLeft", -560, 60, 56), Lantern("LanternRight", 560, 60, 56),
                  TitleLine(60, 200, 90)
                      .With([](Object& o) { o.GetComponent<ui::Text>()->SetFontSize(64); })
                      .Tint(theme.goldLight)
                      .Bind(window.title),
                  heading(window.collectCard, 220).Name("CollectCard"), std::move(heroes),
                  heading(window.collectRelic, 620).Name("CollectRelic"),
                  Button("", Call(root, &WindowsWiki::Relic))
                      .Name("Relics")
                      .Anchor({0.5f, 0})
                      .Size(460, theme.buttonHeight)
                      .At(0, 700)
                      .With(FittedLabel())
                      .Then(BindLabel(window.relics)),
                  Button("", Call(root, &WindowsWiki::History), ButtonRole::Quiet)
                      .Name("History")
                      .Anchor({0.5f, 1})
                      .Size(460, theme.buttonHeight)
                      .At(0, -90)
                      .With(FittedLabel())
                      .Then(BindLabel(window.history)),
                  BackButton(Call(root, &WindowsWiki::Close)))
        .Build(root);
    // Wakes the components while the window is still active; it is hidden a few lines further
    // down.
    root.Awaken();
    // The path repeats the names given to the nodes above, so a renamed node has to be renamed
    // here too. A child without a UIBaseHero is passed over.
    for (Object* child : root.FindChild("Main/Heroes")->children()) {
        if (auto* hero = child->GetComponent<UIBaseHero>()) window.heros.emplace_back(hero);
    }
    root.SetActive(false);
    return window;
}

WindowsWIkiRelics& BuildWindowsWIkiRelics(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = WindowRoot(canvas, "WindowsWIkiRelics");
    auto& window = root.AddComponent<WindowsWIkiRelics>();
    const DataManager* data = DataManager::Instance();
    // One icon is made for each relic in the data, whether the player has it or not. Without data
    // the page is built with an empty grid.
    const std::size_t relicCount = data ? data->GetRelics().size() : 0;
    Backdrop().Build(root);
    Node grid = Grid({kRelicCell, kRelicCell}, {16, 16}).Name("Icons");
    for (std::size_t i = 0; i < relicCount; ++i)
        grid.Child(RelicWidget("Relic" + std::to_string(i), kRelicCell));
    // Rounds up, so a last row that is not full still counts: 50 relics make 5 rows, 51 make 6 and
    // 0 make none.
    const std::size_t rowCount = (relicCount + kRelicColumns - 1) / kRelicColumns;
    const auto rows = static_cast<float>(rowCount);
    // The list is as wide as its columns, so they stand centred in the page.
    constexpr float kRelicInset = (kRelicPageWidth - kRelicColumns * (kRelicCell + 16) + 16) / 2;
    // Each column and row is counted with its gap, so the grid is 10 * 136 = 1360 wide, one gap
    // more than its icons need. The inset adds that 16 back: (1480 - 1360 + 16) / 2 = 68 on each
    // side. Five rows take 680 units, and the list has 920 - 150 - 60 = 710 to show them in.
    grid.Size(kRelicColumns * (kRelicCell + 16), rows * (kRelicCell + 16));
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0.5f})
        .Size(kRelicPageWidth, 920)
        .Bind(window.main)
        .Children(TitleLine(40, 150, 80).Tint(theme.goldLight).Bind(window.title),
                  ScrollList(std::move(grid)).Name("List").Fill({kRelicInset, 150, kRelicInset, 60}),
                  BackButton(Call(root, &WindowsWIkiRelics::Close)))
        .Build(root);
    root.Awaken();
    // The search goes through the whole list and not just its direct children, because the scroll
    // list puts the grid with the icons further down.
    for (UIRelic* icon : root.FindChild("Main/List")->GetComponentsInChildren<UIRelic>(true))
        window.uIRelics.emplace_back(icon);
    root.SetActive(false);
    return window;
}

// With the present sizes the seats end at 780 and the difficulty takes up the lowest 280 units, so
// the canvas has to be higher than 1060. A change that makes them overlap stops the build.
static_assert(kSlotsTop + kSlotHeight < ScreenRule::CanvasHeight - kDifficultyBottom - kDifficultyHeight,
              "the seats stand above the difficulty");
// Measured from the middle of the screen: 460 for half the panel, 340 for the start button and 40
// for the edge make 840, so the narrowest screen must be wider than 1680.
static_assert(kDifficultyWidth / 2 + kStartWidth + kEdge < ScreenRule::NarrowestWidth / 2,
              "the difficulty stands clear of the start button");

// ---- Team and difficulty

WindowsSelectTeam& BuildWindowsSelectTeam(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = WindowRoot(canvas, "WindowsSelectTeam");
    auto& window = root.AddComponent<WindowsSelectTeam>();
    const std::vector<int> roles = HeroRoles();
    // Sized before the seats are built, because each seat binds its avatar and name to one element
    // of these lists.
    window.heroImages.resize(WindowsSelectTeam::SlotCount);
    window.heroNames.resize(WindowsSelectTeam::SlotCount);
    Ground().Build(root);

    Node roster = Group("Roster").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 170);
    roster.With([](Object& o) { o.GetComponent<ui::RectTransform>()->SetSizeDelta({0, kHeroCardHeight}); });
    // The same rule as in the collection, with wider cards: five heroes take 5 * 220 + 4 * 28 =
    // 1212 units and start at -496, in steps of 248.
    const float rosterStart = RowStart(roles.size(), kHeroCardWidth, 28);
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // The listener needs nothing from the window: the card hands over its own UIHero, and the
        // hero deals with the press.
        roster.Child(HeroCard<UIHero>(roles[i], kHeroCardWidth, kHeroCardHeight, [](UIHero& hero) { hero.Click(); })
                         .Anchor({0.5f, 0})
                         .At(rosterStart + static_cast<float>(i) * (kHeroCardWidth + 28), 0));
    }

    Node slots = Group("Slots").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, kSlotsTop);
    slots.With([](Object& o) { o.GetComponent<ui::RectTransform>()->SetSizeDelta({0, kSlotHeight}); });
    // The gap of 60 appears again in the step of the loop, and the two must stay equal. With three
    // seats the middles would be at -360, 0 and 360.
    const float slotStart = RowStart(WindowsSelectTeam::SlotCount, kSlotWidth, 60);
    for (int i = 0; i < WindowsSelectTeam::SlotCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Pressing a seat cancels the choice with that index, and the number on it is the index
        // plus one. Disc, number and avatar share a middle 124 units below the seat's top: 24 +
        // 200 / 2, 44 + 160 / 2 and 32 + 184 / 2. The avatar starts hidden, so a newly built seat
        // shows its number.
        slots.Child(Button("", Call<WindowsSelectTeam>(root, [i](WindowsSelectTeam& team) { team.Cancel(i); }),
                           ButtonRole::Quiet)
                        .Name("Slot" + std::to_string(i))
                        .Anchor({0.5f, 0})
                        .Size(kSlotWidth, kSlotHeight)
                        .At(slotStart + static_cast<float>(i) * (kSlotWidth + 60), 0)
                        .Children(Picture(theme.roundSprite, theme.edge)
                                      .Name("Seat")
                                      .Anchor({0.5f, 0})
                                      .Size(kAvatarSize + 40, kAvatarSize + 40)
                                      .At(0, 24)
                                      .IgnoreTouches(),
                                  Label(std::to_string(i + 1), TextRole::Title)
                                      .Name("Number")
                                      .Anchor({0.5f, 0})
                                      .Size(kAvatarSize, kAvatarSize)
                                      .At(0, 44)
                                      .Tint(theme.textDim)
                                      .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle)),
                                  Picture(nullptr, theme.panelRaised)
                                      .Name("Avatar")
                                      .Anchor({0.5f, 0})
                                      .Size(kAvatarSize + 24, kAvatarSize + 24)
                                      .At(0, 32)
                                      .IgnoreTouches()
                                      .Active(false)
                                      .Bind(window.heroImages[index]),
                                  Label("", TextRole::Heading)
                                      .Name("Name")
                                      .Anchors({0, 1}, {1, 1})
                                      .Pivot({0.5f, 1})
                                      .At(0, -12)
                                      .With([](Object& o) {
                                          // Leaves 10 units on each side of the name, so on a seat
                                          // 300 wide it gets 280; longer names shrink to fit.
                                          o.GetComponent<ui::RectTransform>()->SetSizeDelta({-20, 76});
                                      })
                                      .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle))
                                      .With(Fitted(theme.smallSize, theme.headingSize))
                                      .Bind(window.heroNames[index])));
    }

    // The two arrows are made without listeners, because the switch they drive does not exist yet.
    // The insets of 130 on both sides keep the title and the rule clear of the arrows.
    Node switcher = Panel()
                        .Name("Difficulty")
                        .Anchor({0.5f, 1})
                        .Size(kDifficultyWidth, kDifficultyHeight)
                        .At(0, -kDifficultyBottom)
                        .Children(Button("<", nullptr, ButtonRole::Quiet)
                                      .Name("Left")
                                      .Anchor({0, 0.5f})
                                      .Size(theme.touchTarget + 8, 130)
                                      .At(16, 0),
                                  TopLine("Title", TextRole::Heading, 14, 130, 56)
                                      .With(Fitted(theme.smallSize, theme.headingSize))
                                      .Tint(theme.goldLight),
                                  Label("", TextRole::Small)
                                      .Name("Tip")
                                      .Fill({130, 74, 130, 12})
                                      .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Top))
                                      .With(Fitted(theme.smallSize, theme.smallSize + 2)),
                                  Button(">", nullptr, ButtonRole::Quiet)
                                      .Name("Right")
                                      .Anchor({1, 0.5f})
                                      .Size(theme.touchTarget + 8, 130)
                                      .At(-16, 0))
                        .Then([](Object& o) {
                            // Added once the panel and its children are built, so the texts can be
                            // found by name. The arrows' listeners refer to this component
                            // directly; it sits on the panel that holds the arrows.
                            auto& uiSwitch = o.AddComponent<UISwitch>();
                            uiSwitch.title = Find<ui::Text>(o, "Title");
                            uiSwitch.tip = Find<ui::Text>(o, "Tip");
                            // An arrow that is not found is left without a listener, and the other
                            // one still works.
                            if (auto* left = Find<ui::Button>(o, "Left"))
                                left->AddListener([&uiSwitch] { uiSwitch.LeftClick(); });
                            if (auto* right = Find<ui::Button>(o, "Right"))
                                right->AddListener([&uiSwitch] { uiSwitch.RightClick(); });
                        })
                        .Bind(window.uISwitch);

    // Roster, seats and difficulty were prepared above and are moved into Main in this order. They
    // must not be used after that; later code finds the heroes through the built tree. The unlock
    // panel starts hidden, and its text is bound separately from the panel.
    Group("Main")
        .Fill()
        .Bind(window.main)
        .Children(Label("", TextRole::Heading)
                      .Name("Tip")
                      .Anchors({0, 0}, {1, 0})
                      .Pivot({0.5f, 0})
                      .At(0, 52)
                      .With([](Object& o) {
                          // Leaves 200 units free on each side. The back button ends at 40 + 96 =
                          // 136, so the line stays clear of it.
                          o.GetComponent<ui::RectTransform>()->SetSizeDelta({-400, 90});
                      })
                      .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle))
                      .With(Fitted(theme.bodySize, theme.headingSize))
                      .Bind(window.tip),
                  std::move(roster), std::move(slots), std::move(switcher),
                  Panel()
                      .Name("UnLock")
                      .Anchor({1, 0})
                      .Size(420, 110)
                      .At(-kEdge, kEdge)
                      .Active(false)
                      .Bind(window.unLockPanel)
                      .Children(Label("", TextRole::Small)
                                    .Name("Text")
                                    .Fill(Padding::All(16))
                                    .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle))
                                    .Bind(window.unLockText)),
                  BackButton(Call(root, &WindowsSelectTeam::Close)),
                  Button("", Call(root, &WindowsSelectTeam::StartGame))
                      .Name("Start")
                      .Anchor({1, 1})
                      .Size(kStartWidth, theme.buttonHeight + 8)
                      .At(-kEdge, -80)
                      .With(FittedLabel())
                      .Then(BindLabel(window.confirm)))
        .Build(root);
    root.Awaken();
    // The heroes are collected from the objects, since the nodes that described them have been
    // moved away. The path must follow the names Main and Roster given above.
    for (Object* child : root.FindChild("Main/Roster")->children()) {
        if (auto* hero = child->GetComponent<UIHero>()) window.uIHeroes.emplace_back(hero);
    }
    root.SetActive(false);
    return window;
}

// ---- Key cards

WindowsSelectKey& BuildWindowsSelectKey(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = WindowRoot(canvas, "WindowsSelectKey");
    auto& window = root.AddComponent<WindowsSelectKey>();
    // Each hero is offered two key cards, drawn large enough to read.
    constexpr int kCandidates = 2;
    // The width of a card as it appears on the screen. Everything placed beside a candidate is
    // worked out from it, not from the widget's unscaled width.
    constexpr float kFaceWidth = CardWidgetLayout::Width * kCandidateScale;
    constexpr float kCandidateGap = 24.0f;
    constexpr float kPanelHeight = 584.0f;
    // Room for the avatar and the name above the cards: the avatar's rim runs from 12 to 112, so
    // 12 units are left below it. The candidates and the chosen card both start at this height.
    constexpr float kHeader = 124.0f;
    Ground().Build(root);

    Node panels = Group("Panels").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At(0, 160);
    panels.With([](Object& o) { o.GetComponent<ui::RectTransform>()->SetSizeDelta({0, kPanelHeight}); });
    // The loop repeats the 24 as the step between panels. With three panels the row would take
    // 1668 units, with middles at -564, 0 and 564.
    const float panelStart = RowStart(WindowsSelectTeam::SlotCount, kKeyPanelWidth, 24);
    for (int slot = 0; slot < WindowsSelectTeam::SlotCount; ++slot) {
        Node candidates = Group("KeyGroup").Fill({0, kHeader, 0, 0});
        // With two candidates of width w the middles are at -w/2 - 12 and w/2 + 12, so each card
        // ends 12 units from the middle of the panel.
        const float candidateStart = RowStart(kCandidates, kFaceWidth, kCandidateGap);
        for (int i = 0; i < kCandidates; ++i) {
            // This is the card's middle, but the widget is placed by its top left corner, so half
            // the scaled width is taken off below. That corner is also the pivot and stays in
            // place when the widget is scaled. The pick button's height is divided by the scale,
            // so that on the screen it is a full touch target again.
            const float x = candidateStart + static_cast<float>(i) * (kFaceWidth + kCandidateGap);
            // The face opens the card to read; the tick below it, part of the widget so that it hides with
            // a spare one, opens it with the choice. Sizes inside the widget are before its scale.
            candidates.Child(CardWidget("Card" + std::to_string(i), false, kCandidateScale)
                                 .Anchor({0.5f, 0})
                                 .Pivot({0, 0})
                                 .At(x - kFaceWidth / 2, 0)
                                 .With(Scaled(kCandidateScale))
                                 .Child(Button("", nullptr, ButtonRole::Quiet)
                                            .Name("Pick")
                                            .Anchor({0, 0})
                                            .Pivot({0, 0})
                                            .Size(CardWidgetLayout::Width, theme.touchTarget / kCandidateScale)
                                            .At(0, CardWidgetLayout::Height + 20)
                                            .Children(Picture(theme.tickSprite, theme.gold)
                                                          .Name("Tick")
                                                          .Anchor({0.5f, 0.5f})
                                                          .Size(96, 96)
                                                          .IgnoreTouches())));
        }
        // The candidates are moved into the panel after all of them have been added. The card
        // named "KeyCard" is centred in the same way, with half its scaled width taken off, and
        // starts hidden at the height of the candidates.
        panels.Child(
            Panel()
                .Name("Panel" + std::to_string(slot))
                .Anchor({0.5f, 0})
                .Size(kKeyPanelWidth, kPanelHeight)
                .At(panelStart + static_cast<float>(slot) * (kKeyPanelWidth + 24), 0)
                .Children(Picture(theme.roundSprite, theme.gold).Name("Rim").Anchor({0, 0}).Size(100, 100).At(20, 12),
                          Picture(nullptr, theme.panelRaised).Name("Avatar").Anchor({0, 0}).Size(88, 88).At(26, 18),
                          Label("", TextRole::Heading)
                              .Name("Name")
                              .Anchors({0, 0}, {1, 0})
                              .Pivot({0, 0})
                              .At(140, 12)
                              .With([](Object& o) {
                                  // The name starts at 140, right of the avatar, and is 160
                                  // narrower than the panel, so it ends 20 units before the
                                  // panel's right side: 540 - 160 = 380 wide.
                                  o.GetComponent<ui::RectTransform>()->SetSizeDelta({-160, 100});
                              })
                              .With(Aligned(engine::TextAlign::Left, engine::TextVerticalAlign::Middle))
                              .With(Fitted(theme.smallSize, theme.headingSize)),
                          std::move(candidates),
                          CardWidget("KeyCard", false, kChosenScale)
                              .Anchor({0.5f, 0})
                              .Pivot({0, 0})
                              .At(-CardWidgetLayout::Width * kChosenScale / 2, kHeader)
                              .With(Scaled(kChosenScale))
                              .Active(false))
                .Then([](Object& o) {
                    // Each panel gets its own UISelectKey, filled from the panel's children by
                    // name. Because the lookups start at this panel, the same names can be used in
                    // each of them.
                    auto& panel = o.AddComponent<UISelectKey>();
                    panel.heroImg = Find<ui::Image>(o, "Avatar");
                    panel.heroName = Find<ui::Text>(o, "Name");
                    panel.keyGroup = o.FindChild("KeyGroup");
                    panel.keyCard = Find<UICard>(o, "KeyCard");
                    // The cards are taken from the group itself, so a change in the number of
                    // candidates needs nothing here.
                    for (Object* candidate : o.FindChild("KeyGroup")->children()) {
                        auto* card = candidate->GetComponent<UICard>();
                        panel.uICards.emplace_back(card);
                        auto* pick = Find<ui::Button>(*candidate, "Pick");
                        // The listener copies the pointer to the card, since the variable changes
                        // with each turn. The button lies inside that card's own widget. The press
                        // runs the card's Click.
                        if (pick && card) pick->AddListener([card] { card->Click(); });
                    }
                }));
    }

    // The companion of the information window, which the choice opens to the left: the way of the key card
    // with its bonuses, and its partner card and relic.
    constexpr float kCompanionWidth = 760.0f;
    // The line between the two halves of the companion. The text above has a bottom inset of 880 -
    // 470 + 16 = 426, so it ends at 454, 16 units above this line. Below it come the heading from
    // 470 to 526, the card and the relic at 540 and the relic's text at 660.
    constexpr float kPartnerTop = 470.0f;
    // Moved 480 to the right of the middle, the panel covers 100 to 860 on that side, which leaves
    // the left half of the screen free. It starts hidden.
    Node companion =
        Panel()
            .Name("Partner")
            .Anchor({0.5f, 0.5f})
            .Size(kCompanionWidth, 880)
            .At(480, 0)
            .Active(false)
            .Bind(window.partnerPanel)
            .Children(Label("", TextRole::Body)
                          .Name("StyleTip")
                          .Fill({36, 32, 36, 880 - kPartnerTop + 16})
                          .With(Aligned(engine::TextAlign::Left, engine::TextVerticalAlign::Top))
                          .With(Fitted(theme.smallSize, theme.bodySize))
                          .Bind(window.styleTip),
                      Label("", TextRole::Heading)
                          .Name("Tip")
                          .Anchors({0, 0}, {1, 0})
                          .Pivot({0.5f, 0})
                          .At(0, kPartnerTop)
                          .With([](Object& o) {
                              o.GetComponent<ui::RectTransform>()->SetSizeDelta({-72, 56});
                          })
                          .With(Aligned(engine::TextAlign::Left, engine::TextVerticalAlign::Middle))
                          .Tint(theme.goldLight)
                          .Bind(window.partnerTip),
                      CardWidget("PartnerCard", false)
                          .Anchor({0, 0})
                          .Pivot({0, 0})
                          .At(36, kPartnerTop + 70)
                          .With(Scaled(0.72f)),
                      RelicWidget("PartnerRelic", CardWidgetLayout::RelicSize).Anchor({0, 0}).At(280, kPartnerTop + 70),
                      Label("", TextRole::Small)
                          .Name("RelicText")
                          .Fill({280, kPartnerTop + 190, 36, 24})
                          .With(Aligned(engine::TextAlign::Left, engine::TextVerticalAlign::Top))
                          .With(Fitted(theme.smallSize, theme.smallSize + 2))
                          .Bind(window.relicText));

    // The panels and the companion are finished nodes by now and are moved in. The companion lies
    // in Main beside the panels, so it is hidden and shown on its own through window.partnerPanel.
    Group("Main")
        .Fill()
        .Bind(window.main)
        .Children(TitleLine(44, 200, 90)
                      .With(Fitted(theme.headingSize, theme.titleSize))
                      .Tint(theme.goldLight)
                      .Bind(window.title),
                  std::move(panels), BackButton(Call(root, &WindowsSelectKey::Close)),
                  Button("", Call(root, &WindowsSelectKey::Confirm))
                      .Name("Confirm")
                      .Anchor({0.5f, 1})
                      .Size(400, theme.buttonHeight + 8)
                      .At(0, -120)
                      .With(FittedLabel())
                      .Then(BindLabel(window.confirm)),
                  std::move(companion))
        .Build(root);
    root.Awaken();
    // Each child of Panels was given a UISelectKey when it was built, so the list gets one entry
    // for each slot.
    for (Object* panel : root.FindChild("Main/Panels")->children())
        window.uISelectKeys.emplace_back(panel->GetComponent<UISelectKey>());
    // Card and relic are looked up by path in the built tree, and the paths must follow the names
    // Main, Partner, PartnerCard and PartnerRelic.
    window.partnerCard = Find<UICard>(root, "Main/Partner/PartnerCard");
    window.partnerRelic = Find<UIRelic>(root, "Main/Partner/PartnerRelic");
    root.SetActive(false);
    return window;
}

// ---- The title

WindowsStart& BuildWindowsStart(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = WindowRoot(canvas, "WindowsStart");
    auto& window = root.AddComponent<WindowsStart>();
    // The title is the one window here that lets touches through its ground; its buttons still
    // take their own.
    Ground(Touches::Pass).Build(root);
    // Makes one button of the middle column. The height of the column is given for five of them
    // and the four gaps between, so a sixth button needs both numbers raised.
    auto titleButton = [&root](const char* name, void (WindowsStart::*action)(), engine::Handle<ui::Text>& label,
                               ButtonRole role) {
        return Button("", Call(root, action), role)
            .Name(name)
            .Width(kTitleButtonWidth)
            .Height(Theme::Default().buttonHeight)
            .With(FittedLabel())
            .Then(BindLabel(label));
    };
    // From the top, the name takes 250 to 400 and the buttons start at 430. The corner buttons are
    // anchored to the bottom corners, so they keep their distance from the edges on a wider
    // screen. Load and the wish list are bound twice, once for the label and once for the button
    // itself, so that the window can reach the whole button.
    Group("Main")
        .Fill()
        .Children(
            Lantern("LanternLeft", -420, 120, 70), Lantern("LanternMiddle", 0, 40, 84),
            Lantern("LanternRight", 420, 120, 70),
            Label("", TextRole::Title)
                .Name("GameName")
                .Anchors({0, 0}, {1, 0})
                .Pivot({0.5f, 0})
                .At(0, 250)
                .With([](Object& o) {
                    o.GetComponent<ui::RectTransform>()->SetSizeDelta({-240, 150});
                    auto* text = o.GetComponent<ui::Text>();
                    // The name may shrink from 112 to 64 to fit into its line, which is 120 units
                    // shorter than the window on each side.
                    text->SetBestFit(64, kGameNameSize);
                    text->SetBold(true);
                })
                .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle))
                .Tint(theme.goldLight)
                .Bind(window.gameName),
            Column(kTitleButtonGap)
                .Name("Buttons")
                .Anchor({0.5f, 0})
                .Size(kTitleButtonWidth, 5 * theme.buttonHeight + 4 * kTitleButtonGap)
                .At(0, 430)
                .Children(
                    titleButton("NewGame", &WindowsStart::NewGame, window.newGame, ButtonRole::Primary),
                    titleButton("Load", &WindowsStart::Load, window.load, ButtonRole::Primary).Bind(window.loadButton),
                    titleButton("Wiki", &WindowsStart::Wiki, window.wiki, ButtonRole::Quiet),
                    titleButton("Setting", &WindowsStart::Setting, window.setting, ButtonRole::Quiet),
                    titleButton("Exit", &WindowsStart::Exit, window.exit, ButtonRole::Quiet)),
            Button("", Call(root, &WindowsStart::Help), ButtonRole::Quiet)
                .Name("Help")
                .Anchor({0, 1})
                .Size(kCornerButtonWidth, theme.buttonHeight)
                .At(kEdge, -kEdge)
                .With(FittedLabel())
                .Then(BindLabel(window.helpUs)),
            Button("", Call(root, &WindowsStart::AddWishList), ButtonRole::Quiet)
                .Name("WishList")
                .Anchor({1, 1})
                .Size(kCornerButtonWidth, theme.buttonHeight)
                .At(-kEdge, -kEdge)
                .With(FittedLabel())
                .Then(BindLabel(window.wishList))
                .Bind(window.wishListTrans))
        .Build(root);
    // Not hidden here, unlike the windows above: the title is active as soon as it is built.
    return window;
}

// ---- Start-up screens

WindowsLoading& BuildWindowsLoading(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = WindowRoot(canvas, "WindowsLoading");
    auto& window = root.AddComponent<WindowsLoading>();
    // Stores ids, not pictures or texts, so nothing is loaded at this point. The numbers are 41 to
    // 43 here and 501 to 508 for the tips below.
    for (int i = 0; i < kLoadingPictureCount; ++i)
        window.sprites.push_back(kFirstLoadingPicture + i);
    for (int i = 0; i < kLoadingTipCount; ++i)
        window.tipIds.push_back(kFirstLoadingTipId + i);
    // The loading screen takes every touch: nothing behind it may be pressed while a scene loads.
    Group("Main")
        .Fill()
        .BlockTouches()
        .Bind(window.main)
        .Children(
            Picture(nullptr, theme.slate).Name("Slate").Fill(),
            Picture(nullptr, engine::Colour(1)).Name("Image").Fill().Bind(window.image),
            Picture(nullptr, theme.backdrop).Name("Shade").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).With([](Object& o) {
                // A dark strip along the bottom that keeps the tip readable on any picture. The
                // tip lies between 90 and 200 units above the bottom edge, inside the strip's 230.
                o.GetComponent<ui::RectTransform>()->SetSizeDelta({0, 230});
            }),
            Label("", TextRole::Body)
                .Name("Tip")
                .Anchors({0, 1}, {1, 1})
                .Pivot({0.5f, 1})
                .At(0, -90)
                .With([](Object& o) {
                    o.GetComponent<ui::RectTransform>()->SetSizeDelta({-500, 110});
                })
                .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle))
                .With(Fitted(theme.smallSize, theme.bodySize))
                .Bind(window.tip),
            Label("", TextRole::Heading)
                .Name("Loading")
                .Anchor({1, 1})
                .Size(420, 80)
                .At(-kEdge, -kEdge)
                .With(Aligned(engine::TextAlign::Right, engine::TextVerticalAlign::Middle))
                .Tint(theme.goldLight)
                .Bind(window.loading))
        .Build(root);
    // Stays active after building, like the title.
    return window;
}

WindowsPrivacyPolicy& BuildWindowsPrivacyPolicy(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = WindowRoot(canvas, "WindowsPrivacyPolicy");
    auto& window = root.AddComponent<WindowsPrivacyPolicy>();
    // The policy is shown only in the CN release, so it is written in Chinese.
    const char* policyTitle = "\xE9\x9A\x90\xE7\xA7\x81\xE6\x94\xBF\xE7\xAD\x96";
    // Stored as the bytes of the text, one literal over several lines; the compiler joins the
    // pieces, so none of them may end in a comma.
    const char* policyBody =
        "\xE6\xAC\xA2\xE8\xBF\x8E\xE6\x9D\xA5\xE5\x88\xB0\xE3\x80\x8A\xE4\xB8\x89\xE7\x9B\x8F\xE7\x81\xAF\xE3\x80\x8B"
        "\xE3\x80\x82\xE5\x9C\xA8\xE5\xBC\x80\xE5\xA7\x8B\xE6\xB8\xB8\xE6\x88\x8F\xE4\xB9\x8B\xE5\x89\x8D\xEF\xBC\x8C"
        "\xE8\xAF\xB7\xE9\x98\x85\xE8\xAF\xBB\xE5\xB9\xB6\xE5\x90\x8C\xE6\x84\x8F\xE6\x9C\xAC\xE6\x94\xBF\xE7\xAD\x96"
        "\xE3\x80\x82\xE6\x88\x91\xE4\xBB\xAC\xE5\x8F\xAA\xE5\x9C\xA8\xE6\x82\xA8\xE5\x90\x8C\xE6\x84\x8F\xE5\x90\x8E"
        "\xE6\x89\x8D\xE5\x90\xAF\xE5\x8A\xA8\xE5\xB9\xBF\xE5\x91\x8A\xE6\x9C\x8D\xE5\x8A\xA1\xEF\xBC\x8C\xE7\x94\xA8"
        "\xE4\xBA\x8E\xE5\xB1\x95\xE7\xA4\xBA\xE6\x82\xA8\xE4\xB8\xBB\xE5\x8A\xA8\xE9\x80\x89\xE6\x8B\xA9\xE8\xA7\x82"
        "\xE7\x9C\x8B\xE7\x9A\x84\xE5\xA5\x96\xE5\x8A\xB1\xE5\xB9\xBF\xE5\x91\x8A\xE3\x80\x82\xE6\xB8\xB8\xE6\x88\x8F"
        "\xE7\x9A\x84\xE5\xAD\x98\xE6\xA1\xA3\xE5\x8F\xAA\xE4\xBF\x9D\xE5\xAD\x98\xE5\x9C\xA8\xE6\x82\xA8\xE7\x9A\x84"
        "\xE8\xAE\xBE\xE5\xA4\x87\xE4\xB8\x8A\xE3\x80\x82";
    const char* agree = "\xE5\x90\x8C\xE6\x84\x8F";
    const char* disagree = "\xE4\xB8\x8D\xE5\x90\x8C\xE6\x84\x8F";
    Backdrop().Build(root);
    // The body has 1200 - 180 = 1020 units of width and 640 - 150 - 180 = 310 of height; the 180
    // at the bottom is the room for the two buttons. These stand 230 to the left and right of the
    // middle and carry their words from the start, as they are not bound to the window for a later
    // change of language.
    Panel()
        .Name("Main")
        .Anchor({0.5f, 0.5f})
        .Size(1200, 640)
        .Bind(window.main)
        .Children(TopLine("Title", TextRole::Title, 40, 40, 80)
                      .With([policyTitle](Object& o) { o.GetComponent<ui::Text>()->SetText(policyTitle); })
                      .Tint(theme.goldLight),
                  Label(policyBody, TextRole::Body)
                      .Name("Body")
                      .Fill({90, 150, 90, 180})
                      .With(Aligned(engine::TextAlign::Left, engine::TextVerticalAlign::Top))
                      .Then([](Object& o) {
                          // Addresses in the policy open in the browser.
                          o.AddComponent<LinkOpener>().text = o.GetComponent<ui::Text>();
                          // The text has to take touches itself, or a press on an address would
                          // not reach the link opener on the same object.
                          o.GetComponent<ui::Text>()->raycastTarget = true;
                      }),
                  Button(disagree, Call(root, &WindowsPrivacyPolicy::Disagree), ButtonRole::Quiet)
                      .Name("Disagree")
                      .Anchor({0.5f, 1})
                      .At(-230, -56),
                  Button(agree, Call(root, &WindowsPrivacyPolicy::Agree)).Name("Agree").Anchor({0.5f, 1}).At(230, -56))
        .Build(root);
    root.SetActive(false);
    return window;
}

WindowsWarning& BuildWindowsWarning(Object& canvas, ReleaseArea area) {
    const Theme& theme = Theme::Default();
    // The splash is shown only in the CN release; its advice is in Chinese.
    const char* advice =
        "\xE8\xAF\xB7\xE5\x90\x88\xE7\x90\x86\xE5\xAE\x89\xE6\x8E\x92\xE6\xB8\xB8\xE6\x88\x8F\xE6\x97\xB6\xE9\x97\xB4"
        "\xEF\xBC\x8C\xE6\xB3\xA8\xE6\x84\x8F\xE4\xBC\x91\xE6\x81\xAF\xEF\xBC\x8C\xE4\xBA\xAB\xE5\x8F\x97\xE5\x81\xA5"
        "\xE5\xBA\xB7\xE7\x94\x9F\xE6\xB4\xBB\xE3\x80\x82";
    // Built by hand instead of through WindowRoot, because this root has to block touches itself.
    Object& root = Group("WindowsWarning").Fill().BlockTouches().Build(canvas);
    // Sits on the root, so its opacity applies to the whole splash at once: ground, lanterns and
    // advice.
    auto& group = root.AddComponent<ui::CanvasGroup>();
    auto& window = root.AddComponent<WindowsWarning>();
    // The area comes from the caller and is kept in the splash, where the ad manager reads it when
    // it wakes. The splash therefore has to be built before the ads.
    window.area = area;
    window.canvasGroup = &group;
    Ground().Build(root);
    Group("Main")
        .Fill()
        .Children(Lantern("LanternLeft", -300, 160, 64), Lantern("LanternMiddle", 0, 100, 80),
                  Lantern("LanternRight", 300, 160, 64),
                  Label(advice, TextRole::Heading)
                      .Name("Advice")
                      .Anchors({0, 0.5f}, {1, 0.5f})
                      .At(0, 200)
                      .With([](Object& o) {
                          o.GetComponent<ui::RectTransform>()->SetSizeDelta({-300, 200});
                      })
                      .With(Aligned(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle))
                      .Tint(theme.text))
        .Build(root);
    return window;
}

// Builds each window once on the given canvas. The returned references are not needed here,
// because the roots belong to the canvas's tree. The area goes to the splash alone.
void BuildFrontWindows(Object& canvas, ReleaseArea area) {
    BuildWindowsSetting(canvas);
    BuildWindowsWiki(canvas);
    BuildWindowsWIkiRelics(canvas);
    BuildWindowsSelectTeam(canvas);
    BuildWindowsSelectKey(canvas);
    BuildWindowsStart(canvas);
    BuildWindowsLoading(canvas);
    BuildWindowsPrivacyPolicy(canvas);
    BuildWindowsWarning(canvas, area);
}
