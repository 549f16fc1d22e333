// Every text of the game's cards fits its box in all eight languages: on the battle's hand card, on the
// card widget of the windows (rewards, piles) and on the store's card, at each level a card can reach. Every map
// event's name, description and way out fit the event window.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "actors/controllers/UnitStage.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandScene.h"
#include "combat/BaseUnit.h"
#include "data/DataEnums.h"
#include "data/DataManager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/render/renderers.h"
#include "run/MapEvent.h"
#include "run/windows/NodeWindowsLayout.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsStore.h"
#include "run/windows/WindowsWin.h"
#include "run/windows/WindowsWinLayout.h"
#include "ui/BaseUICardInfo.h"
#include "ui/BattleWindows.h"
#include "ui/InfoWindows.h"
#include "ui/UICard.h"
#include "ui/WindowsCharacterInfo.h"
#include "ui/WindowsInofs.h"
#include "ui/WindowsRelics.h"

namespace {

using unit_stage::GameContent;

// Whether each shown text of the list lays out inside its box; `where` names the failures.
void ExpectFits(std::initializer_list<const engine::ui::Text*> texts, const std::string& where) {
    for (const engine::ui::Text* text : texts) {
        if (!text || text->text().empty()) continue;
        EXPECT_TRUE(text->Layout().fits) << where << ": \"" << text->text() << "\" is cut";
    }
}

// The least size a description is drawn at on the reward window's reduced faces, in canvas units: the body
// size where it fits, and never much below it where a long text in a long language does not.
constexpr float kLeastRewardBodySize = 24.0f;

// The size a text is drawn at on the canvas, the scale of the face it stands on included.
float DrawnSize(const engine::ui::Text& text) {
    const auto* place = text.gameObject().GetComponent<engine::ui::RectTransform>();
    const float local = place ? place->rect().height : 0.0f;
    const float scale = place && local > 0 ? place->canvasRect().height / local : 1.0f;
    return text.Layout().size * scale;
}

// The highest level a card's skill has a row for.
int MaxLevel(const DataCard& row) {
    const auto& d = GameContent::Get().content.tables;
    int level = 1;
    for (const auto& skill : d.damgeSkillList)
        if (skill.SkillId == row.SkillId) level = std::max(level, skill.Level);
    for (const auto& skill : d.recoverySkillList)
        if (skill.SkillId == row.SkillId) level = std::max(level, skill.Level);
    for (const auto& skill : d.moveSkillList)
        if (skill.SkillId == row.SkillId) level = std::max(level, skill.Level);
    return level;
}

// A card's face in the hand scene, drawn as the battle's hand draws it.
CardObject& HandFace(hand_scene::HandScene& scene) {
    auto& faceObject = scene.world.CreateObject("face");
    faceObject.SetActive(false);
    faceObject.AddComponent<engine::SortingGroup>();
    CardObject& face = faceObject.AddComponent<CardObject>();
    faceObject.SetActive(true);
    return face;
}

}  // namespace

