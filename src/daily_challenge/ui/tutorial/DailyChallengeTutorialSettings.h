#pragma once

#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// The tutorial's pages: names of page templates, in display order.
struct DailyChallengeTutorialPages {
    std::vector<std::string> Pages;
};

// What the tutorial popup opens with; a start index out of range clamps.
struct DailyChallengeTutorialSettings {
    DailyChallengeTutorialPages Pages;
    int StartIndex = 0;
};

} // namespace Corvane::Tallyrun::DailyChallenge
