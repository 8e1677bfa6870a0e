#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Tallyrun::GameUi {

// A wave of highlight over a cell: a white circle that swells into a blue
// rounded square and fades. Pooled. Main thread only.
class CellViewHintWaveAnimationOverlay final : public Engine::Behaviour {
public:
    static constexpr float _ScaleSelect = 1.25f;
    static constexpr float _ScaleSelectTime = 0.2f;
    static constexpr float _AlphaTime = 0.1f;
    static constexpr float _TextTransitionInDelay = 0;
    static constexpr float _TextTransitionOutTime = 0.2f;
    static constexpr Engine::Color _ScaleInColorFrom{1, 1, 1, 1};
    static constexpr Engine::Color _ScaleInColorTo{0, 0.5f, 0.95f, 1};

    static void DescribeCopy(Engine::CopyDescription<CellViewHintWaveAnimationOverlay>& d);

    void SetImage(Engine::Image* image) { _image = image; }
    Engine::Image* Image() const { return _image; }
    Engine::RectTransform* RectTransform();

    // 0.5 s; `colorAction` runs at 0.4 s, `onComplete` at the end (before
    // the sequence is forgotten).
    void AnimateSelect(Engine::Image* numberImage, std::function<void()> colorAction,
                       std::function<void()> onComplete);
    void KillAnimations(bool complete);

protected:
    void OnDestroy() override { KillAnimations(false); }

private:
    Engine::Image* _image = nullptr;
    Engine::RectTransform* _rect = nullptr;
    Engine::Sequence _seq;
};

} // namespace Corvane::Tallyrun::GameUi
