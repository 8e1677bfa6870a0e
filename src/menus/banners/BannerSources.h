#pragma once

#include "core/di/Bindable.h"
#include "session/api/l10n/NoLocalization.h"

#include <memory>

namespace Corvane::Platform {
class IAdsManagerTallyrun;
}
namespace Corvane::Tallyrun::DailyChallenge {
class IDailyChallengeBanner;
}
namespace Corvane::Tallyrun::Events {
class IClientEventsBannersController;
}
namespace Corvane::Tallyrun::Tournaments {
class ITournamentsBanner;
class ITournamentsWrapper;
} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Tallyrun::UI::Banners {

// The banner sources of the modules that are built, bound in the project
// context by each module when it exists; an empty member is a module that is
// not there, whose adapter is then not registered. The pointees live as long
// as the project context.
class BannerSources final : public virtual Core::Bindable {
public:
    DailyChallenge::IDailyChallengeBanner* DailyChallenge = nullptr;
    Tournaments::ITournamentsBanner* TournamentsBanner = nullptr;
    const Tournaments::ITournamentsWrapper* Tournaments = nullptr;
    Events::IClientEventsBannersController* EventsArea = nullptr;
    // Told when the player lets go of the strip.
    std::shared_ptr<Platform::IAdsManagerTallyrun> Ads;
    // The strip's direction follows its language; by default left to right.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();

    bool Any() const { return DailyChallenge || (TournamentsBanner && Tournaments) || EventsArea; }
};

} // namespace Corvane::Tallyrun::UI::Banners
