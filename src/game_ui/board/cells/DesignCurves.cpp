/*
 * Builds ease curves from two Bézier control points; the named ones live in function-local
 * statics, made on first use and then returned by reference.
 */
#include "game_ui/board/cells/DesignCurves.h"

namespace Corvane::Tallyrun::GameUi {

// Allocates a new curve on every call; sharing is up to the caller's static.
std::shared_ptr<const Engine::EaseCurve> DesignCurves::Make(float x1, float y1, float x2, float y2) {
    return std::make_shared<const Engine::EaseCurve>(Engine::EaseCurve::CreateCurve(x1, y1, x2, y2));
}

const std::shared_ptr<const Engine::EaseCurve>& DesignCurves::FastAppearScale() {
    static const auto curve = Make(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}

const std::shared_ptr<const Engine::EaseCurve>& DesignCurves::ShowRemoveNumberSize() {
    static const auto curve = Make(0.42f, 0, 0.58f, 1.6f);
    return curve;
}

const std::shared_ptr<const Engine::EaseCurve>& DesignCurves::ShowRemoveNumberSizeEnd() {
    static const auto curve = Make(0.2f, 1.8f, 0.5f, 1.5f);
    return curve;
}

} // namespace Corvane::Tallyrun::GameUi
