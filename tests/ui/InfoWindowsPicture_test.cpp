// The pile window, the information popup with a card and with a unit, and the upgrade preview drawn offscreen by
// the real renderer in English and in Chinese, saved as PNG (into $LANTERNS_SHOTS, or shots/) to be looked at;
// every shown text fits its box and the body text reads at the interface's smallest size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cards/view/HandScene.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text_layout.h"
#include "engine/canvas/theme.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/render/scene_collector.h"
#include "run/PlayerManager.h"
#include "support/DataFixtures.h"
#include "ui/BaseUICardInfo.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/InfoWindows.h"
#include "ui/UICard.h"
#include "ui/UIUpgrade.h"
#include "ui/WindowsHero.h"
#include "ui/WindowsInofs.h"
#include "ui/WindowsPile.h"

using namespace hand_scene;

namespace {

// The relic's body text names this buff as #B301| in both wordings, so the number has to change in
// all three places together.
constexpr int kBurn = 301;
// One number serves as the relic's id, for the popup and the hero's relic list, and as the id of
// its entry in the texts.
constexpr int kRelic = 3001;
constexpr int kKnight = 1;
// The canvas layout and the drawn frame both take this size, so the layout being checked is the
// one seen in the saved picture.
constexpr glm::ivec2 kWindow{1920, 1080};

// A relative path such as the default resolves against the working directory of the test process.
// An existing folder is fine; one that cannot be made throws, which fails the test instead of
// losing the pictures quietly.
std::filesystem::path ShotsFolder() {
    const char* chosen = std::getenv("LANTERNS_SHOTS");
    std::filesystem::path folder = chosen != nullptr ? chosen : "shots";
    std::filesystem::create_directories(folder);
    return folder;
}

using fixtures::Text;

// The words are matched by position alone: Texts reads t[0] to t[39] without a bounds check, so
// each language needs 40 entries in the same order. A new entry in the middle shifts the indices
// after it.
struct Wording {
    // Also ends up in the picture's file name and the test's name, and GoogleTest accepts just
    // letters, digits and underscores there; a code like zh-CN would not do.
    const char* code;
    std::vector<std::string> words;

