#pragma once

#include "economy/ui/views/stars/StarsShapes.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Boosters {

// One sparkle: a set of star images that appear and vanish in a loop of
// stages (the shape's), under a root group that fades the whole set. A
// stage's hides and shows run together; each scales over the size duration
// and fades over the alpha duration, the fade starting when the scale has
// that much left. Inactive, it is hidden with its stars reset.
class ViewStarsAnimator : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ViewStarsAnimator>& d);

    Engine::Handle<Engine::CanvasGroup> _root;
    std::vector<Engine::Handle<Engine::Image>> _stars;

    // Resets, shows the root and fades it in over `duration`, then loops the
    // stages from the first. Null curves are the shared ones.
    void ActivateStarsAnimation(float duration, float sizeChangeDuration, float alphaChangeDuration,
                                std::shared_ptr<const Engine::EaseCurve> scaleCurve = nullptr,
                                std::shared_ptr<const Engine::EaseCurve> alphaCurve = nullptr);
    // Fades the root out over `duration`; then the stage stops, the root
    // hides and the stars reset. None without a root.
    Engine::Tween DeactivateStarsAnimation(float duration);

    virtual int StartActivatedStars() const { return StarsShapes::StartActivatedStars(Shape()); }
    // The running stage, or none.
    const Engine::Sequence& CurrentTween() const { return _currentTween; }

protected:
    virtual StarsShape Shape() const = 0;
    virtual void PlayAnimation() { RunStage(0); }
    virtual void OnDeactivateAnimation();
    void OnDestroy() override;

private:
    void Reset();
    void RunStage(std::size_t index);
    Engine::Sequence StarTween(Engine::Image* star, bool show) const;

    Engine::Sequence _currentTween;
    Engine::Tween _rootTween;
    StarsTimings _timings;
};

// The board's shapes and the booster button's seven stars.
class CellViewStarsAnimatorType1Star final : public ViewStarsAnimator {
public:
    static void DescribeCopy(Engine::CopyDescription<CellViewStarsAnimatorType1Star>& d) {
        d.Base<ViewStarsAnimator>();
    }

protected:
    StarsShape Shape() const override { return StarsShape::OneStar; }
};
class CellViewStarsAnimatorType2Star final : public ViewStarsAnimator {
public:
    static void DescribeCopy(Engine::CopyDescription<CellViewStarsAnimatorType2Star>& d) {
        d.Base<ViewStarsAnimator>();
    }

protected:
    StarsShape Shape() const override { return StarsShape::TwoStars; }
};
class CellViewStarsAnimatorType6Star final : public ViewStarsAnimator {
public:
    static void DescribeCopy(Engine::CopyDescription<CellViewStarsAnimatorType6Star>& d) {
        d.Base<ViewStarsAnimator>();
    }

protected:
    StarsShape Shape() const override { return StarsShape::SixStars; }
};
class BoosterViewStarsAnimator final : public ViewStarsAnimator {
public:
    static void DescribeCopy(Engine::CopyDescription<BoosterViewStarsAnimator>& d) {
        d.Base<ViewStarsAnimator>();
    }

protected:
    StarsShape Shape() const override { return StarsShape::SevenStars; }
};

} // namespace Corvane::Tallyrun::Boosters