TEST(ContentTexts, EveryCardsTextsFitBothItsFacesInEveryLanguage) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    scene.RestingHero(hand_scene::kHero, {1, 1});

    CardObject& face = HandFace(scene);
    engine::Object& widgetObject = CardWidget("UICard", false).Build(*scene.bar->gameObject().parent());
    UICard& widget = *widgetObject.GetComponent<UICard>();
    WindowsStore& store = BuildWindowsStore(*scene.bar->gameObject().parent());
    ASSERT_FALSE(store.cards.empty());
    UICard4Store& onSale = *store.cards.front();
    WindowsWin& rewards = BuildWindowsWin(*scene.bar->gameObject().parent());
    ASSERT_FALSE(rewards.rewardCards.empty());
    ASSERT_FALSE(rewards.rewardCards.front()->rewardUICards.empty());
    UICard& reward = *rewards.rewardCards.front()->rewardUICards.front();
    // Shown, so that the store's rows and the reward window's reduced faces are laid out.
    store.gameObject().SetActive(true);
    rewards.gameObject().SetActive(true);
    scene.Run(hand_scene::kFrame);

    int checked = 0;
    for (const auto& language : content.texts.languages) {
        scene.data.languages = &language;
        for (const auto& row : content.tables.cardList) {
            if (row.Occupation > AttrConstan::OccupationMax) continue;  // the enemies' cards are never shown
            for (int level = 1; level <= MaxLevel(row); ++level) {
                auto card = CardManager::NewCard(hand_scene::kHero, DataManager::Instance()->GetCardById(row.Id, true));
                ASSERT_TRUE(card) << row.Id;
                for (int up = 1; up < level; ++up)
                    card->Upgrade();
                const std::string where =
                    engine::Format("{0}, card {1} level {2}", engine::ToText(language.type), row.Id, level);
                face.SetItemUuid(hand_scene::kHero, card->itemUuid, card);
                ExpectFits({face.nameText.get(), face.costText.get(), face.typeText.get(), face.descriptionText.get(),
                            face.rangeText.get()},
                           where + " in the hand");
                widget.Init(card, EventPosition::None, IntoHandType::None, 0);
                widget.UpdateInfo();
                ExpectFits({widget.tvName.get(), widget.tvType.get(), widget.tvDesc.get(), widget.tvCs.get(),
                            widget.tvRange.get()},
                           where + " on a widget");
                onSale.Init(card);
                ExpectFits({onSale.tvName.get(), onSale.tvType.get(), onSale.tvDesc.get(), onSale.tvCs.get(),
                            onSale.tvRange.get()},
                           where + " in the store");
                // The reward window's faces are drawn smaller, and their description still reads as body text.
                reward.Init(card, EventPosition::Reward, IntoHandType::IntoDeck4Reward, 0);
                reward.UpdateInfo();
                ExpectFits({reward.tvName.get(), reward.tvType.get(), reward.tvDesc.get(), reward.tvCs.get(),
                            reward.tvRange.get()},
                           where + " among the rewards");
                EXPECT_GE(DrawnSize(*reward.tvDesc), kLeastRewardBodySize)
                    << where << " among the rewards is too small";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 8 * 150);
}

// Two cards a player can hold never share a name in any language: a reward, a store or a pile would offer two
// different cards that read alike.
TEST(ContentTexts, NoTwoPlayerCardsShareANameInAnyLanguage) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    scene.RestingHero(hand_scene::kHero, {1, 1});
    CardObject& face = HandFace(scene);
    scene.Run(hand_scene::kFrame);

    for (const auto& language : content.texts.languages) {
        scene.data.languages = &language;
        std::map<std::string, int> owners;
        for (const auto& row : content.tables.cardList) {
            if (row.Occupation > AttrConstan::OccupationMax) continue;  // the enemies' cards are never offered
            auto card = CardManager::NewCard(hand_scene::kHero, DataManager::Instance()->GetCardById(row.Id, true));
            ASSERT_TRUE(card) << row.Id;
            face.SetItemUuid(hand_scene::kHero, card->itemUuid, card);
            const std::string name = face.nameText ? face.nameText->text() : std::string();
            ASSERT_FALSE(name.empty()) << row.Id;
            const auto [it, fresh] = owners.emplace(name, row.Id);
            EXPECT_TRUE(fresh) << engine::ToText(language.type) << ": cards " << it->second << " and " << row.Id
                               << " are both \"" << name << "\"";
        }
    }
}

