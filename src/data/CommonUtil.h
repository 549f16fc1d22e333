#pragma once
// Shared helpers of the game rules: the first of two random generators, rounding, grid distances, the
// accumulating and replacing map operations, emptiness tests and lists, save-file paths and ciphers.
// Tools holds the second generator and the geometry helpers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ordered_map.h"

// One attribute or damage id with a value: a skill's effect on one target.
struct SkillData {
    int attrName = 0;
    float attrValue = 0;
    friend bool operator==(const SkillData&, const SkillData&) = default;
};

// The save-file cipher's key (16 ASCII characters) and vector (8), and the data bundle's scrambling key.
// They are settings with fixed defaults, so that every build reads the same files; never log them.
struct CipherKeys {
    static constexpr const char* kKeySetting = "SaveCipherKey";
    static constexpr const char* kIvSetting = "SaveCipherIv";
    static constexpr const char* kBundleKeySetting = "DataBundleKey";

    std::string key = "LanternWickOil16";
    std::string iv = "Ember#08";
    int bundleKey = 0x2D6B;
};

namespace common_util_detail {

template <class K>
bool IsNullKey(const K& key) {
    if constexpr (std::is_pointer_v<K>) {
        return key == nullptr;
    } else if constexpr (requires {
                             key.get();
                             static_cast<bool>(key);
                         }) {
        return !key;
    } else {
        return false;
    }
}

}  // namespace common_util_detail

// A uniform generator whose draws are the same on every platform: upper bound exclusive.
class RandomSource {
public:
    RandomSource();
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // From 0 to max - 1; 0 when max is 0 or less.
    int Below(int max);
    // From min to max - 1; min when min is not below max.
    int Between(int min, int max) { return min >= max ? min : min + Below(max - min); }

private:
    std::mt19937 engine_;
};

class CommonUtil {
public:
    CommonUtil() = delete;

    // ---- Random numbers
    static int Random(int max) { return Generator().Below(max); }
    static int Random(int min, int max) { return Generator().Between(min, max); }
    static RandomSource& Generator();

    // ---- Numbers and grid distances
    // Half up to `digits` decimals: floor(value * 10^digits + 0.5) / 10^digits, so -2.5 gives -2.
    static float Round(float value, int digits);
    static bool InRange(float time1, float time2, float range) { return std::fabs(time1 - time2) <= range; }
    // True only for two present, non-empty, equal texts.
    static bool Equals(const std::string* str1, const std::string* str2);
    static int Distance(int x, int y, int m, int n) { return std::abs(x - m) + std::abs(y - n); }
    static int Distance(glm::ivec2 a, glm::ivec2 b) { return Distance(a.x, a.y, b.x, b.y); }
    // The smallest distance from any cell, never above 999; 999 for an empty footprint.
    static int Distance(const std::vector<glm::ivec2>& positions, glm::ivec2 b);
    static int Distance(const std::vector<glm::ivec2>& positions, const std::vector<glm::ivec2>& otherPositions);
    // The footprint's lower-left cell; (0, 0) when no cell has both the smallest x and the smallest y.
    static bool GetLeftDown(const std::vector<glm::ivec2>& positions, glm::ivec2& leftDown);

    // ---- Maps and lists
    // Accumulates n under m. Adding 0 does nothing, not even creating the key; with delByZero the key goes
    // when its value comes back to exactly 0.
    template <class K, class V>
    static void AddValue(engine::OrderedMap<K, V>& map, const K& m, V n, bool delByZero) {
        static_assert(std::is_arithmetic_v<V>);
        if (n == V{0} || common_util_detail::IsNullKey(m)) return;
        auto found = map.find(m);
        if (found == map.end()) {
            map.emplace(m, n);
            return;
        }
        const V sum = found.value() + n;
        if (delByZero && sum == V{0}) {
            map.erase(found);
        } else {
            found.value() = sum;
        }
    }
    // Parallel lists: the first occurrence of attrName grows, or both lists get a new entry (zeros too).
    static void AddValue(std::vector<int>& attrs, std::vector<float>& values, int attrName, float attrValue);
    static void AddValue(std::vector<SkillData>& datas, int attrName, float attrValue);
    // Sets m to n in place, adding the key when absent; nothing for a null key or value.
    template <class K, class V>
    static void ReplaceValue(engine::OrderedMap<K, V>& map, const K& m, const V& n) {
        if (common_util_detail::IsNullKey(m) || common_util_detail::IsNullKey(n)) return;
        map.insert_or_assign(m, n);
    }

