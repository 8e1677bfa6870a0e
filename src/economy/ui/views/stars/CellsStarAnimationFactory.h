#pragma once

#include "economy/ui/views/stars/ViewStarsAnimator.h"
#include "ui/helpers/ViewPool.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace Corvane::Engine {
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Boosters {

// The four sparkle shapes of the board, by pool.
enum class AnimationType { RightPool1 = 0, LeftPool1 = 1, Pool2 = 2, Pool6 = 3 };

// The sparkle templates of the board: one star leaning right, one leaning
// left, two stars, six stars.
struct StarTemplates {
    std::array<ViewStarsAnimator*, 4> Animators{};
};

// Which shape the next sparkle takes: 1 to 4, as AnimationType plus one.
using StarShapeSource = std::function<int()>;

class ICellsStarAnimationFactory {
public:
    virtual ~ICellsStarAnimationFactory() = default;
    // A sparkle placed over `cell`, of a shape the source picks; the caller
    // activates and deactivates it, and gives it back.
    virtual ViewStarsAnimator* GetStarAnimation(Engine::RectTransform* cell) = 0;
    virtual void ReleaseAnimation(ViewStarsAnimator* starsAnimator, bool resetParent) = 0;
};

// One pooled sparkle per cell, all under the board's scroll content.
class CellsStarAnimationFactory final : public ICellsStarAnimationFactory {
public:
    static constexpr int PoolSize = 32;

    // Throws ArgumentNullException "template" for a missing template.
    CellsStarAnimationFactory(const StarTemplates& templates, Engine::Transform* parent,
                              StarShapeSource shape);

    ViewStarsAnimator* GetStarAnimation(Engine::RectTransform* cell) override;
    // Back to the pool of its shape; one this factory did not hand out is
    // only forgotten.
    void ReleaseAnimation(ViewStarsAnimator* starsAnimator, bool resetParent) override;

    const UI::ViewPool<ViewStarsAnimator>& Pool(AnimationType type) const {
        return *_pools[static_cast<int>(type)];
    }

private:
    std::array<std::unique_ptr<UI::ViewPool<ViewStarsAnimator>>, 4> _pools;
    StarShapeSource _shape;
    std::map<const ViewStarsAnimator*, AnimationType> _animationToType;
};

namespace CellsStars {
// Puts `view` over `cell`: its place, scale and size, under the cell's parent.
void PlaceOver(Engine::RectTransform* view, Engine::RectTransform* cell);
// The source's shape, kept within 1..4.
AnimationType PickShape(const StarShapeSource& shape);
} // namespace CellsStars

} // namespace Corvane::Tallyrun::Boosters
