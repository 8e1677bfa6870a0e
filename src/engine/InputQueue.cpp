#include "engine/InputQueue.h"

#include <algorithm>

namespace Corvane::Engine {

void InputQueue::QueueKey(KeyCode key, bool down) {
    _queuedKeys.emplace_back(key, down);
}

void InputQueue::QueuePointer(PointerInput input) {
    _queuedPointers.push_back(input);
}

void InputQueue::QueueTouch(std::int64_t deviceFinger, TouchPhase phase, Vector2 position) {
    auto known = std::find_if(_fingers.begin(), _fingers.end(),
                              [deviceFinger](const auto& f) { return f.first == deviceFinger; });
    PointerInput input{PointerInput::Phase::Move, 0, position, true};
    if (phase == TouchPhase::Began) {
        if (known != _fingers.end()) {
            return; // already down
        }
        int id = 0;
        while (
            std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; })) {
            ++id;
        }
        _fingers.emplace_back(deviceFinger, id);
        input.phase = PointerInput::Phase::Down;
        input.pointerId = id;
    } else {
        if (known == _fingers.end()) {
            return;
        }
        input.pointerId = known->second;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            input.phase = phase == TouchPhase::Ended ? PointerInput::Phase::Up : PointerInput::Phase::Cancel;
            _fingers.erase(known);
        } else if (phase == TouchPhase::Stationary) {
            return;
        }
    }
    _queuedPointers.push_back(input);
}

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
    _inputString = std::move(_queuedText);
    _queuedText.clear();
    _framePointers = std::move(_queuedPointers);
    _queuedPointers.clear();
    for (const auto& p : _framePointers) {
        _mousePosition = p.position;
        if (p.phase == PointerInput::Phase::Down) {
            _mouseDown = _mouseHeld = true;
        } else if (p.phase == PointerInput::Phase::Up || p.phase == PointerInput::Phase::Cancel) {
            _mouseUp = true;
            _mouseHeld = false;
        }
    }
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (const auto& p : _framePointers) {
        if (!p.isTouch) {
            continue;
        }
        auto t = std::find_if(_touches.begin(), _touches.end(),
                              [&p](const Touch& x) { return x.fingerId == p.pointerId; });
        if (p.phase == PointerInput::Phase::Down) {
            // A finger that lifted and went down again within one frame
            // shows as one that began.
            if (t == _touches.end()) {
                _touches.push_back({p.pointerId, p.position, {}, TouchPhase::Began});
            } else {
                t->phase = TouchPhase::Began;
                t->position = p.position;
            }
            continue;
        }
        if (t == _touches.end()) {
            continue;
        }
        t->deltaPosition += p.position - t->position;
        t->position = p.position;
        if (p.phase == PointerInput::Phase::Up) {
            t->phase = TouchPhase::Ended;
        } else if (p.phase == PointerInput::Phase::Cancel) {
            t->phase = TouchPhase::Canceled;
        } else if (t->phase != TouchPhase::Began) {
            t->phase = TouchPhase::Moved;
        }
    }
    std::sort(_touches.begin(), _touches.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    _scrollDelta = _queuedScroll;
    _queuedScroll = {};
}

bool InputQueue::HasQueued() const {
    return !_queuedKeys.empty() || !_queuedPointers.empty() || !_queuedText.empty() ||
           _queuedScroll != Vector2::zero();
}

bool InputQueue::GetKey(KeyCode key) const {
    return std::find(_held.begin(), _held.end(), key) != _held.end();
}
bool InputQueue::GetKeyDown(KeyCode key) const {
    return std::find(_down.begin(), _down.end(), key) != _down.end();
}
bool InputQueue::GetKeyUp(KeyCode key) const {
    return std::find(_up.begin(), _up.end(), key) != _up.end();
}

} // namespace Corvane::Engine
