#pragma once

#include "engine/Rect.h"
#include "engine/ScreenOrientation.h"

namespace Corvane::Engine {

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
} // namespace SleepTimeout

// The current host's screen in pixels (origin bottom-left).
namespace Screen {

int width();
int height();
float dpi();
Rect safeArea();
ScreenOrientation orientation();
void SetOrientation(ScreenOrientation value);
void SetAutorotateToPortrait(bool v);
void SetAutorotateToPortraitUpsideDown(bool v);
void SetAutorotateToLandscapeLeft(bool v);
void SetAutorotateToLandscapeRight(bool v);
bool autorotateToPortrait();
bool autorotateToPortraitUpsideDown();
bool autorotateToLandscapeLeft();
bool autorotateToLandscapeRight();
// How long the idle screen stays lit: seconds, or one of SleepTimeout's
// values (the system's setting at first). With a display, never sleeping
// holds off its screen saver; without one the value is only kept.
int sleepTimeout();
void SetSleepTimeout(int value);

} // namespace Screen

} // namespace Corvane::Engine
