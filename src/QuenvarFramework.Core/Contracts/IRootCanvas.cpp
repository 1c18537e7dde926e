/*
 * Gives reflection the names of the CanvasType values, in enumerator order.
 */
#include "QuenvarFramework.Core/Contracts/IRootCanvas.h"

#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void Describe(EnumBuilder<CanvasType>& type) {
    type.Values({"Window", "HUD"});
}

} // namespace QuenvarFramework
