// Every text of the game's cards fits its box in all eight languages: on the battle's hand card and on the
// card widget of the windows (rewards, store, piles), at each level a card can reach. Every map event's name,
// description and way out fit the event window.
#include <gtest/gtest.h>

#include <string>

#include "actors/controllers/UnitStage.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandScene.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/render/renderers.h"
#include "run/MapEvent.h"
#include "run/windows/NodeWindowsLayout.h"
#include "run/windows/WindowsEvents.h"
#include "ui/InfoWindows.h"
#include "ui/UICard.h"

namespace {

using unit_stage::GameContent;

// Whether each shown text of the list lays out inside its box; `where` names the failures.
void ExpectFits(std::initializer_list<const engine::ui::Text*> texts, const std::string& where) {
    for (const engine::ui::Text* text : texts) {
        if (!text || text->text().empty()) continue;
        EXPECT_TRUE(text->Layout().fits) << where << ": \"" << text->text() << "\" is cut";
    }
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

}  // namespace

TEST(ContentTexts, EveryCardsTextsFitBothItsFacesInEveryLanguage) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    scene.RestingHero(hand_scene::kHero, {1, 1});

    auto& faceObject = scene.world.CreateObject("face");
    faceObject.SetActive(false);
    faceObject.AddComponent<engine::SortingGroup>();
    CardObject& face = faceObject.AddComponent<CardObject>();
    faceObject.SetActive(true);
    engine::Object& widgetObject = CardWidget("UICard", false).Build(*scene.bar->gameObject().parent());
    UICard& widget = *widgetObject.GetComponent<UICard>();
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
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 8 * 150);
}

TEST(ContentTexts, EveryEventsTextsFitItsWindowInEveryLanguage) {
    const auto& content = GameContent::Get().content;
    hand_scene::HandScene scene(content.tables);
    WindowsEvents& events = BuildWindowsEvents(*scene.bar->gameObject().parent());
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
                ExpectFits({option->text.get()}, engine::Format("{0}, option {1}", where, row.SelectIds[i]));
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
