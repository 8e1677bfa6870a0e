#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Coins {

class CoinsCounter;

// How a counter lies in Arabic, by the window it is in.
enum class CounterInArabic {
    // Its window mirrors itself: the counter mirrors with it, and its count
    // mirrors back so that it reads forward.
    MirroredWithWindow,
    // Its window keeps its layout: nothing mirrors.
    KeptLayout,
    // Its window mirrors, but it is drawn over a counter of a window that
    // keeps its layout: it mirrors back whole, about its centre (its pivot
    // is the middle of its top edge).
    MirroredBack,
};

// Builds a counter under `parent`: a pill 104 by 36 anchored at the parent's
// top right, the coin (`coin`, a gold disc without one) and the count. The
// caller places it; its OnInit is still to run.
CoinsCounter* BuildCoinsCounter(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& coin,
                                const std::shared_ptr<Engine::Sprite>& panel,
                                CounterInArabic arabic = CounterInArabic::MirroredWithWindow);

} // namespace Corvane::Tallyrun::Coins
