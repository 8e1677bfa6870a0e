#pragma once

#include "engine/Rect.h"
#include "engine/ScreenOrientation.h"

namespace Corvane::Engine {

// The current host's screen in pixels (origin bottom-left).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);
    static void SetAutorotateToPortrait(bool v);
    static void SetAutorotateToPortraitUpsideDown(bool v);
    static void SetAutorotateToLandscapeLeft(bool v);
    static void SetAutorotateToLandscapeRight(bool v);
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
};

} // namespace Corvane::Engine
