#pragma once

#include "base/Event.h"

namespace Corvane::Tallyrun::GameUi {

// The board's scrolling as the game session waits on it.
class IBoardScrollController {
public:
    virtual ~IBoardScrollController() = default;

    virtual bool IsScrollEnabled() const = 0;
    // Raised with true when the board starts scrolling and false when it stops.
    [[nodiscard]] virtual Base::Subscription
    SubscribeIsScrollingChanged(Base::Event<bool>::Handler handler) = 0;
    // The board area's top inset below the screen's top bar and its height,
    // in canvas units, for the board's geometry.
    virtual void SetBoardTopInset(float topInset, float height) {
        (void)topInset;
        (void)height;
    }
};

} // namespace Corvane::Tallyrun::GameUi
