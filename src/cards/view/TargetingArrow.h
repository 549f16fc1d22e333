#pragma once
// The targeting arrow: a chain of parts drawn from the selected card to the finger while a card that needs a
// target is aimed, and the unit under the finger.
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/camera.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"

class TargetingArrow : public engine::ComponentBase<TargetingArrow> {
public:
    static constexpr int NumPartsTargetingArrow = 19;
    static constexpr float RayLength = 10000.0f;
    // Where the arrow starts when no card is selected.
    static constexpr glm::vec2 DefaultStart{0.0f, -4.0f};
    // The first body part's scale, and how much each later part grows.
    static constexpr float ScaleStep = 0.03f;
    static constexpr float HeadScale = 0.7f;

    engine::Handle<engine::Object> bodyTemplate;
    engine::Handle<engine::Object> headTemplate;
    // The parts, body first and the head last.
    std::vector<engine::Handle<engine::Object>> arrow;
    // The camera that draws the cards.
    engine::Handle<engine::Camera> cardCamera;
    bool isArrowEnabled = false;
    // The unit scene object under the finger, or none.
    engine::Handle<engine::Object> selectedEnemy;
    BOOST_DESCRIBE_CLASS(TargetingArrow, (), (bodyTemplate, headTemplate, cardCamera), (), ())

    void Start() override;
    void LateUpdate() override;

    void EnableArrow(bool arrowEnabled);
    void SelectEnemy(engine::Object* enemy) { selectedEnemy = enemy; }
    void UnselectEnemy() { selectedEnemy = nullptr; }

    // Places the parts from the start point to the target point, both in the card camera's world.
    void PlaceParts(glm::vec2 start, glm::vec2 target);

private:
    void MakeParts();
    // Follows the pointer every frame: the finger while one is down, else the mouse once it moves. A finger that
    // lifted leaves the pointer where it was, not where the mouse last stood.
    void FollowPointer();

    glm::vec2 pointer{0.0f};
    glm::vec2 mouseSeen{0.0f};
};
