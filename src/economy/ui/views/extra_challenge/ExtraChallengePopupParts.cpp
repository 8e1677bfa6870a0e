/*
 * Fetches, shapes and sets the popups' texts, and closes a popup by its id. SetShaped handles a
 * whole string at once, whereas FixLinesNextFrame works a frame later on what the field already
 * holds, so the field has to be filled first.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengePopupParts.h"

#include "core/api/ILocalizationController.h"
#include "engine/text/TextComponent.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/helpers/TextComponentExt.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengePopupParts {

std::string Localized(const Localization::ILocalizationController& localization, std::string_view key) {
    return localization.GetValueByKey(key);
}

void SetShaped(const Localization::ILocalizationController& localization, Engine::TextComponent* text,
               const std::string& value) {
    if (text) {
        text->SetText(UI::StringExtensions::FixArabic(localization, value, true));
    }
}

// The parameters are taken by value because the routine resumes after its caller has returned,
// when references could dangle.
Engine::Routine FixLinesNextFrame(std::shared_ptr<const Localization::ILocalizationController> localization,
                                  Engine::Handle<Engine::TextComponent> text, std::string appended) {
    co_yield nullptr;
    // The handle is resolved only after the wait, as the field may be gone by then.
    if (Engine::TextComponent* field = text.Get()) {
        UI::TextComponentExt::FixArabicLines(*field, true);
        if (!appended.empty()) {
            field->SetText(field->text() + "\n" +
                           UI::StringExtensions::FixArabic(*localization, appended, true));
        }
    }
}

void CloseIfOnTop(VaneUI::IWindowsManager* manager, std::string_view screenId) {
    if (!manager) {
        return;
    }
    const auto top = manager->GetTop();
    if (top && top->ScreenId() == screenId) {
        manager->Back();
    }
}

} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengePopupParts
