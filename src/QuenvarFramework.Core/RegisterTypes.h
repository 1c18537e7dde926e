#pragma once

namespace QuenvarFramework {

/// Call it before the engine starts: the dispatcher begins with the engine.
void RegisterCoreTypes();

} // namespace QuenvarFramework
