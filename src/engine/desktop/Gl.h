#pragma once

#include <GLES3/gl3.h>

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
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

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
    /// Directs drawing and reading here. A new size loses the content. Throws if the driver refuses the size.
    void Bind(int width, int height);

private:
    Framebuffer framebuffer_;
    Renderbuffer color_;
    Renderbuffer depth_;
    std::pair<int, int> size_;
};

} // namespace Engine::Gl
