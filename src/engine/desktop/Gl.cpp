/*
 * Builds shader programs and manages offscreen framebuffers on top of the owning handles. A
 * Program is either linked or throws with the collected messages, so no half-built one exists. A
 * RenderTarget gets its storage when it is first bound, and CopyTo uses the size of that last
 * Bind, so Bind must come before it.
 */
#include "engine/desktop/Gl.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <array>

namespace Engine::Gl {
namespace {

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const char* source) {
    // Compile status is not tested here: a shader that failed makes the link fail, and Program
    // then reports this log with the linker's.
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // Zero-filled, so it reads as an empty string if the driver writes nothing. Longer logs are
    // cut at 1023 characters.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader stays attached, so OpenGL only marks it and frees it together with the program.
    glDeleteShader(shader);
    return log.data();
}

// Works on the framebuffer that is bound at the time. With 0 samples the storage is an ordinary
// one.
void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

} // namespace

Program::Program(const char* vertexShader, const char* fragmentShader) : id_(glCreateProgram()) {
    std::string messages = Attach(id_, GL_VERTEX_SHADER, vertexShader);
    messages += Attach(id_, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(id_);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
    // A constructor that throws gets no destructor call, so the program is deleted by hand.
    glDeleteProgram(id_);
    throw Error("Cannot build a shader: " + messages + log.data());
}

void RenderTarget::Bind(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    // Storage is renewed only when the size changes. The size starts as 0 x 0, so the first real
    // Bind creates it.
    if (size_ != std::pair(width, height)) {
        size_ = {width, height};
        Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples_, width, height);
        Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples_, width, height);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error(ErrorKind::NotSupported, Format("Cannot draw a picture of {0} x {1} pixels", width, height));
}

void RenderTarget::CopyTo(RenderTarget* other) const {
    const auto [width, height] = size_;
    // Gives the destination storage of the same size before the copy. This binds it for reading
    // too, so the read side is set again below.
    if (other)
        other->Bind(width, height);
    const GLuint destination = other ? other->framebuffer_.Id() : 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

} // namespace Engine::Gl
