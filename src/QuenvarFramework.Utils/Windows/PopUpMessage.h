#pragma once

#include "QuenvarFramework.Windows/WindowWithArgs.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

/// A message that hides itself after `showDuration` seconds of real time. Its argument is a localization key.
class PopUpMessage : public WindowWithArgs<std::string> {
public:
    static void Describe(TypeBuilder<PopUpMessage>& type);

private:
    void OnStartShowing(const std::string& messageKey) override;

    float showDuration_ = 1;
    Ref<Label> messageText_;
};

} // namespace QuenvarFramework
