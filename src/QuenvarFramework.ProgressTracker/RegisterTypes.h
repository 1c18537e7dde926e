/*
 * Declares the one call that registers the progress tracker module's types.
 */
#pragma once

namespace QuenvarFramework {

void RegisterProgressTrackerTypes();

} // namespace QuenvarFramework