    // GoogleTest finds this by argument lookup when it reports the parameter; otherwise it would
    // dump the struct's raw bytes.
    friend void PrintTo(const Wording& wording, std::ostream* out) { *out << wording.code; }
};

// The texts a player meets in these windows, in one language.
Languages Texts(const Wording& w) {
    const auto& t = w.words;
    Languages texts;
    // The strike has rows for 1 and 2 with the same words, because the test upgrades one strike
    // and previews the upgrade of another.
    texts.skillInfos = {{kStrikeSkill, 1, t[0], t[1], false}, {kStrikeSkill, 2, t[0], t[1], false},
                        {kGuardSkill, 1, t[2], t[3], false},  {kStepSkill, 1, t[4], t[5], false},
                        {kAllInSkill, 1, t[6], t[7], false},  {kCurseSkill, 1, t[8], t[9], false}};
    // Exhaust and Retain carry a description as well as a name; they are the two features the test
    // puts on cards[0].
    texts.enumInfos = {{"Attack", t[10], ""},     {"Skill", t[11], ""},    {"Move", t[12], ""},
                       {"Power", t[13], ""},      {"Curse", t[14], ""},    {"DrawPile", t[15], ""},
                       {"Exhaust", t[16], t[17]}, {"Retain", t[18], t[19]}};
    texts.buffInfos = {{2, t[20], t[21], false}, {kBurn, t[22], t[23], false}};
    // The relic's entry has a second text, its body; the others are lone labels.
    texts.textInfos = {Text(132, 100, t[24]),
                       Text(2, 9, t[25]),
                       Text(103, 100, t[26]),
                       Text(A::HP, 1, t[27]),
                       Text(A::ActionPoint, 1, t[28]),
                       Text(A::Strength, 1, t[29]),
                       Text(A::DefensePhy, 1, t[30]),
                       Text(A::Agility, 1, t[31]),
                       Text(A::MoveSpeed, 1, t[32]),
                       Text(A::Card_Range, 1, t[33]),
                       Text(A::SummonMax, 1, t[34]),
                       Text(A::TrapMax, 1, t[35]),
                       Text(1, 0, t[36]),
                       Text(kRelic, 2, t[37], t[38]),
                       Text(152, 100, t[39])};
    return texts;
}

// Marks such as !D!, !NB! and #B301| are data for the windows, not prose: a translation keeps them
// letter for letter.
const Wording kEnglish{"en",
                       {"Ember Strike",
                        "Deal !D! damage. If the target burns, deal it again.",
                        "Lantern Guard",
                        "Gain !B! block. Next round gain !NB! more.",
                        "Quick Step",
                        "Move up to !M! tiles.",
                        "Last Light",
                        "Spend every action point. Deal !D! damage for each.",
                        "Creeping Dread",
                        "Unplayable. Lose 1 HP when drawn.",
                        "Attack",
                        "Skill",
                        "Move",
                        "Power",
                        "Curse",
                        "Draw pile",
                        "Exhaust",
                        "Burns to ash when played.",
                        "Retain",
                        "Stays in your hand at the end of the round.",
                        "Frailty",
                        "Deals less damage with every hit.",
                        "Burn",
                        "Takes fire damage at the start of each round, then loses a stack.",
                        "Confirm",
                        "Upgrade a card",
                        "Layer",
                        "HP",
                        "Action points",
                        "Strength",
                        "Block",
                        "Agility",
                        "Move speed",
                        "Range",
                        "Summons",
                        "Traps",
                        "Warden of the Pass",
                        "Moon Lantern",
                        "At the start of each battle, your first attack applies #B301| to every foe.",
                        "Deck"}};

// Follows kEnglish entry by entry. Chinese is written without spaces between words, so wrapping
// these bodies tests line breaks that the English ones, broken at spaces, do not.
const Wording kChinese{"zh",
                       {"余烬打击",
                        "造成 !D! 点伤害。若目标正在燃烧，再造成一次。",
                        "灯笼守护",
                        "获得 !B! 点格挡。下回合再获得 !NB! 点。",
                        "疾步",
                        "最多移动 !M! 格。",
                        "最后的光",
                        "消耗所有行动点。每点造成 !D! 点伤害。",
                        "蔓延的恐惧",
                        "无法打出。抽到时失去 1 点生命。",
                        "攻击",
                        "技能",
                        "移动",
                        "能力",
                        "诅咒",
                        "抽牌堆",
                        "消耗",
                        "打出后化为灰烬。",
                        "保留",
                        "回合结束时留在手中。",
                        "虚弱",
                        "每次攻击造成的伤害降低。",
                        "燃烧",
                        "每回合开始时受到火焰伤害，然后失去一层。",
                        "确认",
                        "升级一张卡牌",
                        "层",
                        "生命",
                        "行动点",
                        "力量",
                        "格挡",
                        "敏捷",
                        "移动速度",
                        "射程",
                        "召唤",
                        "陷阱",
                        "关隘守卫",
                        "月之灯笼",
                        "每场战斗开始时，你的第一次攻击对所有敌人施加#B301|。",
                        "牌组"}};

// OffscreenTest already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class InfoWindowsPicture : public engine::OffscreenTest, public ::testing::WithParamInterface<Wording> {};

// Walks the tree depth first and goes on after a failure, so one run lists the cut texts of the
// whole window. Empty texts are passed over.
void ExpectTextsFit(const engine::Object& root, const std::string& where) {
    // A hidden object ends the walk for its whole subtree, since its children are not shown
    // either.
    if (!root.activeInHierarchy()) return;
    if (const auto* text = root.GetComponent<engine::ui::Text>(); text && !text->text().empty()) {
        EXPECT_TRUE(text->Layout().fits) << where << ": \"" << text->text() << "\" is cut";
    }
    for (const engine::Object* child : root.children())
        ExpectTextsFit(*child, where);
}

}  // namespace

