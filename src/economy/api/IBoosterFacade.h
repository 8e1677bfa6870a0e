#pragma once

#include "economy/api/BoosterType.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Gameplay {
class IBoosterHost;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::Boosters {

// What the game controller tells the boosters of the game it runs. Until the
// running game is handed over, a booster button's click does nothing.
class IBoosterFacade {
public:
    virtual ~IBoosterFacade() = default;

    // The running game's host (see Gameplay::IBoosterHost), handed over by
    // the game controller as it is made, before the window subscribes. Not
    // owned: the controller hands null back before its game goes, and the
    // boosters then act on no game.
    virtual void AttachHost(Gameplay::IBoosterHost* host) = 0;

    // Hammer while hammer mode is on; none when no booster is active.
    virtual std::optional<BoosterType> ActiveBooster() const = 0;

    // At the end of preparing a new game: the game-start hints for a player
    // who holds none and cannot buy any.
    virtual void TryAddBonusHints() = 0;
};

class IHammerBoosterController {
public:
    virtual ~IHammerBoosterController() = default;

    // Consumes one hammer (or buys one), leaves hammer mode and reports the use.
    virtual void OnBoosterUsed() = 0;
    // The hint at the hammer button is due when no pair is left.
    virtual bool IsHammerButtonHintMustBeShown() const = 0;
};

} // namespace Corvane::Tallyrun::Boosters
