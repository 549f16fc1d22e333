/*
 * Turns the bytes of clip and animator assets into shared read-only objects and keeps the table of
 * state behaviour types. ParseClip and ParseController each make a Reader, get the document from
 * its Top and pass the nested objects down through the Read functions. The Reader remembers the
 * first fault, each function returns false on it so that its callers stop, and Finish turns a
 * remembered fault into a log line and a null result. Parameters are read before layers, because
 * transition conditions are checked against them.
 */
#include "engine/motion/motion_assets.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/assets/field_reader.h"
#include "engine/core/log.h"
#include "engine/motion/state_behaviour_registry.h"
#include "engine/world/transform.h"

namespace engine {

namespace {

// Reads one asset; the first fault ends the reading with a message that names the asset and the place.
class Reader {
public:
    Reader(std::string kind, std::string name) : kind_(std::move(kind)), name_(std::move(name)) {}

    // Returns false in every case, so a caller can report and give up in one statement. A later
    // message never replaces the first. A typical result is "Clip [walk], event [step]: [time]
    // lies outside the clip".
    bool Fail(std::string_view where, std::string_view message) {
        if (error_.empty()) error_ = Format("{0} [{1}], {2}: {3}", kind_, name_, where, message);
        return false;
    }
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }

    // JSON text starts with an opening brace, perhaps after a byte-order mark and blanks; anything else is CBOR.
    std::optional<Json> Top(std::span<const std::uint8_t> bytes) {
        constexpr std::uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
        // The size is tested first, so that fewer than three bytes are never compared with the
        // mark.
        std::size_t first = bytes.size() >= 3 && std::equal(bytes.begin(), bytes.begin() + 3, kByteOrderMark) ? 3 : 0;
        while (first < bytes.size() && std::isspace(bytes[first]))
            ++first;
        // The first byte is enough to tell the formats apart: a CBOR map starts with a byte from
        // 0xA0 to 0xBF, never with a brace, and only an object is accepted below.
        const bool text = first < bytes.size() && bytes[first] == '{';
        // Both parsers run with exceptions off and refuse trailing data. Text is parsed from the
        // brace on, since the mark and blanks were skipped; CBOR is read from the very first byte.
        Json json;
        try {
            // Most faults give a discarded value, but a CBOR length beyond any memory still throws.
            json = text ? Json::parse(bytes.begin() + first, bytes.end(), nullptr, false)
                        : Json::from_cbor(bytes.begin(), bytes.end(), true, false);
        } catch (const nlohmann::json::exception&) {
            json = Json(Json::value_t::discarded);
        }
        if (json.is_discarded()) {
            Fail("top", text ? "not valid JSON" : "not valid CBOR");
            return std::nullopt;
        }
        // The field helpers look values up by key, so a list or a bare number at the top ends
        // here.
        if (!json.is_object()) {
            Fail("top", "must be an object");
            return std::nullopt;
        }
        return json;
    }

