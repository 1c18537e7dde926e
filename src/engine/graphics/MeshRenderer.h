#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Model.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Shows a model at its object's pose, to the main camera.
class MeshRenderer final : public Component {
public:
    explicit MeshRenderer(std::shared_ptr<Model> model = nullptr) : model_(std::move(model)) {}

    static void Describe(TypeBuilder<MeshRenderer>& type);

    const std::shared_ptr<Model>& GetModel() const { return model_; }

    /// A plain white one if it was given none.
    const Material& GetMaterial() const;

    /// Colours a copy of the material, so that others who share it stay as they are.
    void SetColor(Color color);

    /// Off for the scenery: a shadow is a few soft spots, which suit small things only.
    bool CastsShadow() const { return castsShadow_; }

    /// In the world, around the model's own box as it is turned now. Without a model, just the object's position.
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Model> model_;
    std::shared_ptr<Material> material_;
    bool castsShadow_ = true;
};

} // namespace Engine
