#pragma once

namespace QuenvarFramework {

void RegisterWindowsTypes();

} // namespace QuenvarFramework
