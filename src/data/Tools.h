#pragma once
// The second shared helper class: its own random generator, the ordering of a map by its values (on which
// the enemy's target choice rests), arrays and texts, time formatting, and the geometry of flights, curves
// and rotations.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "data/CommonUtil.h"

class AttackData;
class MyControllerMono;
struct ScenePosition;

namespace engine {
class BoxCollider;
class Collider;
class Object;
class Transform;
}  // namespace engine

class IOperableBase;

class Tools {
public:
    Tools() = delete;

    static constexpr float FRAMES_30 = 1.0f / 30.0f;
    static constexpr float FRAMES_60 = 1.0f / 60.0f;
    static constexpr glm::vec4 GreenH{0, 1, 0, 0.5f};
    static constexpr glm::vec4 RedH{1, 0, 0, 0.3f};

    // ---- Random numbers, from a generator of its own
    static int Random(int max) { return Generator().Below(max); }
    static int Random(int mix, int max) { return Generator().Between(mix, max); }
    static RandomSource& Generator();

    // ---- The operations shared with CommonUtil
    static bool InRange(float time1, float time2, float range) { return CommonUtil::InRange(time1, time2, range); }
    static bool GetLeftDown(const std::vector<glm::ivec2>& positions, glm::ivec2& leftDown) {
        return CommonUtil::GetLeftDown(positions, leftDown);
    }
    template <class K, class V>
    static void AddValue(engine::OrderedMap<K, V>& map, const K& m, V n, bool delByZero) {
        CommonUtil::AddValue(map, m, n, delByZero);
    }
    template <class K, class V>
    static void ReplaceValue(engine::OrderedMap<K, V>& map, const K& m, const V& n) {
        CommonUtil::ReplaceValue(map, m, n);
    }
    template <class T>
    static bool IsEmpty(const T& value) {
        return CommonUtil::IsEmpty(value);
    }

    // ---- Ordering a map by value. The names run against the orders: SortDictByAsc puts the LARGEST value
    // first and SortDictByDesc the smallest. Equal values keep their earlier order.
    template <class K, class V>
    static engine::OrderedMap<K, V>& SortDictByAsc(engine::OrderedMap<K, V>& map) {
        return SortBy(map, [](const V& first, const V& second) { return second < first; });
    }
    template <class K, class V>
    static engine::OrderedMap<K, V>& SortDictByDesc(engine::OrderedMap<K, V>& map) {
        return SortBy(map, [](const V& first, const V& second) { return first < second; });
    }

    // ---- Arrays and texts
    template <class T>
    static void ArrayClean(std::vector<T>& array) {
        std::fill(array.begin(), array.end(), T{});
    }
    // Pushes t in at the front; the last element drops out.
    template <class T>
    static void PutValueByLimitArray(std::vector<T>& array, const T& t) {
        if (array.empty()) return;
        std::move_backward(array.begin(), array.end() - 1, array.end());
        array.front() = t;
    }
    template <class T>
    static std::unique_ptr<std::vector<T>> CopyArray(const std::vector<T>& array) {
        return CommonUtil::CopyArray(array);
    }
    template <class T>
    static void InsertSort(std::vector<T>& array) {
        for (std::size_t i = 1; i < array.size(); ++i) {
            const T value = array[i];
            std::size_t j = i;
            for (; j > 0 && value < array[j - 1]; --j)
                array[j] = array[j - 1];
            array[j] = value;
        }
    }
    static std::string AssembleName(std::string_view start, const std::vector<std::string>& actNames);
    // Absent for an empty list (where CommonUtil::Combine gives the empty text).
    static std::optional<std::string> ToString(const std::vector<std::string>& list);
    // The part of origin before the last occurrence of prefix, when origin begins with it.
    static bool Splt(std::string_view origin, std::string_view prefix, std::optional<std::string>& newStr);
    static std::optional<std::string> GetExtension(std::string_view content);
    static void SetApplicationDataPath(std::string path);
    static std::optional<std::string> AssetPathToAbsolutePath(std::string_view path);
    // "M:S" below an hour, "H:M:S" from an hour on, without leading zeros.
    static std::string SceToTime(float totalTime);

    // ---- Plain files, as CommonUtil reads and writes them
    static std::optional<std::string> FileRead(const std::string& filePath) { return CommonUtil::FileRead(filePath); }
    // The text followed by one line end.
    static bool FileWrite(const std::string& path, std::string_view data) { return CommonUtil::FileWrite(path, data); }
    struct FileDescription {
        std::string path;
        bool exists = false;
    };
    // Deletes a file standing at the path and describes what is left there: a place where no file exists.
    static FileDescription OpenFile(const std::string& path);
    // Despite its name it works on a file: whatever file stands at the path is replaced by a new, empty one.
    // Nothing for an empty path.
    static void RecreateDirectory(const std::string& AbsolutePath);

