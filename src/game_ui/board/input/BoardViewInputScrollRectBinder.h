#pragma once

#include "base/Subscription.h"

namespace Corvane::Tallyrun::GameUi {

class BoardScrollController;
class InputProvider;

// Hands the board's drags, unchanged, to the board's scroll view, so the
// finger that moves over the cells scrolls them. Subscribe it after the
// select input, which switches the scroll view's vertical scrolling at the
// begin of a drag.
class BoardViewInputScrollRectBinder {
public:
    // Both must outlive the binder.
    BoardViewInputScrollRectBinder(InputProvider& inputProvider, BoardScrollController& scrollController);
    virtual ~BoardViewInputScrollRectBinder() = default;
    BoardViewInputScrollRectBinder(const BoardViewInputScrollRectBinder&) = delete;
    BoardViewInputScrollRectBinder& operator=(const BoardViewInputScrollRectBinder&) = delete;

    // Drops the three subscriptions and disposes the provider.
    virtual void Dispose();

private:
    InputProvider& _inputProvider;
    BoardScrollController& _scrollController;
    Base::Subscription _beginDrag;
    Base::Subscription _drag;
    Base::Subscription _endDrag;
};

} // namespace Corvane::Tallyrun::GameUi
