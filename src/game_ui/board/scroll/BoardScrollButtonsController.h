#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
class ISignalsToViewReceiver;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class BoardScrollButtonsContent;
class BoardScrollController;

// Scrolls the board a fixed number of rows per button press, for the
// dragging select, where a drag from an open cell selects instead. Works
// only with "drag_select_enabled" on (read once); otherwise it touches
// nothing. Each button shows while there is board to scroll to on its side;
// presses while the board scrolls or added cells appear do nothing; a board
// laid out anew sets them at once. Made by
// the game window when it opens; Unload when it unloads. Main thread only.
class BoardScrollButtonsController {
public:
    static constexpr float ScrollApproximation = 0.001f;

    // `scrollController` must outlive the controller; the page may be
    // destroyed first (the controller then unloads itself at the next
    // signal); the pointers may not be null.
    BoardScrollButtonsController(const Economy::ExtendedParamsProvider& extendedParams,
                                 BoardScrollController& scrollController,
                                 std::shared_ptr<Gameplay::ISignalsToViewReceiver> signals,
                                 std::shared_ptr<Gameplay::IGameEvents> gameEvents,
                                 BoardScrollButtonsContent* content);
    ~BoardScrollButtonsController();
    BoardScrollButtonsController(const BoardScrollButtonsController&) = delete;
    BoardScrollButtonsController& operator=(const BoardScrollButtonsController&) = delete;

    void Unload();

    bool IsEnabled() const { return _isEnabled; }
    // Listening to the page, the board and the game: enabled and not unloaded.
    bool IsSubscribed() const { return _subscribed; }
    bool IsScrollEnabled() const;
    bool IsScrollTop() const;
    // Layout units of board above and below the viewport, at least 0.
    float ContentAboveScroll() const;
    float ContentBelowScroll() const;
    // Less than two cells below: the last rows are empty ones.
    bool IsScrollBottom() const;

    void OnScrollUp();
    void OnScrollDown();

private:
    void Subscribe();
    void UpdateButtonsVisibility(bool animated);
    // Unloads and answers false when the page is gone.
    bool ContentAlive();

    BoardScrollController& _scrollController;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> _signals;
    std::shared_ptr<Gameplay::IGameEvents> _gameEvents;
    Engine::Handle<BoardScrollButtonsContent> _content;
    bool _isEnabled;
    std::int32_t _rowsToScroll;
    bool _isScrolling = false;
    bool _isAddAnimation = false;
    bool _subscribed = false;

    Base::Subscription _boardChangedPos;
    Base::Subscription _boardInitialized;
    Base::Subscription _cellsAdded;
    Base::Subscription _addCellsAnimationShown;
    Base::Subscription _isScrollingChanged;
};

} // namespace Corvane::Tallyrun::GameUi
