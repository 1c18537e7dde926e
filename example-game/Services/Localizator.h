#pragma once

#include "Services/Singleton.h"
#include "engine/device/SystemLanguage.h"
#include "engine/ui/Label.h"

namespace ExampleGame {

/// The game's texts in one language. A text's number is its index.
struct LocalizatorLanguageConf : Asset {
    SystemLanguage Lang = SystemLanguage::English;
    bool Bold = false;
    std::shared_ptr<Engine::Font> TMProFont; ///< For labels with rich text.
    std::shared_ptr<Engine::Font> Font;      ///< For the others.
    std::vector<std::string> Text;

    static void Describe(TypeBuilder<LocalizatorLanguageConf>& type);

    /// Gives the label this language's font and weight.
    void Style(Label& label) const;
};

struct LocalizatorConf : Asset {
    /// The first also serves every device whose language is not here.
    std::vector<std::shared_ptr<LocalizatorLanguageConf>> Languages;

    static void Describe(TypeBuilder<LocalizatorConf>& type);
};

/// Hands out the game's texts by number, in the language that the device had when the game started.
class Localizator final : public Singleton<Localizator> {
public:
    static void Describe(TypeBuilder<Localizator>& type);

    const LocalizatorLanguageConf& CurrentLanguage() const { return *currentLanguage_; }

    /// "NoLang" if there is no such text.
    std::string GetLocalizedText(int textid) const { return TextOr(textid, "NoLang"); }

    /// Writes the text, or "NoL" if there is none, into the object's label.
    void GetLocalizedTextAndSetFont(int textid, const SceneObject& textHolder) const;

private:
    void OnBecameInstance() override;
    std::string TextOr(int textid, const char* fallback) const;

    std::shared_ptr<LocalizatorConf> config_;
    std::shared_ptr<LocalizatorLanguageConf> currentLanguage_ = std::make_shared<LocalizatorLanguageConf>();
};

/// Localizes the label of its object before it is first drawn.
class LocalizatorHelper final : public Component {
public:
    static void Describe(TypeBuilder<LocalizatorHelper>& type);

private:
    void OnFirstFrame() override { Localizator::Instance()->GetLocalizedTextAndSetFont(textId_, Owner()); }

    int textId_ = 0;
};

} // namespace ExampleGame
