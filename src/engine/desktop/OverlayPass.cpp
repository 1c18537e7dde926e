#include "engine/desktop/OverlayPass.h"

#include "engine/base/Math.h"

#include <cstddef>

namespace Engine {
namespace {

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

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL's way to pass an offset
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawVertex), BufferOffset(offset));
}

template <class T>
void Upload(GLenum target, const Gl::Buffer& buffer, std::span<const T> data) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

void Scissor(const Rect& clip) {
    const auto snap = [](float value) { return Truncate(value + 0.5F); };
    glScissor(snap(clip.x), snap(clip.y), snap(clip.Max().x) - snap(clip.x), snap(clip.Max().y) - snap(clip.y));
}

} // namespace

OverlayPass::OverlayPass() : program_(VertexShader, FragmentShader) {
    glBindVertexArray(layout_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    glBindVertexArray(0);
}

void OverlayPass::Draw(const DrawList& list, Vector2 screenSize, TextureCache& textures) {
    program_.Use();
    glUniform2f(screenSize_, screenSize.x, screenSize.y);
    glBindVertexArray(layout_.Id());
    Upload(GL_ARRAY_BUFFER, vertices_, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Rect clip = batch.clip.Intersection(Rect::FromCorners({}, screenSize));
        if (clip.IsEmpty())
            continue;
        Scissor(clip);
        textures.Bind(batch.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace Engine
