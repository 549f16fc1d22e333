#pragma once
// A small battle on a grid with effect templates: templates by name in a bundle mounted for the test, a motion
// table on the registry, and a component that writes down how the spawners start it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/PublicDataManager.h"
#include "app/ComponentTable.h"
#include "data/ObjMoveVelocityData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/world/pool.h"
#include "scene/MyObj.h"
#include "scene/SpawnTools.h"
#include "support/GridScene.h"

namespace effect_scene {

// Writes down every start it is given, and counts its enables.
class RecordingObj : public engine::ComponentBase<RecordingObj, MyObj> {
public:
    struct Start {
        int owner = 0;
        ColliderType node = ColliderType::None;
        ObjMoveVelocitys record;
        float facing = 0.0f;
    };
    void ObjStart(int objInstanceID, ColliderType colliderType, ObjMoveVelocitys objData, float tempForwardX) override {
        hitSetting = objData.hitSetting;
        starts.push_back({objInstanceID, colliderType, std::move(objData), tempForwardX});
    }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }

    std::vector<Start> starts;
    int enables = 0;
    int disables = 0;
};

inline void RegisterTypesOnce() {
    static const bool registered = [] {
        RegisterComponentTypes();
        engine::ComponentRegistry::Main().Register<RecordingObj>("RecordingObj");
        return true;
    }();
    (void)registered;
}

// The bytes of a silent WAV clip of `seconds`, at a thousand bytes a second.
inline std::vector<std::uint8_t> SilentWav(float seconds) {
    const auto samples = static_cast<std::uint32_t>(seconds * 1000.0f);
    std::vector<std::uint8_t> bytes;
    auto text = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    auto u32 = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    text("RIFF");
    u32(36 + samples);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(1000);
    u32(1000);
    u16(1);
    u16(8);
    text("data");
    u32(samples);
    bytes.insert(bytes.end(), samples, 128);
    return bytes;
}

class EffectScene : public grid_scene::GridScene {
public:
    explicit EffectScene(GoableData tables = small_battle::TinyTables())
        : GridScene(10, 10, GameType::T_Card, std::move(tables)) {
        RegisterTypesOnce();
        PublicDataManager::Instance->objMoveVelocityData = std::make_shared<ObjMoveVelocityData>(motions);
    }
    ~EffectScene() { engine::Assets::UnmountAll(); }

    // Mounts the templates, each given by name and JSON text.
    void Mount(const std::vector<std::pair<std::string, std::string>>& templates) {
        std::vector<engine::BundleEntry> entries;
        for (const auto& [name, json] : templates)
            entries.push_back({name, std::string(engine::Template::kAssetType), {json.begin(), json.end()}});
        engine::Assets::Mount(engine::Bundle::LoadFromMemory(engine::Bundle::Write(entries)));
    }

    // A motion record the spawners can look up by id.
    void AddMotion(int id, HitSetting hit) {
        ObjMoveVelocitys record;
        record.id = id;
        record.hitSetting = std::move(hit);
        motions.skillDatas.push_back(record);
        PublicDataManager::Instance->objMoveVelocityData = std::make_shared<ObjMoveVelocityData>(motions);
    }

    engine::Pool* PoolOf(const std::string& name) { return world.pools().Find(name); }

    // Runs frames of `frame` seconds until `seconds` of game time have passed.
    void Run(float seconds, float frame = 1.0f / 60.0f) {
        const double until = world.clock().preciseTime() + seconds;
        while (world.clock().preciseTime() + 1e-6 < until)
            world.Tick(frame);
    }

    ObjMoveVelocityData motions;
};

}  // namespace effect_scene
