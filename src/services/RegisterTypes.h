#pragma once

namespace QuenvarFramework {

/// The default service modules and the notification records, and all that they build on.
void RegisterServiceTypes();

} // namespace QuenvarFramework
