#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

/// Shows the balance, from the moment the application is ready. Without a wallet module the label stays as it is.
class WalletView final : public Component {
public:
    static void Describe(TypeBuilder<WalletView>& type);

private:
    void OnCreate() override;
    void Connect();
    void Show(int amount) { amountText_->SetText(std::to_string(amount)); }

    Ref<Label> amountText_;
};

} // namespace QuenvarFramework