// One scene serves six pictures in turn (pile, popup_card, upgrade, popup_unit, popup_relic,
// hero), so the two languages give twelve files. What one step leaves open is still there in the
// next picture, which is why the closes between them matter.
TEST_P(InfoWindowsPicture, PileWindowPopupAndPreview) {
    const Wording& wording = GetParam();
    // Set before any object exists, so that no text is laid out under another language first.
    engine::SetDefaultTextLanguage(wording.code);
    HandScene scene;
    const Languages texts = Texts(wording);
    // The scene gets a pointer, not a copy; passing the result of Texts directly would leave it
    // pointing at a dead temporary.
    scene.data.languages = &texts;
    engine::ui::CanvasSystem::Current().SetScreenSize(glm::vec2(kWindow));
    auto hero = scene.RestingHero(kHero, {1, 1});
    hero->ReplaceStatAttr(A::Strength, -2);
    auto& cameraObject = scene.world.CreateObject("card camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -20.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.lens.projection = engine::ProjectionKind::Orthographic;
    camera.backgroundColour = glm::vec4(engine::ui::Theme::Default().slate);
    scene.Select(kHero);
    CardGameBattleUIManager& facade = BuildBattleUi(*scene.bar->gameObject().parent());
    WindowsInofs& popup = *WindowsInofs::Instance;

    // The later lines pick cards by their position in this list: 0 and 6 are strikes, 1 is a guard
    // and 3 the all-in card.
    const CardList cards =
        scene.Put(EventPosition::DrawPile, {kStrike, kGuard, kStep, kAllIn, kSurge, kCurse, kStrike, kGuard});
    // The cards are altered before the pile opens, so a single picture covers changed rarities, an
    // upgraded strike and a card with two features.
    cards[1]->CR = CardRarity::Rare;
    cards[3]->CR = CardRarity::Precious;
    cards[6]->Upgrade();
    // Replaces the whole feature list rather than adding to it; the enum values are stored as
    // plain ints.
    cards[0]->Features = {static_cast<int>(CardFeature::Exhaust), static_cast<int>(CardFeature::Retain)};

    // Draws and saves the current state, then checks the texts under the given window. The picture
    // shows the whole overlay, while the check covers just that window's tree.
    const auto shoot = [&](const std::string& name, engine::Object& window) {
        // Gives the window some frames to start and lay itself out after it was opened, before
        // anything is drawn or measured.
        scene.Run(0.1f);
        engine::RenderScene picture;
        // The picture points at the canvas system's own overlay, so it has to be drawn before the
        // overlay is built again.
        picture.overlay = &engine::ui::CanvasSystem::Current().BuildOverlay();
        picture.overlaySize = engine::ui::CanvasSystem::Current().overlaySize();
        engine::CollectRenderScene(scene.world, picture);
        const engine::Image frame = Draw(picture, kWindow);
        // A failed assertion leaves the lambda, not the test: this window's fit check is skipped
        // and the remaining pictures are still taken.
        ASSERT_TRUE(engine::SavePng(
            frame, (ShotsFolder() / engine::Format("{0}_{1}.png", name, std::string(wording.code))).string()));
        // Comes after the save, so a cut text can be looked at in the picture when this fails.
        ExpectTextsFit(window, name);
    };

    facade.SelectCard(kHero, EventPosition::DrawPile, CardType::All, IntoHandType::UpdageInDeck4Store, -1, true);
    WindowsPile& pile = *facade.windowsPile;
    shoot("pile", pile.gameObject());
    for (const auto& child : pile.childs) {
        // The list may hold tiles that are switched off; they show no card and are not measured.
        if (!child->gameObject().activeSelf()) continue;
        // This is the size the text was really laid out at, so a body shrunk to fit its box fails
        // here although nothing is cut. The two percent leave room for rounding: 27.44 passes, 27
        // does not.
        EXPECT_GE(child->tvDesc->Layout().size, 28.0f * 0.98f) << child->tvDesc->text();
    }

    // Goes through the tile's own click instead of opening the popup directly, so the link between
    // the two windows is tested as well.
    pile.childs[0]->Click();
    shoot("popup_card", popup.gameObject());
    // The popup has to go before the next picture, or it would still be on show with the upgrade
    // preview.
    popup.Close();
    // cards[0] is the strike that has not been upgraded yet.
    pile.OpenUpdage(cards[0]);
    shoot("upgrade", pile.gameObject());
    pile.uIUpgrade->Close();
    facade.CloseWindowsPile();

    popup.Open(WindowsInofOpenType::Character, kHero, nullptr);
    shoot("popup_unit", popup.gameObject());
    // There is no Close after the unit, so the popup must replace the content it is already
    // showing.
    popup.Open(WindowsInofOpenType::Relic, kRelic, nullptr);
    shoot("popup_relic", popup.gameObject());
    popup.Close();

    // The hero page needs a run to show: a player with one occupation and a role, tied together by
    // the occupation id kKnight.
    auto& run = scene.world.CreateObject("run").AddComponent<PlayerManager>();
    run.playerData = std::make_shared<PlayerData>();
    OccupationData knight;
    knight.occupationId = kKnight;
    // Repeating one relic fills the row with eight entries while the texts need just one.
    knight.relicIds = {kRelic, kRelic, kRelic, kRelic, kRelic, kRelic, kRelic, kRelic};
    knight.occupationAttrDict = {{A::MaxHP, 40}, {A::HP, 30}};
    // The list takes a copy, so the knight's fields have to be filled in before this line.
    run.playerData->occupationsData.push_back(knight);
    RoleInfo role;
    role.roleId = 101;
    role.occupationId = kKnight;
    run.roleInfos.push_back(role);
    WindowsHero& page = BuildWindowsHero(*scene.bar->gameObject().parent());
    page.Open(kKnight);
    shoot("hero", page.gameObject());
    // The language is not kept by the scene, so without this call the last code would carry over
    // into the tests that follow.
    engine::SetDefaultTextLanguage("");
}

// The name function makes the test names end in /en and /zh, which a filter can pick, instead of
// the default /0 and /1.
INSTANTIATE_TEST_SUITE_P(Languages, InfoWindowsPicture, ::testing::Values(kEnglish, kChinese),
                         [](const auto& info) { return std::string(info.param.code); });
