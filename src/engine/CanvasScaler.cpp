/*
 * Turns a screen size into one canvas scale: a fixed number, or the width and height ratios to a
 * reference size, chosen between or blended.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {

void CanvasScaler::DescribeCopy(CopyDescription<CanvasScaler>& d) {
    d.Base<Behaviour>()
        .Field(&CanvasScaler::_mode)
        .Field(&CanvasScaler::_reference)
        .Field(&CanvasScaler::_match)
        .Field(&CanvasScaler::_matchWidthOrHeight)
        .Field(&CanvasScaler::_constantScale);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (_mode == ScaleMode::ConstantPixelSize) {
        return _constantScale;
    }
    if (_reference.x <= 0 || _reference.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1;
    }
    const float rx = screen.x / _reference.x;
    const float ry = screen.y / _reference.y;
    switch (_match) {
    case ScreenMatchMode::Expand:
        return std::min(rx, ry);
    case ScreenMatchMode::Shrink:
        return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // In logarithms opposite ratios cancel out: with rx 2, ry 0.5 and a match of 0.5, the logs 1
    // and -1 meet at 0, so the scale is 1.
    const float logW = std::log2(rx);
    const float logH = std::log2(ry);
    return std::pow(2.0f, logW + (logH - logW) * _matchWidthOrHeight);
}

} // namespace Corvane::Engine
