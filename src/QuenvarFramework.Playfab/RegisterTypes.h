#pragma once

namespace QuenvarFramework {

void RegisterPlayfabTypes();

} // namespace QuenvarFramework
