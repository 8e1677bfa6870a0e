#pragma once

#include "tournaments/event/TournamentEvent.h"
#include "ui/elements/banners/BannerState.h"

#include <cstdint>
#include <optional>
#include <string>

// Which state the menu strip's tournament banner takes, from what the
// module knows; the banner applies it.
namespace Corvane::Tallyrun::Tournaments::TournamentsBannerRules {

// What the banner reads of the current tournament.
struct TournamentFacts {
    Events::TournamentState State = Events::TournamentState::Pending;
    bool Silent = false;
    bool BannerShown = false;
};

enum class ViewRelease {
    Keep = 0,
    // Once the hide has played; the tournament's resources are unloaded too.
    AfterHide = 1,
    Now = 2,
};

struct BannerStep {
    UiElements::BannerState State = UiElements::BannerState::Hidden;
    bool Animated = false;
    ViewRelease Release = ViewRelease::Keep;
    bool operator==(const BannerStep&) const = default;
};

// `shows`: the banner is initialised, the module enabled and the banner
// allowed. A running tournament's first showing animates; a finished one
// keeps a stub only once its banner has been shown.
BannerStep StepFor(bool shows, const std::optional<TournamentFacts>& current, bool hasView);

// The score line's text key and number.
struct ScoreLine {
    std::string Key;
    std::int32_t Score = 0;
    bool operator==(const ScoreLine&) const = default;
};

// None (the line hidden) without a settings key; while games wait for the
// server (`pending` above 0), `waitingKey` with the score they will make.
std::optional<ScoreLine> ScoreLineFor(const std::string& bannerDescKey, const std::string& waitingKey,
                                      std::int32_t score, std::int32_t pending);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsBannerRules
