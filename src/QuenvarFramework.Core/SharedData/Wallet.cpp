/*
 * Lists the wallet's fields for reflection, under the names by which they can be found.
 */
#include "QuenvarFramework.Core/SharedData/Wallet.h"

#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void Wallet::Describe(TypeBuilder<Wallet>& type) {
    type.Namespace("QuenvarFramework.SharedData")
        .Field("pyxaCredits", &Wallet::pyxaCredits)
        .Field("country", &Wallet::country);
}

} // namespace QuenvarFramework
