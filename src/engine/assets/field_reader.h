#pragma once
// Reads the fields of a described record from a JSON value, driven by its Boost.Describe member list. Every
// mistake is reported with where it sits ("object [Knight/Body], component [Mover], field [speed]: ..."), and a
// field that cannot be read keeps its default. References to scene objects or components are paths, kept for the caller
// to resolve once the whole object tree exists; references to assets are names.
//
// Included by the table of component types and by readers of described records; it brings in the JSON library.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/asset_catalog.h"
#include "engine/audio/audio_library.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Finds an object of the tree being built by its path; null when there is none.
using PathResolver = std::function<Object*(std::string_view path)>;

class FieldReadContext {
public:
    explicit FieldReadContext(std::string where) : where_(std::move(where)) {}

    void Error(std::string_view field, std::string_view message) {
        errors_.push_back(field.empty() ? Format("{0}: {1}", where_, message)
                                        : Format("{0}, field [{1}]: {2}", where_, field, message));
    }
    // A reference to resolve once every object of the tree exists.
    void Defer(std::function<void(const PathResolver&, FieldReadContext&)> fixup) {
        fixups_.push_back(std::move(fixup));
    }
    void ResolveReferences(const PathResolver& resolve) {
        for (auto& fixup : fixups_)
            fixup(resolve, *this);
        fixups_.clear();
    }
    // Only checking: references are not resolved, so no fix-ups are kept; their paths are noted instead, for a
    // checker that knows the tree to look them up.
    void SetChecking(bool checking) { checking_ = checking; }
    bool checking() const { return checking_; }
    struct Reference {
        std::string field;
        std::string path;
        // Whether a component is of the kind the field holds; null when it holds the object itself.
        std::function<bool(const Component*)> accepts;
    };
    void NoteReference(std::string field, std::string path, std::function<bool(const Component*)> accepts) {
        references_.push_back({std::move(field), std::move(path), std::move(accepts)});
    }
    const std::vector<Reference>& references() const { return references_; }
    // Names of assets (of the kind `type`, as bundles file it), noted while checking.
    struct AssetName {
        std::string field;
        std::string type;
        std::string name;
    };
    void NoteAsset(std::string field, std::string type, std::string name) {
        assetNames_.push_back({std::move(field), std::move(type), std::move(name)});
    }
    const std::vector<AssetName>& assetNames() const { return assetNames_; }

    const std::vector<std::string>& errors() const { return errors_; }
    const std::string& where() const { return where_; }

private:
    std::string where_;
    bool checking_ = false;
    std::vector<std::string> errors_;
    std::vector<std::function<void(const PathResolver&, FieldReadContext&)>> fixups_;
    std::vector<Reference> references_;
    std::vector<AssetName> assetNames_;
};

namespace detail {

// A value as JSON text for a message; text that is not UTF-8 (from damaged CBOR) shows replacement marks.
inline std::string Quoted(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
    using Target = T;
};

// A shared, read-only resource named by the field: an asset of the mounted bundles, or a sound clip.
template <class T>
struct IsNamedResource : std::false_type {};
template <class T>
struct IsNamedResource<std::shared_ptr<const T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t N, class T, glm::qualifier Q>
struct IsGlmVector<glm::vec<N, T, Q>> : std::true_type {
    static constexpr int kLength = N;
    using Element = T;
};

template <class T>
bool FitsInteger(const Json& json) {
    if (json.is_number_unsigned()) {
        return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    }
    const auto value = json.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        return value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<T>::max();
    } else {
        return value >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
               value <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
    }
}

inline std::string FieldPath(std::string_view field, std::string_view member) {
    return field.empty() ? std::string(member) : Format("{0}.{1}", field, member);
}

template <class T>
std::string_view TypeWord() {
    if constexpr (std::is_same_v<T, bool>) {
        return "a true or false";
    } else if constexpr (std::is_enum_v<T>) {
        return "a name or number of the enumeration";
    } else if constexpr (std::is_integral_v<T>) {
        return "a whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a text";
    } else {
        return "a value of another shape";
    }
}

}  // namespace detail

template <class T>
bool ReadField(const Json& json, T& out, std::string_view field, FieldReadContext& context);

// Reads every given member of a described record; members that are not given keep their values. Unknown
// members are errors that name them.
template <class T>
bool ReadDescribed(const Json& json, T& out, std::string_view field, FieldReadContext& context) {
    using namespace boost::describe;
    using Members = describe_members<T, mod_public | mod_protected | mod_private | mod_inherited>;
    if (!json.is_object()) {
        context.Error(field, "expected an object of fields");
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : json.items()) {
        bool found = false;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (found || key != member.name) return;
            found = true;
            ok = ReadField(value, out.*member.pointer, detail::FieldPath(field, member.name), context) && ok;
        });
        if (!found) {
            context.Error(detail::FieldPath(field, key), "unknown field");
            ok = false;
        }
    }
    return ok;
}

