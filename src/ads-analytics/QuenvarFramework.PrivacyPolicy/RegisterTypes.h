#pragma once

namespace QuenvarFramework {

void RegisterPrivacyTypes();

} // namespace QuenvarFramework
