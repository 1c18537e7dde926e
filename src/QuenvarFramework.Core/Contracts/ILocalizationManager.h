#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "engine/base/Format.h"
#include "engine/device/SystemLanguage.h"

namespace Engine {
class Sprite;
}

namespace QuenvarFramework {

class INetworkManager;

/// The texts that the player sees, by key, and the choice of language.
class ILocalizationManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ILocalizationManager>& type);

    /// In display order.
    virtual std::vector<SystemLanguage> GetAvailableLanguages() = 0;
    virtual SystemLanguage CurrentLanguage() const = 0;

    /// The text in the current language, else in the fallback language, else the trimmed key.
    virtual std::string GetText(std::string_view key) = 0;

    /// The same with its placeholders filled. A text that does not fit the arguments comes back as it is.
    virtual std::string GetFormattedText(std::string_view key, std::span<const FormatArgument> args) = 0;

    template <class First, class... Rest>
    std::string GetText(std::string_view key, const First& first, const Rest&... rest) {
        const FormatArgument args[] = {FormatArgument(first), FormatArgument(rest)...};
        return GetFormattedText(key, args);
    }

    /// Raised by every `SetLanguage`, also when the language stays the same.
    virtual Event<>& OnLanguageChanged() = 0;

    /// The choice is stored.
    virtual void SetLanguage(SystemLanguage language) = 0;

    /// The published sheet's text. Nothing is parsed or stored.
    virtual IPromise<std::string> Download(INetworkManager& networkManager) = 0;

    /// Null for a language that is not offered.
    virtual std::shared_ptr<Sprite> GetLanguageIcon(SystemLanguage language) = 0;
};

} // namespace QuenvarFramework
