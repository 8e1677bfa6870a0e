#pragma once

#include "base/Event.h"

namespace Corvane::Engine {

// The current host as an application: frame rate, focus and quitting.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
    static bool isFocused();
    // Always true: there is no editor.
    static bool isPlaying() { return true; }
    static void Quit();
    static Base::Event<>& quitting();
    static Base::Event<bool>& focusChanged();
};

} // namespace Corvane::Engine