TEST(ContentTexts, EveryEventsTextsFitItsWindowInEveryLanguage) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    WindowsEvents& events = BuildWindowsEvents(*scene.bar->gameObject().parent());
    WindowsEventSelectHeros& picker = BuildWindowsEventSelectHeros(*scene.bar->gameObject().parent());
    scene.Run(hand_scene::kFrame);
    DataManager* data = DataManager::Instance();
    ASSERT_TRUE(data);

    int checked = 0;
    for (const auto& language : content.texts.languages) {
        scene.data.languages = &language;
        for (const auto& row : content.tables.mapEventList) {
            const std::string where = engine::Format("{0}, event {1}", engine::ToText(language.type), row.Id);
            events.mapEvent = data->GetMapEventById(row.Id);
            ASSERT_TRUE(events.mapEvent) << where;
            events.SetTextContent();
            EXPECT_FALSE(events.eventDesc->text().empty()) << where << " has no description";
            ExpectFits({events.eventName.get(), events.eventDesc.get(), events.exitDesc.get()}, where);
            for (std::size_t i = 0; i < row.SelectIds.size() && i < events.selects.size(); ++i) {
                WindowsEventSelect* option = events.selects[i].get();
                ASSERT_TRUE(option) << where;
                option->SetEventSelectId(row.SelectIds[i], true);
                const std::string at = engine::Format("{0}, option {1}", where, row.SelectIds[i]);
                ExpectFits({option->text.get()}, at);
                // An option about a hero opens the picker, which repeats the option and shows its relic.
                const auto chosen = data->GetMapEventSelectById(row.SelectIds[i]);
                if (chosen && chosen->NeedHero) {
                    picker.Open(chosen, nullptr);
                    scene.Run(hand_scene::kFrame);
                    ExpectFits({picker.title.get()}, at + " in the hero picker");
                    if (picker.curRelic && picker.curRelic->activeSelf())
                        ExpectFits({picker.curRelicName.get(), picker.curRelicDesc.get()}, at + ", its relic");
                    picker.Back();
                }
            }
            events.ShowSelectItem();
            for (const auto& name : events.uIRelicNames)
                ExpectFits({name.get()}, where + ", relic shown");
            // The follow-up replaces the description in the same box.
            if (row.FollowUp != 0) {
                events.eventDesc->SetText(
                    SkillDescOverwriteUnit::GetYellowText(TextDesc(row.Id, WindowsEvents::FollowUpTextType)));
                ExpectFits({events.eventDesc.get()}, where + ", follow-up");
            }
            ++checked;
        }
    }
    events.mapEvent.reset();
    EXPECT_GE(checked, 8 * 12);
}

// A relic's name, text and explained buffs, in the information popup and in the panel that follows a tapped
// relic icon; the card a relic names shows on the small card of each.
TEST(ContentTexts, EveryRelicsTextsFitThePopupAndTheFollowPanelInEveryLanguage) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    scene.RestingHero(hand_scene::kHero, {1, 1});
    engine::Object& canvas = *scene.bar->gameObject().parent();
    BuildBattleUi(canvas);
    UIRelicInfo& follow = BuildUIRelicInfo(canvas);
    WindowsInofs* popup = WindowsInofs::Instance;
    ASSERT_TRUE(popup && popup->uiCardInfo);
    const BaseUICardInfo& pane = *popup->uiCardInfo;
    scene.Run(hand_scene::kFrame);

    const auto expectShownFit = [](const std::vector<engine::Handle<engine::ui::Text>>& lines,
                                   const std::string& where) {
        for (const auto& line : lines) {
            const engine::ui::Text* text = line.get();
            if (text && text->gameObject().activeInHierarchy()) ExpectFits({text}, where);
        }
    };
    int checked = 0;
    for (const auto& language : content.texts.languages) {
        scene.data.languages = &language;
        for (const auto& row : content.tables.relicList) {
            const std::string where = engine::Format("{0}, relic {1}", engine::ToText(language.type), row.Id);
            popup->Open(WindowsInofOpenType::Relic, row.Id, nullptr);
            scene.Run(hand_scene::kFrame);
            expectShownFit(pane.buffDescs, where + " in the popup");
            if (pane.smallCard && pane.smallCard->activeSelf())
                ExpectFits({pane.tvName.get(), pane.tvDesc.get(), pane.tvType.get()},
                           where + ", its card in the popup");
            popup->Close();

            WindowsRelics::SelectRelicId = row.Id;
            follow.Update();
            scene.Run(hand_scene::kFrame);
            expectShownFit(follow.relicDescs, where + " beside its icon");
            if (follow.smallCard && follow.smallCard->activeSelf())
                ExpectFits({follow.tvName.get(), follow.tvDesc.get(), follow.tvType.get()},
                           where + ", its card beside its icon");
            ++checked;
        }
    }
    WindowsRelics::SelectRelicId = 0;
    EXPECT_GE(checked, 8 * 48);
}

