#include "engine/Screen.h"

#include "engine/Gamehost.h"

namespace Corvane::Engine::Screen {

namespace {
Gamehost& H() { return Gamehost::Current(); }
} // namespace

int width() { return H().screenWidth(); }
int height() { return H().screenHeight(); }
float dpi() { return H().dpi(); }
Rect safeArea() { return H().safeArea(); }
ScreenOrientation orientation() { return H().orientation(); }
void SetOrientation(ScreenOrientation value) { H().SetOrientation(value); }
void SetAutorotateToPortrait(bool v) { H().autorotate().portrait = v; }
void SetAutorotateToPortraitUpsideDown(bool v) { H().autorotate().portraitUpsideDown = v; }
void SetAutorotateToLandscapeLeft(bool v) { H().autorotate().landscapeLeft = v; }
void SetAutorotateToLandscapeRight(bool v) { H().autorotate().landscapeRight = v; }
bool autorotateToPortrait() { return H().autorotate().portrait; }
bool autorotateToPortraitUpsideDown() { return H().autorotate().portraitUpsideDown; }
bool autorotateToLandscapeLeft() { return H().autorotate().landscapeLeft; }
bool autorotateToLandscapeRight() { return H().autorotate().landscapeRight; }

} // namespace Corvane::Engine::Screen
