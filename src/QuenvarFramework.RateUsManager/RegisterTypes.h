#pragma once

namespace QuenvarFramework {

void RegisterRateUsTypes();

} // namespace QuenvarFramework
