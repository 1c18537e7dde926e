#pragma once

#include "engine/base/Error.h"
#include "engine/base/Event.h"

namespace QuenvarFramework {

// The framework is written in the engine's vocabulary: `Ref`, `Action`, `Event`, `Bind`, `Guard`, `ErrorPtr`,
// `Component`, `TypeBuilder` and the rest need no prefix here. A name of the framework hides the engine's.
using namespace Engine;

} // namespace QuenvarFramework
