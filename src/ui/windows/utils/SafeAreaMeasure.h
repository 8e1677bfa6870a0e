#pragma once

#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace Corvane::VaneUI {

// What both safe-area components keep between applies: the measured size of
// their rectangle and the safe area and screen width of the last apply.
class SafeAreaMeasure {
public:
    bool IsInitialized() const { return _isInitialized; }
    // Takes `size` unless it is square (a canvas not laid out yet in its
    // first frame is): then it stays unmeasured for up to two more tries;
    // the third is taken whatever its shape. Once taken, later calls keep it.
    bool Measure(Engine::Vector2 size);
    // Measures again at the next call.
    void Forget() { _isInitialized = false; }
    // Taken on a screen of another size (a resized window, not a turn):
    // the kept size no longer holds.
    bool IsStale() const;
    // The measured size turned to the screen: its sides swapped when the
    // screen has turned since (portrait to landscape or back), kept
    // otherwise. A rectangle narrower or flatter than the screen keeps its
    // own shape, which the screen's shape says nothing about.
    Engine::Vector2 Oriented();
    // The screen turned: the size is read as taken in the other orientation.
    void SwapSides() {
        _size = {_size.y, _size.x};
        _measuredInPortrait = !_measuredInPortrait;
    }
    // Takes the safe area in screen pixels (measured anew when forced) and
    // remembers it with the screen width.
    Engine::Rect TakeArea(bool force);
    // The device's safe area or the screen width differ from the last apply.
    bool DeviceChanged() const;

private:
    bool _isInitialized = false;
    Engine::Vector2 _size;
    bool _measuredInPortrait = true;
    // The screen's pixel size when the size was taken.
    int _screenWidth = 0;
    int _screenHeight = 0;
    int _ratioCheckCount = 0;
    Engine::Rect _lastArea;
    int _width = 0;
};

} // namespace Corvane::VaneUI
