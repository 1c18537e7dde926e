#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/base/Vector.h"
#include "engine/reflection/Type.h"

namespace Engine {
class SceneObject;
}

namespace QuenvarFramework {

/// A component that is clicked through the 2D physics; `IEventManager` drives it. Points are in the world.
class IPhysics2DClick {
public:
    static void Describe(TypeBuilder<IPhysics2DClick>& type);

    virtual ~IPhysics2DClick() = default;

    virtual bool IsPointerDown() const = 0;
    virtual void SetIsPointerDown(bool down) = 0;
    virtual void OnClick(Vector3 point) = 0;
    virtual void OnPointerDown(Vector3 point) = 0;
    virtual void OnPointerUp(Vector3 point) = 0;
    virtual Ref<SceneObject> GetSceneObject() const = 0;
};

} // namespace QuenvarFramework
