#pragma once

namespace QuenvarFramework {

void RegisterOfferWallTypes();

} // namespace QuenvarFramework
