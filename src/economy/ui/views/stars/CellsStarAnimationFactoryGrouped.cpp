/*
 * Runs the sparkles of a whole board as four groups, one per pool, so views of one shape are
 * animated by one call. Views are reserved first, which puts each into its pool's group and into
 * one list in reservation order; activation then starts all groups at once. Deactivation fades the
 * groups and schedules a single release that empties groups, pools and list together. Between
 * these, the visibility checks only switch the views' objects on or off and keep them reserved.
 */
#include "economy/ui/views/stars/CellsStarAnimationFactoryGrouped.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Corvane::Tallyrun::Boosters {

namespace {
// Indexed like the pools: the right and left leaning stars are separate pools and groups, yet both
// follow the one-star stages.
constexpr StarsShape GroupShapes[4] = {StarsShape::OneStar, StarsShape::OneStar, StarsShape::TwoStars,
                                       StarsShape::SixStars};

bool Inside(const Engine::RectTransform& scroll, const Engine::RectTransform& view) {
    // The scroll's corners are reduced to an axis-aligned box, so their order does not matter and
    // a rotated scroll is tested by its bounding box. Edges count as inside, and z is ignored.
    const auto bounds = scroll.GetWorldCorners();
    const float minX = std::min({bounds[0].x, bounds[1].x, bounds[2].x, bounds[3].x});
    const float maxX = std::max({bounds[0].x, bounds[1].x, bounds[2].x, bounds[3].x});
    const float minY = std::min({bounds[0].y, bounds[1].y, bounds[2].y, bounds[3].y});
    const float maxY = std::max({bounds[0].y, bounds[1].y, bounds[2].y, bounds[3].y});
    return std::ranges::all_of(view.GetWorldCorners(), [&](const Engine::Vector3& c) {
        return c.x >= minX && c.x <= maxX && c.y >= minY && c.y <= maxY;
    });
}
} // namespace

CellsStarAnimationFactoryGrouped::CellsStarAnimationFactoryGrouped(const std::array<ViewStars*, 4>& templates,
                                                                   Engine::Transform* parent,
                                                                   StarShapeSource shape)
    : _shape(std::move(shape)) {
    for (std::size_t i = 0; i < _pools.size(); ++i) {
        _pools[i] = std::make_unique<UI::ViewPoolWithMemory<ViewStars>>(templates[i], parent, PoolSize);
        _groups[i] = std::make_unique<ViewStarsAnimatorGroup>(GroupShapes[i]);
    }
}

CellsStarAnimationFactoryGrouped::~CellsStarAnimationFactoryGrouped() {
    // The delayed call captures `this`, so it must not outlive the factory.
    _release.Kill();
}

ViewStars* CellsStarAnimationFactoryGrouped::ReserveStarAnimation(Engine::RectTransform* cell) {
    const int type = static_cast<int>(CellsStars::PickShape(_shape));
    ViewStars* view = _pools[type]->GetOrCreateView(false);
    if (!view) {
        return nullptr;
    }
    _groups[type]->Add(view);
    if (cell) {
        CellsStars::PlaceOver(view->RectTransform(), cell);
    }
    // The position in this list is the index that the range overload of CheckIfInsideScroll
    // compares.
    _createdViews.emplace_back(view);
    return view;
}

void CellsStarAnimationFactoryGrouped::ActivateStarsAnimation() {
    for (const auto& group : _groups) {
        group->ActivateStarsAnimation(FadeTime, StarsShapes::StarsScaleTime, StarsShapes::StarsFadeTime);
    }
}

void CellsStarAnimationFactoryGrouped::DeactivateAnimation() {
    float longest = 0;
    for (const auto& group : _groups) {
        // Fades of 0.3, 0 and 0.2 seconds give a wait of 0.3, so no group is released in mid-fade.
        longest = std::max(longest, group->DeactivateStarsAnimation(FadeTime).Duration());
    }
    // Dropping the pending call first keeps a repeated deactivation down to one release, timed
    // from the latest call.
    _release.Kill();
    _release = Engine::Tweens::DelayedCall(
        longest, [this] { ReleaseAllAnimation(); }, false);
}

void CellsStarAnimationFactoryGrouped::ReleaseAllAnimation() {
    for (const auto& group : _groups) {
        group->Forget();
    }
    for (const auto& pool : _pools) {
        pool->ReleaseAll(false);
    }
    // Reservation positions start again at 0 after this.
    _createdViews.clear();
}

void CellsStarAnimationFactoryGrouped::CheckIfInsideScroll(const Engine::RectTransform& scrollRect) {
    for (const auto& group : _groups) {
        for (const auto& view : group->Views()) {
            if (ViewStars* v = view.Get())
                v->gameObject()->SetActive(Inside(scrollRect, *v->RectTransform()));
        }
    }
}

void CellsStarAnimationFactoryGrouped::CheckIfInsideScroll(int startIndex, int endIndex) {
    for (int i = 0; i < static_cast<int>(_createdViews.size()); ++i) {
        // Both ends are inclusive: 2..4 of six views hides 0, 1 and 5, and a start above the end
        // hides all. An empty handle is skipped but keeps its position, so later views do not
        // shift.
        if (ViewStars* v = _createdViews[i].Get())
            v->gameObject()->SetActive(startIndex <= i && i <= endIndex);
    }
}

int CellsStarAnimationFactoryGrouped::ActiveCount() const {
    int count = 0;
    for (const auto& pool : _pools)
        count += pool->ActiveCount();
    return count;
}

} // namespace Corvane::Tallyrun::Boosters
