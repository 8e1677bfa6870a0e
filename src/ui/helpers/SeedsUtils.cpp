/*
 * Collects helpers for score text, square captures of a screen area, ease curves from design data,
 * and tablet orientation. Both capture functions share one way of finding the square and differ in
 * the picture size they request. The curve functions build on each other: one frame becomes a key,
 * a span becomes a key list, and the list becomes a curve.
 */
#include "ui/helpers/SeedsUtils.h"

#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCapture.h"
#include "l10n/CultureNumberFormatter.h"
#include "l10n/LocalizationControllerBase.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::SeedsUtils {

namespace {

// Distances below this count as zero in the key calculations, which keeps the weights from
// dividing by a vanishing gap between keys.
constexpr float Epsilon = 0.01f;
constexpr int MaxPictureSide = 512;
// The renderer's limit for a picture's side.
constexpr int MaxAreaPictureSide = 4096;

// Without a camera the world point is used as the screen point unchanged, which fits overlay
// canvases.
Engine::Vector3 ToScreen(const Engine::Vector3& world, const Engine::Camera* camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

} // namespace

std::string ScoreFormat(std::int32_t score) {
    const auto controller = Localization::LocalizationControllerBase::Instance();
    if (const Localization::CultureNumberFormatter* formatter =
            controller ? controller->NumberFormatter() : nullptr) {
        return formatter->FormatNumber(score, "N0");
    }
    // Reached when there is no controller or when it has no formatter yet.
    return Localization::CultureNumberFormatter(nullptr).FormatNumber(score, "N0");
}

int AreaScreenshotSide(float width) {
    // The 64-bit type keeps the subtractions below from overflowing int for very large widths.
    const auto w = static_cast<std::int64_t>(width);
    int side = 1;
    // The larger of two neighbouring powers wins only when it is strictly
    // closer, so 96 gives 64 and 97 gives 128.
    while (side < MaxPictureSide && side * 2 - w < w - side) {
        // Width 300 climbs to 256 and stops, since 512 is 212 away and 256 only 44. A width of
        // zero or less never enters the loop and gives 1.
        side *= 2;
    }
    return side;
}

namespace {

// The square on the screen that starts at the rect's top-left corner and is
// as wide as the rect.
Engine::Rect SquareFromTopLeft(const Engine::RectTransform& targetTransform, const Engine::Camera* camera) {
    // Corners run bottom-left, top-left, top-right, bottom-right.
    const auto corners = targetTransform.GetWorldCorners();
    const Engine::Vector3 topLeft = ToScreen(corners[1], camera);
    const Engine::Vector3 topRight = ToScreen(corners[2], camera);
    const float width = topRight.x - topLeft.x;
    // Screen y grows upwards and the Rect starts at its lower-left corner, so the width is
    // subtracted from the top: top-left (100, 900) and width 300 give a square from (100, 600).
    return {topLeft.x, topLeft.y - width, width, width};
}

} // namespace

std::shared_ptr<Engine::Sprite> GetAreaScreenshot(const Engine::RectTransform& targetTransform,
                                                  Engine::Camera* targetCamera) {
    const Engine::Rect area = SquareFromTopLeft(targetTransform, targetCamera);
    return Engine::RenderCapture::AreaScreenshot(area, targetCamera, AreaScreenshotSide(area.width));
}

std::shared_ptr<Engine::Sprite> GetAreaPicture(const Engine::RectTransform& targetTransform,
                                               Engine::Camera* targetCamera) {
    const Engine::Rect area = SquareFromTopLeft(targetTransform, targetCamera);
    // The lower bound keeps a rect of no width from requesting a picture with side 0.
    const int side = std::clamp(static_cast<int>(std::lround(area.width)), 1, MaxAreaPictureSide);
    return Engine::RenderCapture::AreaScreenshot(area, targetCamera, side);
}

Engine::Keyframe GetKeyFrameFromDesign(float x, float y, float inX, float inY, float outX, float outY,
                                       float prevX, float nextX) {
    Engine::Keyframe key;
    key.time = x;
    key.value = y;
    key.inTangent = std::abs(inX) < Epsilon ? 0 : (y - inY) / (x - inX);
    key.outTangent = std::abs(outX) < Epsilon ? 0 : (outY - y) / (outX - x);
    // Weights are fractions of the gap to the neighbouring key: x 0.5, inX 0.3 and prevX 0 give
    // 0.2 / 0.5 = 0.4, and outX 0.8 with nextX 1 gives 0.6.
    key.inWeight = std::abs(x - prevX) < Epsilon ? 0 : (x - inX) / (x - prevX);
    key.outWeight = std::abs(nextX - x) < Epsilon ? 0 : (outX - x) / (nextX - x);
    key.weightedMode = Engine::Keyframe::Weighted::Both;
    return key;
}

std::vector<Engine::Keyframe> GetKeyFramesFromDesign(std::span<const DesignFrame> designFrames) {
    std::vector<Engine::Keyframe> keys;
    keys.reserve(designFrames.size());
    for (std::size_t i = 0; i < designFrames.size(); ++i) {
        const DesignFrame& f = designFrames[i];
        // The outer neighbours assume a curve over 0 to 1. Frames are not sorted here, so they
        // must come in ascending x for the gaps to be positive.
        const float prevX = i == 0 ? 0 : designFrames[i - 1].x;
        const float nextX = i + 1 == designFrames.size() ? 1 : designFrames[i + 1].x;
        keys.push_back(GetKeyFrameFromDesign(f.x, f.y, f.inX, f.inY, f.outX, f.outY, prevX, nextX));
    }
    return keys;
}

Engine::EaseCurve GetAnimationCurveFromDesign(std::span<const DesignFrame> designFrames) {
    return Engine::EaseCurve(GetKeyFramesFromDesign(designFrames));
}

void LockOrientation() {
    if (Utils::ScreenUtils::IsTablet()) {
        // Assigning the current orientation explicitly pins the screen to it.
        Engine::Screen::SetOrientation(Engine::Screen::orientation());
    }
}

// Sets auto-rotation whatever was in force before the lock, as the earlier setting is not stored.
void UnlockOrientation() {
    if (Utils::ScreenUtils::IsTablet()) {
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
    }
}

} // namespace Corvane::Tallyrun::SeedsUtils
