#include "ui/InfoWindows.h"

#include "ui/BaseUICardInfo.h"
#include "ui/UICard.h"
#include "ui/WindowsHero.h"
#include "ui/WindowsInofs.h"
#include "ui/WindowsPile.h"

using namespace engine::ui::build;

engine::ui::Node CardWidget(std::string name, bool) {
    // TODO: the face.
    return Group(std::move(name))
        .Size(CardWidgetLayout::Width, CardWidgetLayout::TotalHeight)
        .With([](engine::Object& o) { o.AddComponent<UICard>(); });
}

engine::ui::Node CardAnimWidget(std::string name) {
    // TODO: the face.
    return Group(std::move(name)).Size(CardWidgetLayout::Width, CardWidgetLayout::Height).With([](engine::Object& o) {
        o.AddComponent<UICard4Anim>();
    });
}

engine::ui::Node RelicWidget(std::string name, float size) {
    return Picture(nullptr).Name(std::move(name)).Size(size, size).With([](engine::Object& o) {
        o.AddComponent<UIRelic>();
    });
}

namespace {
template <class T>
T& Window(engine::Object& canvas, const char* name) {
    engine::Object& root = Group(name).Fill().Build(canvas);
    auto& window = root.AddComponent<T>();
    root.SetActive(false);
    return window;
}
}  // namespace

WindowsInofs& BuildWindowsInofs(engine::Object& canvas) {
    // TODO: the layout.
    return Window<WindowsInofs>(canvas, "WindowsInofs");
}
WindowsHero& BuildWindowsHero(engine::Object& canvas) {
    // TODO: the layout.
    return Window<WindowsHero>(canvas, "WindowsHero");
}
WindowsPile& BuildWindowsPile(engine::Object& canvas) {
    // TODO: the layout.
    return Window<WindowsPile>(canvas, "WindowsPile");
}
UICardInfo& BuildUICardInfo(engine::Object& canvas) {
    return Window<UICardInfo>(canvas, "UICardInfo");
}
UIRelicInfo& BuildUIRelicInfo(engine::Object& canvas) {
    return Window<UIRelicInfo>(canvas, "UIRelicInfo");
}
EventSelectInfo& BuildEventSelectInfo(engine::Object& canvas) {
    return Window<EventSelectInfo>(canvas, "EventSelectInfo");
}
CardInfo& BuildCardInfo(engine::Object& canvas) {
    return Window<CardInfo>(canvas, "CardInfo");
}

void BuildInfoWindows(engine::Object& canvas) {
    // TODO: the windows.
    (void)canvas;
}
