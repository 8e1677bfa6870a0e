#pragma once

#include "base/Subscription.h"
#include "l10n/TextFontFile.h"

#include <memory>
#include <optional>

namespace Corvane::Engine {
class TextComponent;
}
namespace Corvane::Localization {
class TextFontsControllerBase;
}

namespace Corvane::Tallyrun::Tournaments::UI {

// The fonts of leaderboard rows in the current language: the subheadline
// styles, regular and bold, read again whenever the game's fonts change.
// One per module; rows ask it at every configuration. Main thread.
class PlayerEntryFontsProvider {
public:
    static constexpr Localization::ProjectFontStyle BoldFontStyle =
        Localization::ProjectFontStyle::SubheadlineBold;
    static constexpr Localization::ProjectFontStyle DefaultFontStyle =
        Localization::ProjectFontStyle::SubheadlineDefault;

    // `fonts` may be null: no font, and the rows keep their template's.
    explicit PlayerEntryFontsProvider(std::shared_ptr<Localization::TextFontsControllerBase> fonts);
    PlayerEntryFontsProvider(const PlayerEntryFontsProvider&) = delete;
    PlayerEntryFontsProvider& operator=(const PlayerEntryFontsProvider&) = delete;

    void UpdateTextFonts();
    // None when the language's font file lacks the style.
    const std::optional<Localization::TextFont>& GetTextFont(bool isBold) const {
        return isBold ? _boldFont : _defaultFont;
    }
    // Sets the label's font, spacing and (when the font gives one) size;
    // false, the label untouched, without a font.
    bool Apply(Engine::TextComponent& label, bool isBold) const;

private:
    std::shared_ptr<Localization::TextFontsControllerBase> _fontsController;
    std::optional<Localization::TextFont> _defaultFont;
    std::optional<Localization::TextFont> _boldFont;
    Base::Subscription _fontsUpdated;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
