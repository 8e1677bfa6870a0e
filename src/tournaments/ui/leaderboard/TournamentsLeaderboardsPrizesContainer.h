#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "tournaments/event/LeaderboardUserData.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {
class TournamentsAvatarController;
}

namespace Corvane::Tallyrun::Tournaments::UI {

class LeaderboardPrizesElement;
class LeaderboardsPrizesLayoutConfigurator;

// The strip of the three prize places above the boards: gold, silver and
// bronze show the shown board's first three rows, each with its avatar
// while the player's avatars are on. The places and the layout must
// outlive the strip.
class TournamentsLeaderboardsPrizesContainer : public Engine::Behaviour {
public:
    static constexpr int Count = 3;

    struct Texts {
        std::string PlayerPointerText;
        // The place wins the board's avatar prize; may be empty.
        std::function<bool(const Events::LeaderboardUserData&)> EarnsPrize;
        // The places' scores, grouped as the rows' are; empty: plain digits.
        std::function<std::string(std::int32_t)> NumberFormat;
    };

    static void DescribeCopy(Engine::CopyDescription<TournamentsLeaderboardsPrizesContainer>& d);

    // From the template; `layout` may be null.
    void Setup(std::array<LeaderboardPrizesElement*, Count> goldSilverBronze,
               LeaderboardsPrizesLayoutConfigurator* layout);
    // Once, when the screen is made. `avatars` may be null: the places then
    // keep the pictures the template drew and ask for none.
    void Init(TournamentsAvatarController* avatars, Texts texts, bool useSpecialIcon);
    void OnShow();
    void OnHide();
    // The strip's place and width, and each place's height.
    void ConfigureView();
    bool AreAvatarsEnabled() const;
    // Places beyond the rows keep what they showed; the names share the
    // smallest size any of them needs (chosen again whenever their rects
    // change), the player's keeping the largest.
    // `playerScore`, where given and giving a value, writes the player's
    // score (as the player's row shows it while games wait for the server).
    using PlayerScoreText = std::function<std::optional<std::string>(std::int32_t)>;
    void SetLeaderboard(const std::vector<Events::LeaderboardUserData>& data,
                        const PlayerScoreText& playerScore = {});
    // Out together by 0.3 s, refilled, then bronze back at 0.7 s, silver at
    // 0.84, gold at 0.98; with `needFlareAnimation` and the player on the
    // strip, a flare over the player's place from 1.28 to 1.88 s.
    Engine::Sequence CreatePrizesAnimation(const std::vector<Events::LeaderboardUserData>& data,
                                           bool needFlareAnimation, PlayerScoreText playerScore = {});
    LeaderboardPrizesElement* Place(int index) const;

protected:
    void Update() override;

private:
    void ShareNameSize();
    std::array<Engine::Vector2, Count> NameBoxes() const;
    void FillPlace(LeaderboardPrizesElement& place, const Events::LeaderboardUserData& row,
                   const PlayerScoreText& playerScore);

    std::array<Engine::Handle<LeaderboardPrizesElement>, Count> _places;
    Engine::Handle<LeaderboardsPrizesLayoutConfigurator> _layout;
    TournamentsAvatarController* _avatars = nullptr;
    Texts _texts;
    // The names' rects the shared size was chosen for.
    std::array<Engine::Vector2, Count> _namesSizedFor{};
};

} // namespace Corvane::Tallyrun::Tournaments::UI
