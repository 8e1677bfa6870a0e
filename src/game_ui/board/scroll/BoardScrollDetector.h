#pragma once

#include "base/Subscription.h"

#include <memory>

namespace Corvane::Engine {
class ScrollRect;
}

namespace Corvane::Tallyrun::Data {
class IGameProfileManager;
}

namespace Corvane::Tallyrun::GameUi {

// Counts the player's own scrolls of the board in the game profile: a drag
// on the board's input listener that moved the board counts once, when it
// ends. Main thread only.
class BoardScrollDetector {
public:
    // The input listener is the first among the scroll view's children
    // (InvalidOperationException "No input listener under the scroll view"
    // without one). `scrollRect` must outlive the detector.
    BoardScrollDetector(Engine::ScrollRect& scrollRect,
                        std::shared_ptr<Data::IGameProfileManager> gameProfileManager);
    virtual ~BoardScrollDetector() = default;
    BoardScrollDetector(const BoardScrollDetector&) = delete;
    BoardScrollDetector& operator=(const BoardScrollDetector&) = delete;

    bool HasPendingManualScroll() const { return _hasPendingManualScroll; }
    bool IsDragged() const { return _isDragged; }
    float ScrollPosOnBegin() const { return _scrollPosOnBegin; }

    virtual void Dispose();

private:
    Engine::ScrollRect& _rect;
    std::shared_ptr<Data::IGameProfileManager> _gameProfileManager;
    bool _hasPendingManualScroll = false;
    bool _isDragged = false;
    float _scrollPosOnBegin = 0;
    Base::Subscription _scrolled;
    Base::Subscription _dragStarted;
    Base::Subscription _dragEnded;
};

} // namespace Corvane::Tallyrun::GameUi