    // Refusing unknown keys turns a misspelt optional key into a fault; otherwise the default
    // would silently apply. It also proves that the value is an object, so it runs before any
    // field of that object is read.
    bool Keys(const Json& json, std::string_view where, std::initializer_list<std::string_view> allowed) {
        if (!json.is_object()) return Fail(where, "must be an object");
        for (const auto& [key, value] : json.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                return Fail(where, Format("unknown key [{0}]", key));
        return true;
    }

    // A missing key is no fault and leaves `out` as it was, so the value the caller put there is
    // the default. A key that is present with another type, null included, is a fault.
    bool Number(const Json& json, std::string_view key, float& out, std::string_view where) {
        if (!json.contains(key)) return true;
        // Indexing a const object with a key it lacks is undefined in this library, hence the test
        // for the key first.
        const Json& v = json[std::string(key)];
        if (!v.is_number()) return Fail(where, Format("[{0}] must be a number", key));
        out = v.get<float>();
        return true;
    }

    // Follows the same rule as Number for a missing key, unless `required` is set. An empty text
    // passes even then.
    bool Text(const Json& json, std::string_view key, std::string& out, std::string_view where, bool required) {
        if (!json.contains(key)) return required ? Fail(where, Format("[{0}] is missing", key)) : true;
        const Json& v = json[std::string(key)];
        if (!v.is_string()) return Fail(where, Format("[{0}] must be a text", key));
        out = v.get<std::string>();
        return true;
    }

    // Checks the type only and accepts a missing key, so callers still test for the key before
    // they loop over the list.
    bool List(const Json& json, std::string_view key, std::string_view where) {
        if (!json.contains(key)) return true;
        return json[std::string(key)].is_array() || Fail(where, Format("[{0}] must be a list", key));
    }

private:
    std::string kind_;
    std::string name_;
    std::string error_;
};

// Reads one channel of a track; `make` turns the three numbers into the key's value type. The keys
// may come in any order, because AddTrack sorts them.
template <class T, class Make>
bool ReadKeys(Reader& r, const Json& track, std::string_view key, std::string_view where, std::vector<Keyframe<T>>& out,
              Make make) {
    if (!r.List(track, key, where)) return false;
    if (!track.contains(key)) return true;
    for (const Json& k : track[std::string(key)]) {
        if (!k.is_array() || k.size() != 4 ||
            !std::all_of(k.begin(), k.end(), [](const Json& v) { return v.is_number(); }))
            return r.Fail(where, Format("each of [{0}] must be [time, x, y, z]", key));
        // For example [0.5, 0, 90, 0] becomes a key at 0.5 s whose value is made from the vector
        // (0, 90, 0).
        out.push_back({k[0].get<float>(), make(glm::vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>()))});
    }
    return true;
}

// `made` is set before the tracks and events are read, so after a fault it can hold a half-filled
// clip. Finish drops it, because the fault is recorded.
bool ReadClip(Reader& r, const Json& json, std::shared_ptr<AnimationClip>& made) {
    if (!r.Keys(json, "top", {"length", "wrap", "tracks", "events"})) return false;
    float length = 0.0f;
    std::string wrap = "Once";
    if (!r.Number(json, "length", length, "top") || !r.Text(json, "wrap", wrap, "top", false)) return false;
    // The clip's constructor would raise a negative length to 0; here it is reported instead.
    if (length < 0.0f) return r.Fail("top", "[length] must not be negative");
    if (wrap != "Once" && wrap != "Loop") return r.Fail("top", Format("[wrap] must be Once or Loop, not {0}", wrap));
    made = std::make_shared<AnimationClip>(r.name(), length, wrap == "Loop" ? WrapMode::Loop : WrapMode::Once);
    if (!r.List(json, "tracks", "top") || !r.List(json, "events", "top")) return false;
    if (json.contains("tracks")) {
        for (const Json& t : json["tracks"]) {
            JointTrack track;
            if (!r.Keys(t, "track", {"joint", "positions", "rotations", "scales"})) return false;
            if (!r.Text(t, "joint", track.joint, "track", true)) return false;
            // Built once the joint's name is known, so that faults in the keys say which track
            // they are in.
            const std::string where = Format("track [{0}]", track.joint);
            const auto same = [](glm::vec3 v) { return v; };
            // Rotations are written as Euler angles in degrees and stored as quaternions, which is
            // what sampling interpolates.
            const auto turn = [](glm::vec3 degrees) { return EulerToQuat(degrees); };
            if (!ReadKeys(r, t, "positions", where, track.positions, same) ||
                !ReadKeys(r, t, "rotations", where, track.rotations, turn) ||
                !ReadKeys(r, t, "scales", where, track.scales, same))
                return false;
            made->AddTrack(std::move(track));
        }
    }
    if (json.contains("events")) {
        for (const Json& e : json["events"]) {
            AnimationEvent event;
            if (!r.Keys(e, "event", {"time", "function", "int", "float", "string"})) return false;
            if (!r.Text(e, "function", event.function, "event", true)) return false;
            const std::string where = Format("event [{0}]", event.function);
            // Number fills floats only, so the whole number takes a detour through one; the cast
            // below cuts any fraction, 2.9 becoming 2.
            float whole = 0.0f;
            if (!r.Number(e, "time", event.time, where) || !r.Number(e, "int", whole, where) ||
                !r.Number(e, "float", event.floatParameter, where) ||
                !r.Text(e, "string", event.stringParameter, where, false))
                return false;
            // AddEvent would move such an event to the nearest end of the clip; here it is a
            // fault. Both ends are allowed: in a 2 s clip an event at 2 passes and one at 2.1 does
            // not.
            if (event.time < 0.0f || event.time > length) return r.Fail(where, "[time] lies outside the clip");
            event.intParameter = static_cast<int>(whole);
            made->AddEvent(std::move(event));
        }
    }
    return true;
}

bool ReadParameter(Reader& r, const Json& p, AnimatorController& controller) {
    AnimatorParameter parameter;
    std::string type;
    // The name is read before the type, so that a fault in the type can already name the
    // parameter.
    if (!r.Keys(p, "parameter", {"name", "type", "default"}) || !r.Text(p, "name", parameter.name, "parameter", true) ||
        !r.Text(p, "type", type, Format("parameter [{0}]", parameter.name), true))
        return false;
    const std::string where = Format("parameter [{0}]", parameter.name);
    // Parameters are found by name, so a second one with the same name is refused before it is
    // added.
    if (controller.FindParameter(parameter.name) >= 0) return r.Fail(where, "named twice");
    // Stands in for a missing default. As a number it passes the check for Float and Int and gives
    // 0; as it is not a boolean, Bool and Trigger start as false.
    const Json fallback = 0;
    const Json& value = p.contains("default") ? p["default"] : fallback;
    if (type == "Float" || type == "Int") {
        if (!value.is_number()) return r.Fail(where, "[default] must be a number");
        parameter.type = type == "Float" ? ParameterType::Float : ParameterType::Int;
        // Both number fields are filled whichever of the two types it is; a default of 2.7 gives
        // 2.7 and 2.
        parameter.defaultFloat = value.get<float>();
        parameter.defaultInt = static_cast<int>(value.get<float>());
    } else if (type == "Bool" || type == "Trigger") {
        parameter.type = type == "Bool" ? ParameterType::Bool : ParameterType::Trigger;
        parameter.defaultBool = value.is_boolean() ? value.get<bool>() : false;
    } else {
        return r.Fail(where, Format("[type] must be Float, Int, Bool or Trigger, not {0}", type));
    }
    controller.parameters.push_back(std::move(parameter));
    return true;
}

// Conditions are checked here, as the parameters are already known. The destination is only stored
// as a name, since its state may not have been read yet; ReadLayer checks it.
bool ReadTransition(Reader& r, const Json& t, const AnimatorController& controller, const std::string& where,
                    AnimatorTransition& out) {
    if (!r.Keys(t, where, {"to", "conditions", "exitTime", "duration", "offset"}) ||
        !r.Text(t, "to", out.destination, where, true) || !r.Number(t, "duration", out.duration, where) ||
        !r.Number(t, "offset", out.offset, where) || !r.List(t, "conditions", where))
        return false;
    // The presence of the key is what switches the exit time on, so an exit time of 0 differs from
    // none at all. Number alone could not tell the two apart.
    if (t.contains("exitTime")) {
        out.hasExitTime = true;
        if (!r.Number(t, "exitTime", out.exitTime, where)) return false;
    }
    if (!t.contains("conditions")) return true;
    static const std::pair<std::string_view, ConditionMode> kModes[] = {
        {"If", ConditionMode::If},     {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
        {"Less", ConditionMode::Less}, {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual}};
    // All three parts are required whatever the mode, so an If condition carries a number too, as
    // in ["Grounded", "If", 0].
    for (const Json& c : t["conditions"]) {
        if (!c.is_array() || c.size() != 3 || !c[0].is_string() || !c[1].is_string() || !c[2].is_number())
            return r.Fail(where, "each condition must be [parameter, mode, threshold]");
        // The mode is a placeholder until the name has been found in the table; names must match
        // exactly, including case.
        TransitionCondition condition{c[0].get<std::string>(), ConditionMode::If, c[2].get<float>()};
        if (controller.FindParameter(condition.parameter) < 0)
            return r.Fail(where, Format("no parameter [{0}]", condition.parameter));
        const auto mode = std::find_if(std::begin(kModes), std::end(kModes),
                                       [&](const auto& m) { return m.first == c[1].get<std::string>(); });
        if (mode == std::end(kModes))
            return r.Fail(where, Format("unknown condition mode [{0}]", detail::Quoted(c[1])));
        condition.mode = mode->second;
        out.conditions.push_back(std::move(condition));
    }
    return true;
}

bool ReadState(Reader& r, const Json& s, const AnimatorController& controller, const ClipLookup& clips,
               const StateBehaviourRegistry& behaviours, AnimatorStateDesc& out) {
    if (!r.Keys(s, "state", {"name", "clip", "speed", "behaviours", "transitions"}) ||
        !r.Text(s, "name", out.name, "state", true))
        return false;
    const std::string where = Format("state [{0}]", out.name);
    std::string clip;
    if (!r.Text(s, "clip", clip, where, false) || !r.Number(s, "speed", out.speed, where) ||
        !r.List(s, "behaviours", where) || !r.List(s, "transitions", where))
        return false;
    // A state may do without a clip: a missing or empty name leaves it null. A name the lookup
    // cannot resolve is a fault, so the whole animator fails with it.
    if (!clip.empty()) {
        out.clip = clips(clip);
        if (!out.clip) return r.Fail(where, Format("no clip [{0}]", clip));
    }
    if (s.contains("behaviours")) {
        for (const Json& b : s["behaviours"]) {
            std::string type;
            if (!r.Keys(b, where, {"type", "fields"}) || !r.Text(b, "type", type, where, true)) return false;
            const auto* found = behaviours.Find(type);
            if (!found) return r.Fail(where, Format("unknown behaviour type [{0}]", type));
            // Collects the faults met while the behaviour reads its fields; its label gives the
            // animator, state and behaviour type.
            FieldReadContext context(Format("animator [{0}], {1}, behaviour [{2}]", r.name(), where, type));
            // Without "fields" the behaviour is made from an empty object.
            const Json fields = b.contains("fields") ? b["fields"] : Json::object();
            auto made = found->make(fields, context);
            // The context may hold several errors, but only the first is passed on, and the
            // behaviour just made is dropped.
            if (!context.errors().empty()) return r.Fail(where, context.errors().front());
            // Shared and const: copies of this state description refer to the same behaviour
            // object.
            out.behaviours.push_back(std::shared_ptr<const StateBehaviour>(std::move(made)));
        }
    }
    if (s.contains("transitions")) {
        for (const Json& t : s["transitions"]) {
            AnimatorTransition transition;
            if (!ReadTransition(r, t, controller, where, transition)) return false;
            out.transitions.push_back(std::move(transition));
        }
    }
    return true;
}

bool ReadLayer(Reader& r, const Json& l, const AnimatorController& controller, const ClipLookup& clips,
               const StateBehaviourRegistry& behaviours, AnimatorLayerDesc& out) {
    if (!r.Keys(l, "layer", {"name", "weight", "default", "states"}) || !r.Text(l, "name", out.name, "layer", true))
        return false;
    // From here on messages name the layer; faults inside a state name the state instead.
    const std::string where = Format("layer [{0}]", out.name);
    if (!r.Number(l, "weight", out.weight, where) || !r.Text(l, "default", out.defaultState, where, false) ||
        !r.List(l, "states", where))
        return false;
    if (l.contains("states")) {
        for (const Json& s : l["states"]) {
            AnimatorStateDesc state;
            if (!ReadState(r, s, controller, clips, behaviours, state)) return false;
            // Default and destinations are looked up by name, so names must be unique within the
            // layer. The check comes before the push, or the state would find itself.
            if (out.FindState(state.name) >= 0) return r.Fail(where, Format("state [{0}] named twice", state.name));
            out.states.push_back(std::move(state));
        }
    }
    // A layer without states needs no default, but as soon as it has one the default must name a
    // state of this layer.
    if (!out.states.empty() && out.FindState(out.defaultState) < 0)
        return r.Fail(where, Format("no default state [{0}]", out.defaultState));
    // Runs after all states are in, so a transition may lead to a state written further down or
    // back to its own. Only this layer is searched, so a transition cannot lead into another one.
    for (const auto& state : out.states)
        for (const auto& t : state.transitions)
            if (out.FindState(t.destination) < 0)
                return r.Fail(Format("state [{0}]", state.name), Format("no state [{0}] to go to", t.destination));
    return true;
}

// The recorded message alone decides between success and failure, not `made` or the results of the
// Read functions. A Read function that returns false without calling Fail would therefore let a
// half-read asset through.
template <class T>
std::shared_ptr<const T> Finish(const Reader& r, std::shared_ptr<T> made, std::string* error) {
    if (!r.error().empty()) {
        Log::Error(r.error());
        // `error` is optional and is written only on failure; after a success it keeps its old
        // content.
        if (error) *error = r.error();
        return nullptr;
    }
    return made;
}

}  // namespace

std::shared_ptr<const AnimationClip> ParseClip(std::span<const std::uint8_t> bytes, std::string name,
                                               std::string* error) {
    Reader reader("Clip", std::move(name));
    std::shared_ptr<AnimationClip> made;
    // The result can be ignored, since each failure has left its message in the reader. If Top
    // fails, `made` stays null.
    if (const auto json = reader.Top(bytes)) ReadClip(reader, *json, made);
    return Finish(reader, made, error);
}

std::shared_ptr<const AnimatorController> ParseController(std::span<const std::uint8_t> bytes, std::string name,
                                                          std::string* error, const ClipLookup& clips,
                                                          const StateBehaviourRegistry* behaviours) {
    // Takes a copy of the name, because the next lines move the original into the controller.
    Reader reader("Animator", name);
    auto made = std::make_shared<AnimatorController>();
    made->name = std::move(name);
    // Without a lookup from the caller, clips come from the asset store, so parsing an animator
    // can request its clips.
    const ClipLookup lookup = clips ? clips : [](std::string_view clip) { return Assets::Get<AnimationClip>(clip); };
    const StateBehaviourRegistry& table = behaviours ? *behaviours : StateBehaviourRegistry::Main();
    const auto read = [&](const Json& json) {
        if (!reader.Keys(json, "top", {"parameters", "layers"}) || !reader.List(json, "parameters", "top") ||
            !reader.List(json, "layers", "top"))
            return false;
        // Must come before the layers: ReadTransition refuses a condition whose parameter is not
        // in `made` yet.
        if (json.contains("parameters"))
            for (const Json& p : json["parameters"])
                if (!ReadParameter(reader, p, *made)) return false;
        // List lets a missing key pass, so both a missing and an empty list of layers are caught
        // here.
        if (!json.contains("layers") || json["layers"].empty()) return reader.Fail("top", "an animator needs a layer");
        for (const Json& l : json["layers"]) {
            AnimatorLayerDesc layer;
            if (!ReadLayer(reader, l, *made, lookup, table, layer)) return false;
            made->layers.push_back(std::move(layer));
        }
        return true;
    };
    if (const auto json = reader.Top(bytes)) read(*json);
    return Finish(reader, made, error);
}

std::shared_ptr<const AnimationClip> AssetKind<AnimationClip>::Decode(const BundleEntry& entry) {
    // Passes no error text: a fault shows up as a log line and a null result.
    return ParseClip(entry.bytes, entry.name);
}

std::shared_ptr<const AnimatorController> AssetKind<AnimatorController>::Decode(const BundleEntry& entry) {
    // Uses the default lookup and the main behaviour table, so behaviour types must be registered
    // there before an animator that names them is decoded.
    return ParseController(entry.bytes, entry.name);
}

// Null means the type is unknown, which ReadState reports as a fault of the asset.
const StateBehaviourRegistry::Type* StateBehaviourRegistry::Find(std::string_view name) const {
    auto found = types_.find(std::string(name));
    return found == types_.end() ? nullptr : &found->second;
}

void StateBehaviourRegistry::Add(Type type) {
    // A repeated name is logged and ignored, so the type found under a name does not change once
    // it is registered.
    if (types_.contains(type.name)) {
        Log::Error("State behaviour type [{0}] registered twice; the first stays", type.name);
        return;
    }
    // Copied out first, because `type` is moved from in the same call that needs its name as the
    // key.
    std::string name = type.name;
    types_.emplace(std::move(name), std::move(type));
}

StateBehaviourRegistry& StateBehaviourRegistry::Main() {
    // Built on the first call, so code that registers types during static initialisation finds it
    // ready whatever the order of the source files.
    static StateBehaviourRegistry registry;
    return registry;
}

}  // namespace engine