// A card's details explain every keyword a card can carry, in every language: the popup's list shows the
// keyword's name over its explanation, and the line fits.
TEST(ContentTexts, EveryKeywordIsExplainedInThePopupInEveryLanguage) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    scene.RestingHero(hand_scene::kHero, {1, 1});
    BuildBattleUi(*scene.bar->gameObject().parent());
    WindowsInofs* popup = WindowsInofs::Instance;
    ASSERT_TRUE(popup && popup->uiCardInfo);
    const BaseUICardInfo& pane = *popup->uiCardInfo;
    scene.Run(hand_scene::kFrame);
    const int plainCard = content.tables.cardList.front().Id;

    int checked = 0;
    for (const auto& language : content.texts.languages) {
        scene.data.languages = &language;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<CardFeature>>([&](auto feature) {
            if (feature.value == CardFeature::None) return;
            const std::string where = engine::Format("{0}, {1}", engine::ToText(language.type), feature.name);
            const EnumInfo* info = nullptr;
            ASSERT_TRUE(DataManager::Instance()->GetEnumInfo(feature.name, info) && info) << where;
            EXPECT_FALSE(info->Name.empty() || info->Desc.empty()) << where << " is not explained";
            auto card = CardManager::NewCard(hand_scene::kHero, DataManager::Instance()->GetCardById(plainCard, true));
            ASSERT_TRUE(card) << plainCard;
            card->Features = {static_cast<int>(feature.value)};
            popup->Open(WindowsInofOpenType::Card, plainCard, card);
            scene.Run(hand_scene::kFrame);
            ASSERT_FALSE(pane.buffDescs.empty());
            const engine::ui::Text* line = pane.buffDescs.front().get();
            ASSERT_TRUE(line && line->gameObject().activeInHierarchy()) << where << " shows no line";
            EXPECT_EQ(line->text(), info->Name + "\r\n" + info->Desc) << where;
            ExpectFits({line}, where + " in the popup");
            popup->Close();
            ++checked;
        });
    }
    EXPECT_EQ(checked, 8 * 17);
}

// What the battle shows of a unit in its character view: every enemy's name, and the explained lines of
// strength and agility above and below zero.
TEST(ContentTexts, EveryEnemysNameAndEveryBuffFitTheCharacterViewInEveryLanguage) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    const auto unit = scene.RestingHero(hand_scene::kHero, {1, 1});
    ASSERT_TRUE(unit);
    BuildBattleUi(*scene.bar->gameObject().parent());
    WindowsInofs* popup = WindowsInofs::Instance;
    ASSERT_TRUE(popup && popup->characterInfo);
    WindowsCharacterInfo& view = *popup->characterInfo;
    scene.Run(hand_scene::kFrame);
    DataManager* data = DataManager::Instance();
    ASSERT_TRUE(data);

    const int heroRole = unit->roleId;
    int names = 0;
    int lines = 0;
    for (const auto& language : content.texts.languages) {
        scene.data.languages = &language;
        const std::string lang = engine::ToText(language.type);
        for (const auto& role : content.tables.enemyRoleList) {
            unit->roleId = role.Id;
            popup->Open(WindowsInofOpenType::Character, hand_scene::kHero, nullptr);
            scene.Run(hand_scene::kFrame);
            EXPECT_FALSE(view.nameTMP->text().empty()) << lang << ", enemy " << role.Id << " has no name";
            ExpectFits({view.nameTMP.get()}, engine::Format("{0}, enemy {1}", lang, role.Id));
            ++names;
        }
        unit->roleId = heroRole;
        // Strength and agility above or below zero are shown as lines of their own, with their values.
        for (const int attr : {AttrConstan::Strength, AttrConstan::Agility}) {
            for (const float value : {12.0f, -12.0f}) {
                unit->ReplaceStatAttr(AttrConstan::Strength, attr == AttrConstan::Strength ? value : 0.0f);
                unit->ReplaceStatAttr(AttrConstan::Agility, attr == AttrConstan::Agility ? value : 0.0f);
                popup->Open(WindowsInofOpenType::Character, hand_scene::kHero, nullptr);
                scene.Run(hand_scene::kFrame);
                ASSERT_FALSE(view.buffDescs.empty());
                ExpectFits({view.buffDescs.front().get()},
                           engine::Format("{0}, attribute {1} at {2}", lang, attr, value));
                ++lines;
            }
        }
        unit->ReplaceStatAttr(AttrConstan::Strength, 0.0f);
        unit->ReplaceStatAttr(AttrConstan::Agility, 0.0f);
    }
    EXPECT_GE(names, 8 * 24);
    EXPECT_EQ(lines, 8 * 4);
}
