#pragma once

namespace QuenvarFramework {

void RegisterUtilsTypes();

} // namespace QuenvarFramework
