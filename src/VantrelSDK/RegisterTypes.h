#pragma once

namespace VantrelSDK {

/// Registers the SDK's types, and those of everything under it. A host calls it before it starts the engine.
void RegisterSdkTypes();

} // namespace VantrelSDK
