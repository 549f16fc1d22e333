// The small widgets every window may use: the difficulty switcher and a scroll list's key-walkable buttons.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/canvas/builder.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/CustomButton.h"
#include "ui/UISwitch.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(UISwitchTest, StepsThroughTheLevelsAndStopsAtBothEnds) {
    GameLevelConf levels;
    // The ids start at 7, so a mix-up of a level's id with its index from 0 to 2 would show.
    for (int id : {7, 8, 9}) {
        LevelConf level;
        level.id = id;
        levels.levelConfs.push_back(level);
    }
    Languages english;
    for (int id : {7, 8, 9}) {
        TextInfo text("Level " + std::to_string(id), "About " + std::to_string(id));
        // The switcher finds a level's text by this pair, the level's own id and the type for
        // level texts; both have to match.
        text.Id = id;
        text.Type = UISwitch::LevelTextType;
        english.textInfos.push_back(text);
    }
    LanguageData texts;
    texts.languages = {english};
    DataManager data;
    data.StartUp(GoableData{}, std::move(texts), std::move(levels));
    // Declared after the data, so the world and its switcher are destroyed first.
    engine::World world;
    auto& object = world.CreateObject("switch");
    auto& title = world.CreateObject("title", &object).AddComponent<engine::ui::Text>();
    auto& tip = world.CreateObject("tip", &object).AddComponent<engine::ui::Text>();
    auto& switcher = object.AddComponent<UISwitch>();
    // The labels are wired by hand, and this has to happen before Init, which writes into them.
    switcher.title = &title;
    switcher.tip = &tip;

    switcher.Init();
    EXPECT_EQ(title.text(), "Level 7");
    switcher.LeftClick();
    EXPECT_EQ(switcher.index, 0) << "nothing before the first level";
    // Three clicks from index 0 give 1, then 2, and the third has nowhere to go and stays at 2.
    switcher.RightClick();
    switcher.RightClick();
    switcher.RightClick();
    EXPECT_EQ(switcher.index, 2);
    EXPECT_EQ(title.text(), "Level 9");
    EXPECT_EQ(tip.text(), "About 9");
    EXPECT_EQ(switcher.GetLevelConf().id, 9);
    // Called at the last level on purpose: from index 0 the reset would not be seen.
    switcher.Init();
    EXPECT_EQ(switcher.index, 0) << "Init always shows the first level";
}

class ScrollButtonsTest : public ::testing::Test {
protected:
    // Ten items 100 high stand in a view 430 high. At the top about four of them are in view, so
    // buttons[1] is visible while buttons[5] lies below the edge; the tests rely on both.
    ScrollButtonsTest() {
        using namespace engine::ui::build;
        auto& root = world.CreateObject("Canvas");
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::Canvas>();
        engine::ui::Node column = Column(10.0f);
        for (int i = 0; i < kButtons; ++i)
            column.Child(Group("Item").Height(100));
        engine::Object& list = ScrollList(std::move(column)).Anchor({0.5f, 0.5f}).Size(600, 430).Build(root);
        scroll = list.GetComponent<engine::ui::ScrollView>();
        for (engine::Object* item : scroll->content->gameObject().children()) {
            auto& helper = item->AddComponent<CustomButtonHelper>();
            // Tells the helper that the button sits in a vertical list, the case where selecting
            // it may scroll.
            helper.parentType = CustomButtonHelper::ParentType::VerticalScroll;
            buttons.push_back(&item->AddComponent<CustomButton>());
        }
        // The items need their sizes and places before a selection can tell what is in view, so
        // the layout gets a few frames to settle.
        for (int i = 0; i < 3; ++i)
            world.Tick(kFrame);
    }

    static constexpr int kButtons = 10;
    engine::World world;
    engine::ui::ScrollView* scroll = nullptr;
    // In list order from top to bottom; the world owns the buttons.
    std::vector<CustomButton*> buttons;
};

}  // namespace

TEST_F(ScrollButtonsTest, SelectingTheLastOrFirstScrollsToTheEndAndAVisibleOneStays) {
    // 1 is the top of the list and 0 the bottom.
    scroll->SetVerticalNormalizedPosition(1.0f);
    world.Tick(kFrame);
    buttons[1]->OnSelect();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "in view: the list does not move";
    buttons.back()->OnSelect();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // The frame lets the items move to their new places, so that the next selection judges
    // visibility by where they are now.
    world.Tick(kFrame);
    buttons.front()->OnSelect();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    world.Tick(kFrame);
    // The list is at the top again, so it has to move for the sixth button, but not all the way:
    // the position ends strictly between 1 and 0.
    buttons[5]->OnSelect();
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f) << "a button below the view brings the list up";
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.0f);
}

// The highlight is the alpha of the button's normal colour, 1 when selected and 0 when not, and it
// changes within the call, with no frame in between.
TEST_F(ScrollButtonsTest, SelectionShowsTheHighlightAndDeselectionHidesIt) {
    buttons[2]->OnSelect();
    EXPECT_EQ(buttons[2]->look.normal.a, 1.0f);
    buttons[2]->OnDeselect();
    EXPECT_EQ(buttons[2]->look.normal.a, 0.0f);
}
