/*
 * Places children in grids and rings, and sizes nodes to their text or content. The groups share
 * Arrange, which works from the current sizes and can be called again at any time. Where a group
 * both sizes its node and places children, the size is set first, because the positions depend on
 * the node's rectangle.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <span>

#include "engine/templates/binder.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Inactive children are left out, so they leave no gap in a grid or ring.
std::vector<Node*> ActiveChildren(const Node& node) {
    std::vector<Node*> active;
    for (const auto& child : node.children()) {
        if (child->activeSelf()) active.push_back(child.get());
    }
    return active;
}

Vec2 Extent(const Node& node) {
    return node.size() * node.restScale;
}

}  // namespace

void Grid::Arrange() {
    struct Line {
        std::span<Node* const> cells;
        Vec2 size;
    };
    const std::vector<Node*> cells = ActiveChildren(node());
    // Zero or negative columns count as one; a step of zero would never end the loop below.
    const size_t perLine = std::max(columns, 1);
    std::vector<Line> lines;
    // Sums start one spacing below zero, since a spacing is added with every item, the first
    // included. Three cells 100 wide with spacing 10 give -10 + 3 * 110 = 320. An empty grid has
    // no such spacing to cancel.
    Vec2 block(0, cells.empty() ? 0 : -spacing.y);
    for (size_t first = 0; first < cells.size(); first += perLine) {
        Line line{std::span(cells).subspan(first, std::min(perLine, cells.size() - first)), {-spacing.x, 0}};
        for (const Node* cell : line.cells) {
            line.size = {line.size.x + spacing.x + Extent(*cell).x, std::max(line.size.y, Extent(*cell).y)};
        }
        block = {std::max(block.x, line.size.x), block.y + spacing.y + line.size.y};
        lines.push_back(line);
    }
    for (int axis : {0, 1}) {
        if (fit && node().anchorMin[axis] == node().anchorMax[axis])
            node().sizeDelta[axis] = block[axis] + 2 * padding;
    }

    const Rect area{node().rect().min + padding, node().rect().max - padding};
    // With 300 units of room, a block of 100 and align.y 0.5, the first line starts 100 below the
    // top; at 1 it starts right at the top.
    float top = area.max.y - (area.height() - block.y) * (1 - align.y);
    for (const Line& line : lines) {
        float left = area.min.x + (area.width() - line.size.x) * align.x;
        for (Node* cell : line.cells) {
            const Vec2 size = Extent(*cell);
            // Centres the cell in its line's height, then moves from its lower left corner to its
            // pivot. A cell 60 high in a line of 100 has its lower edge at top - 80 and so 20 free
            // on both sides.
            cell->SetLocalPosition(Vec2(left, top - (line.size.y + size.y) / 2) + size * cell->pivot);
            left += size.x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

void Grid::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, columns, spacing, padding, fit)
    bind.Alignment("align", align);
}

void FitWidth::Arrange() {
    if (const Text* text = node().Get<Text>()) node().sizeDelta.x = text->preferredSize().x;
}

void FitHeight::Arrange() {
    if (const Text* text = node().Get<Text>()) node().sizeDelta.y = text->preferredSize().y;
}

void FitContent::Arrange() {
    // A node that stretches vertically gets its height from its parent, so it is left alone.
    if (node().anchorMin.y != node().anchorMax.y) return;
    float depth = 0;
    for (const auto& child : node().children()) {
        // Children anchored elsewhere than the top would move with the height being worked out
        // here, so they don't count.
        if (!child->activeSelf() || child->anchorMin.y != 1 || child->anchorMax.y != 1) continue;
        // A column that fits its rows is measured as it will be drawn this frame.
        if (auto* layout = child->Get<LayoutGroup>()) layout->Arrange();
        // Distances below the top are negative: a lower edge at -300 needs a depth of 300.
        // Starting from 0 keeps the depth from going negative.
        depth = std::max(depth, -child->offsetMin().y);
    }
    node().sizeDelta.y = depth + padding;
}

void FitContent::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, padding)
}

void Ring::Arrange() {
    const std::vector<Node*> cells = ActiveChildren(node());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Dividing by the number of cells keeps the last from landing on the first: four cells
        // from 0 stand at 0, 90, 180 and 270 degrees. Sine for x and cosine for y put 0 at the
        // top.
        const float degrees = startDegrees + (clockwise ? 360.f : -360.f) * i / cells.size();
        const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        cells[i]->SetLocalPosition(node().rect().center() + direction * radius);
        if (turn) cells[i]->rotation = -degrees;
    }
}

void Ring::Bind(Binder& bind) {
    bind("ringRadius", radius);
    ENGINE_EACH_FIELD(bind, startDegrees, turn, clockwise)
}

}  // namespace engine
