#pragma once

namespace Engine {

void RegisterGraphicsTypes();

} // namespace Engine