    // ---- Scene queries
    // Whether the line from start to end hits a collider on the ground layers (Ground, Platform, Gap).
    static bool HasObstacle(glm::vec3 start, glm::vec3 end);
    static bool HasObstacle(glm::vec3 start, glm::vec3 end, int obstacleMask);
    // Whether the object's layer is in the mask; an object on layer 31 never is.
    static bool IsInLayerMask(const engine::Object& obj, int layerMask);
    // The mean position of the objects; the zero vector for none.
    static glm::vec3 WholeFloorCenter(const std::vector<const engine::Object*>& childs);
    // The scene object of the victim nearest to selfPoint, the earlier of equals; none when no victim is found.
    static engine::Object* FindVictimerByCloseTo(glm::vec3 selfPoint, const std::vector<AttackData>& attackDatas);
    // The eight corners of the box in world space, the lower four first.
    static std::array<glm::vec3, 8> GetBoxColliderVertexPositions(const engine::BoxCollider& boxcollider);
    // The unit's position raised by its motor's capsule height x hightRate.
    static glm::vec3 GetBasePosition(const MyControllerMono& mono, float hightRate);
    // ---- Walls and corners of a real-time arena; false and 0 when the scene has no arenas
    // The distance to the nearer of the two walls.
    static bool DistanceWallPointX(glm::vec3 position, const ScenePosition& sp, float& value);
    // The distance to the wall behind the unit.
    static bool DistanceBackWall(const MyControllerMono& mono, const ScenePosition& sp, float& value);
    // Whether the point is within range of either wall.
    static bool IntotheCorner(glm::vec3 position, const ScenePosition& sp, float range);
    // 0 near the centre, else 1 on the left half (equal distances too) and 2 on the right.
    static bool InCornerType(glm::vec3 position, const ScenePosition& sp, float& value, float range);
    // A development-time line in the debug drawing, for dur seconds.
    static void DrawLine(glm::vec3 start, glm::vec3 end, glm::vec4 color, float dur);

    // ---- Geometry
    static glm::vec3 RotateRound(glm::vec3 position, glm::vec3 center, glm::vec3 axis, float angle);
    static float AngleToRadian(float angle) { return angle * 0.017453292f; }
    static float RadianToAngle(float radian) { return radian * 57.29578f; }
    static float GetAofC(float c, float angle);
    static float GetBofC(float c, float angle);
    static float GetCofA(float a, float angle);
    static float GetCofB(float b, float angle);
    static glm::vec3 Bezier(glm::vec3 p0, glm::vec3 p1, float t);
    static glm::vec3 Bezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
    static glm::vec3 Bezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);
    static glm::vec3 Bezier(float t, std::vector<glm::vec3> p);
    // The first object's position for fewer than two objects, else the curve through their positions.
    static glm::vec3 Bezier(float t, const std::vector<const engine::Object*>& p);
    // count + 1 samples of a flight from o towards d lasting `time` seconds with upward speed vy.
    static void GetParabola(glm::vec3 o, glm::vec3 d, float time, int count, float vy, std::vector<glm::vec3>& ps);
    static float GetDuration(glm::vec3 start, glm::vec3 end, float maxSpeed);
    static int GetSceneSettingObjType(std::string_view objTypeName, bool activity);

    // ---- Scene utilities of the real-time operations
    // Activates or deactivates the object; nothing without one.
    static void SetActive(engine::Transform* trans, bool value);
    // Offers (mode 0) or withdraws (mode 1) an operable object to the hero whose collider `other` is.
    static void SetOperationalObj(engine::Collider& other, IOperableBase* obj, int setMode);

private:
    template <class K, class V, class Less>
    static engine::OrderedMap<K, V>& SortBy(engine::OrderedMap<K, V>& map, Less less) {
        if (map.empty()) return map;
        std::vector<std::pair<K, V>> pairs(map.begin(), map.end());
        std::stable_sort(pairs.begin(), pairs.end(),
                         [&](const auto& first, const auto& second) { return less(first.second, second.second); });
        map.clear();
        for (auto& pair : pairs)
            map.emplace(std::move(pair.first), std::move(pair.second));
        return map;
    }
};
