#pragma once
// Row, column and grid layouts: a group places its active children one after another with spacing and
// padding, aligns them, can stretch them across, and can fit its own size to them (a list in a scroll view
// grows with its rows). Texts report the height they need for a width, so a column of texts in any language
// takes exactly the room it needs. LayoutElement overrides what a child asks for, or keeps it out of layout.
#include <glm/vec2.hpp>

#include "engine/world/component.h"

namespace engine {
class Object;
}

namespace engine::ui {

enum class LayoutKind : int { Row = 0, Column = 1, Grid = 2 };
enum class LayoutAlign : int { Start = 0, Centre = 1, End = 2 };

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
    static Padding All(float p) { return Padding{p, p, p, p}; }
};

class LayoutElement : public ComponentBase<LayoutElement> {
public:
    float preferredWidth = -1;  // below 0: ask the content
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

class LayoutGroup : public ComponentBase<LayoutGroup> {
public:
    LayoutKind kind = LayoutKind::Column;
    float spacing = 0;
    glm::vec2 cellSize{100.0f};   // grid
    glm::vec2 gridSpacing{0.0f};  // grid
    int columns = 0;              // grid: 0 fits as many as the width holds
    Padding padding;
    LayoutAlign mainAlign = LayoutAlign::Start;   // along the row or column
    LayoutAlign crossAlign = LayoutAlign::Start;  // across it
    bool stretchChildren = false;                 // children take the whole width of a column, height of a row
    bool fitWidth = false;                        // the group takes the width its children need
    bool fitHeight = false;

    // Places the children now (the canvas also does it before it draws or hit-tests).
    void Apply();
    // The size the group wants when `width` is available (for columns of wrapping text).
    glm::vec2 PreferredSize(float width) const;
};

// What an object asks of a layout: from its LayoutElement, its group, its text, else its current size.
float PreferredWidth(const Object& object);
float PreferredHeight(const Object& object, float width);

}  // namespace engine::ui
