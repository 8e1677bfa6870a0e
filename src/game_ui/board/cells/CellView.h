#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class EaseCurve;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

// One board cell on screen: the parts its controller paints. The parts are
// children of the view's object and are set by the template, which checks
// that every one is present.
class CellView final : public Engine::Behaviour {
public:
    // Pools copy the template's view; the parts follow into the copy.
    static void DescribeCopy(Engine::CopyDescription<CellView>& d);

    Engine::Graphic* Raycast = nullptr;
    Engine::Image* Background = nullptr;
    Engine::RectTransform* BackgroundRectTransform = nullptr;
    Engine::RectTransform* RectTransform = nullptr;
    Engine::Image* NumberImage = nullptr;

    std::uint32_t ID() const { return _id; }
    void SetID(std::uint32_t id) { _id = id; }

    // The view and its background become (size, size).
    void SetRectSize(float size);

    // First completes or stops the image's running colour tween; with no
    // time at all the colour is set and `onComplete` runs at once (no tween).
    std::optional<Engine::Tween> AnimateBackgroundColor(Engine::Color color, float duration, float delay,
                                                        bool completePreviousTween,
                                                        std::function<void()> onComplete = {});
    // The same for the digit, eased by `curve` (the game's default curve
    // when null).
    std::optional<Engine::Tween> AnimateTextColor(Engine::Color color, float duration, float delay,
                                                  bool completePreviousTween,
                                                  std::function<void()> onComplete = {},
                                                  std::shared_ptr<const Engine::EaseCurve> curve = nullptr);
    // Both with the same timing; `onComplete` goes with the background.
    void AnimateColors(Engine::Color background, Engine::Color text, float duration, float delay,
                       bool completePreviousTween, std::function<void()> onComplete = {});
    // Ends both images' colour tweens, completing them or not.
    void EndColorTweens(bool complete);

protected:
    void OnDestroy() override { EndColorTweens(false); }

private:
    std::uint32_t _id = 0;
};

} // namespace Corvane::Tallyrun::GameUi
