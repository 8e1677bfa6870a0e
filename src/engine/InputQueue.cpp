#include "engine/InputQueue.h"

#include <algorithm>

namespace Corvane::Engine {

void InputQueue::BeginFrame() {
    _down.clear();
    _up.clear();
    _mouseDown = _mouseUp = false;
    for (auto& [key, isDown] : _queuedKeys) {
        const bool held = GetKey(key);
        if (isDown && !held) {
            _held.push_back(key);
            _down.push_back(key);
        } else if (!isDown && held) {
            std::erase(_held, key);
            _up.push_back(key);
        }
    }
    _queuedKeys.clear();
    _framePointers = std::move(_queuedPointers);
    _queuedPointers.clear();
    for (const auto& p : _framePointers) {
        _mousePosition = p.position;
        if (p.phase == PointerInput::Phase::Down) {
            _mouseDown = _mouseHeld = true;
        } else if (p.phase == PointerInput::Phase::Up) {
            _mouseUp = true;
            _mouseHeld = false;
        }
    }
    _scrollDelta = _queuedScroll;
    _queuedScroll = {};
}

bool InputQueue::GetKey(KeyCode key) const { return std::find(_held.begin(), _held.end(), key) != _held.end(); }
bool InputQueue::GetKeyDown(KeyCode key) const { return std::find(_down.begin(), _down.end(), key) != _down.end(); }
bool InputQueue::GetKeyUp(KeyCode key) const { return std::find(_up.begin(), _up.end(), key) != _up.end(); }

} // namespace Corvane::Engine
