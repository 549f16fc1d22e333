#pragma once
// The character view of a unit: its live attributes, one per line, and a list of its buffs with their stacks
// and explained descriptions. It lives inside the information popup and is reached through the battle UI facade.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/DataEnums.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

class BaseUnit;
struct BuffInfo;

// One line of the buff list: a buff of the unit, or a plain attribute shown as one (strength and agility).
struct SimpleBuffDesc {
    std::string name;
    int stackCount = 0;
    std::string desc;
    bool originAttr = false;
    StackType stackType = StackType::Indie;
    // The buff loses stacks each round.
    bool reduceStack = false;
    bool stackEffect = false;

    static SimpleBuffDesc GetSimpleBuffDesc(const BuffInfo& buffInfo, float stackCount, bool originAttr);
};

class WindowsCharacterInfo : public engine::SingletonComponent<WindowsCharacterInfo> {
public:
    engine::Handle<engine::ui::Text> nameTMP;
    engine::Handle<engine::ui::Text> hpTMP;
    engine::Handle<engine::ui::Text> apTMP;
    engine::Handle<engine::ui::Text> defenseTMP;
    engine::Handle<engine::ui::Text> strengthTMP;
    engine::Handle<engine::ui::Text> agilityTMP;
    engine::Handle<engine::ui::Text> moveSpeedTMP;
    engine::Handle<engine::ui::Text> rangeTMP;
    engine::Handle<engine::ui::Text> summonTMP;
    engine::Handle<engine::ui::Text> trapTMP;
    engine::Handle<engine::Object> buffDescGroup;
    // One text per buff line; each line's parent object is shown and hidden with it.
    std::vector<engine::Handle<engine::ui::Text>> buffDescs;
    std::vector<SimpleBuffDesc> simpleBuffDescs;
    std::string spacebarStr = "  ";
    BOOST_DESCRIBE_CLASS(WindowsCharacterInfo, (),
                         (nameTMP, hpTMP, apTMP, defenseTMP, strengthTMP, agilityTMP, moveSpeedTMP, rangeTMP, summonTMP,
                          trapTMP, buffDescGroup, buffDescs),
                         (), ())

    // Fills the view for the unit with that unit object id; an unknown unit empties and hides it.
    void ShowInfo(int objInstanceID);
    void SetDeafult();

private:
    void FillAttributes(int objInstanceID, int roleId);
    void CollectBuffLines(const std::shared_ptr<BaseUnit>& unit);
    void ShowBuffLines();
    std::string LineText(const SimpleBuffDesc& line) const;

    std::string layerWord;
    std::string decrementWord;
    std::string stackWord;
};