    template <class T>
    static bool IsEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    static bool IsEmpty(const std::string* text) { return !text || text->empty(); }
    static bool IsEmpty(std::string_view text) { return text.empty(); }
    template <class M, class N>
    static bool EqualsLength(const std::vector<M>& m, const std::vector<N>& n) {
        return m.size() == n.size();
    }
    template <class T>
    static int GetLength(const std::vector<T>* array) {
        return array ? static_cast<int>(array->size()) : 0;
    }
    // Absent for an empty input.
    template <class T>
    static std::unique_ptr<std::vector<T>> CopyArray(const std::vector<T>& array) {
        if (array.empty()) return nullptr;
        return std::make_unique<std::vector<T>>(array);
    }
    template <class T>
    static std::unique_ptr<std::vector<T>> CopyList(const std::vector<T>& list) {
        return CopyArray(list);
    }
    template <class T>
    static bool Contains(const std::vector<T>& array, const T& t) {
        return std::find(array.begin(), array.end(), t) != array.end();
    }
    // Removes random elements until at most maxCount remain; the survivors keep their order.
    template <class T>
    static std::vector<T>& GetRandomListByMax(std::vector<T>& list, int maxCount) {
        while (!list.empty() && static_cast<int>(list.size()) > maxCount) {
            list.erase(list.begin() + Random(static_cast<int>(list.size())));
        }
        return list;
    }
    // Takes the first maxCount elements off the list into a new one; nothing when the list is short enough.
    template <class T>
    static std::optional<std::vector<T>> GetListOfDrawPileByMax(std::vector<T>& list, int maxCount) {
        if (list.empty() || static_cast<int>(list.size()) <= maxCount) return std::nullopt;
        std::vector<T> taken(list.begin(), list.begin() + maxCount);
        list.erase(list.begin(), list.begin() + maxCount);
        return taken;
    }

    // ---- Texts
    static std::string Combine(const std::vector<std::string>& list);
    // Absent when either text is empty; a positive count caps the pieces, the last keeping the rest.
    static std::optional<std::vector<std::string>> Split(std::string_view strinput, std::string_view sp, int count);

    // ---- Paths, files and ciphers
    // <persistent data folder>/<name>: the full path of a save file.
    static std::string GetPlayerDataPath(std::string_view databaseName);
    // The packaged address of a streaming file ("jar:file://...!/assets/<name>").
    static std::string GetStreamingAssetsFilePath(std::string_view fileName);
    // Read from the settings on first use.
    static const CipherKeys& Keys();
    static void SetKeys(CipherKeys keys);

    // Two-key triple DES in CBC mode with PKCS7 padding. Nothing after a cipher failure, which is logged.
    static std::optional<std::vector<std::uint8_t>> Des3EncodeCBC(const std::vector<std::uint8_t>& key,
                                                                  const std::vector<std::uint8_t>& iv,
                                                                  const std::vector<std::uint8_t>& data);
    // As long as the cipher text: the plain text, then zeros where the padding was.
    static std::optional<std::vector<std::uint8_t>> Des3DecodeCBC(const std::vector<std::uint8_t>& key,
                                                                  const std::vector<std::uint8_t>& iv,
                                                                  const std::vector<std::uint8_t>& data);
    static std::vector<std::uint8_t>& XOREncryption(std::vector<std::uint8_t>& bytes, int key);

    // Enciphers the text and writes it through a temporary file renamed over the old one, so an interrupted
    // write keeps the previous file whole. Answers whether the file was written.
    static bool FileWriteByAES(const std::string& path, std::string_view data);
    // The deciphered text followed by the 1 to 8 NULs where the padding was; nothing when it cannot be read.
    static std::optional<std::string> FileReadByAES(const std::string& filePath);
    static std::optional<std::vector<std::uint8_t>> FileReadByByteArray(const std::string& path);
    static bool FileWrite(const std::string& path, const std::vector<std::uint8_t>& data);
    // The text followed by one line end.
    static bool FileWrite(const std::string& path, std::string_view data);
    static std::optional<std::string> FileRead(const std::string& filePath);

    // Whether the first finger on the screen is over the interface; false with no finger down, so a mouse
    // resting on a button does not count.
    static bool IsPointerOverSceneObject();

    // The one empty skill result that skills hand back; read only.
    static const std::vector<SkillData>& GetSkillDatas();
    static void Log(std::string_view) {}
    static void LogError(std::string_view) {}
};
