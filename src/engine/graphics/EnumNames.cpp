/*
 * Gives reflection the names of three enums. Those of FillMethod stand in the order of its
 * enumerators, so a new one needs its name at the same position.
 */
#include "engine/graphics/DrawImage.h"
#include "engine/graphics/TextLayout.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

void Describe(EnumBuilder<FillMethod>& type) {
    type.Values({"None", "FromLeft", "FromRight", "FromBottom", "FromTop", "Clockwise", "CounterClockwise"});
}

void Describe(EnumBuilder<HorizontalAlignment>& type) {
    type.Values({"Left", "Center", "Right"});
}

void Describe(EnumBuilder<VerticalAlignment>& type) {
    type.Values({"Top", "Middle", "Bottom"});
}

} // namespace Engine
