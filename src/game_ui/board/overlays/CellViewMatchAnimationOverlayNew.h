#pragma once

#include "board/model/MatchType.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/image/Image.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

class CellView;

// The coloured burst of a matched cell: the colour and the arrows tell the
// kind of match. Played by the board view on both cells. Pooled. Main thread
// only.
class CellViewMatchAnimationOverlayNew final : public Engine::Behaviour {
public:
    static constexpr float _ParticlesFadeDelay = 0.5f;
    static constexpr float _ParticlesFadeDuration = 0.3f;
    // When the arrows are gone; the sequence runs on to 1.1 s.
    static constexpr float AnimationTime = 0.8f;
    static constexpr Engine::Vector2 _FromSize{0, 0};
    static constexpr Engine::Vector2 _DefaultSize{37, 37};

    static void DescribeCopy(Engine::CopyDescription<CellViewMatchAnimationOverlayNew>& d);

    struct Parts {
        Engine::Image* Background = nullptr;
        Engine::CanvasGroup* Stars = nullptr;
        Engine::CanvasGroup* ArrowsHorizontal = nullptr;
        Engine::CanvasGroup* ArrowsDiagonal = nullptr;
        Engine::CanvasGroup* ArrowsRowToRow = nullptr;
        std::vector<Engine::Graphic*> ColoredGraphics;
    };
    // The template's parts; none may be null.
    void SetParts(const Parts& parts);
    Engine::RectTransform* RectTransform();
    Engine::Image* Background() const { return _background.Get(); }
    Engine::CanvasGroup* Stars() const { return _stars.Get(); }
    Engine::CanvasGroup* ArrowsHorizontal() const { return _arrowsHorizontal.Get(); }
    Engine::CanvasGroup* ArrowsDiagonal() const { return _arrowsDiagonal.Get(); }
    Engine::CanvasGroup* ArrowsRowToRow() const { return _arrowsRowToRow.Get(); }

    // Over `cellView` when given (it follows the cell while it plays);
    // `first` is the cell with the smaller id of the pair. `onComplete`
    // receives this overlay at 1.1 s.
    void Animate(Gameplay::MatchType matchType, const CellView* cellView, bool first,
                 std::function<void(CellViewMatchAnimationOverlayNew*)> onComplete);
    void KillAnimations();

    // Magenta for a type outside the enumeration.
    static Engine::Color GetMatchAnimationColor(Gameplay::MatchType matchType);
    static Engine::Color GetDefaultMatchAnimationColor();
    static void InsertBackground(Engine::Sequence& seq, Engine::Image* background);
    // The group pops in from `scaleDelay` and fades from `fadeDelay`.
    static void InsertParticles(Engine::Sequence& seq, Engine::CanvasGroup* group, float scaleDelay,
                                float scaleDuration, std::shared_ptr<const Engine::EaseCurve> scaleCurve,
                                float fadeDelay, float fadeDuration);

protected:
    void OnDestroy() override { KillAnimations(); }

private:
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::CanvasGroup> _stars;
    Engine::Handle<Engine::CanvasGroup> _arrowsHorizontal;
    Engine::Handle<Engine::CanvasGroup> _arrowsDiagonal;
    Engine::Handle<Engine::CanvasGroup> _arrowsRowToRow;
    std::vector<Engine::Handle<Engine::Graphic>> _coloredGraphics;
    Engine::Sequence _seq;
};

} // namespace Corvane::Tallyrun::GameUi
