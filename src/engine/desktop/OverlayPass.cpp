/*
 * Draws a list of textured triangles in screen units with one program and one pair of buffers,
 * which are filled afresh on each Draw. The constructor records the vertex layout once. Draw then
 * goes through the batches in list order, since later ones blend over earlier ones, and limits
 * each to its clip rectangle. It ends by turning clipping and blending off.
 */
#include "engine/desktop/OverlayPass.h"

#include "engine/base/Math.h"

#include <cstddef>

namespace Engine {
namespace {

// Maps screen units to -1 to 1 with the origin at the lower left: on a width of 800, 0 becomes -1,
// 400 becomes 0 and 800 becomes 1.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

// Rounds the edges and not the size, so that neighbouring clips meet without a gap. A left edge of
// 10.4 and a width of 5.3 give edges 10 and 16, so 6 pixels.
void Scissor(const Rect& clip) {
    const auto snap = [](float value) { return Truncate(value + 0.5F); };
    glScissor(snap(clip.x), snap(clip.y), snap(clip.Max().x) - snap(clip.x), snap(clip.Max().y) - snap(clip.y));
}

} // namespace

OverlayPass::OverlayPass() : program_(VertexShader, FragmentShader) {
    glBindVertexArray(layout_.Id());
    // Must be bound before the attributes are described, because each takes the buffer bound at
    // that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    Gl::DescribeAttribute<DrawVertex>(0, 2, GL_FLOAT, offsetof(DrawVertex, position));
    Gl::DescribeAttribute<DrawVertex>(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    Gl::DescribeAttribute<DrawVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    glBindVertexArray(0);
}

void OverlayPass::Draw(const DrawList& list, Vector2 screenSize, TextureCache& textures) {
    program_.Use();
    glUniform2f(screenSize_, screenSize.x, screenSize.y);
    // Comes before the uploads, because the index buffer binding belongs to the bound vertex
    // array.
    glBindVertexArray(layout_.Id());
    Gl::Upload(GL_ARRAY_BUFFER, vertices_, list.Vertices(), GL_STREAM_DRAW);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices(), GL_STREAM_DRAW);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: 0.5 at alpha 0.5 over white gives 0.5 + 1
    // x 0.5 = 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawList::Batch& batch : list.Batches()) {
        // Cutting to the screen also keeps the corners from being negative, as the rounding in
        // Scissor needs.
        const Rect clip = batch.clip.Intersection(Rect::FromCorners({}, screenSize));
        if (clip.IsEmpty())
            continue;
        Scissor(clip);
        textures.Bind(batch.texture);
        // The start is an offset in bytes: a first index of 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       Gl::BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // Clearing and framebuffer copies obey the scissor too, so leaving it on would confine the
    // next frame's to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace Engine
