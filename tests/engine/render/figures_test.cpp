// The figures and their shared clips as content holds them: every template builds on its rig, every clip moves
// only joints the rig has, and each figure is drawn offscreen in four moments of its motion. With
// LANTERNS_FIGURE_SHOTS set, the frames are saved into shots/figures/ of the build folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/canvas/colour.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/motion/animation.h"
#include "engine/motion/motion_assets.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "offscreen_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(LANTERNS_SOURCE_DIR) / "content";

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every clip of content/clips by file name.
const OrderedMap<std::string, ClipPtr>& Clips() {
    static const OrderedMap<std::string, ClipPtr> clips = [] {
        OrderedMap<std::string, ClipPtr> all;
        for (const auto& path : JsonFiles(kContent / "clips")) {
            const std::string name = path.stem().string();
            std::string error;
            all[name] = ParseClip(ReadBytes(path), name, &error);
            EXPECT_TRUE(all[name]) << error;
        }
        return all;
    }();
    return clips;
}

struct RigClips {
    std::string rig;
    std::vector<ClipPtr> clips;
};

// A figure's rig is the prefix of its clips: beasts carry a "body" joint, people "hips".
RigClips ClipsFor(const Object& figure);

void Collect(const Object& object, std::vector<const Object*>& out) {
    out.push_back(&object);
    for (const Object* child : object.children())
        Collect(*child, out);
}

std::vector<const Object*> Descendants(const Object& root) {
    std::vector<const Object*> all;
    Collect(root, all);
    return all;
}

const Object* FindDeep(const Object& root, std::string_view name) {
    for (const Object* o : Descendants(root))
        if (o->name() == name) return o;
    return nullptr;
}

RigClips ClipsFor(const Object& figure) {
    RigClips found;
    found.rig = FindDeep(figure, "hips") ? "humanoid" : "beast";
    for (const auto& [name, clip] : Clips())
        if (clip && name.starts_with(found.rig + "_")) found.clips.push_back(clip);
    return found;
}

