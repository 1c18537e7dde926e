/*
 * Gathers shapes in shared vertex and index arrays, and divides the indices into batches. A
 * shape's vertices go in first, because that step opens a new batch when the texture or clip has
 * changed; its triangles then count towards the last batch. Indices refer to the whole list, not
 * to the batch.
 */
#include "engine/graphics/DrawList.h"

#include <cmath>

namespace Engine {

void DrawList::Clear(Vector2 screenSize) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_ = Rect::FromCorners({}, screenSize);
}

bool DrawList::IsVisible(const Rect& bounds) const {
    // An infinity or NaN in any of the four carries into the sum, so one test covers them.
    return std::isfinite(bounds.x + bounds.y + bounds.width + bounds.height) && !clip_.Intersection(bounds).IsEmpty();
}

void DrawList::AddFan(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices) {
    const std::size_t first = AddVertices(texture, vertices);
    for (std::size_t i = 2; i < vertices.size(); ++i)
        AddTriangle(first, first + i - 1, first + i);
}

void DrawList::AddGrid(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices,
                       std::size_t columns) {
    const std::size_t first = AddVertices(texture, vertices);
    // With 3 columns and 9 vertices, i runs from 0 to 4 and skips 2, which ends a row; that leaves
    // four quads.
    for (std::size_t i = 0; i + columns + 1 < vertices.size(); ++i) {
        if ((i + 1) % columns == 0)
            continue;
        const std::size_t corner = first + i;
        AddTriangle(corner, corner + 1, corner + columns + 1);
        AddTriangle(corner, corner + columns + 1, corner + columns);
    }
}

std::size_t DrawList::AddVertices(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_)
        batches_.push_back({texture, clip_, static_cast<std::uint32_t>(indices_.size())});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return vertices_.size() - vertices.size();
}

void DrawList::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    for (const std::size_t index : {a, b, c})
        indices_.push_back(static_cast<std::uint32_t>(index));
    batches_.back().indexCount += 3;
}

} // namespace Engine
