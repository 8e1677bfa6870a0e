/*
 * Serves sparkles one cell at a time from four pools, one per shape. A request picks a shape,
 * takes a view from its pool and lays it over the cell. A map from view to shape remembers what is
 * out, so a release finds the right pool.
 */
#include "economy/ui/views/stars/CellsStarAnimationFactory.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::Boosters {

namespace CellsStars {

void PlaceOver(Engine::RectTransform* view, Engine::RectTransform* cell) {
    // Sitting under the cell first makes the zero size delta relative to the cell's own rect; the
    // last call then moves the view up beside the cell.
    view->SetParent(cell, false);
    view->SetSizeDelta({0, 0});
    view->SetLocalScale(cell->localScale());
    view->SetPosition(cell->position());
    view->SetParent(cell->parent(), true);
}

AnimationType PickShape(const StarShapeSource& shape) {
    const int picked = shape ? shape() : 1;
    // With no source the pick is 1. A pick of 7 clamps to 4 and gives index 3, Pool6.
    return static_cast<AnimationType>(std::clamp(picked, 1, 4) - 1);
}

} // namespace CellsStars

CellsStarAnimationFactory::CellsStarAnimationFactory(const StarTemplates& templates,
                                                     Engine::Transform* parent, StarShapeSource shape)
    : _shape(std::move(shape)) {
    for (std::size_t i = 0; i < _pools.size(); ++i) {
        _pools[i] =
            std::make_unique<UI::ViewPool<ViewStarsAnimator>>(templates.Animators[i], parent, PoolSize);
    }
}

ViewStarsAnimator* CellsStarAnimationFactory::GetStarAnimation(Engine::RectTransform* cell) {
    const AnimationType type = CellsStars::PickShape(_shape);
    ViewStarsAnimator* animator = _pools[static_cast<int>(type)]->GetOrCreateView(false);
    if (!animator) {
        return nullptr;
    }
    _animationToType[animator] = type;
    if (cell) {
        CellsStars::PlaceOver(animator->gameObject()->rectTransform(), cell);
    }
    return animator;
}

void CellsStarAnimationFactory::ReleaseAnimation(ViewStarsAnimator* starsAnimator, bool resetParent) {
    const auto found = _animationToType.find(starsAnimator);
    if (found == _animationToType.end()) {
        return;
    }
    const AnimationType type = found->second;
    // The type is copied out beforehand because erasing invalidates `found`. A second release of
    // the same view then finds no entry and does nothing.
    _animationToType.erase(found);
    _pools[static_cast<int>(type)]->ReleaseView(starsAnimator, resetParent);
}

} // namespace Corvane::Tallyrun::Boosters
