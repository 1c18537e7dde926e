#include "dev-backend/Players.h"
#include "dev-backend/Scripts/Scripts.h"

namespace DevBackend::Scripts {

json::object GetWallet(Context& context, const Input&) {
    return Wallet(context);
}

json::object SpendKeplets(Context& context, const Input& argument) {
    // This argument travels as a text that holds the record's JSON.
    const json::value record = ParseJson(argument.Text(), "argument");
    const int amount = Input(record, "argument")["amount"].Int(1);
    return {{"code", 200}, {"wallet", ChangeBalance(context, -amount)}};
}

} // namespace DevBackend::Scripts
