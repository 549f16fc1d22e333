#pragma once
// A real-time level in small: the registry and data of a small battle in the Action game type, units whose hurt
// colliders the registry knows, and a prop that writes down what switches ask of it.
#include <memory>
#include <string>
#include <vector>

#include "actors/PublicDataManager.h"
#include "data/Constant.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/BaseOperation.h"
#include "support/GridScene.h"

namespace prop_scene {

constexpr float kFrame = 1.0f / 60.0f;

// Writes down every execution; a run lasts until the test ends it.
class RecordingProp : public engine::ComponentBase<RecordingProp, BeOperatedProp> {
public:
    void Execute(IOperableObject& operableObject, int selectNodeIndex) override {
        ListOperation(operableObject);
        nodes.push_back(selectNodeIndex);
        if (selectNodeIndex >= 0) curNodeIndex = selectNodeIndex;
        operateState = OperateState::Doing;
    }
    void Finish() {
        operateState = OperateState::None;
        NotifyDone();
    }

    std::vector<int> nodes;
};

// A unit scene object that writes down the trap hits it takes.
class TrapVictim : public engine::ComponentBase<TrapVictim, StandInMono> {
public:
    void OnTrapHit(const TrapHitInfo& hitInfo) override { trapHits.push_back(hitInfo); }
    std::vector<TrapHitInfo> trapHits;
};

class PropScene : public grid_scene::GridScene {
public:
    PropScene() : GridScene(4, 4, GameType::Action) {}

    // A hero or enemy with a hurt collider (tag "Hit") on its layer, registered by that collider.
    template <class Mono = TrapVictim>
    Mono& Unit(int id, std::string_view layer, glm::vec3 at) {
        auto unit = layer == Constant::Layer_Player ? std::shared_ptr<BaseUnit>(Hero(id))
                                                    : std::shared_ptr<BaseUnit>(Enemy(id));
        auto& object = world.CreateObject("unit" + std::to_string(id));
        object.transform().SetPosition(at);
        auto& mono = object.AddComponent<Mono>();
        mono.instanceID = id;
        mono.unitAttributes = std::make_shared<UnitAttributes>();
        mono.unitAttributes->objInstanceId = id;
        PublicDataManager::AddController(mono);
        auto& hurt = world.CreateObject("hurt" + std::to_string(id), &object);
        hurt.SetLayer(Constant::NameToLayer(layer));
        hurt.SetTag(std::string(Constant::Tag_Hit));
        auto& collider = hurt.AddComponent<engine::BoxCollider>();
        collider.isTrigger = true;
        PublicDataManager::AddColliderMono(&collider, &mono);
        hurtColliders.push_back(&collider);
        return mono;
    }

    engine::Collider& HurtOf(int index) { return *hurtColliders.at(static_cast<std::size_t>(index)); }

    template <class Prop>
    Prop& Make(const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
        auto& object = world.CreateObject(name);
        object.transform().SetPosition(at);
        return object.AddComponent<Prop>();
    }

    void Run(float seconds, float frame = kFrame) {
        for (float done = 0; done < seconds - 1e-4f; done += frame)
            world.Tick(frame);
    }

    std::vector<engine::Collider*> hurtColliders;
};

}  // namespace prop_scene
