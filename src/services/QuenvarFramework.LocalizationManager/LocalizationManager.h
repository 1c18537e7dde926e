#pragma once

#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "services/QuenvarFramework.LocalizationManager/LocalizationConfig.h"
#include "services/QuenvarFramework.LocalizationManager/LocalizationSheet.h"

#include <unordered_set>

namespace QuenvarFramework {

/// The default `ILocalizationManager`.
///
/// It starts from the cached copy of the published sheet, else from the text resource "localization", and is
/// initialised at once. The download that follows adds new keys now; changed texts show at the next launch.
class LocalizationManager final : public Module, public ILocalizationManager {
public:
    /// The stored choice.
    struct SelectedLanguage {
        static void Describe(TypeBuilder<SelectedLanguage>& type);

        SystemLanguage language = SystemLanguage::English;
    };

    explicit LocalizationManager(const ModuleConfigLink& configLink) { SetConfig(configLink); }

    static void Describe(TypeBuilder<LocalizationManager>& type);

    using ILocalizationManager::GetText;

    std::vector<SystemLanguage> GetAvailableLanguages() override;
    SystemLanguage CurrentLanguage() const override { return currentLanguage_; }
    std::string GetText(std::string_view key) override;
    std::string GetFormattedText(std::string_view key, std::span<const FormatArgument> args) override;
    Event<>& OnLanguageChanged() override { return onLanguageChanged_; }
    void SetLanguage(SystemLanguage language) override;
    IPromise<std::string> Download(INetworkManager& networkManager) override;
    std::shared_ptr<Sprite> GetLanguageIcon(SystemLanguage language) override;

private:
    IPromise<> GetInitPromise() override;

    /// Throws if the module has none.
    std::shared_ptr<LocalizationConfig> Config();

    LocalizationSheet ParseGoogleSheet(std::string_view text);
    void ParseLocalSheet();
    void ChooseLanguage();
    void OnDownloaded(const std::string& text);
    const std::string* LookUp(std::string_view key, SystemLanguage language);
    void WarnOnce(const std::string& message);

    std::unordered_set<std::string> warnings_;
    SystemLanguage currentLanguage_ = SystemLanguage::English;
    LocalizationSheet texts_;
    Event<> onLanguageChanged_;
};

} // namespace QuenvarFramework
