/*
 * Reads, checks and registers the sun, which is listed in Running while it is enabled.
 */
#include "engine/graphics/Sunlight.h"

#include "engine/graphics/Running.h"

namespace Engine {

void Sunlight::Describe(TypeBuilder<Sunlight>& type) {
    type.Base<Component>()
        .Field("direction", &Sunlight::direction)
        .Field("shadowArea", &Sunlight::shadowArea)
        .Field("shadowColor", &Sunlight::shadowColor)
        .AfterRead<&Sunlight::Validate>();
}

void Sunlight::Validate() {
    // ShadowMap divides by direction.y and by both extents, so none of them may be zero.
    if (direction.y >= 0 || shadowArea.x <= 0 || shadowArea.y <= 0)
        throw JsonError("sunlight must shine downwards, on an area of positive size");
}

void Sunlight::OnEnable() {
    Running<Sunlight>::Add(*this);
}

void Sunlight::OnDisable() {
    Running<Sunlight>::Remove(*this);
}

} // namespace Engine
