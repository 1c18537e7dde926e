#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

/// The player's wallet as the server reports it. A reply that may lack one holds a `std::optional<Wallet>`.
struct Wallet {
    static void Describe(TypeBuilder<Wallet>& type);

    int pyxaCredits = 0;
    std::string country;
};

} // namespace QuenvarFramework
