/*
 * Keeps the regular and bold row fonts at hand and puts them on labels. The constructor fills both
 * and reads them again at each fonts update, but a label already styled changes only when Apply is
 * called for it again.
 */
#include "tournaments/ui/leaderboard/PlayerEntryFontsProvider.h"

#include "engine/text/TextComponent.h"
#include "l10n/TextFontsController.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments::UI {

PlayerEntryFontsProvider::PlayerEntryFontsProvider(
    std::shared_ptr<Localization::TextFontsControllerBase> fonts)
    : _fontsController(std::move(fonts)) {
    UpdateTextFonts();
    if (_fontsController) {
        // The handler captures `this`, so the provider must stay at one address for as long as it
        // is subscribed.
        _fontsUpdated = _fontsController->FontsUpdated().Subscribe([this] { UpdateTextFonts(); });
    }
}

void PlayerEntryFontsProvider::UpdateTextFonts() {
    _defaultFont = _fontsController ? _fontsController->GetFont(DefaultFontStyle) : std::nullopt;
    _boldFont = _fontsController ? _fontsController->GetFont(BoldFontStyle) : std::nullopt;
}

bool PlayerEntryFontsProvider::Apply(Engine::TextComponent& label, bool isBold) const {
    const auto& font = GetTextFont(isBold);
    // A style may be present with a null asset, so both are checked before the first setter.
    if (!font || !font->Asset) {
        return false;
    }
    label.SetFont(font->Asset);
    label.SetCharacterSpacing(font->CharSpace);
    label.SetLineSpacing(font->LineSpace);
    // A size of 0 or less keeps the label's own.
    if (font->FontSize > 0) {
        label.SetFontSize(static_cast<float>(font->FontSize));
    }
    // The bold style's own font draws the weight.
    label.SetFontStyle(Engine::FontStyles::Normal);
    return true;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