ClipPtr ClipNamed(const std::string& name) {
    const auto& clips = Clips();
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

struct FigureFile {
    std::string name;
    std::shared_ptr<const Template> figure;
};

std::vector<FigureFile> Figures() {
    std::vector<FigureFile> all;
    for (const auto& path : JsonFiles(kContent / "figures")) {
        std::string error;
        auto figure = Template::Parse(ReadBytes(path), path.stem().string(), &error);
        EXPECT_TRUE(figure) << path << ": " << error;
        if (figure) all.push_back({path.stem().string(), std::move(figure)});
    }
    return all;
}

// The two paints the figures name: plain and glowing (eyes, orbs, lanterns).
void DefineFigurePaints(World& world) {
    auto& library = world.Service<MaterialLibrary>();
    library.Define("figure", MakeMaterial("figure", glm::vec4(1.0f)));
    auto glow = std::make_shared<Material>();
    glow->name = "figure glow";
    glow->emission = 0.85f;
    library.Define("figure glow", glow);
}

ComponentRegistry& Registry() {
    static ComponentRegistry registry = [] {
        ComponentRegistry r;
        RegisterRenderComponents(r);
        return r;
    }();
    return registry;
}

// The lowest point any part of a figure reaches, in world space.
float LowestPoint(const Object& figure) {
    float lowest = 1e9f;
    for (const Object* o : Descendants(figure)) {
        const MeshRenderer* mesh = o->GetComponent<MeshRenderer>();
        if (!mesh || !mesh->mesh) continue;
        for (const auto& v : mesh->mesh->vertices)
            lowest = std::min(lowest, o->transform().TransformPoint(v.position).y);
    }
    return lowest;
}

TEST(Figures, HeroesAndEnemiesOfEveryKindAreThere) {
    std::vector<std::string> names;
    for (const auto& f : Figures())
        names.push_back(f.name);
    for (const char* expected :
         {"shield_bearer", "archer", "mage", "summoner", "goblin_raider", "goblin_archer", "forest_wolf", "treant",
          "bog_shaman", "mire_toad", "cave_troll", "skeleton_guard", "horned_knight", "hollow_king"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

TEST(Figures, EveryTemplateBuildsOnItsRigStandingOnItsFeetFacingForward) {
    for (const auto& [name, figure] : Figures()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(figure->Check(Registry()).empty());
        World world;
        DefineFigurePaints(world);
        LogCapture log;
        Object* root = figure->Build(nullptr, &Registry());
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(log.Contains("Cannot find material"));

        // Every joint the rig's clips move is there exactly once, so clips bind to the joint and not a part.
        const RigClips rig = ClipsFor(*root);
        ASSERT_GE(rig.clips.size(), 10u);
        const auto all = Descendants(*root);
        for (const auto& joint : JointNamesOf(rig.clips)) {
            const auto count =
                std::count_if(all.begin(), all.end(), [&](const Object* o) { return o->name() == joint; });
            EXPECT_EQ(count, 1) << joint;
        }
        int parts = 0;
        for (const Object* o : all) {
            if (const MeshRenderer* mesh = o->GetComponent<MeshRenderer>()) {
                ++parts;
                EXPECT_TRUE(mesh->mesh && mesh->material) << o->name();
            }
        }
        EXPECT_GE(parts, 14);

        // Origin at the feet: the lowest part touches the ground, scaled with the body.
        const float scale = FindDeep(*root, "root")->transform().localScale().y;
        EXPECT_NEAR(LowestPoint(*root), 0.0f, 0.04f * scale);
        // Facing +z: the eyes look out ahead of the feet.
        const Object* eye = FindDeep(*root, "eye_l");
        ASSERT_TRUE(eye);
        EXPECT_GT(eye->transform().position().z, root->transform().position().z + 0.05f * scale);
    }
}

TEST(Figures, ClipsCoverEveryMotionLoopWhereTheGameLoopsAndNameOnlyRigJoints) {
    struct Motion {
        const char* name;
        bool loops;
    };
    const Motion motions[] = {{"idle", true},       {"run", true},       {"attack", false},    {"shoot", false},
                              {"hit_front", false}, {"hit_back", false}, {"tap_front", false}, {"tap_back", false},
                              {"stun", true},       {"die", false},      {"jump", false}};
    OrderedMap<std::string, std::vector<std::string>> joints;
    for (const auto& [name, figure] : Figures()) {
        World world;
        DefineFigurePaints(world);
        const Object* root = figure->Build(nullptr, &Registry());
        ASSERT_NE(root, nullptr);
        auto& names = joints[ClipsFor(*root).rig];
        if (!names.empty()) continue;
        for (const Object* o : Descendants(*root))
            names.push_back(o->name());
    }
    ASSERT_EQ(joints.size(), 2u);
    for (const auto& [rig, names] : joints) {
        for (const Motion& motion : motions) {
            const ClipPtr clip = ClipNamed(rig + "_" + motion.name);
            ASSERT_TRUE(clip) << rig << " " << motion.name;
            EXPECT_EQ(clip->loops(), motion.loops) << clip->name();
            EXPECT_GT(clip->length(), 0.2f) << clip->name();
        }
        if (rig == "humanoid") {
            for (const char* only : {"attack_double", "cast", "guard"})
                EXPECT_TRUE(ClipNamed(rig + "_" + only)) << only;
        }
        for (const auto& [clipName, clip] : Clips()) {
            if (!clip || !clipName.starts_with(rig + "_")) continue;
            for (const auto& track : clip->tracks()) {
                EXPECT_NE(std::find(names.begin(), names.end(), track.joint), names.end())
                    << clipName << " moves " << track.joint;
                for (const auto& key : track.rotations)
                    EXPECT_LE(key.time, clip->length()) << clipName;
                // A loop ends where it starts, so it cycles without a jump; so does every clip but those that hold
                // their last pose, so that whatever plays next starts from rest.
                // Getting up from the ladder starts in the climbing hold and ends at rest.
                const bool holds =
                    clipName.ends_with("_die") || clipName.ends_with("_guard") || clipName.ends_with("_climb_up");
                if (!holds && !track.rotations.empty()) {
                    const float dot = glm::dot(track.rotations.front().value, track.rotations.back().value);
                    EXPECT_GT(std::abs(dot), 0.9999f) << clipName << " " << track.joint;
                }
                if (!holds && !track.positions.empty()) {
                    EXPECT_LT(glm::length(track.positions.front().value - track.positions.back().value), 1e-4f)
                        << clipName << " " << track.joint;
                }
            }
        }
    }
}

// Plays `clip` on a built figure and holds it at `seconds`.
void Pose(Object& figure, const ClipPtr& clip, float seconds) {
    Animation& animation = figure.AddComponent<Animation>();
    animation.clips = ClipsFor(figure).clips;
    ASSERT_TRUE(animation.Play(clip->name()));
    animation.Evaluate(seconds);
}

// The ground the figures are judged against: the preview's own checker unless a level's tile colour is given.
struct Ground {
    glm::vec4 a = Rgb(0x7c9a5c);
    glm::vec4 b = Rgb(0x70905a);
    // The distance between neighbouring tiles' centres.
    float pitch = 1.0f;
};

class FigurePreview : public OffscreenTest {
protected:
    static constexpr glm::ivec2 kSize{1280, 720};

    static Camera& Stage(World& world, glm::vec3 centre, float width, float height, Ground ground = {}) {
        DefineFigurePaints(world);
        Object& camera = world.CreateObject("camera");
        Camera& lens = camera.AddComponent<Camera>();
        lens.lens.fieldOfView = 34.0f;
        lens.lens.nearClip = 0.3f;
        lens.lens.farClip = 120.0f;
        lens.backgroundColour = Rgb(0x161b26);
        const float distance = std::max(width * 0.95f, height * 2.1f) + 1.5f;
        camera.transform().SetPosition(centre + glm::vec3(0.0f, height * 0.45f + distance * 0.55f, distance));
        camera.transform().LookAt(centre + glm::vec3(0.0f, height * 0.42f, 0.0f));

        Object& sun = world.CreateObject("sun");
        sun.transform().SetEulerAngles({52.0f, 145.0f, 0.0f});
        Light& light = sun.AddComponent<Light>();
        light.colour = {1.0f, 0.92f, 0.78f};
        light.intensity = 1.15f;
        light.shadowStrength = 0.8f;
        world.Service<RenderSettings>().ambient = {0.36f, 0.40f, 0.52f};

        // The tile board the figures stand on in battle, so their colours are judged against it.
        PrimitiveSpec tile{
            .shape = PrimitiveShape::RoundedBox, .size = {0.92f, 0.2f, 0.92f}, .radius = 0.06f, .rings = 2};
        const MeshRef tileMesh = SharedPrimitive(tile);
        const MaterialRef looks[2] = {MakeMaterial("tile a", ground.a), MakeMaterial("tile b", ground.b)};
        const int across = static_cast<int>(width) + 4;
        const int deep = static_cast<int>(height) + 3;
        for (int z = -deep / 2; z <= deep / 2; ++z) {
            for (int x = -across / 2; x <= across / 2; ++x) {
                Object& cell = world.CreateObject("tile");
                cell.transform().SetPosition(centre +
                                             glm::vec3(x, -0.1f, z) * glm::vec3(ground.pitch, 1.0f, ground.pitch));
                cell.AddComponent<MeshRenderer>(tileMesh, looks[(x + z + 64) % 2]);
            }
        }
        return lens;
    }

    Image Shoot(World& world) {
        Screen::SetSize(glm::vec2(kSize));
        RenderScene scene;
        CollectRenderScene(world, scene);
        return Draw(scene, kSize);
    }

    static void Save(const Image& frame, const std::string& name) {
        if (std::getenv("LANTERNS_FIGURE_SHOTS") == nullptr) return;
        const fs::path folder = fs::path("shots") / "figures";
        fs::create_directories(folder);
        EXPECT_TRUE(SavePng(frame, (folder / (name + ".png")).string()));
    }

    // How many pixels differ clearly between two frames of one size.
    static int Changed(const Image& a, const Image& b) {
        int changed = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const glm::vec4 d = glm::abs(Pixel(a, x, y) - Pixel(b, x, y));
                if (d.r + d.g + d.b > 0.12f) ++changed;
            }
        }
        return changed;
    }
};

TEST_F(FigurePreview, EachFigureIdlesStrikesFlinchesAndFalls) {
    for (const auto& [name, figure] : Figures()) {
        SCOPED_TRACE(name);
        World world;
        DefineFigurePaints(world);
        // Measure the figure once, then stand four copies in a row.
        Object* probe = figure->Build(nullptr, &Registry());
        ASSERT_NE(probe, nullptr);
        const float scale = FindDeep(*probe, "root")->transform().localScale().y;
        const std::string rig = ClipsFor(*probe).rig;
        probe->SetActive(false);
        Destroy(probe);
        const float spacing = 1.35f * scale;
        Stage(world, {0.0f, 0.0f, 0.0f}, spacing * 4.0f, 1.3f * scale);
        const Image empty = Shoot(world);

        const bool ranged = name.find("archer") != std::string::npos || name == "mire_toad";
        const bool caster = rig == "humanoid" &&
                            (name == "mage" || name == "summoner" || name == "bog_shaman" || name == "hollow_king");
        const std::string strike = ranged ? "shoot" : caster ? "cast" : "attack";
        const struct {
            std::string clip;
            float at;
        } moments[] = {{"idle", 0.8f}, {strike, 0.42f}, {"hit_front", 0.1f}, {"die", 2.0f}};
        std::vector<Object*> copies;
        for (int i = 0; i < 4; ++i) {
            Object* copy = figure->Build(nullptr, &Registry());
            ASSERT_NE(copy, nullptr);
            // The camera looks back along -z, so -x is on the right: the row reads left to right.
            copy->transform().SetPosition({(1.5f - static_cast<float>(i)) * spacing, 0.0f, 0.0f});
            copy->transform().SetEulerAngles({0.0f, -20.0f, 0.0f});
            const ClipPtr clip = ClipNamed(rig + "_" + moments[i].clip);
            ASSERT_TRUE(clip) << moments[i].clip;
            Pose(*copy, clip, moments[i].at);
            copies.push_back(copy);
        }
        // The clips move the figure: the fallen one's head lies low, the striking one's hands are not at rest.
        const auto headHeight = [](const Object& o) { return FindDeep(o, "head")->transform().position().y; };
        EXPECT_LT(headHeight(*copies[3]), headHeight(*copies[0]) * 0.5f);
        const char* limb = rig == "humanoid" ? "hand_r" : "jaw";
        const glm::vec3 rest = FindDeep(*copies[0], limb)->transform().position() - copies[0]->transform().position();
        const glm::vec3 strikePose =
            FindDeep(*copies[1], limb)->transform().position() - copies[1]->transform().position();
        EXPECT_GT(glm::length(rest - strikePose), 0.05f * scale);

        LogCapture log;
        const Image frame = Shoot(world);
        EXPECT_FALSE(log.Contains("GL driver reported error"));
        // Four figures fill a fair share of the frame.
        EXPECT_GT(Changed(empty, frame), kSize.x * kSize.y / 40);
        Save(frame, name);
    }
}

// The rest of the motions, at their telling moments, on one figure of each rig.
TEST_F(FigurePreview, EveryClipOfEachRigAtItsTellingMoment) {
    struct Moment {
        const char* clip;
        float at;
    };
    const struct {
        const char* figure;
        std::vector<Moment> moments;
    } rigs[] = {{"shield_bearer",
                 {{"run", 0.0f},
                  {"run", 0.15f},
                  {"attack_double", 0.78f},
                  {"shoot", 0.55f},
                  {"cast", 0.35f},
                  {"guard", 0.5f},
                  {"hit_back", 0.1f},
                  {"stun", 0.3f},
                  {"jump", 0.45f}}},
                {"forest_wolf",
                 {{"run", 0.0f},
                  {"run", 0.25f},
                  {"attack", 0.4f},
                  {"shoot", 0.5f},
                  {"hit_back", 0.1f},
                  {"stun", 0.3f},
                  {"jump", 0.4f}}}};
    for (const auto& rig : rigs) {
        SCOPED_TRACE(rig.figure);
        const auto figures = Figures();
        const auto found =
            std::find_if(figures.begin(), figures.end(), [&](const FigureFile& f) { return f.name == rig.figure; });
        ASSERT_NE(found, figures.end());
        World world;
        const float spacing = 1.2f;
        const float count = static_cast<float>(rig.moments.size());
        Stage(world, {0.0f, 0.0f, 0.0f}, spacing * count, 1.3f);
        const Image empty = Shoot(world);
        for (std::size_t i = 0; i < rig.moments.size(); ++i) {
            Object* copy = found->figure->Build(nullptr, &Registry());
            ASSERT_NE(copy, nullptr);
            copy->transform().SetPosition({((count - 1.0f) * 0.5f - static_cast<float>(i)) * spacing, 0.0f, 0.0f});
            copy->transform().SetEulerAngles({0.0f, -30.0f, 0.0f});
            const ClipPtr clip = ClipNamed(ClipsFor(*copy).rig + "_" + rig.moments[i].clip);
            ASSERT_TRUE(clip) << rig.moments[i].clip;
            Pose(*copy, clip, rig.moments[i].at);
        }
        const Image frame = Shoot(world);
        EXPECT_GT(Changed(empty, frame), kSize.x * kSize.y / 50);
        Save(frame, std::string(rig.figure) + "_motions");
    }
}

// The whole cast stood on a board and seen from the battle camera: heroes on the left facing right, enemies on
// the right facing left, as they meet in battle, the large bodies at the back.
class CastPreview : public FigurePreview {
protected:
    void ShootCast(Ground ground, const std::string& name) {
        World world;
        Camera& camera = Stage(world, {0.0f, 0.0f, 0.0f}, 12.0f, 3.0f, ground);
        camera.transform().SetPosition({0.0f, 10.5f, -9.0f});
        camera.transform().SetEulerAngles({50.0f, 0.0f, 0.0f});
        camera.lens.fieldOfView = 38.0f;
        const Image empty = Shoot(world);
        int heroes = 0;
        int large = 0;
        int small = 0;
        for (const auto& [figureName, figure] : Figures()) {
            Object* unit = figure->Build(nullptr, &Registry());
            ASSERT_NE(unit, nullptr);
            const bool hero = figureName == "shield_bearer" || figureName == "archer" || figureName == "mage" ||
                              figureName == "summoner";
            const float scale = FindDeep(*unit, "root")->transform().localScale().y;
            glm::vec3 at;
            if (hero) {
                at = {-4.5f + static_cast<float>(heroes % 2), 0.0f, -1.5f + static_cast<float>(heroes)};
                ++heroes;
            } else if (scale > 2.0f) {
                at = {4.5f, 0.0f, 0.5f};
            } else if (scale > 1.5f) {
                at = {large == 0 ? 0.5f : 2.5f, 0.0f, 1.5f};
                ++large;
            } else {
                const int row = small / 4;
                at = {-1.0f + static_cast<float>(small % 4), 0.0f, -2.0f + static_cast<float>(row) * 1.2f};
                ++small;
            }
            unit->transform().SetPosition(at);
            unit->transform().SetEulerAngles({0.0f, hero ? 90.0f : -90.0f, 0.0f});
            Pose(*unit, ClipNamed(ClipsFor(*unit).rig + "_idle"), 0.4f);
        }
        const Image frame = Shoot(world);
        EXPECT_GT(Changed(empty, frame), kSize.x * kSize.y / 30);
        Save(frame, name);
    }
};

TEST_F(CastPreview, TheWholeCastOnTheBoardFromTheBattleCamera) {
    ShootCast({}, "cast_from_battle_camera");
}

// A level's tile colour as its palette names it ("<level> tile"), or none when the palettes do not say.
std::optional<glm::vec4> TileColour(const std::string& level) {
    const std::regex line("name: " + level + R"( tile, colour: \[([0-9.]+), ([0-9.]+), ([0-9.]+)\])");
    for (const char* file : {"palettes.yaml", "palettes_heights.yaml"}) {
        const auto bytes = ReadBytes(kContent / "scenes" / file);
        const std::string text(bytes.begin(), bytes.end());
        std::smatch found;
        if (std::regex_search(text, found, line))
            return glm::vec4(std::stof(found[1]), std::stof(found[2]), std::stof(found[3]), 1.0f);
    }
    return std::nullopt;
}

// Every figure on every level's ground, so that none is lost against the tiles it may stand on.
TEST_F(CastPreview, TheWholeCastOnEachLevelsTiles) {
    for (const char* level : {"forest", "fen", "crown"}) {
        SCOPED_TRACE(level);
        const glm::vec4 tile = TileColour(level).value_or(glm::vec4(0.0f));
        EXPECT_GT(tile.a, 0.0f) << "the palettes name no " << level << " tile";
        // Neighbouring tiles differ a little in the battle's light; so do they here.
        ShootCast({tile, glm::vec4(glm::vec3(tile) * 0.93f, 1.0f)}, std::string("cast_on_") + level);
    }
}

// The things a battle throws or lays: every shot of content/effects/, and every template of the scenes that is a
// trap or a summon.
struct Thrown {
    std::string name;
    std::shared_ptr<const Template> thing;
    bool flies = false;
};

// A node {"include": NAME, ...} stands for content/effects/NAME.json with the node's own keys over it, as the
// packer composes it: its components and children come after the included ones.
void ExpandIncludes(nlohmann::ordered_json& node) {
    if (!node.is_object()) return;
    if (node.contains("include") && node["include"].is_string()) {
        const auto bytes = ReadBytes(kContent / "effects" / (node["include"].get<std::string>() + ".json"));
        auto merged = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
        EXPECT_FALSE(merged.is_discarded()) << node["include"];
        if (merged.is_discarded()) return;
        for (const auto& [key, value] : node.items()) {
            if (key == "include") continue;
            if ((key == "components" || key == "children") && merged.contains(key)) {
                for (const auto& element : value)
                    merged[key].push_back(element);
            } else {
                merged[key] = value;
            }
        }
        node = std::move(merged);
    }
    if (node.contains("children"))
        for (auto& child : node["children"])
            ExpandIncludes(child);
}

std::vector<Thrown> ShotsTrapsAndSummons() {
    std::vector<Thrown> all;
    // Layers go by the game's names, which the packer resolves; a picture needs none.
    const std::regex namedLayer(R"re("layer": "[A-Za-z ]+",)re");
    const auto add = [&](const fs::path& path, bool flies) {
        const auto bytes = ReadBytes(path);
        auto tree = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
        ASSERT_FALSE(tree.is_discarded()) << path;
        ExpandIncludes(tree);
        const std::string text = std::regex_replace(tree.dump(1), namedLayer, "");
        std::string error;
        auto found = Template::ParseText(text, path.stem().string(), &error);
        EXPECT_TRUE(found) << path << ": " << error;
        if (found) all.push_back({path.stem().string(), std::move(found), flies});
    };
    const std::regex summon(R"re("type": "(ObjSummon|TrapSummon|PetSummon|LocationSummon)")re");
    // The game's own traps and summons sit among the effects; they lie on their cells rather than fly.
    for (const auto& path : JsonFiles(kContent / "effects")) {
        const auto bytes = ReadBytes(path);
        add(path, !std::regex_search(std::string(bytes.begin(), bytes.end()), summon));
    }
    std::vector<fs::path> laid;
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const auto bytes = ReadBytes(entry.path());
        const std::string text(bytes.begin(), bytes.end());
        if (std::regex_search(text, summon)) laid.push_back(entry.path());
    }
    std::sort(laid.begin(), laid.end());
    for (const auto& path : laid)
        add(path, false);
    return all;
}

// Each shot in flight at its firing height, and each trap and summon on its cell, on every level's tiles as the
// battle's camera sees them, an archer loosing beside each for its size.
TEST_F(CastPreview, ShotsTrapsAndSummonsOnEachLevelsTilesAtTheBattlesCellSize) {
    constexpr float kCell = 1.15f;
    constexpr float kShotHeight = 1.1f;
    const auto things = ShotsTrapsAndSummons();
    ASSERT_GE(things.size(), 4u);
    const auto figures = Figures();
    const auto hero = std::find_if(figures.begin(), figures.end(), [](const auto& f) { return f.name == "archer"; });
    ASSERT_NE(hero, figures.end());
    for (const char* level : {"forest", "fen", "crown"}) {
        SCOPED_TRACE(level);
        const glm::vec4 tile = TileColour(level).value_or(glm::vec4(0.0f));
        World world;
        Camera& camera =
            Stage(world, {0.0f, 0.0f, 0.0f}, 8.0f, 3.0f, {tile, glm::vec4(glm::vec3(tile) * 0.93f, 1.0f), kCell});
        camera.transform().SetPosition({0.0f, 9.6f, -9.6f});
        camera.transform().SetEulerAngles({48.0f, 0.0f, 0.0f});
        camera.lens.fieldOfView = 42.0f;
        const Image empty = Shoot(world);
        // The game's own components of these templates are unknown to the renderer's registry, and are skipped.
        LogCapture log;
        for (std::size_t i = 0; i < things.size(); ++i) {
            SCOPED_TRACE(things[i].name);
            // Two cells between rows, so that a shot in the air does not stand over the next row's thing.
            const float z = (static_cast<float>(i) - static_cast<float>(things.size() - 1) * 0.5f) * 2.0f * kCell;
            Object* thing = things[i].thing->Build(nullptr, &Registry());
            ASSERT_NE(thing, nullptr);
            // Shots cross the view, as they cross the board from one side to the other.
            thing->transform().SetPosition({0.0f, things[i].flies ? kShotHeight : 0.0f, z});
            thing->transform().SetEulerAngles({0.0f, -90.0f, 0.0f});
            Object* archer = hero->figure->Build(nullptr, &Registry());
            ASSERT_NE(archer, nullptr);
            archer->transform().SetPosition({2.0f * kCell, 0.0f, z});
            archer->transform().SetEulerAngles({0.0f, -90.0f, 0.0f});
            Pose(*archer, ClipNamed("humanoid_shoot"), 0.62f);
        }
        const Image frame = Shoot(world);
        EXPECT_GT(Changed(empty, frame), kSize.x * kSize.y / 100);
        Save(frame, std::string("shots_on_") + level);
    }
}

}  // namespace
}  // namespace engine
