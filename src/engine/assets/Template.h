#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A tree of inert objects read from a JSON file, from which `Instantiate` makes live ones. docs/assets.md gives the
/// format. A loaded template lives as long as the engine.
class Template : public Asset {
public:
    /// Throws a `JsonError` that names the faulty place.
    Template(JsonView json, std::string name);

    Ref<SceneObject> Root() const { return root_.get(); }

private:
    std::unique_ptr<SceneObject> root_;
};

} // namespace Engine
