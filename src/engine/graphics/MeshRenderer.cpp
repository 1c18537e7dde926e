/*
 * Gives a model its place and look in the world, and enters itself in the list of running
 * renderers while it is enabled.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Running.h"

namespace Engine {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("color", &Material::color).Field("texture", &Material::texture).Field("gloss", &Material::gloss);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Component>()
        .Field("model", &MeshRenderer::model_)
        .Field("material", &MeshRenderer::material_)
        .Field("castsShadow", &MeshRenderer::castsShadow_);
}

const Material& MeshRenderer::GetMaterial() const {
    static const Material plain;
    return material_ ? *material_ : plain;
}

void MeshRenderer::SetColor(Color color) {
    material_ = std::make_shared<Material>(GetMaterial());
    // The copy took over the path as well, but it no longer matches the asset stored there.
    material_->SetAssetPath("");
    material_->color = color;
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = model_ ? model_->GetBounds() : Bounds();
    const Vector3 center = Owner().TransformPoint(local.Center());
    // Starts from a point inside the result, which cannot widen it. Then all eight corners are
    // included, as a turn can make any of them the outermost: a unit cube turned by 45 degrees
    // about y becomes about 1.41 wide.
    Bounds world{center, center};
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            for (const float z : {local.min.z, local.max.z})
                world.Include(Owner().TransformPoint({x, y, z}));
        }
    }
    return world;
}

void MeshRenderer::OnEnable() {
    Running<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    Running<MeshRenderer>::Remove(*this);
}

} // namespace Engine
