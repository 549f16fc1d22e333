/*
 * Implements the helpers declared in Tools: text and path handling, file replacement, curve and
 * triangle geometry, and scene queries. Most are independent functions of their arguments. The
 * state kept here is the random source and the data path, which must be set before asset paths are
 * resolved against a real folder. The arena queries first check that a MySceneManager exists and
 * report false without one, so their result value counts only after true.
 */
#include "data/Tools.h"

#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "combat/AttackData.h"
#include "data/Constant.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/render/debug_draw.h"
#include "engine/world/object.h"
#include "scene/MySceneManager.h"

namespace {

// The working directory stands in until SetApplicationDataPath is called.
std::string applicationDataPath = ".";

// Name beginnings and the type numbers GetSceneSettingObjType returns for them. Doors and
// pipelines are numbered apart, and their units do not pair up: FenceDoor_ is 3 but FencePipeline_
// is 24. No entry is the beginning of another, so the order of the table does not affect the
// match.
constexpr std::pair<std::string_view, int> kSceneObjectPrefixes[] = {
    {"Door_", 1},           {"SimpleDoor_", 2},      {"FenceDoor_", 3},
    {"VisionDoor_", 4},     {"HiddenDoor_", 5},      {"BossDoor_", 6},
    {"Pipeline_", 21},      {"StairsPipeline_", 22}, {"ElevatorPipeline_", 23},
    {"FencePipeline_", 24}, {"VisionPipeline_", 25}, {"HiddenPipeline_", 26},
    {"BossPipeline_", 27},
};

// Takes degrees and returns radians, the unit that std::sin, std::cos and glm::angleAxis expect.
float Degrees(float angle) {
    return Tools::AngleToRadian(angle);
}

}  // namespace

RandomSource& Tools::Generator() {
    // Created on the first call and then shared by both Random overloads, so a draw in one place
    // moves on the sequence seen in another.
    static RandomSource source;
    return source;
}

std::string Tools::AssembleName(std::string_view start, const std::vector<std::string>& actNames) {
    std::string name(start);
    for (const auto& piece : actNames)
        name += piece;
    return name;
}

std::optional<std::string> Tools::ToString(const std::vector<std::string>& list) {
    if (list.empty()) return std::nullopt;
    return CommonUtil::Combine(list);
}

bool Tools::Splt(std::string_view origin, std::string_view prefix, std::optional<std::string>& newStr) {
    newStr.reset();
    if (origin.empty() || prefix.empty() || !origin.starts_with(prefix)) return false;
    // With prefix "Door_", the text "Door_Door_1" gives "Door_", since the last occurrence starts
    // at index 5. When the prefix occurs only at the front, the result is an empty text, still
    // with true.
    newStr = std::string(origin.substr(0, origin.rfind(prefix)));
    return true;
}

std::optional<std::string> Tools::GetExtension(std::string_view content) {
    const auto dot = content.rfind('.');
    if (content.empty() || dot == std::string_view::npos) return std::nullopt;
    // The dot stays in the result: "map.tar.gz" gives ".gz".
    return std::string(content.substr(dot));
}

void Tools::SetApplicationDataPath(std::string path) {
    applicationDataPath = std::move(path);
}

std::optional<std::string> Tools::AssetPathToAbsolutePath(std::string_view path) {
    if (!path.starts_with("Assets")) return std::nullopt;
    // The 6 is the length of "Assets". With the data path "/game", "Assets/a.txt" becomes
    // "/game/a.txt"; the slash comes from the rest of the path.
    return engine::Format("{0}{1}", applicationDataPath, path.substr(6));
}

std::string Tools::SceToTime(float totalTime) {
    // A play time read back from a damaged record may be no number or beyond the int range.
    const int t = std::isnan(totalTime) || totalTime <= 0                            ? 0
                  : totalTime >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                     : static_cast<int>(totalTime);
    const int seconds = t % 60;
    const int allMinutes = t / 60;
    // 125 seconds give "2:5". 3725 seconds are 62 full minutes, so the line below gives "1:2:5".
    if (allMinutes < 60) return engine::Format("{0}:{1}", allMinutes, seconds);
    return engine::Format("{0}:{1}:{2}", t / 3600, allMinutes % 60, seconds);
}

namespace {

// Removes a file standing at the path; a folder there is left alone.
void DeleteFile(const std::string& path) {
    std::error_code failure;
    // The first test follows links, so the second is needed to catch a link whose target is gone
    // or is a folder. Removing a link takes away the link itself and leaves its target.
    if (!std::filesystem::is_regular_file(path, failure) && !std::filesystem::is_symlink(path, failure)) return;
    // remove also returns false when nothing was there, so the error code separates a real failure
    // from a file that vanished in the meantime.
    if (!std::filesystem::remove(path, failure) && failure) {
        engine::Log::Error("Cannot delete {0}: {1}", path, failure.message());
    }
}

}  // namespace

Tools::FileDescription Tools::OpenFile(const std::string& path) {
    DeleteFile(path);
    std::error_code failure;
    // The path is looked at again after the deletion, so exists is true when the file could not be
    // removed.
    return {path, std::filesystem::is_regular_file(path, failure)};
}

