#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

// Owners of OpenGL's objects, for the renderer's own files. The window's context must outlive them all.
namespace Engine::Gl {

template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &id_); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    ~Handle() { Delete(1, &id_); }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL's way to pass an offset
}

/// A field of the vertices in the bound buffer. Integers are read as fractions of their range.
template <class Vertex>
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Upload(GLenum target, const Buffer& buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

class Program {
public:
    /// Throws with the driver's message if the shaders do not build.
    Program(const char* vertexShader, const char* fragmentShader);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

/// Colour and depth in memory, to draw into in place of a window.
class RenderTarget {
public:
    /// With `samples`, each pixel keeps that many.
    explicit RenderTarget(int samples = 0) : samples_(samples) {}

    /// Directs drawing and reading here. A new size loses the content. Throws if the driver refuses the size.
    void Bind(int width, int height);

    /// Copies the colour to another of the same size, averaging the samples, and directs drawing and reading there.
    /// Only a target without samples can be copied to the window, which is null.
    void CopyTo(RenderTarget* other) const;

private:
    int samples_;
    Framebuffer framebuffer_;
    Renderbuffer color_;
    Renderbuffer depth_;
    std::pair<int, int> size_;
};

} // namespace Engine::Gl
