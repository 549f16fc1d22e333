/*
 * Measures an object's children and arranges them in a row, a column or a grid. Measuring only
 * reads: the preferred sizes and LayoutGroup::PreferredSize call each other down through nested
 * groups that fit their content. Apply then writes, first the group's own size where it fits its
 * content, then the rectangles of its direct children. Widths are settled before heights
 * throughout, because a height can depend on the width given. Apply does not descend, and it works
 * from the group's current size, so a nested group should be applied after its parent has placed
 * it.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"

namespace engine::ui {
namespace {

std::vector<Object*> LaidOutChildren(const Object& object) {
    std::vector<Object*> out;
    for (Object* child : object.children()) {
        // Place dereferences the child's rectangle unchecked and relies on this test. Measuring
        // and placing both use this list, so they agree on which children count.
        if (!child->activeSelf() || !RectOf(*child)) continue;
        if (const auto* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        out.push_back(child);
    }
    return out;
}

// `free` is negative when the content is too large: with -40, Centre overhangs by 20 on both sides
// and End pushes all 40 out past the start.
float AlignOffset(LayoutAlign align, float free) {
    if (align == LayoutAlign::Centre) return free * 0.5f;
    if (align == LayoutAlign::End) return free;
    return 0;
}

// Places a child's rectangle with its top-left corner at `at` (parent's own space, relative to its top-left).
void Place(Object& child, glm::vec2 at, glm::vec2 size) {
    RectTransform& rect = *RectOf(child);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(size);
    // The anchored position refers to the pivot, not the corner. A 100 by 40 child placed at (10,
    // 20) with its pivot in the middle gets (60, 40).
    rect.SetAnchoredPosition(at + rect.pivot() * size);
}

int GridColumns(const LayoutGroup& group, float innerWidth, std::size_t count) {
    if (group.columns > 0) return group.columns;
    const float step = group.cellSize.x + group.gridSpacing.x;
    // n columns have only n - 1 gaps, so one gap is added to the width before dividing. A width of
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const int fit = step > 0 ? static_cast<int>(std::floor((innerWidth + group.gridSpacing.x) / step)) : 1;
    // At least 1, since callers divide by it, and no more than there are children, so empty
    // columns do not upset the alignment.
    return std::clamp(fit, 1, std::max<int>(1, static_cast<int>(count)));
}

}  // namespace

float PreferredWidth(const Object& object) {
    // The first source that applies wins: an explicit size (negative means unset), a group that
    // fits its content, a text, then the current size.
    if (const auto* element = object.GetComponent<LayoutElement>(); element && element->preferredWidth >= 0)
        return element->preferredWidth;
    // The huge width stands for no limit, so an automatic grid puts all its children in one row.
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->fitWidth)
        return group->PreferredSize(1.0e6f).x;
    if (const auto* text = object.GetComponent<Text>()) return text->PreferredSize(0).x;
    const RectTransform* rect = RectOf(object);
    return rect ? rect->size().x : 0;
}

float PreferredHeight(const Object& object, float width) {
    // Same order of sources as PreferredWidth, but measured at the width the object will really
    // get.
    if (const auto* element = object.GetComponent<LayoutElement>(); element && element->preferredHeight >= 0)
        return element->preferredHeight;
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->fitHeight)
        return group->PreferredSize(width).y;
    if (const auto* text = object.GetComponent<Text>()) return text->PreferredSize(width).y;
    const RectTransform* rect = RectOf(object);
    return rect ? rect->size().y : 0;
}

glm::vec2 LayoutGroup::PreferredSize(float width) const {
    const auto children = LaidOutChildren(gameObject());
    const float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    if (kind == LayoutKind::Grid) {
        const int cols = GridColumns(*this, width - padX, children.size());
        // Division rounded up: 7 children in 3 columns need 3 rows.
        const int rows = children.empty() ? 0 : static_cast<int>((children.size() + cols - 1) / cols);
        const float w = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * gridSpacing.x;
        const float h =
            rows == 0 ? 0 : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * gridSpacing.y;
        return {w + padX, h + padY};
    }
    float along = 0, across = 0;
    if (kind == LayoutKind::Column) {
        float inner = width - padX;
        // When fitting, the widest child replaces the width passed in. Heights must then be
        // measured against that, so it takes a pass of its own.
        if (fitWidth) {
            inner = 0;
            for (const Object* child : children)
                inner = std::max(inner, PreferredWidth(*child));
        }
        for (const Object* child : children) {
            const float childWidth = stretchChildren ? inner : std::min(inner, PreferredWidth(*child));
            along += PreferredHeight(*child, childWidth);
            across = std::max(across, childWidth);
        }
        return {(fitWidth ? across : inner) + padX, along + gaps + padY};
    }
    // A row ignores the `width` argument: children take their preferred widths and are never
    // wrapped or shrunk.
    for (const Object* child : children) {
        const float childWidth = PreferredWidth(*child);
        along += childWidth;
        across = std::max(across, PreferredHeight(*child, childWidth));
    }
    return {along + gaps + padX, across + padY};
}

void LayoutGroup::Apply() {
    RectTransform* own = RectOf(gameObject());
    if (!own) return;
    // The group's own size comes first because the children are aligned inside the result.
    if (fitWidth || fitHeight) {
        const glm::vec2 current = own->size();
        const glm::vec2 wanted = PreferredSize(current.x);
        own->SetSize({fitWidth ? wanted.x : current.x, fitHeight ? wanted.y : current.y});
    }
    const glm::vec2 size = own->size();
    const glm::vec2 innerMin{padding.left, padding.top};
    const glm::vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const auto children = LaidOutChildren(gameObject());
    // Comes after the fitting, so an empty group still takes its fitted size, and before the gap
    // count below, which needs at least one child.
    if (children.empty()) return;

    if (kind == LayoutKind::Grid) {
        const int cols = GridColumns(*this, inner.x, children.size());
        const int rows = static_cast<int>((children.size() + cols - 1) / cols);
        const glm::vec2 block{static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * gridSpacing.x,
                              static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * gridSpacing.y};
        // The grid is aligned as one block, with `crossAlign` horizontal and `mainAlign` vertical;
        // an incomplete last row still starts at the block's left.
        const glm::vec2 start =
            innerMin + glm::vec2(AlignOffset(crossAlign, inner.x - block.x), AlignOffset(mainAlign, inner.y - block.y));
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Fills row by row: with 3 columns, child 5 lands in column 2 of row 1, counting from
            // zero.
            const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
            const glm::vec2 at = start + glm::vec2(static_cast<float>(col) * (cellSize.x + gridSpacing.x),
                                                   static_cast<float>(row) * (cellSize.y + gridSpacing.y));
            Place(*children[i], at, cellSize);
        }
        return;
    }

    const bool column = kind == LayoutKind::Column;
    // All sizes are collected before the first Place. The starting offset needs their total, and
    // an object with no other source is measured by its current size, which Place overwrites.
    std::vector<glm::vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const Object* child : children) {
        glm::vec2 s;
        if (column) {
            s.x = stretchChildren ? inner.x : std::min(inner.x, PreferredWidth(*child));
            s.y = PreferredHeight(*child, s.x);
        } else {
            s.x = PreferredWidth(*child);
            s.y = stretchChildren ? inner.y : PreferredHeight(*child, s.x);
        }
        sizes.push_back(s);
        total += column ? s.y : s.x;
    }
    // Three children 50 high with gaps of 10 total 170; centred in 300 they start at 65, 125 and
    // 185.
    float cursor = AlignOffset(mainAlign, (column ? inner.y : inner.x) - total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 s = sizes[i];
        glm::vec2 at;
        if (column) {
            // Each child is aligned across the group by its own size; a stretched one has no free
            // space and stays at the edge.
            at = innerMin + glm::vec2(AlignOffset(crossAlign, inner.x - s.x), cursor);
            cursor += s.y + spacing;
        } else {
            at = innerMin + glm::vec2(cursor, AlignOffset(crossAlign, inner.y - s.y));
            cursor += s.x + spacing;
        }
        Place(*children[i], at, s);
    }
}

}  // namespace engine::ui