template <class T>
bool ReadField(const Json& json, T& out, std::string_view field, FieldReadContext& context) {
    const auto wrong = [&]() {
        context.Error(field, Format("expected {0}, found {1}", detail::TypeWord<T>(), detail::Quoted(json)));
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return wrong();
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (json.is_string()) {
            if constexpr (boost::describe::has_describe_enumerators<T>::value) {
                if (boost::describe::enum_from_string(json.get<std::string>().c_str(), out)) return true;
            }
            context.Error(field, Format("[{0}] is no value of the enumeration", json.get<std::string>()));
            return false;
        }
        if (!json.is_number_integer()) return wrong();
        using Underlying = std::underlying_type_t<T>;
        if (!detail::FitsInteger<Underlying>(json)) {
            context.Error(field, Format("{0} is out of range", detail::Quoted(json)));
            return false;
        }
        out = static_cast<T>(json.get<Underlying>());
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) return wrong();
        if (!detail::FitsInteger<T>(json)) {
            context.Error(field, Format("{0} is out of range", detail::Quoted(json)));
            return false;
        }
        out = json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return wrong();
        out = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return wrong();
        out = json.get<std::string>();
    } else if constexpr (detail::IsGlmVector<T>::value) {
        constexpr int kLength = detail::IsGlmVector<T>::kLength;
        if (!json.is_array() || json.size() != static_cast<std::size_t>(kLength)) {
            context.Error(field, Format("expected a list of {0} numbers, found {1}", kLength, detail::Quoted(json)));
            return false;
        }
        T value = out;
        for (int i = 0; i < kLength; ++i) {
            if (!ReadField(json[static_cast<std::size_t>(i)], value[i], Format("{0}[{1}]", field, i), context)) {
                return false;
            }
        }
        out = value;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        // Euler angles in degrees, as an author writes them.
        glm::vec3 degrees(0.0f);
        if (!ReadField(json, degrees, field, context)) return false;
        out = EulerToQuat(degrees);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) {
            context.Error(field, Format("expected a list, found {0}", detail::Quoted(json)));
            return false;
        }
        // Read in place: references in the elements are resolved later through their addresses.
        out.clear();
        out.resize(json.size());
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            ok = ReadField(json[i], out[i], Format("{0}[{1}]", field, i), context) && ok;
        }
        return ok;
    } else if constexpr (detail::IsAssetRef<T>::value) {
        if (json.is_null()) {
            out = T{};
        } else if (json.is_string()) {
            out = T{json.get<std::string>()};
            if (context.checking() && !out.name.empty()) {
                using Kind = AssetKind<typename detail::IsAssetRef<T>::Target>;
                context.NoteAsset(std::string(field), std::string(Kind::kType), out.name);
            }
        } else {
            context.Error(field, Format("expected the name of an asset, found {0}", detail::Quoted(json)));
            return false;
        }
    } else if constexpr (detail::IsNamedResource<T>::value) {
        using Target = typename detail::IsNamedResource<T>::Target;
        if (json.is_null()) {
            out = nullptr;
            return true;
        }
        if (!json.is_string()) {
            context.Error(field, Format("expected the name of an asset, found {0}", detail::Quoted(json)));
            return false;
        }
        const std::string name = json.get<std::string>();
        // Nothing is mounted while content is only checked; the packer checks the names itself.
        if (context.checking()) {
            if constexpr (!std::is_same_v<Target, AudioClip>) {
                if (!name.empty()) context.NoteAsset(std::string(field), std::string(AssetKind<Target>::kType), name);
            }
            return true;
        }
        if constexpr (std::is_same_v<Target, AudioClip>) {
            out = AudioLibrary::Load(name);
        } else {
            out = Assets::Get<Target>(name);
        }
        if (!out) {
            context.Error(field, Format("no asset named [{0}]", name));
            return false;
        }
    } else if constexpr (detail::IsHandle<T>::value) {
        using Target = typename detail::IsHandle<T>::Target;
        if (json.is_null()) {
            out = T{};
            return true;
        }
        if (!json.is_string()) {
            context.Error(field,
                          Format("expected the path of an object in this template, found {0}", detail::Quoted(json)));
            return false;
        }
        if (context.checking()) {
            std::function<bool(const Component*)> accepts;
            if constexpr (!std::is_same_v<Target, Object>) {
                accepts = [](const Component* component) { return dynamic_cast<const Target*>(component) != nullptr; };
            }
            context.NoteReference(std::string(field), json.get<std::string>(), std::move(accepts));
            return true;
        }
        T* slot = &out;
        context.Defer([slot, path = json.get<std::string>(), name = std::string(field)](const PathResolver& resolve,
                                                                                        FieldReadContext& where) {
            Object* object = resolve(path);
            if (!object) {
                where.Error(name, Format("no object at the path [{0}]", path));
                return;
            }
            if constexpr (std::is_same_v<Target, Object>) {
                *slot = T(object);
            } else {
                Target* component = object->template GetComponent<Target>();
                if (!component) {
                    where.Error(name, Format("the object at [{0}] has no such component", path));
                    return;
                }
                *slot = T(component);
            }
        });
    } else if constexpr (requires { out.ReadFromJson(json, field, context); }) {
        // A type that reads itself (tree variables and trees keep their own form).
        return out.ReadFromJson(json, field, context);
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        return ReadDescribed(json, out, field, context);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be read from a template");
    }
    return true;
}

}  // namespace engine
