#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {

// Sets the scale factor of the root canvas on its object from the screen size.
class CanvasScaler : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<CanvasScaler>& d);

    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    // Expand: the whole reference fits (the smaller ratio); Shrink: the
    // reference covers the screen (the larger ratio); MatchWidthOrHeight:
    // blends the two ratios logarithmically by `matchWidthOrHeight`.
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode v) { _mode = v; }
    Vector2 referenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 v) { _reference = v; }
    ScreenMatchMode screenMatchMode() const { return _match; }
    void SetScreenMatchMode(ScreenMatchMode v) { _match = v; }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float v) { _matchWidthOrHeight = v; }
    float scaleFactor() const { return _constantScale; }
    void SetScaleFactor(float v) { _constantScale = v; }

    // The canvas scale for a screen of that size in pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _reference{800, 600};
    ScreenMatchMode _match = ScreenMatchMode::Expand;
    float _matchWidthOrHeight = 0;
    float _constantScale = 1;
};

} // namespace Corvane::Engine
