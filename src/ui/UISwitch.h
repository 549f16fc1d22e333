#pragma once
// The difficulty switcher of team selection: arrows step through the difficulty levels and the name and
// description of the shown level follow.
#include <vector>

#include <boost/describe/class.hpp>

#include "data/GameLevelConf.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

class UISwitch : public engine::ComponentBase<UISwitch> {
public:
    // The text type of difficulty names and descriptions.
    static constexpr int LevelTextType = 97;

    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> tip;
    std::vector<LevelConf> levelConfs;
    int index = 0;
    BOOST_DESCRIBE_CLASS(UISwitch, (), (title, tip), (), ())

    void Awake() override;

    void Init();
    void UpdateTextInfo();
    void LeftClick();
    void RightClick();
    LevelConf GetLevelConf() const;

private:
    void ReadLevels();
};
