#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "tournaments/event/LeaderboardUserData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::UI {

class LeaderboardPrizesElement;

// The strip of the three prize places above the boards: gold, silver and
// bronze show the shown board's first three rows. The places must outlive
// the strip.
class TournamentsLeaderboardsPrizesContainer : public Engine::Behaviour {
public:
    static constexpr int Count = 3;

    struct Texts {
        std::string PlayerPointerText;
        // The place wins the board's avatar prize; may be empty.
        std::function<bool(const Events::LeaderboardUserData&)> EarnsPrize;
    };

    static void DescribeCopy(Engine::CopyDescription<TournamentsLeaderboardsPrizesContainer>& d);

    void Init(std::array<LeaderboardPrizesElement*, Count> goldSilverBronze, Texts texts);
    // Places beyond the rows keep what they showed.
    void SetLeaderboard(const std::vector<Events::LeaderboardUserData>& data);
    // Out together by 0.3 s, refilled, then bronze back at 0.7 s, silver at
    // 0.84, gold at 0.98; with `needFlareAnimation` and the player on the
    // strip, a flare over the player's place from 1.28 to 1.88 s.
    Engine::Sequence CreatePrizesAnimation(const std::vector<Events::LeaderboardUserData>& data,
                                           bool needFlareAnimation);
    LeaderboardPrizesElement* Place(int index) const;

private:
    std::array<Engine::Handle<LeaderboardPrizesElement>, Count> _places;
    Texts _texts;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
