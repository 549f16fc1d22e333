// The battle entry banner's layout: a dark band across the screen, two swords resting to either side of its
// centre, and the caption between them.
#include "engine/canvas/builder.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/theme.h"
#include "engine/canvas/ui_text.h"
#include "run/windows/WindowsStartBattle.h"

namespace {

using namespace engine::ui::build;
using engine::Object;
using engine::ui::Node;
using engine::ui::TextRole;
using engine::ui::Theme;
namespace ui = engine::ui;

constexpr float kBandHeight = 360.0f;
constexpr float kSwordLength = 420.0f;
// The hilt uses this width too, so blade and hilt stay equally wide.
constexpr float kBladeWidth = 34.0f;
constexpr float kGuardWidth = 130.0f;
constexpr float kGuardHeight = 26.0f;
constexpr float kHiltLength = 90.0f;
// Distance of each sword from the centre: the left one rests at -560 and the right one at 560,
// with opposite angles.
constexpr float kSwordRest = 560.0f;
constexpr float kSwordRestAngle = 20.0f;
// The caption reaches 450 to either side of the centre, which keeps it inside the swords' resting
// places at 560.
constexpr float kCaptionWidth = 900.0f;
constexpr float kCaptionHeight = 120.0f;

// A sword pointing up: the blade's picture is the sword the window moves, guard and hilt hang below it.
Node Sword(const char* name, float x, float angle) {
    const Theme& theme = Theme::Default();
    return Picture(nullptr, theme.text)
        .Name(name)
        .Anchor({0.5f, 0.5f})
        .Size(kBladeWidth, kSwordLength)
        .At(x, 0)
        .IgnoreTouches()
        .With([angle](Object& o) {
            // The angle is given in degrees and glm wants radians. Turning about z keeps the sword
            // in the canvas plane, and guard and hilt turn with it as children.
            o.transform().SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
        })
        .Children(Picture(nullptr, theme.gold).Name("Guard").Anchor({0.5f, 1}).Size(kGuardWidth, kGuardHeight).At(0, 0),
                  Picture(nullptr, theme.goldDeep)
                      .Name("Hilt")
                      .Anchors({0.5f, 1}, {0.5f, 1})
                      .Pivot({0.5f, 0})
                      .Size(kBladeWidth, kHiltLength)
                      .At(0, kGuardHeight / 2));
}

}  // namespace

// Builds the tree first, then adds the window component and binds it by looking the objects up by
// name.
WindowsStartBattle& BuildWindowsStartBattle(Object& canvas) {
    const Theme& theme = Theme::Default();
    Object& root = Group("WindowsStartBattle").Fill().IgnoreTouches().Build(canvas);
    Group("Main")
        .Fill()
        .Children(Picture(nullptr, theme.backdrop).Name("Band").Anchors({0, 0.5f}, {1, 0.5f}).Height(kBandHeight),
                  Group("Center").Anchor({0.5f, 0.5f}).Size(1, 1), Sword("SwordLeft", -kSwordRest, kSwordRestAngle),
                  Sword("SwordRight", kSwordRest, -kSwordRestAngle),
                  Label("", TextRole::Title).Name("Text").Anchor({0.5f, 0.5f}).Size(kCaptionWidth, kCaptionHeight))
        .Build(root);
    auto& window = root.AddComponent<WindowsStartBattle>();
    // These lookups are used without a null test, so the names must match the ones given to the
    // builder above: renaming "Center" or "SwordLeft" means changing both places.
    Object* main = root.FindChild("Main");
    window.main = main;
    window.center = main->FindChild("Center");
    window.swordLeft = main->FindChild("SwordLeft")->GetComponent<ui::Image>();
    window.swordRight = main->FindChild("SwordRight")->GetComponent<ui::Image>();
    auto* text = main->FindChild("Text")->GetComponent<ui::Text>();
    text->SetAlign(engine::TextAlign::Centre, engine::TextVerticalAlign::Middle);
    text->colour = theme.goldLight;
    window.text = text;
    // Has to follow the binding of swords and caption, because it reads the layout through those
    // handles; before it, zeros and defaults would be cached as the resting layout.
    window.TakeRestingLayout();
    // Open turns the root on again. RestoreLayout hides only "Main", so the root stays active
    // after a banner.
    root.SetActive(false);
    return window;
}
