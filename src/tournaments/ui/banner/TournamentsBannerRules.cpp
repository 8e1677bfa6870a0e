/*
 * Decides without keeping any state: StepFor picks the banner's state and the fate of its view,
 * ScoreLineFor the text key and number.
 */
#include "tournaments/ui/banner/TournamentsBannerRules.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsBannerRules {

using UiElements::BannerState;

BannerStep StepFor(bool shows, const std::optional<TournamentFacts>& current, bool hasView) {
    if (shows) {
        if (!current) {
            // With no tournament, an existing view is animated out and then released; without a
            // view there is nothing to animate or free.
            return {BannerState::Hidden, hasView, hasView ? ViewRelease::AfterHide : ViewRelease::Keep};
        }
        if (current->State == Events::TournamentState::Finished && current->BannerShown) {
            return {BannerState::ActiveStub, false, ViewRelease::Keep};
        }
        if (current->State == Events::TournamentState::Active && !current->Silent) {
            return {BannerState::Active, !current->BannerShown, ViewRelease::Keep};
        }
    }
    // Reached when the banner may not show, or for a tournament that is pending, running but
    // silent, or finished unseen.
    return {BannerState::Hidden, false, ViewRelease::Now};
}

std::optional<ScoreLine> ScoreLineFor(const std::string& bannerDescKey, const std::string& waitingKey,
                                      std::int32_t score, std::int32_t pending) {
    if (bannerDescKey.empty()) {
        return std::nullopt;
    }
    if (pending > 0) {
        // A score of 120 with 30 pending gives `waitingKey` and 150.
        return ScoreLine{waitingKey, score + pending};
    }
    return ScoreLine{bannerDescKey, score};
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsBannerRules
