#pragma once

#include "game_ui/window/second_chance/SecondChancePopupData.h"
#include "game_ui/window/second_chance/SecondChanceServices.h"
#include "session/api/ISecondChanceController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::GameUi {

// The offer of extra adds for a rewarded advert when a game runs out of
// moves. One per running game; it keeps its outcome in the game's profile,
// so a game gets at most one successful second chance.
class SecondChanceController final : public ISecondChanceController,
                                     public std::enable_shared_from_this<SecondChanceController> {
public:
    static constexpr std::string_view StageTextKey = "game_screen_no_more_moves_desc1";
    static constexpr std::string_view ContinueForRewardTextKey = "game_screen_no_more_moves_button1";
    static constexpr std::string_view DescriptionForRewardTextKey = "game_screen_no_more_moves_desc2";
    static constexpr std::string_view RewardKey = "new_add_plus";
    static constexpr float GameOverDelaySecondChance = 0.3f;

    // Throws ArgumentNullException("onEndGame") for an empty callback. It is
    // called with (isWin, delay) when the player declines.
    SecondChanceController(std::function<void(bool, float)> onEndGame, SecondChanceServices services);

    // False for the tutorial, a won game other than the default one, a used
    // or disabled second chance, and any failure while preparing the offer
    // (reported to the crash reporter).
    bool TryToShowSecondChance(bool isWin) override;
    void Dispose() override {}

    void RunAddAnimation(std::int32_t from, std::int32_t to);
    bool IsRequestRunning() const { return _isRequestRunning; }

private:
    bool TryToShowEndGameSecondChance(bool isWin);
    SecondChancePopupData MakePopupData(bool isWin, std::int32_t adds);
    void RequestReward(std::int32_t adds);
    void ApplySecondChance(std::int32_t bonusAdds);

    std::function<void(bool, float)> _onEndGame;
    SecondChanceServices _services;
    bool _isRewardApplied = false;
    // Continue is ignored while an advert runs, so that overlapping flows
    // cannot grant the adds twice.
    bool _isRequestRunning = false;
};

} // namespace Corvane::Tallyrun::GameUi
