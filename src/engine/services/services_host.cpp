/*
 * Drives the ad service and the activity bridge once per frame and mirrors the ad state in a
 * placeholder panel. Update ticks the services first and then reads ShowingUnit(), so the panel
 * follows the state of the same frame. The panel is built once, on the first ad, and afterwards
 * only hidden and shown again.
 */
#include "engine/services/services_host.h"

#include "engine/canvas/builder.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "engine/services/activity_bridge.h"
#include "engine/services/ad_service.h"
#include "engine/world/object.h"

namespace engine {

void ServicesHost::Update() {
    AdService& ads = AdService::Current();
    ads.Tick();
    ActivityBridge::Current().Pump();
    if (ads.ShowingUnit().empty()) {
        HidePlaceholder();
    } else {
        const Object* panel = placeholder_.get();
        // Starting means the panel is missing or hidden, so the texts are asked for once per view
        // and not on every frame.
        ShowPlaceholder(!panel || !panel->activeSelf());
    }
}

void ServicesHost::OnDestroy() {
    // The panel hangs under the canvas's object, which may outlive this component, so it has to be
    // destroyed explicitly.
    if (Object* panel = placeholder_.get()) Destroy(panel);
}

void ServicesHost::ShowPlaceholder(bool starting) {
    if (!placeholder_) {
        ui::Canvas* canvas = gameObject().GetComponentInParent<ui::Canvas>(true);
        // Without a canvas no panel is made, and the next Update during the ad tries again.
        if (!canvas) return;
        using namespace ui::build;
        const ui::Theme& theme = ui::Theme::Default();
        placeholder_ =
            &Group("AdPlaceholder")
                 .Fill()
                 .Children(Backdrop().Tint(theme.slate),
                           Panel()
                               .Anchor({0.5f, 0.5f})
                               .Size(900, 420)
                               .Children(Label("", ui::TextRole::Title).Name("Title").Fill({40, 80, 40, 220}),
                                         Label("", ui::TextRole::Dim).Name("Line").Fill({40, 240, 40, 60})))
                 .Build(canvas->gameObject());
    }
    Object& panel = *placeholder_;
    panel.SetActive(true);
    // Repeated on each frame of the ad, so siblings added meanwhile don't end up after the panel.
    panel.SetAsLastSibling();
    if (!starting) return;
    const PlaceholderTexts texts = placeholderTexts ? placeholderTexts() : PlaceholderTexts{};
    // The paths have to match the names in the tree built above; a label that isn't found is
    // skipped.
    const auto fill = [&panel](const char* path, const std::string& words) {
        Object* label = panel.FindChild(path);
        if (auto* text = label ? label->GetComponent<ui::Text>() : nullptr) {
            text->SetText(words);
            text->SetAlign(ui::TextAlign::Centre, ui::TextVerticalAlign::Middle);
            text->SetWrap(true);
        }
    };
    fill("Panel/Title", texts.heading);
    fill("Panel/Line", texts.line);
}

void ServicesHost::HidePlaceholder() {
    if (Object* panel = placeholder_.get()) panel->SetActive(false);
}

}  // namespace engine
