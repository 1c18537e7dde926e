#pragma once

#include "engine/graphics/Texture.h"

#include <span>

namespace Engine {

struct DrawVertex {
    Vector2 position; ///< In pixels from the lower left corner of the screen.
    Vector2 uv;       ///< (0, 0) is the texture's upper left corner.
    Pixel color;
};

/// Textured, coloured triangles in the order in which they are painted. Neighbours that share a texture and a clip
/// rectangle form one batch. A list that is cleared and filled again allocates nothing once it has reached its size.
///
/// `DrawSprite`, `DrawTexture` and `DrawText` fill it; the renderer draws it.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Empties the list, and clips to a screen of that size.
    void Clear(Vector2 screenSize);

    /// In pixels. What is added from now on shows only inside it; to nest, intersect with `Clip()` and restore that.
    void SetClip(const Rect& clip) { clip_ = clip; }
    const Rect& Clip() const { return clip_; }

    /// Whether anything within these pixels could show. Never for bounds that are not finite.
    bool IsVisible(const Rect& bounds) const;

    /// Triangles that all share the first vertex: a convex polygon, or a pie around its centre.
    void AddFan(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices);

    /// Quads between rows of `columns` vertices.
    void AddGrid(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices, std::size_t columns);

    std::span<const DrawVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

private:
    /// Returns the index of the first of them.
    std::size_t AddVertices(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices);
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);

    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    Rect clip_;
};

} // namespace Engine
