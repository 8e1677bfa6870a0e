#include "tournaments/ui/banner/TournamentsBannerRules.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsBannerRules {

using UiElements::BannerState;

BannerStep StepFor(bool shows, const std::optional<TournamentFacts>& current, bool hasView) {
    if (shows) {
        if (!current) {
            return {BannerState::Hidden, hasView, hasView ? ViewRelease::AfterHide : ViewRelease::Keep};
        }
        if (current->State == Events::TournamentState::Finished && current->BannerShown) {
            return {BannerState::ActiveStub, false, ViewRelease::Keep};
        }
        if (current->State == Events::TournamentState::Active && !current->Silent) {
            return {BannerState::Active, !current->BannerShown, ViewRelease::Keep};
        }
    }
    return {BannerState::Hidden, false, ViewRelease::Now};
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsBannerRules
