/*
 * Tells scrolls made by dragging from other movement of the board and adds them to the profile's
 * count. The start of a drag records the position, scroll events during it may mark it as a real
 * move, and its end counts a marked drag and clears the mark.
 */
#include "game_ui/board/scroll/BoardScrollDetector.h"

#include "base/Exceptions.h"
#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "engine/ScrollRect.h"
#include "game_ui/board/input/InputListener.h"
#include "records/api/IGameProfileManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Tallyrun::GameUi {

namespace {

// Equal but for the rounding of single precision.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 5e-7 around 0.5. The tiny floor keeps it above
    // zero, so two zeros still pass the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

BoardScrollDetector::BoardScrollDetector(Engine::ScrollRect& scrollRect,
                                         std::shared_ptr<Data::IGameProfileManager> gameProfileManager)
    : _rect(scrollRect), _gameProfileManager(std::move(gameProfileManager)) {
    if (!_gameProfileManager) {
        throw Base::ArgumentNullException("gameProfileManager");
    }
    InputListener* listener = _rect.gameObject()->GetComponentInChildren<InputListener>(true);
    if (!listener) {
        throw Base::InvalidOperationException("No input listener under the scroll view");
    }
    // Moves outside a drag, such as animated scrolls, are ignored. Once set, the mark stays, so
    // dragging away and back still counts.
    _scrolled = _rect.onValueChanged().Subscribe([this](Engine::Vector2 position) {
        if (_isDragged && !Approximately(position.y, _scrollPosOnBegin)) {
            _hasPendingManualScroll = true;
        }
    });
    _dragStarted = listener->BeginDrag().Subscribe([this](Engine::PointerEventData&) {
        _isDragged = true;
        _scrollPosOnBegin = _rect.verticalNormalizedPosition();
    });
    _dragEnded = listener->EndDrag().Subscribe([this](Engine::PointerEventData&) {
        _isDragged = false;
        if (!_hasPendingManualScroll) {
            return;
        }
        _hasPendingManualScroll = false;
        int total = 0;
        // `total` is read right after the call, so this relies on Change running the callback
        // before it returns.
        _gameProfileManager->Change(
            [&total](Data::GameProfileData& data) { total = ++data.FieldScrollsCount; });
        Log::Write(Log::LogType::Log, "Manual scroll finished (" + std::to_string(total) + " total)");
    });
}

// The handlers capture this object; after the resets no more drags are counted.
void BoardScrollDetector::Dispose() {
    _scrolled.Reset();
    _dragStarted.Reset();
    _dragEnded.Reset();
}

} // namespace Corvane::Tallyrun::GameUi
