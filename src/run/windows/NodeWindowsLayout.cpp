#include "run/windows/NodeWindowsLayout.h"

#include "engine/canvas/builder.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsSelectHeros.h"
#include "run/windows/WindowsStore.h"

namespace {

using namespace engine::ui::build;
using engine::Object;

// TODO: the finished layouts; until then each window is an empty, hidden group.
template <class Window>
Window& EmptyWindow(Object& canvas, const char* name) {
    Object& root = Group(name).Fill().Build(canvas);
    auto& window = root.AddComponent<Window>();
    root.SetActive(false);
    return window;
}

}  // namespace

WindowsSelectHeros& BuildWindowsSelectHeros(Object& canvas) {
    return EmptyWindow<WindowsSelectHeros>(canvas, "WindowsSelectHeros");
}

WindowsCampfire& BuildWindowsCampfire(Object& canvas) {
    return EmptyWindow<WindowsCampfire>(canvas, "WindowsCampfire");
}

WindowsStore& BuildWindowsStore(Object& canvas) {
    return EmptyWindow<WindowsStore>(canvas, "WindowsStore");
}

WindowsEvents& BuildWindowsEvents(Object& canvas) {
    return EmptyWindow<WindowsEvents>(canvas, "WindowsEvents");
}

WindowsEventSelectHeros& BuildWindowsEventSelectHeros(Object& canvas) {
    return EmptyWindow<WindowsEventSelectHeros>(canvas, "WindowsEventSelectHeros");
}

void BuildNodeWindows(Object& canvas) {
    BuildWindowsCampfire(canvas);
    BuildWindowsStore(canvas);
    BuildWindowsEvents(canvas);
    BuildWindowsEventSelectHeros(canvas);
    BuildWindowsSelectHeros(canvas);
}
