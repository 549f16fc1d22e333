/*
 * Builds a chain of parts once in Start, then strings it from the selected card to the pointer in
 * every LateUpdate while the arrow is enabled. The pointer is kept as a screen position; the card
 * camera turns it into a world point for placing the parts and into a ray for finding the unit
 * beneath it. EnableArrow shows or hides the parts that Start made, so it has nothing to show
 * before then.
 */
#include "cards/view/TargetingArrow.h"

#include <algorithm>
#include <cmath>

#include "actors/controllers/FllowCamera.h"
#include "battle/SelectUnitManager.h"
#include "cards/view/CardObject.h"
#include "data/Constant.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/renderers.h"
#include "engine/world/world.h"

namespace {

// A soft disc for the body parts and a pointed head, drawn once, for parts whose sprite names no picture.
engine::ImageRef PartImage(bool head) {
    auto draw = [](bool pointed) {
        auto image = std::make_shared<engine::Image>();
        constexpr int kSide = 64;
        image->width = kSide;
        image->height = kSide;
        image->pixels.resize(static_cast<std::size_t>(kSide) * static_cast<std::size_t>(kSide) * 4);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Samples at pixel centres, so u runs from about -0.98 to 0.98; v is flipped,
                // which makes row 0 the top of the picture.
                const float u = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
                const float v = 1.0f - (static_cast<float>(y) + 0.5f) / kSide * 2.0f;
                // The head points up its own y axis, the way the parts are turned.
                const float edge =
                    pointed ? std::min((1.0f - v) * 0.5f - std::abs(u), v + 1.0f) : 1.0f - std::sqrt(u * u + v * v);
                // The edge distance becomes a soft rim: alpha is full from a distance of 0.125
                // inwards and falls to 0 at the outline, so the disc is solid up to radius 0.875
                // and gone at radius 1.
                const float alpha = std::clamp(edge * 8.0f, 0.0f, 1.0f);
                const std::size_t at =
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(kSide) + static_cast<std::size_t>(x)) * 4;
                image->pixels[at] = image->pixels[at + 1] = image->pixels[at + 2] = 255;
                image->pixels[at + 3] = static_cast<std::uint8_t>(alpha * 255.0f);
            }
        }
        image->version = 1;
        return engine::ImageRef(image);
    };
    // Both pictures are drawn on the first call and then shared by every part that needs one.
    static const engine::ImageRef disc = draw(false);
    static const engine::ImageRef arrowHead = draw(true);
    return head ? arrowHead : disc;
}

}  // namespace

void TargetingArrow::Start() {
    MakeParts();
    if (!cardCamera)
        if (FllowCamera* rig = FllowCamera::Instance) cardCamera = rig->cardCamera;
}

void TargetingArrow::MakeParts() {
    arrow.clear();
    arrow.reserve(NumPartsTargetingArrow);
    engine::World& world = gameObject().world();
    for (int i = 0; i < NumPartsTargetingArrow; ++i) {
        // The head must be the last entry, because PlaceParts gives the last index the head's
        // scale.
        const bool isHead = i == NumPartsTargetingArrow - 1;
        const engine::Object* source = isHead ? headTemplate.get() : bodyTemplate.get();
        engine::Object& part = source ? engine::Instantiate(*source, &gameObject())
                                      : world.CreateObject(isHead ? "ArrowHead" : "ArrowBody", &gameObject());
        if (auto* sprite = part.GetComponent<engine::SpriteRenderer>();
            sprite && !sprite->texture && sprite->picture.empty())
            sprite->texture = PartImage(isHead);
        // Parts start hidden; EnableArrow shows them.
        part.SetActive(false);
        arrow.emplace_back(&part);
    }
}

