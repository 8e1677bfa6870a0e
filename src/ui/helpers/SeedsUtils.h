#pragma once

#include "engine/Sprite.h"
#include "engine/tween/EaseCurve.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Camera;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::SeedsUtils {

// A key as the designers write it down: the key point and the end points of
// its incoming and outgoing handles.
struct DesignFrame {
    float x = 0;
    float y = 0;
    float inX = 0;
    float inY = 0;
    float outX = 0;
    float outY = 0;
};

// The score with the current language's group separators and no decimals
// ("N0"); English separators when no language is loaded.
std::string ScoreFormat(std::int32_t score);

// A square picture of the screen area that starts at the rect's top-left
// corner and is as wide as the rect, as `targetCamera` draws it (null: the
// overlay canvases). Its side is the power of two closest to the width (the
// width truncated first), at most 512 and at least 1.
std::shared_ptr<Engine::Sprite> GetAreaScreenshot(const Engine::RectTransform& targetTransform,
                                                  Engine::Camera* targetCamera);
// The same area drawn at its own size on the screen (its width rounded, at
// most 4096): nothing in it is scaled while drawn, where a smaller picture
// keeps or drops a digit's stems by where they fall between its pixels. A
// picture shown smaller is averaged down from it (TextureHelper::FittedTo).
std::shared_ptr<Engine::Sprite> GetAreaPicture(const Engine::RectTransform& targetTransform,
                                               Engine::Camera* targetCamera);
// The side GetAreaScreenshot uses for an area `width` pixels wide.
int AreaScreenshotSide(float width);

// A key from a design frame: slopes towards the handles (0 for a handle at
// x within 0.01 of 0), weights as the handle's reach over the distance to
// the neighbouring key (0 when that distance is within 0.01), both sides
// weighted.
Engine::Keyframe GetKeyFrameFromDesign(float x, float y, float inX, float inY, float outX, float outY,
                                       float prevX, float nextX);
// One key per frame, in order; the first frame's previous x is 0, the last
// frame's next x is 1.
std::vector<Engine::Keyframe> GetKeyFramesFromDesign(std::span<const DesignFrame> designFrames);
Engine::EaseCurve GetAnimationCurveFromDesign(std::span<const DesignFrame> designFrames);

// While the win screen shows, a tablet keeps the orientation it has; a
// phone's orientation is left alone.
void LockOrientation();
void UnlockOrientation();

} // namespace Corvane::Tallyrun::SeedsUtils
