/*
 * Turns a banner height in dp into canvas units and gives its object that height. Enabling looks
 * for a canvas if none was set, then starts the same delayed update that outside callers use. The
 * routine reads the screen and the canvas only after its waits, and raises the event last, so
 * listeners find the object already resized.
 */
#include "game_ui/window/banner/BannerHeightHelper.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::Tallyrun::GameUi {

void BannerHeightHelper::DescribeCopy(Engine::CopyDescription<BannerHeightHelper>& d) {
    d.Base<Engine::Behaviour>().Reference(&BannerHeightHelper::_canvasRect);
}

int BannerHeightHelper::DpToPixels(int dp, float dpi) {
    const float scale = dpi == 0 ? 1.0f : dpi / static_cast<float>(DefaultDpi);
    // Adding 0.5 before the cast rounds to the nearest pixel: 58 dp at 420 dpi is 152.25, which
    // gives 152.
    return static_cast<int>(static_cast<float>(dp) * scale + 0.5f);
}

float BannerHeightHelper::ComputeHeight(bool isTablet, float dpi, int screenHeight, float canvasHeight) {
    // Keeps the division below from a zero or negative screen height.
    if (screenHeight <= 0) {
        return 0;
    }
    const int banner = isTablet ? BannerHeightTablet : BannerHeightPhone;
    // A phone at 320 dpi gets 116 + 16 = 132 pixels; on a screen 1334 pixels high with a canvas of
    // 667 units that is 66 units.
    const int pixels = DpToPixels(banner, dpi) + DpToPixels(BannerBorder, dpi);
    return static_cast<float>(pixels) / static_cast<float>(screenHeight) * canvasHeight;
}

void BannerHeightHelper::OnEnable() {
    if (!_canvasRect) {
        if (auto* canvas = gameObject()->GetComponentInParent<Engine::Canvas>()) {
            _canvasRect = canvas->gameObject()->rectTransform();
        }
    }
    UpdateHeight();
}

void BannerHeightHelper::UpdateHeight() {
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    StartCoroutine(UpdateHeightRoutine());
}

Engine::Routine BannerHeightHelper::UpdateHeightRoutine() {
    co_yield Engine::WaitForEndOfFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    // Without a canvas the height comes out as 0, and that 0 is still set and published.
    const float canvasHeight = _canvasRect ? _canvasRect->sizeDelta().y : 0.0f;
    const float height = ComputeHeight(::Corvane::Utils::ScreenUtils::IsTablet(), Engine::Screen::dpi(),
                                       Engine::Screen::height(), canvasHeight);
    gameObject()->rectTransform()->SetSizeDelta({0, height});
    HeightUpdated.Invoke(height);
}

} // namespace Corvane::Tallyrun::GameUi
