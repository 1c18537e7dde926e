/*
 * Picks one language configuration when the singleton is established and serves texts and label
 * styles from it. Lookups go through TextOr, which replaces an unknown number with the caller's
 * fallback. The language is not chosen again later, so a change on the device has no effect on the
 * running game.
 */
#include "Services/Localizator.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"

#include <algorithm>

namespace ExampleGame {

void LocalizatorLanguageConf::Describe(TypeBuilder<LocalizatorLanguageConf>& type) {
    type.Field("Lang", &LocalizatorLanguageConf::Lang)
        .Field("Bold", &LocalizatorLanguageConf::Bold)
        .Field("TMProFont", &LocalizatorLanguageConf::TMProFont)
        .Field("Font", &LocalizatorLanguageConf::Font)
        .Field("Text", &LocalizatorLanguageConf::Text);
}

void LocalizatorLanguageConf::Style(Label& label) const {
    label.SetBold(Bold);
    // The two kinds of label take different font assets, so the label itself decides which is
    // used.
    label.SetFont(label.IsRichText() ? TMProFont : Font);
}

void LocalizatorConf::Describe(TypeBuilder<LocalizatorConf>& type) {
    type.Field("Languages", &LocalizatorConf::Languages);
}

void Localizator::Describe(TypeBuilder<Localizator>& type) {
    type.Base<Component>().Field("Config", &Localizator::config_);
}

void Localizator::OnBecameInstance() {
    Owner().KeepAcrossScenes();
    // On this path the default configuration from the header stays in place. It has no texts, so
    // lookups return their fallback instead of dereferencing an empty pointer.
    if (!config_ || config_->Languages.empty()) {
        Log::Error("The game has no languages");
        return;
    }
    const auto& languages = config_->Languages;
    // Searches by the Lang member; if several entries share a language, the first wins.
    const auto match = std::ranges::find(languages, Slot<Device>().Language(), &LocalizatorLanguageConf::Lang);
    currentLanguage_ = match != languages.end() ? *match : languages.front();
}

std::string Localizator::TextOr(int textid, const char* fallback) const {
    const std::vector<std::string>& texts = currentLanguage_->Text;
    // With three texts, 0 to 2 are valid, while -1 and 3 give the fallback. The sign is tested
    // before the cast, which would turn a negative number into a huge index.
    return textid >= 0 && textid < std::ssize(texts) ? texts[static_cast<std::size_t>(textid)] : fallback;
}

void Localizator::GetLocalizedTextAndSetFont(int textid, const SceneObject& textHolder) const {
    const Ref<Label> label = textHolder.GetComponent<Label>();
    if (!label) {
        Log::Error("No Text ");
        return;
    }
    currentLanguage_->Style(*label);
    label->SetText(TextOr(textid, "NoL"));
}

void LocalizatorHelper::Describe(TypeBuilder<LocalizatorHelper>& type) {
    type.Base<Component>().Field("TextID", &LocalizatorHelper::textId_);
}

} // namespace ExampleGame
