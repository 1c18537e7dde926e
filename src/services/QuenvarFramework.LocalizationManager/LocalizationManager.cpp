#include "services/QuenvarFramework.LocalizationManager/LocalizationManager.h"

#include "QuenvarFramework.Core/Application/IApp.h"
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/storage/DataFiles.h"

namespace QuenvarFramework {

namespace {

constexpr std::string_view BuiltInSheet = "localization";
constexpr std::string_view CachedSheet = "/localization.csv";
constexpr int DownloadTimeoutSeconds = 2;

} // namespace

void LocalizationManager::SelectedLanguage::Describe(TypeBuilder<SelectedLanguage>& type) {
    type.Field("language", &SelectedLanguage::language);
}

void LocalizationManager::Describe(TypeBuilder<LocalizationManager>& type) {
    type.Namespace("QuenvarFramework.Localization")
        .Base<Module>()
        .Implements<ILocalizationManager>()
        .Constructor<ModuleConfigLink>()
        .Declare(DefaultModule{})
        .Declare(Configurable::Of<LocalizationConfig>())
        .Declare(DependsOnModules::Of<INetworkManager, ISerializator>());
}

IPromise<> LocalizationManager::GetInitPromise() {
    if (Config()->publishedGoogleSheetUrl.empty()) {
        LogWarning("Cannot download localization, invalid url");
        return Promise<>::Resolved();
    }
    ParseLocalSheet();
    ChooseLanguage();
    if (const Ref<INetworkManager> network = GetApp()->Net())
        Download(*network).Done(Bind(this, &LocalizationManager::OnDownloaded));
    return Promise<>::Resolved();
}

std::shared_ptr<LocalizationConfig> LocalizationManager::Config() {
    std::shared_ptr<LocalizationConfig> config = GetModuleConfig<LocalizationConfig>();
    if (!config)
        throw Error(ErrorKind::NullReference, "LocalizationManager has no LocalizationConfig");
    return config;
}

LocalizationSheet LocalizationManager::ParseGoogleSheet(std::string_view text) {
    const char separator = Config()->extention == LocalizationConfig::Extention::CSV ? ',' : '\t';
    return LocalizationSheet::Parse(text, separator, [this](const std::string& message) { LogError(message); });
}

void LocalizationManager::ParseLocalSheet() {
    if (const auto cached = Slot<Device>().IsEditor() ? std::nullopt : DataFiles::Read(CachedSheet))
        texts_ = ParseGoogleSheet(*cached);
    if (texts_.HasTexts())
        return;
    if (const auto builtIn = Resources::Load<TextAsset>(BuiltInSheet))
        texts_ = ParseGoogleSheet(builtIn->Text());
    else
        LogError("Cannot parse file from resources! Should be inside Resources/localization.csv");
}

void LocalizationManager::ChooseLanguage() {
    const Device& device = Slot<Device>();
    if (Config()->allowEnglishOnly)
        currentLanguage_ = SystemLanguage::English;
    else if (const auto stored = GetApp()->Serializator()->Deserialize<SelectedLanguage>())
        currentLanguage_ = stored->language;
    else
        SetLanguage(device.IsEditor() ? Config()->fallbackLanguage : device.Language());
}

IPromise<std::string> LocalizationManager::Download(INetworkManager& networkManager) {
    return networkManager.Get(Config()->publishedGoogleSheetUrl, DownloadTimeoutSeconds);
}

void LocalizationManager::OnDownloaded(const std::string& text) {
    LocalizationSheet downloaded = ParseGoogleSheet(text);
    // A network's login page, say, must not become the next launch's only sheet.
    if (!downloaded.HasTexts())
        return;
    RunLogged([&] {
        DataFiles::Write(CachedSheet, text);
        texts_.AddMissing(std::move(downloaded));
    });
}

std::vector<SystemLanguage> LocalizationManager::GetAvailableLanguages() {
    const auto config = Config();
    std::vector<SystemLanguage> languages;
    for (const LocalizationConfig::Language& entry : config->availableLanguages)
        languages.push_back(entry.language);
    return languages;
}

std::shared_ptr<Sprite> LocalizationManager::GetLanguageIcon(SystemLanguage language) {
    const auto config = Config();
    for (const LocalizationConfig::Language& entry : config->availableLanguages) {
        if (entry.language == language)
            return entry.icon;
    }
    return nullptr;
}

void LocalizationManager::SetLanguage(SystemLanguage language) {
    currentLanguage_ = Config()->allowEnglishOnly ? SystemLanguage::English : language;
    onLanguageChanged_.Raise();
    GetApp()->Serializator()->Serialize(SelectedLanguage{currentLanguage_}, true);
}

std::string LocalizationManager::GetText(std::string_view key) {
    const std::string_view trimmed = Trim(key);
    if (const std::string* text = LookUp(trimmed, currentLanguage_))
        return *text;
    WarnOnce(Format("Using fallback language for key <b>{0}</b>!", key));
    const std::string* fallback = LookUp(trimmed, Config()->fallbackLanguage);
    return fallback ? *fallback : std::string(trimmed);
}

std::string LocalizationManager::GetFormattedText(std::string_view key, std::span<const FormatArgument> args) {
    std::string pattern = GetText(key);
    try {
        return FormatList(pattern, args);
    } catch (const Error&) {
        LogError(Format("Invalid format for localization key {0}!", key));
        return pattern;
    }
}

const std::string* LocalizationManager::LookUp(std::string_view key, SystemLanguage language) {
    if (const std::string* text = texts_.Find(language, key))
        return text;
    if (texts_.HasLanguage(language))
        WarnOnce(Format("Localization key <b>{0}</b> for <b>{1}</b> is not localized!", key, EnumName(language)));
    else
        WarnOnce(Format("{0} is not localized!", EnumName(language)));
    return nullptr;
}

void LocalizationManager::WarnOnce(const std::string& message) {
    if (warnings_.insert(message).second)
        LogWarning(message);
}

} // namespace QuenvarFramework
