#pragma once

#include "engine/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class TextComponent;
}
namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::UI {

// A text that is shaped, and its lines re-ordered, while the language is
// Arabic. Without a text set, it works on the text component of its object;
// without a controller (SetLocalizationController) it shows no key's text
// and shapes nothing.
class TextWithArabicFixer : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TextWithArabicFixer>& d);

    Engine::TextComponent* Text = nullptr;

    void SetAutoFixOnStart(bool value) { _autoFixOnStart = value; }
    void SetLocalizationController(std::shared_ptr<Localization::ILocalizationController> controller) {
        _localizationController = std::move(controller);
    }

    void CheckDependencies();
    // The key's text in the current language, lines re-ordered.
    void SetTextFromKey(std::string_view key);
    // Nothing once the component is destroyed.
    void SetText(std::string text, bool fixArabicLines);
    void TryFix(bool fixArabicLines);

protected:
    void Awake() override { CheckDependencies(); }
    void Start() override;

private:
    bool _autoFixOnStart = false;
    std::shared_ptr<Localization::ILocalizationController> _localizationController;
};

} // namespace Corvane::Tallyrun::UI
