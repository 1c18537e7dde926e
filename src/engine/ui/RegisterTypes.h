#pragma once

namespace Engine {

void RegisterUiTypes();

} // namespace Engine
