#pragma once

namespace QuenvarFramework {

void RegisterWalletTypes();

} // namespace QuenvarFramework