void TargetingArrow::EnableArrow(bool arrowEnabled) {
    isArrowEnabled = arrowEnabled;
    for (const auto& part : arrow)
        if (engine::Object* object = part.get()) object->SetActive(arrowEnabled);
    // LateUpdate returns early while the arrow is off, so a target left here would never be
    // refreshed.
    if (!arrowEnabled) selectedEnemy = nullptr;
}

void TargetingArrow::FollowPointer() {
    const engine::Input& input = gameObject().world().Service<engine::Input>();
    if (input.touchCount() > 0) {
        pointer = input.GetTouch(0).position;
    } else if (input.mousePosition() != mouseSeen) {
        pointer = input.mousePosition();
    }
    // Recorded on touch frames too, so mouse movement during a touch does not count as new
    // movement once the finger lifts.
    mouseSeen = input.mousePosition();
}

void TargetingArrow::LateUpdate() {
    // Runs even while the arrow is off, so the first frame after enabling already aims at the
    // current pointer.
    FollowPointer();
    if (!isArrowEnabled) return;
    engine::Camera* camera = cardCamera.get();
    if (!camera) return;
    const glm::vec3 target = camera->ScreenToWorldPoint(glm::vec3(pointer, 0.0f));
    // Cleared before the ray is cast, so a miss or an absent physics world leaves no target from
    // the frame before.
    selectedEnemy = nullptr;
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
        const engine::Ray ray = camera->ScreenPointToRay(pointer);
        engine::RaycastHit hit;
        if (physics->Raycast(ray.origin, ray.direction, &hit, RayLength,
                             static_cast<std::uint32_t>(Constant::Get().Mask_PlayerEnemyNpc), engine::Triggers::Hit) &&
            hit.collider)
            selectedEnemy = &hit.collider->gameObject();
    }
    glm::vec2 start = DefaultStart;
    if (const SelectUnitManager* input = SelectUnitManager::Instance())
        if (const CardObject* card = input->selectedCard.get()) {
            const glm::vec3 at = card->transform().position();
            start = glm::vec2(at.x, at.y);
        }
    PlaceParts(start, glm::vec2(target.x, target.y));
}

void TargetingArrow::PlaceParts(glm::vec2 start, glm::vec2 target) {
    const int count = static_cast<int>(arrow.size());
    const float n = static_cast<float>(NumPartsTargetingArrow);
    for (int i = 0; i < count; ++i) {
        engine::Object* part = arrow[static_cast<std::size_t>(i)].get();
        if (!part) continue;
        // Divides by the number of parts, not by the gaps between them, so the head stops one step
        // short of the pointer. From (0, -4) to (0, 5.5) each step is 0.5 and the head, at 18/19
        // of the way, stands at y = 5.
        const float t = static_cast<float>(i) / n;
        engine::Transform& pose = part->transform();
        pose.SetPosition(glm::vec3(start + (target - start) * t, 0.0f));
        // Each part points away from the one before; the first towards the second, still where it was last frame.
        const engine::Object* from = i == 0 ? part : arrow[static_cast<std::size_t>(i - 1)].get();
        const engine::Object* to = i == 0 && count > 1 ? arrow[1].get() : part;
        if (from && to) {
            const glm::vec3 d = to->transform().position() - from->transform().position();
            // Swapping the usual atan2 arguments measures the angle clockwise from the y axis, and
            // the minus sign makes it a rotation about z. A step to the right, d = (1, 0), gives
            // -90 degrees, which turns an upright part to the right.
            const float degrees = -glm::degrees(std::atan2(d.x, d.y));
            pose.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
        if (i == NumPartsTargetingArrow - 1) {
            pose.SetLocalScale(glm::vec3(HeadScale));
        } else {
            // Body parts grow towards the head: the first has scale 1 - 0.03 * 18 = 0.46 and the
            // last before the head 0.97.
            const float s = 1.0f - ScaleStep * static_cast<float>(NumPartsTargetingArrow - 1 - i);
            pose.SetLocalScale(glm::vec3(s, s, 0.0f));
        }
    }
}
