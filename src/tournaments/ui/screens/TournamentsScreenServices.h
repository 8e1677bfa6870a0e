#pragma once

#include "tournaments/screens/TournamentsUiTypes.h"

#include <memory>

namespace Corvane::Localization {
class LocalizationControllerBase;
class TextFontsControllerBase;
} // namespace Corvane::Localization
namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Tallyrun::Tournaments {

class TournamentsController;
struct TournamentsSettings;

// What the module's windows reach: the root (its UI controller, settings,
// the game's sounds and level start) and the game's texts and routines.
// Every pointer outlives the windows; the root may have no UI controller
// (a module that did not start), the others but the fonts are never null.
struct TournamentsScreenServices {
    TournamentsController* Root = nullptr;
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    ::Corvane::Utils::RoutineManager* Routines = nullptr;
    // The game's fonts by style; may be null (the templates' fonts stay).
    std::shared_ptr<Localization::TextFontsControllerBase> Fonts;
    // Settings for windows shown without a started root (a gallery page);
    // a started root's own settings win. May be null.
    const TournamentsSettings* Settings = nullptr;

    // The started root's settings, else the ones above; may be null.
    const TournamentsSettings* ModuleSettings() const;
};

// A tournament window's opening: its settings and the services above.
struct TournamentsScreenArgs {
    TournamentUISettings Settings;
    const TournamentsScreenServices* Services = nullptr;
};

// The avatars promotion popup's opening.
struct TournamentsPromotionArgs {
    TournamentsAvatarsPromotionPopupSettings Settings;
    const TournamentsScreenServices* Services = nullptr;
};

} // namespace Corvane::Tallyrun::Tournaments
