#pragma once
// The ad manager's object with its initialiser and its two controllers, in the persistent scene. Build it after
// the warning splash, whose release area the manager reads when it is created.
namespace engine {
class Object;
}
class AdsManager;

AdsManager& BuildAds(engine::Object& parent);
