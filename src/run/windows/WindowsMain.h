#pragma once
// The run's top bar between battles: the level's step count, the gold, each hero's portrait and name (which
// open the hero page) and the settings. It holds no run data and reads the run manager every frame.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

class WindowsMain : public engine::SingletonComponent<WindowsMain> {
public:
    // A floating text's wait, shake and move times, in seconds.
    static constexpr float textNumberWaitTime = 0.5f;
    static constexpr float textNumberShowTime = 0.5f;
    static constexpr float textNumberMoveTime = 0.5f;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> step;
    engine::Handle<engine::ui::Text> gold;
    std::vector<engine::Handle<engine::ui::Image>> heroImgs;
    std::vector<engine::Handle<engine::ui::Text>> heroNames;
    engine::Handle<engine::Object> center;
    engine::Handle<engine::Object> rightDown;
    // Their heights are where floating texts end and start.
    engine::Handle<engine::Object> signUp;
    engine::Handle<engine::Object> signDown;
    // The floating text template; its first child marks where the next text of the same hero goes.
    engine::Handle<engine::ui::Text> template_;
    // The attribute texts still running, per hero slot.
    engine::OrderedMap<int, std::vector<engine::Handle<engine::Object>>> textNumberDict;
    BOOST_DESCRIBE_CLASS(WindowsMain, (), (main, step, gold, center, rightDown, signUp, signDown, template_), (), ())

    void Update() override;

    void Open();
    void Close();
    // Opens the hero page of the run's role in slot `index`.
    void OnSelectHero(int index);
    void OpenSetting();
    // A floating gold text over the gold counter; any other attribute does nothing.
    void AddGold(int attrId, float value);
    // A floating attribute text under the name of hero slot `index`.
    void OccupationAddAttr(int index, int attrId, float value);

    // Interface points as seen by the card camera, at depth `planeZ`.
    glm::vec3 GetWorldPosition4CardCamera(const engine::Object& trans, float planeZ) const;
    glm::vec3 GetCenterPosition4CardCamera() const;
    glm::vec3 GetRightDownPosition4CardCamera() const;
    // The portrait of the run's first role of that occupation; portrait 0 when the run has none.
    glm::vec3 GetHeroPosition4CardCamera(int occupation) const;

private:
    void ShowRoles();
    static void OpenHeroPage(int occupation);
    // Floats a text from the anchor up; `heroIndex` -1 for gold, whose texts do not stack.
    void FloatText(engine::Object& anchor, const std::string& content, int heroIndex);

    // The picture each portrait shows, so that a portrait is decoded only when its role changes.
    std::vector<std::string> shownPortraits_;
};
