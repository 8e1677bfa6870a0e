#pragma once

#include "awards/AwardKinds.h"
#include "awards/records/ActiveOptions.h"
#include "engine/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Awards {

// How a trophy's crown is drawn.
struct CrownSettings {
    MedalSubType CrownType = MedalSubType::None;
    // The crown's picture, by its name among the shipped pictures.
    std::string CrownSprite;
    // The colour of the rank drawn on the crown.
    Engine::Color RankColor = Engine::Color::white();
};

struct CrownAwardSettings {
    std::vector<CrownSettings> Crowns;

    // The first crown whose type is the low 16 bits of `medalType` (the
    // trophy's additional parameter 1).
    std::optional<CrownSettings> TryGetSettingsByMedalType(std::uint32_t medalType) const;
};

// The values of assets/settings/AwardsManagerSettings.json.
struct AwardsManagerSettings {
    // The tabs to activate while the saved data has none.
    ActiveOptions Options = ActiveOptions::Events;
    bool EnabledSwipes = true;
    bool ShowProgressOnZero = true;
    // Off: every unwatched count is 0.
    bool ShowNewAwardsBadges = true;
    CrownAwardSettings CrownAwards;

    ActiveOptions GetOptions() const { return Options; }

    // Keys "options" (a flags number), "enabledSwipes", "showProgressOnZero",
    // "showNewAwardsBadges", and "crowns": [{"crownType": 100, "crownSprite":
    // "...", "rankColor": "#RRGGBB"}, ...]; a missing key keeps its default.
    // A file that cannot be read or is not a JSON object gives the defaults
    // and one report; a key of the wrong kind keeps its default, and a crown
    // without a known type or with a colour that does not read is left out.
    static AwardsManagerSettings Read(const std::filesystem::path& file);
    static AwardsManagerSettings FromJsonText(std::string_view text);
};

} // namespace Corvane::Awards
