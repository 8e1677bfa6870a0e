#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Tallyrun::GameUi {

// The burst of a cell being selected or unselected: a rounded square that
// grows out of the cell and fades. Pooled; its only state is the running
// sequence. Main thread only.
class CellViewSelectAnimationOverlay final : public Engine::Behaviour {
public:
    static constexpr float _ScaleSelect = 1.25f;
    static constexpr float _ScaleSelectTime = 0.2f;
    static constexpr float _ScaleUnselect = 1.6f;
    static constexpr float _ScaleUnselectTime = 0.25f;
    static constexpr float _RadiusUnselectTime = 0.08f;
    static constexpr float _TextTransitionInDelay = 0.02f;
    static constexpr float _TextTransitionInTime = 0.18f;
    static constexpr float _TextTransitionOutDelay = 0.05f;
    static constexpr float _TextTransitionOutTime = 0.1f;
    static constexpr Engine::Color _ScaleInColorFrom{0.7f, 0.87f, 1, 1};
    static constexpr Engine::Color _ScaleInColorTo{0, 0.5f, 0.95f, 1};
    static constexpr Engine::Color _ScaleOutColorTo = _ScaleInColorFrom;

    static void DescribeCopy(Engine::CopyDescription<CellViewSelectAnimationOverlay>& d);

    // The template's image (rounded, sliced); must not be null.
    void SetImage(Engine::Image* image) { _image = image; }
    Engine::Image* Image() const { return _image; }
    Engine::RectTransform* RectTransform();

    // Grows in with the digit's colour passing through `textTransitionColor`
    // to `textTargetColor`; 0.4 s.
    void AnimateSelect(Engine::Image* numberImage, Engine::Color textTargetColor,
                       Engine::Color textTransitionColor, std::function<void()> onComplete);
    // Grows out and fades; 0.25 s.
    void AnimateUnselect(std::function<void()> onComplete);
    // Stops the running sequence, completing it first when `complete`.
    void KillAnimations(bool complete);

protected:
    void OnDestroy() override { KillAnimations(false); }

private:
    Engine::Sequence NewSequence(std::function<void()> onComplete);

    Engine::Image* _image = nullptr;
    Engine::RectTransform* _rect = nullptr;
    Engine::Sequence _seq;
};

} // namespace Corvane::Tallyrun::GameUi
