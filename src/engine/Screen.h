#pragma once

#include "engine/Rect.h"
#include "engine/ScreenOrientation.h"

namespace Corvane::Engine {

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

} // namespace Screen

} // namespace Corvane::Engine