void Tools::RecreateDirectory(const std::string& AbsolutePath) {
    if (AbsolutePath.empty()) return;
    DeleteFile(AbsolutePath);
    std::string error;
    if (!engine::WriteFileAtomic(AbsolutePath, std::string_view{}, &error)) engine::Log::Error("{0}", error);
}

glm::vec3 Tools::RotateRound(glm::vec3 position, glm::vec3 center, glm::vec3 axis, float angle) {
    // The axis may have any length except zero, which cannot be normalized. Only the offset from
    // the center is turned, so the distance to the center is kept.
    const glm::quat rotation = glm::angleAxis(Degrees(angle), glm::normalize(axis));
    return center + rotation * (position - center);
}

// In these four functions c is the hypotenuse of a right triangle, a the side opposite the angle
// and b the side next to it. GetAofC(10, 30) gives 5, and GetCofA(5, 30) gives 10 again. The two
// that divide need an angle whose sine or cosine is not zero.
float Tools::GetAofC(float c, float angle) {
    return c * std::sin(Degrees(angle));
}
float Tools::GetBofC(float c, float angle) {
    return c * std::cos(Degrees(angle));
}
float Tools::GetCofA(float a, float angle) {
    return a / std::sin(Degrees(angle));
}
float Tools::GetCofB(float b, float angle) {
    return b / std::cos(Degrees(angle));
}

glm::vec3 Tools::Bezier(glm::vec3 p0, glm::vec3 p1, float t) {
    return (1 - t) * p0 + t * p1;
}

glm::vec3 Tools::Bezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
    return Bezier(Bezier(p0, p1, t), Bezier(p1, p2, t), t);
}

glm::vec3 Tools::Bezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    return Bezier(Bezier(p0, p1, p2, t), Bezier(p1, p2, p3, t), t);
}

glm::vec3 Tools::Bezier(float t, std::vector<glm::vec3> p) {
    if (p.empty()) return glm::vec3(0);
    // Each pass blends neighbours and drops the last point, until one is left. At t = 0.5 the
    // values 0, 10, 20 become 5, 15 and then 10. Writing in place works because p[i + 1] is still
    // unblended when p[i] is computed; the by-value parameter keeps the caller's points unchanged.
    while (p.size() > 1) {
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            p[i] = Bezier(p[i], p[i + 1], t);
        p.pop_back();
    }
    return p.front();
}

glm::vec3 Tools::Bezier(float t, const std::vector<const engine::Object*>& p) {
    if (p.empty()) return glm::vec3(0);
    if (p.size() < 2) return p.front()->transform().position();
    std::vector<glm::vec3> points;
    points.reserve(p.size());
    // The pointers are used directly, so the list must hold no null, unlike the one given to
    // WholeFloorCenter.
    for (const engine::Object* object : p)
        points.push_back(object->transform().position());
    return Bezier(t, std::move(points));
}

