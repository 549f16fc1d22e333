#pragma once
// Runs the platform services once a frame: the ad service's pending loads and views, and the activity's
// answers. While an ad is on screen it shows a plain placeholder panel over the whole interface, which takes
// every touch, as a real ad would. Put it on an object under the screen canvas that should carry the panel.
// The panel shows what a player may read of a stand-in (a heading and a line, which the game gives in the
// player's language), never the ad's unit id.
#include <functional>
#include <string>

#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {

class Object;

class ServicesHost : public ComponentBase<ServicesHost> {
public:
    struct PlaceholderTexts {
        std::string heading = "Advertisement";
        std::string line;
    };

    void Update() override;
    void OnDestroy() override;
    // The placeholder panel, while one was made.
    Object* placeholder() const { return placeholder_.get(); }
    // Asked each time an ad starts showing, so the panel follows the language of that moment.
    std::function<PlaceholderTexts()> placeholderTexts;

private:
    void ShowPlaceholder(bool starting);
    void HidePlaceholder();

    Handle<Object> placeholder_;
};

}  // namespace engine
