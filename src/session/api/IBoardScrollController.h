#pragma once

#include "base/Event.h"

#include <optional>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::GameUi {

// The board's scrolling as the game session waits on it.
class IBoardScrollController {
public:
    virtual ~IBoardScrollController() = default;

    virtual bool IsScrollEnabled() const = 0;
    // Raised with true when the board starts scrolling and false when it stops.
    [[nodiscard]] virtual Base::Subscription
    SubscribeIsScrollingChanged(Base::Event<bool>::Handler handler) = 0;
    // A scroll was asked for and has not ended; it may not have started
    // yet (a scroll starts moving at the next frame).
    virtual bool IsScrolling() const { return false; }
    // The board's window onto its cells takes the height of `area` on the
    // screen: `area` may live on another canvas, of other units.
    virtual void PlaceBoardOver(const Engine::RectTransform& area) { (void)area; }
    // The left and right edges of the board's cells in the local units of
    // `area` (on any canvas); none while the board is not laid out.
    struct Span {
        float Left = 0;
        float Right = 0;
    };
    virtual std::optional<Span> CellsSpanIn(const Engine::RectTransform& area) const {
        (void)area;
        return std::nullopt;
    }
};

} // namespace Corvane::Tallyrun::GameUi
