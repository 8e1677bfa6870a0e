#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Tallyrun::GameUi {

// The line drawn between the two cells of a match; it fades in and thins.
// A line with one end only runs to or from the edge of the cells rectangle
// (each half of a row-to-row match). Pooled; lives under the cells
// rectangle. Main thread only.
class CellViewMatchAnimationLine final : public Engine::Behaviour {
public:
    static constexpr float _FadeInTime = 0.2f;
    static constexpr float _ScaleOutDelay = 0.1f;
    static constexpr float _ScaleOutTime = 0.3f;
    static constexpr float _ScaleFrom = 8;
    static constexpr float _ScaleTo = 2;
    static constexpr float _RowToRowExtend = 0;

    static void DescribeCopy(Engine::CopyDescription<CellViewMatchAnimationLine>& d);

    void SetImage(Engine::Image* image) { _image = image; }
    Engine::RectTransform* RectTransform();
    Engine::Image* Image() const { return _image; }

    // `from` and `to` are cell rectangles under the same parent as the line;
    // either may be null. 0.4 s.
    void Animate(Engine::RectTransform* from, Engine::RectTransform* to, Engine::Color color,
                 std::function<void()> onComplete);
    void KillAnimations();

protected:
    void OnDestroy() override { KillAnimations(); }

private:
    void LayOut();

    Engine::RectTransform* _rect = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Sequence _seq;
    Engine::Handle<Engine::RectTransform> _from;
    Engine::Handle<Engine::RectTransform> _to;
};

} // namespace Corvane::Tallyrun::GameUi
