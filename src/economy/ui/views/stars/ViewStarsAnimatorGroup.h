#pragma once

#include "economy/ui/views/stars/StarsShapes.h"
#include "economy/ui/views/stars/ViewStars.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Boosters {

// Every view of one shape animated as one: the same stages, timings and
// values written to each view's star of the same index, the colour taken
// from the first view's. Views are added by the grouped factory and must
// stay alive while they are in the group (Forget drops them).
class ViewStarsAnimatorGroup {
public:
    explicit ViewStarsAnimatorGroup(StarsShape shape) : _shape(shape) {}
    ~ViewStarsAnimatorGroup();
    ViewStarsAnimatorGroup(const ViewStarsAnimatorGroup&) = delete;
    ViewStarsAnimatorGroup& operator=(const ViewStarsAnimatorGroup&) = delete;

    void Add(ViewStars* view);
    const std::vector<Engine::Handle<ViewStars>>& Views() const { return _viewStarsList; }
    // Stops the stage and drops every view.
    void Forget();
    void SetActive(bool activeSelf);

    // As ViewStarsAnimator's, for every view at once.
    void ActivateStarsAnimation(float duration, float sizeChangeDuration, float alphaChangeDuration,
                                std::shared_ptr<const Engine::EaseCurve> scaleCurve = nullptr,
                                std::shared_ptr<const Engine::EaseCurve> alphaCurve = nullptr);
    Engine::Tween DeactivateStarsAnimation(float duration);
    void StopStage() { _currentTween.Kill(); }
    int StartActivatedStars() const { return StarsShapes::StartActivatedStars(_shape); }

private:
    void Reset();
    void RunStage(std::size_t index);
    void WriteRootAlpha(float alpha);
    Engine::Sequence StarTween(int index, bool show);

    StarsShape _shape;
    std::vector<Engine::Handle<ViewStars>> _viewStarsList;
    Engine::Sequence _currentTween;
    Engine::Tween _rootTween;
    StarsTimings _timings;
    // Whether this group still exists, for the callbacks of its tweens.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Tallyrun::Boosters
