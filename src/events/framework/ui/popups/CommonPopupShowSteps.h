#pragma once

#include <string_view>

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"

namespace Corvane::Engine {
class Canvas;
class GameObject;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

// What the locked and avatar popups add to CommonPopupSteps. Every
// template part may be missing (null) and is then skipped.
namespace CommonPopupShowSteps {

void SetShown(Engine::GameObject* go, bool shown);

// The family's opening: the popup canvas's own sorting when asked, the
// "lo_screen" report and the width rule against the popup's parent.
template <typename Settings>
void Open(const Settings& s, std::string_view screen, Engine::Canvas* canvas, CommonPopupScaler* scaler,
          Engine::RectTransform* parent) {
    CommonPopupSteps::ApplySorting(canvas, s.IsOverrideSorting, s.SortingIndex);
    Analytics::EventsCoreAnalytics::Screen(s.AnalyticsEventMeta, screen, s.OpenPlacement, s.Segment, s.Additions);
    if (scaler)
        scaler->ConfigureWidth(parent);
}

} // namespace CommonPopupShowSteps

} // namespace Corvane::Tallyrun::Events::Core
