/*
 * Answers screen queries and changes by asking the current host anew on each call. The sleep
 * timeout is the exception: it is kept in the current runtime, and setting it also switches SDL's
 * screen saver when there is a display.
 */
#include "engine/Screen.h"

#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "engine/SdlVideo.h"

#include <SDL.h>

namespace Corvane::Engine::Screen {

namespace {
Gamehost& H() {
    return Gamehost::Current();
}
// Held by the runtime rather than the host; the initial value is what sleepTimeout answers before
// anything is set.
struct SleepSetting {
    int Value = SleepTimeout::SystemSetting;
};
} // namespace

int width() {
    return H().screenWidth();
}
int height() {
    return H().screenHeight();
}
float dpi() {
    return H().dpi();
}
Rect safeArea() {
    return H().safeArea();
}
ScreenOrientation orientation() {
    return H().orientation();
}
void SetOrientation(ScreenOrientation value) {
    H().SetOrientation(value);
}
void SetAutorotateToPortrait(bool v) {
    H().autorotate().portrait = v;
}
void SetAutorotateToPortraitUpsideDown(bool v) {
    H().autorotate().portraitUpsideDown = v;
}
void SetAutorotateToLandscapeLeft(bool v) {
    H().autorotate().landscapeLeft = v;
}
void SetAutorotateToLandscapeRight(bool v) {
    H().autorotate().landscapeRight = v;
}
bool autorotateToPortrait() {
    return H().autorotate().portrait;
}
bool autorotateToPortraitUpsideDown() {
    return H().autorotate().portraitUpsideDown;
}
bool autorotateToLandscapeLeft() {
    return H().autorotate().landscapeLeft;
}
bool autorotateToLandscapeRight() {
    return H().autorotate().landscapeRight;
}

int sleepTimeout() {
    return Core::Runtime::Current().GetOrCreate<SleepSetting>().Value;
}

// A desktop has no timeout of a program's own: it can only hold the screen
// saver off or leave it to the system.
void SetSleepTimeout(int value) {
    // Stored before the display check, so sleepTimeout reads the value back even where no screen
    // saver can be switched.
    Core::Runtime::Current().GetOrCreate<SleepSetting>().Value = value;
    if (SdlVideo::HasDisplay()) {
        if (value == SleepTimeout::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            // A number of seconds ends here just as SystemSetting does: 30 is remembered, but the
            // saver is simply allowed again.
            SDL_EnableScreenSaver();
        }
    }
}

} // namespace Corvane::Engine::Screen
