#pragma once
// The widgets over a unit in the battle scene: the health bar (hit points as a ring and a fill, block as a
// number), and the title of units that carry one (hit and skill points, level, air points, buff slots).
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"

class BaseUnit;
class MyControllerMono;

class HealthBar : public engine::ComponentBase<HealthBar> {
public:
    engine::Handle<MyControllerMono> mono;
    engine::Handle<engine::ui::Canvas> canvas;
    engine::Handle<engine::ui::Image> hpFiled;
    engine::Handle<engine::ui::Text> hpTmp;
    engine::Handle<engine::ui::Text> defenseTmp;
    engine::Handle<engine::ui::SegmentedRing> healthBar;
    // The block value drawn in the world.
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::Object> mainCamera;
    glm::quat healthBarCacheRotation{1.0f, 0.0f, 0.0f, 0.0f};
    BOOST_DESCRIBE_CLASS(HealthBar, (), (canvas, hpFiled, hpTmp, defenseTmp, healthBar, text), (), ())

    void Start() override;
    void Update() override;
    // Reads the unit's hit points and block into the widget.
    void ShowValues();
};

class PlayerTitel : public engine::ComponentBase<PlayerTitel> {
public:
    engine::Handle<MyControllerMono> mono;
    engine::Handle<engine::ui::Image> hpImg;
    engine::Handle<engine::ui::Image> spImg;
    engine::Handle<engine::ui::Text> hpTv;
    engine::Handle<engine::ui::Text> spTv;
    engine::Handle<engine::ui::Text> lvTv;
    engine::Handle<engine::Object> airPoints;
    engine::Handle<engine::Object> buffsGrid;
    std::vector<engine::Handle<engine::ui::Image>> airPointImages;
    std::vector<engine::Handle<engine::ui::Image>> buffsImages;
    BOOST_DESCRIBE_CLASS(PlayerTitel, (), (hpImg, spImg, hpTv, spTv, lvTv, airPoints, buffsGrid), (), ())

    void Start() override;
    void Update() override { UpdateData(); }
    void UpdateData();
};

// A title widget's unit; no widget of the game derives from it.
class BaseTitel : public engine::Component {
public:
    virtual std::shared_ptr<BaseUnit> GetBaseUnit() = 0;
};
