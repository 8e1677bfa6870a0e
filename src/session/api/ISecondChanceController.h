#pragma once

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

// The offer of a second chance at the end of a game.
class ISecondChanceController {
public:
    virtual ~ISecondChanceController() = default;

    // True when the offer is queued and now decides: declining it calls the
    // end callback the controller was made with; taking it keeps the game going.
    virtual bool TryToShowSecondChance(bool isWin) = 0;
    virtual void Dispose() = 0;
};

// Makes the controller of one game over its end callback (isWin, delay before
// the win screen); a missing callback throws ArgumentNullException("onEndGame").
using SecondChanceControllerFactory =
    std::function<std::shared_ptr<ISecondChanceController>(std::function<void(bool, float)> onEndGame)>;

} // namespace Corvane::Tallyrun::GameUi