engine::Object* Tools::FindVictimerByCloseTo(glm::vec3 selfPoint, const std::vector<AttackData>& attackDatas) {
    engine::Object* nearest = nullptr;
    float nearestDistance = 0;
    for (const AttackData& attackData : attackDatas) {
        MyControllerMono* victim = PublicDataManager::FindController(attackData.victimerId);
        if (victim == nullptr) continue;
        const float distance = glm::distance(selfPoint, victim->transform().position());
        // The null test accepts the first victim found at whatever distance, so nearestDistance
        // needs no large starting value. The strict comparison keeps the earlier of equals.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &victim->gameObject();
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::array<glm::vec3, 8> Tools::GetBoxColliderVertexPositions(const engine::BoxCollider& boxcollider) {
    const glm::vec3 c = boxcollider.center;
    const glm::vec3 h = boxcollider.size * 0.5f;
    const engine::Transform& frame = boxcollider.transform();
    std::array<glm::vec3, 8> corners;
    // Corners are built in the collider's local space and then transformed, so the object's
    // rotation and scale are included. Both levels go round in the same order, which puts corner i
    // + 4 directly above corner i in that local space.
    for (int level = 0; level < 2; ++level) {
        const float y = level == 0 ? c.y - h.y : c.y + h.y;
        corners[level * 4 + 0] = frame.TransformPoint({c.x + h.x, y, c.z + h.z});
        corners[level * 4 + 1] = frame.TransformPoint({c.x - h.x, y, c.z + h.z});
        corners[level * 4 + 2] = frame.TransformPoint({c.x - h.x, y, c.z - h.z});
        corners[level * 4 + 3] = frame.TransformPoint({c.x + h.x, y, c.z - h.z});
    }
    return corners;
}

glm::vec3 Tools::GetBasePosition(const MyControllerMono& mono, float hightRate) {
    glm::vec3 position = mono.transform().position();
    // Without a motor the plain position is returned.
    if (const auto* motor = mono.GetMotor()) position.y += motor->capsuleHeight() * hightRate;
    return position;
}

namespace {

// A missing wall counts as standing at x = 0, so distances are then measured from there.
float WallX(const engine::Handle<engine::Object>& wall) {
    return wall ? wall->transform().position().x : 0.0f;
}

}  // namespace

bool Tools::DistanceWallPointX(glm::vec3 position, const ScenePosition& sp, float& value) {
    value = 0;
    if (!MySceneManager::Instance) return false;
    value = std::min(std::abs(WallX(sp.leftCorner) - position.x), std::abs(WallX(sp.RightCorner) - position.x));
    return true;
}

bool Tools::DistanceBackWall(const MyControllerMono& mono, const ScenePosition& sp, float& value) {
    value = 0;
    if (!MySceneManager::Instance) return false;
    const auto* motor = mono.GetMotor();
    const float facing = motor ? motor->CharacterForward().x : mono.transform().forward().x;
    // A unit facing towards positive x has the left wall behind it. A facing of exactly 0 takes
    // the right wall.
    const auto& wall = facing > 0 ? sp.leftCorner : sp.RightCorner;
    value = std::abs(WallX(wall) - mono.transform().position().x);
    return true;
}

bool Tools::IntotheCorner(glm::vec3 position, const ScenePosition& sp, float range) {
    if (!MySceneManager::Instance) return false;
    return std::abs(WallX(sp.leftCorner) - position.x) < range || std::abs(WallX(sp.RightCorner) - position.x) < range;
}

bool Tools::InCornerType(glm::vec3 position, const ScenePosition& sp, float& value, float range) {
    value = 0;
    if (!MySceneManager::Instance) return false;
    // True means only that the query could be answered; the zone is in value. With walls at -10
    // and 10, the center at 0 and range 2, x = 1 leaves 0, while x = -6 is 4 from the left and 16
    // from the right and gives 1.
    if (std::abs(WallX(sp.Center) - position.x) <= range) return true;
    const float left = std::abs(WallX(sp.leftCorner) - position.x);
    const float right = std::abs(WallX(sp.RightCorner) - position.x);
    value = left > right ? 2.0f : 1.0f;
    return true;
}

void Tools::DrawLine(glm::vec3 start, glm::vec3 end, glm::vec4 color, float dur) {
    engine::DebugDraw::Line(start, end, color, dur);
}

void Tools::GetParabola(glm::vec3 o, glm::vec3 d, float time, int count, float vy, std::vector<glm::vec3>& ps) {
    const glm::vec2 flat(d.x - o.x, d.z - o.z);
    const float distance = glm::length(flat);
    const glm::vec2 dir = distance <= 0.00001f ? glm::vec2(0) : flat / distance;
    // The downward acceleration that brings the flight to d.y after `time` seconds, provided vy *
    // time is at least the rise d.y - o.y. With vy 10, time 2 and equal heights it is 20 / 2 = 10,
    // so the height is 5 after one second and 0 after two. Both time and count are divisors and
    // must be above zero.
    const double a = std::abs((static_cast<double>(vy) * time - (d.y - o.y)) / (static_cast<double>(time) * time / 2));
    ps.assign(static_cast<std::size_t>(count) + 1, glm::vec3(0));
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) * time / static_cast<float>(count);
        const float speed = distance / time;
        const auto fall = static_cast<float>(a / 2 * static_cast<double>(t) * t);
        ps[static_cast<std::size_t>(i)] =
            glm::vec3(o.x + speed * dir.x * t, o.y + vy * t - fall, o.z + speed * dir.y * t);
    }
}

float Tools::GetDuration(glm::vec3 start, glm::vec3 end, float maxSpeed) {
    // The slower axis decides: 6 across and 4 up at speed 2 take 3 seconds. Depth (z) is not
    // considered.
    return std::max(std::abs((end.x - start.x) / maxSpeed), std::abs((end.y - start.y) / maxSpeed));
}

int Tools::GetSceneSettingObjType(std::string_view objTypeName, bool activity) {
    for (const auto& [prefix, number] : kSceneObjectPrefixes) {
        if (objTypeName.starts_with(prefix)) return number;
    }
    return activity ? 0 : -1;
}

bool Tools::HasObstacle(glm::vec3 start, glm::vec3 end) {
    return HasObstacle(start, end, Constant::Get().Mask_Ground);
}

bool Tools::HasObstacle(glm::vec3 start, glm::vec3 end, int obstacleMask) {
    engine::RaycastHit hit;
    return engine::Physics::Linecast(start, end, hit, static_cast<std::uint32_t>(obstacleMask));
}

bool Tools::IsInLayerMask(const engine::Object& obj, int layerMask) {
    const int layer = obj.layer();
    // The range test must come first, because shifting by a negative count is undefined. The
    // unsigned cast keeps the sign bit of the mask from being spread by the shift.
    return layer >= 0 && layer <= 30 && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

glm::vec3 Tools::WholeFloorCenter(const std::vector<const engine::Object*>& childs) {
    glm::vec3 sum(0);
    int count = 0;
    for (const auto* child : childs) {
        // Null entries are left out of both the sum and the count, so they do not pull the mean
        // towards the origin.
        if (!child) continue;
        sum += child->transform().position();
        ++count;
    }
    return count == 0 ? glm::vec3(0) : sum / static_cast<float>(count);
}
