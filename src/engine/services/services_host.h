#pragma once
// Runs the platform services once a frame: the ad service's pending loads and views, and the activity's
// answers. While an ad is on screen it shows a plain placeholder panel over the whole interface, which takes
// every touch, as a real ad would. Put it on an object under the screen canvas that should carry the panel.
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {

class Object;

class ServicesHost : public ComponentBase<ServicesHost> {
public:
    void Update() override;
    void OnDestroy() override;
    // The placeholder panel, while one was made.
    Object* placeholder() const { return placeholder_.get(); }

private:
    void ShowPlaceholder(const std::string& unit);
    void HidePlaceholder();

    Handle<Object> placeholder_;
};

}  // namespace engine
