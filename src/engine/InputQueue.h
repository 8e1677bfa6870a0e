#pragma once

#include "engine/KeyCode.h"
#include "engine/Touch.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {

// One pointer or touch as the input script or the window delivers it. A
// cancelled touch lifts without clicking.
struct PointerInput {
    enum class Phase { Down, Move, Up, Cancel };
    Phase phase = Phase::Down;
    int pointerId = 0;
    Vector2 position;
    bool isTouch = false;
};

// Input queued between frames (by the window or a script) and the state it
// gives during the frame that takes it. Button 0 is the primary pointer.
class InputQueue {
public:
    void QueueKey(KeyCode key, bool down);
    void QueuePointer(PointerInput input);
    void QueueScroll(Vector2 delta) { _queuedScroll += delta; }
    // Text typed on the keyboard (UTF-8), as the window's text input or a
    // script delivers it.
    void QueueText(const std::string& utf8) { _queuedText += utf8; }
    // A finger of the device (any id the device gives it) began, moved,
    // ended or was cancelled; it becomes a touch and a touch pointer whose
    // id is the touch's `fingerId`. Moves and ends of unknown fingers are
    // dropped.
    void QueueTouch(std::int64_t deviceFinger, TouchPhase phase, Vector2 position);
    // Takes everything queued so far as the input of the frame now starting.
    void BeginFrame();
    // Whether input waits for the next frame.
    bool HasQueued() const;
    // Whether a key, the mouse button or a finger is down: a press held
    // still can mean something by its length (a long press).
    bool AnyHeld() const { return !_held.empty() || _mouseHeld || !_touches.empty(); }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool GetMouseButton(int button) const { return button == 0 && _mouseHeld; }
    bool GetMouseButtonDown(int button) const { return button == 0 && _mouseDown; }
    bool GetMouseButtonUp(int button) const { return button == 0 && _mouseUp; }
    Vector2 mousePosition() const { return _mousePosition; }
    Vector2 mouseScrollDelta() const { return _scrollDelta; }
    // The text typed since the last frame (UTF-8); empty when none.
    const std::string& inputString() const { return _inputString; }
    // The fingers on the screen this frame, lifted ones included, by fingerId.
    int touchCount() const { return static_cast<int>(_touches.size()); }
    const std::vector<Touch>& touches() const { return _touches; }
    // Pointer events of this frame, in arrival order.
    const std::vector<PointerInput>& framePointers() const { return _framePointers; }

private:
    std::vector<std::pair<KeyCode, bool>> _queuedKeys;
    std::vector<PointerInput> _queuedPointers;
    std::vector<PointerInput> _framePointers;
    Vector2 _queuedScroll, _scrollDelta;
    std::string _queuedText, _inputString;
    std::vector<KeyCode> _held, _down, _up;
    bool _mouseHeld = false, _mouseDown = false, _mouseUp = false;
    Vector2 _mousePosition;
    std::vector<Touch> _touches;
    // Device finger to fingerId, from its queued begin to its queued end.
    std::vector<std::pair<std::int64_t, int>> _fingers;
};

} // namespace Corvane::Engine
