#pragma once
// The ad manager's object with its initialiser and its two controllers, in the persistent scene. Build it after
// the warning splash, whose release area the manager reads when it is created.
namespace engine {
class Object;
}
class AdsManager;
enum class AdType : int;

// `type` is the back end the scene asks for; the International area always uses the engine's ad service.
AdsManager& BuildAds(engine::Object& canvas, AdType type);
AdsManager& BuildAds(engine::Object& canvas);
