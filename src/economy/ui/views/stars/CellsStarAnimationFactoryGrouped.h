#pragma once

#include "economy/ui/views/stars/CellsStarAnimationFactory.h"
#include "economy/ui/views/stars/ViewStars.h"
#include "economy/ui/views/stars/ViewStarsAnimatorGroup.h"
#include "engine/tween/Tween.h"
#include "ui/helpers/ViewPoolWithMemory.h"

#include <array>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Boosters {

// Star views over cells, all views of one shape animated together by one
// group animator. The templates and the parent must outlive the factory.
class CellsStarAnimationFactoryGrouped final {
public:
    static constexpr int PoolSize = 32;
    static constexpr float FadeTime = 0.3f;

    // The four templates in AnimationType order; throws
    // ArgumentNullException "template" for a missing one.
    CellsStarAnimationFactoryGrouped(const std::array<ViewStars*, 4>& templates, Engine::Transform* parent,
                                     StarShapeSource shape);
    ~CellsStarAnimationFactoryGrouped();

    // A view of a picked shape over `cell`, in its shape's group.
    ViewStars* ReserveStarAnimation(Engine::RectTransform* cell);
    void ActivateStarsAnimation();
    // Every group fades out; after the longest fade everything is released.
    void DeactivateAnimation();
    void ReleaseAllAnimation();
    // Shows exactly the views whose four corners lie inside the scroll view.
    void CheckIfInsideScroll(const Engine::RectTransform& scrollRect);
    // Shows exactly the views at positions startIndex..endIndex of the order
    // they were reserved in.
    void CheckIfInsideScroll(int startIndex, int endIndex);

    const std::vector<Engine::Handle<ViewStars>>& CreatedViews() const { return _createdViews; }
    const ViewStarsAnimatorGroup& Group(AnimationType type) const { return *_groups[static_cast<int>(type)]; }
    int ActiveCount() const;

private:
    std::array<std::unique_ptr<UI::ViewPoolWithMemory<ViewStars>>, 4> _pools;
    std::array<std::unique_ptr<ViewStarsAnimatorGroup>, 4> _groups;
    StarShapeSource _shape;
    std::vector<Engine::Handle<ViewStars>> _createdViews;
    Engine::Tween _release;
};

} // namespace Corvane::Tallyrun::Boosters
