#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Canvas;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// The screen's full-screen colour overlay: it covers the screen as it
// opens and closes and darkens it while the watering can performs. Each
// fade shows the image over its own sorting order and hides it when killed.
// Main thread.
class WaterSortEventScreenFade final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventScreenFade>& d);

    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::Canvas> _canvas;
    std::string _themeKeyOpenScreen = "ws_open_screen_fade";
    std::string _themeKeyAnimation = "ws_animation_fade";
    int _sortingOrderAnimation = 20;
    int _sortingOrderShow = 30;
    // The event theme's colour of a key; unset or answering none, the
    // overlay is a half-dark shade.
    std::function<std::optional<Engine::Color>(const std::string&)> _themeColor;

    Engine::Sequence OpenScreenFadeShow(float duration, Engine::Ease ease);
    Engine::Sequence OpenScreenFadeHide(float duration, Engine::Ease ease);
    Engine::Sequence AnimationShowFade(float duration, std::shared_ptr<const Engine::EaseCurve> curve);
    // Relies on an earlier show; hides the image at its end, then runs
    // `onComplete`.
    Engine::Sequence AnimationHideFade(float duration, std::shared_ptr<const Engine::EaseCurve> curve,
                                       std::function<void()> onComplete);

private:
    Engine::Color ColorOf(const std::string& key) const;
    Engine::Sequence Fade(const std::string& key, int sorting, bool fromClear, Engine::Tween tween,
                          bool hideAtEnd, std::function<void()> onComplete, bool setAtStart);
    void Show(bool show);
};

} // namespace Corvane::Tallyrun::Events::WaterSort
