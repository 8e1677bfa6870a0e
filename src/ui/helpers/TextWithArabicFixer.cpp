/*
 * Sets a text and, while the language is Arabic, shapes it and then re-orders its lines.
 * SetTextFromKey goes through SetText, which ends in TryFix, while Start can run TryFix alone on
 * the text already there. The setters look the text component up themselves, so they do not depend
 * on Awake having run.
 */
#include "ui/helpers/TextWithArabicFixer.h"

#include "core/api/ILocalizationController.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicSupport.h"
#include "l10n/TextComponentExt.h"

#include <utility>

namespace Corvane::Tallyrun::UI {

void TextWithArabicFixer::DescribeCopy(Engine::CopyDescription<TextWithArabicFixer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&TextWithArabicFixer::Text)
        .Field(&TextWithArabicFixer::_autoFixOnStart)
        .Field(&TextWithArabicFixer::_localizationController);
}

void TextWithArabicFixer::CheckDependencies() {
    if (!Text && gameObject()) {
        Text = GetComponent<Engine::TextComponent>();
    }
}

void TextWithArabicFixer::SetTextFromKey(std::string_view key) {
    CheckDependencies();
    // Without a controller the string is empty, which clears the text.
    SetText(_localizationController ? _localizationController->GetValueByKey(key) : std::string(), true);
}

void TextWithArabicFixer::SetText(std::string text, bool fixArabicLines) {
    if (IsDestroyed()) {
        return;
    }
    CheckDependencies();
    if (!Text) {
        return;
    }
    Text->SetText(std::move(text));
    TryFix(fixArabicLines);
}

void TextWithArabicFixer::TryFix(bool fixArabicLines) {
    if (!Text || !_localizationController || !_localizationController->IsArabic()) {
        return;
    }
    // Shaping replaces the text it reads, so the input should be unshaped. It comes before the
    // line step, which works on shaped text.
    Text->SetText(Localization::ArabicSupport::Fix(Text->text(), false, _localizationController->UseHindu()));
    Localization::TextComponentExt::FixArabicLines(*Text, fixArabicLines);
}

void TextWithArabicFixer::Start() {
    if (_autoFixOnStart) {
        TryFix(true);
    }
}

} // namespace Corvane::Tallyrun::UI
