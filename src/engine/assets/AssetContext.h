#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Reads the fields of an asset: strictly, and with its references to objects and to other assets resolved.
class AssetContext : public ReadContext {
public:
    /// `owner` is the object whose component is being read, if any.
    explicit AssetContext(Ref<SceneObject> owner = nullptr) : owner_(std::move(owner)) {}

    bool IsAsset() const override { return true; }
    Object& FindObject(std::string_view path, bool (*fits)(Object&)) override;
    std::shared_ptr<Asset> LoadAsset(std::string_view path, const Type& type) override;

    /// The registered type that an asset names. Throws if there is none.
    static const Type& TypeNamed(std::string_view name);

    /// The root of the template at `path`. Throws if there is none.
    static SceneObject& TemplateRoot(std::string_view path);

private:
    Ref<SceneObject> owner_;
};

} // namespace Engine
