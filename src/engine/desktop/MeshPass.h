#pragma once

#include "engine/desktop/TextureCache.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ShadowMap.h"

namespace Engine {

/// Draws the running mesh renderers, lit and shadowed, into a cleared framebuffer. It sets all the state that it needs.
class MeshPass {
public:
    MeshPass();

    void Draw(const Camera& camera, Vector2 screenSize, TextureCache& textures);

    /// Frees the copies of meshes that no longer exist.
    void Sweep();

private:
    /// The driver's copy of a mesh.
    struct MeshCopy {
        explicit MeshCopy(const Mesh& mesh);

        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
    };

    /// The shaders with just the features that the renderer needs, built on first use.
    const Gl::Program& ProgramFor(const MeshRenderer& renderer);
    void Draw(const MeshRenderer& renderer, const Gl::Program& program);
    void SetUp(const Gl::Program& program, const Camera& camera, Vector2 screenSize, const Sunlight* sun) const;

    std::map<std::array<bool, 3>, Gl::Program> programs_;
    Gl::Sampler withoutMipmaps_;

    ShadowMap shadows_;
    std::map<std::weak_ptr<const Mesh>, MeshCopy, std::owner_less<>> copies_;
    std::vector<std::pair<float, const MeshRenderer*>> queue_;
};

} // namespace Engine
