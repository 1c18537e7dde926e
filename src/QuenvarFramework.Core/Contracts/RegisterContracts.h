#pragma once

namespace QuenvarFramework {

/// The service interfaces and the records that they carry. `RegisterCoreTypes` calls it.
void RegisterContractTypes();

} // namespace QuenvarFramework
