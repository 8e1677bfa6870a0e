#pragma once

#include "core/runtime/DateTime.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::DailyChallenge {

// Preview pictures of day levels for the calendar and the win screen. The
// game gives none today; the module's windows then show no preview.
class IDailyChallengeLevelPreviewProvider {
public:
    using OnPreview = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;
    virtual ~IDailyChallengeLevelPreviewProvider() = default;

    virtual void GetCalendarDayLevelPreview(const Core::DateTime& date, OnPreview onComplete) = 0;
    virtual void GetWinScreenLevelPreview(const Core::DateTime& date, OnPreview onComplete) = 0;
    virtual void UnloadSprite(const Core::DateTime& date, const std::shared_ptr<Engine::Sprite>& image) = 0;
};

} // namespace Corvane::Tallyrun::DailyChallenge
