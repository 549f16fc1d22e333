#pragma once
// The layouts of the card and relic widgets and of the windows that show cards, relics and heroes, in the
// theme's look. Windows of the run and of the title put card widgets and relic icons into their own layouts with
// the nodes below; the builders make each window under the canvas, bind it and give it back, hidden.
#include <string>

#include "engine/canvas/builder.h"

namespace engine {
class Object;
}
class CardInfo;
class EventSelectInfo;
class UICardInfo;
class UIRelicInfo;
class WindowsHero;
class WindowsInofs;
class WindowsPile;

// Sizes of the card widgets, in reference canvas units.
struct CardWidgetLayout {
    // The face, drawn as the battle's card is.
    static constexpr float Width = 300.0f;
    static constexpr float Height = 428.0f;
    // The select control below the face.
    static constexpr float SelectHeight = 88.0f;
    static constexpr float SelectGap = 12.0f;
    // A face with its select control.
    static constexpr float TotalHeight = Height + SelectGap + SelectHeight;
    static constexpr float RelicSize = 104.0f;
};

// A card widget (`UICard`) of CardWidgetLayout's size: the face and, below it, its select control, hidden while
// the widget has nothing to pick. `withSelect` false leaves the select control out (the popup's own face). A
// widget its window draws at `drawnScale` below 1 lays its face out so that the description still reads.
engine::ui::Node CardWidget(std::string name = "UICard", bool withSelect = true, float drawnScale = 1.0f);
// The animation face (`UICard4Anim`), the face alone.
engine::ui::Node CardAnimWidget(std::string name = "UICard4Anim");
// A relic icon (`UIRelic`) of `size` canvas units.
engine::ui::Node RelicWidget(std::string name = "UIRelic", float size = CardWidgetLayout::RelicSize);

WindowsInofs& BuildWindowsInofs(engine::Object& canvas);
WindowsHero& BuildWindowsHero(engine::Object& canvas);
WindowsPile& BuildWindowsPile(engine::Object& canvas);
UICardInfo& BuildUICardInfo(engine::Object& canvas);
UIRelicInfo& BuildUIRelicInfo(engine::Object& canvas);
EventSelectInfo& BuildEventSelectInfo(engine::Object& canvas);
CardInfo& BuildCardInfo(engine::Object& canvas);

// The popup, the hero page and the follow panels, in drawing order (the pile window comes with the battle UI).
void BuildInfoWindows(engine::Object& canvas);
