/*
 * Parses figures and cameras from JSON text, builds them through a registry of render components
 * and checks the finished objects. The order matters: components are registered and materials
 * defined before Build, which looks both up by name. The built figure is then collected like any
 * other part of the world and copied, to see that its inner references still hold.
 */
#include <gtest/gtest.h>

#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// An enemy figure as content describes it: primitives with named materials, a health-bar canvas, a beam.
constexpr std::string_view kGoblin = R"({
    "name": "Goblin", "layer": 9,
    "components": [{"type": "SortingGroup", "fields": {"sortingOrder": 4}}],
    "children": [
        {"name": "Body", "layer": 9, "position": [1, 0, 0], "components": [{"type": "MeshRenderer", "fields": {
            "primitive": {"shape": "Capsule", "size": [0.4, 0.6, 0.3], "segments": 10},
            "materialName": "goblin skin", "colour": [0.5, 0.7, 0.3, 1]}}]},
        {"name": "Nothing", "components": [{"type": "MeshRenderer", "fields": {"materialName": "no such paint"}}]},
        {"name": "Bar", "components": [{"type": "WorldCanvas", "fields": {"billboard": true, "unitSize": 0.006}}]},
        {"name": "Beam", "components": [{"type": "LightningBolt", "fields": {
            "source": ".", "destination": "Body", "shape": {"generations": 3}, "width": 0.2}}]},
        {"name": "Sparks", "components": [{"type": "ParticleEmitter", "fields": {
            "settings": {"burst": 12, "lifetime": 0.5}, "blend": "Additive", "playOnEnable": true}}]}
    ]
})";

TEST(RenderTemplates, ContentBuildsFiguresWithPrimitivesMaterialsAndEffects) {
    ComponentRegistry registry;
    // Has to come before Build, which finds the component types named in the text through this
    // registry.
    RegisterRenderComponents(registry);
    World world;
    const MaterialRef skin = MakeMaterial("goblin skin", {0.4f, 0.6f, 0.3f, 1.0f});
    // Stored under the name the Body uses in its "materialName", so that Build can turn the text
    // into this very material.
    world.Service<MaterialLibrary>().Define("goblin skin", skin);
    std::string error;
    const auto goblin = Template::ParseText(kGoblin, "Goblin", &error);
    ASSERT_TRUE(goblin) << error;
    // Starts after parsing and before Build, because the unknown material is reported while the
    // figure is being built.
    LogCapture log;
    Object* root = goblin->Build(nullptr, &registry);
    ASSERT_NE(root, nullptr);

    const MeshRenderer* body = root->FindChild("Body")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(body->mesh);
    // Compared by identity: asking again with the same primitive description must return the one
    // shared mesh, not an equal copy.
    EXPECT_EQ(body->mesh, SharedPrimitive(body->primitive));
    // The height comes from the "size" in the text, whose y is 0.6.
    EXPECT_NEAR(body->mesh->bounds.Size().y, 0.6f, 1e-4f);
    EXPECT_EQ(body->material, skin);
    // A missing material is reported by name; the renderer then draws without one.
    EXPECT_TRUE(log.Contains("Cannot find material [no such paint]"));
    // No "primitive" was given for this child, so it has no mesh, and the scene below therefore
    // counts one mesh and not two.
    EXPECT_FALSE(root->FindChild("Nothing")->GetComponent<MeshRenderer>()->mesh);

    EXPECT_TRUE(root->FindChild("Bar")->GetComponent<WorldCanvas>()->billboard);
    const LightningBolt* beam = root->FindChild("Beam")->GetComponent<LightningBolt>();
    EXPECT_EQ(beam->destination.get(), root->FindChild("Body"));
    // A generation splits each segment in two: 3 generations make 2 * 2 * 2 = 8 segments, which
    // have 9 points.
    EXPECT_EQ(beam->Path().size(), 9u);
    // With "playOnEnable" the burst of 12 is there straight after Build, without a Tick.
    EXPECT_EQ(root->FindChild("Sparks")->GetComponent<ParticleEmitter>()->simulation().Particles().size(), 12u);

    RenderScene scene;
    CollectRenderScene(world, scene);
    ASSERT_EQ(scene.meshes.size(), 1u);
    EXPECT_EQ(scene.meshes[0].layerBit, LayerBit(9));
    // The order 4 sits on the root's SortingGroup; the Bar's canvas takes it from there as a
    // descendant.
    EXPECT_EQ(scene.canvases[0].sort.groupOrder, 4);

    // A copy of the built figure points its beam at its own body.
    Object& copy = Instantiate(*root);
    EXPECT_EQ(copy.FindChild("Beam")->GetComponent<LightningBolt>()->destination.get(), copy.FindChild("Body"));
}

TEST(RenderTemplates, EveryRenderComponentHasATemplateName) {
    ComponentRegistry registry;
    RegisterRenderComponents(registry);
    for (const char* name : {"Camera", "Light", "MeshRenderer", "SortingGroup", "SpriteRenderer", "WorldCanvas",
                             "LineRenderer", "LightningBolt", "ParticleEmitter", "FloatingNumbers"}) {
        // Find gives null for an unknown name, and the message then tells which of the names is
        // missing.
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
    // A camera's lens and flags read from text.
    World world;
    const auto rig = Template::ParseText(R"({"name": "Cards", "components": [{"type": "Camera", "fields": {
        "lens": {"projection": "Orthographic", "orthographicSize": 7}, "clearFlags": "DepthOnly", "depth": 1,
        "cullingMask": 256}}]})",
                                         "Cards");
    ASSERT_TRUE(rig);
    const Camera* camera = rig->Build(nullptr, &registry)->GetComponent<Camera>();
    EXPECT_EQ(camera->lens.projection, ProjectionKind::Orthographic);
    EXPECT_EQ(camera->lens.orthographicSize, 7.0f);
    EXPECT_EQ(camera->clearFlags, ClearFlags::DepthOnly);
    // The mask 256 in the text is 1 << 8, so layer 8 is the one this camera sees.
    EXPECT_TRUE(camera->SeesLayer(8));
}

}  // namespace
}  // namespace engine
