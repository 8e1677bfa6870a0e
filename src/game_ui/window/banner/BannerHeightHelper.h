#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::GameUi {

// Sizes the regular advert banner space from the standard banner heights in
// density-independent pixels, in the units of the canvas it lies on.
class BannerHeightHelper : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BannerHeightHelper>& d);

    // The screen density at which one dp is one pixel.
    static constexpr int DefaultDpi = 160;
    static constexpr int BannerBorder = 8;
    static constexpr int BannerHeightPhone = 58;
    static constexpr int BannerHeightTablet = 90;

    // Whole pixels of `dp` at `dpi`; a dpi of 0 counts as the default.
    static int DpToPixels(int dp, float dpi);
    // The space's height in canvas units on a screen `screenHeight` pixels
    // high whose canvas is `canvasHeight` units high.
    static float ComputeHeight(bool isTablet, float dpi, int screenHeight, float canvasHeight);

    // The canvas whose height the result is in; without one the nearest
    // canvas above is taken when the component is enabled.
    void SetCanvasRect(Engine::RectTransform* canvas) { _canvasRect = canvas; }
    // Recomputes the height two frames later (once the layout has settled)
    // and raises HeightUpdated; nothing while the object is inactive. Calls
    // may overlap, each raising its own event.
    void UpdateHeight();

    Base::Event<float> HeightUpdated;

protected:
    void OnEnable() override;

private:
    Engine::Routine UpdateHeightRoutine();

    Engine::RectTransform* _canvasRect = nullptr;
};

} // namespace Corvane::Tallyrun::GameUi
