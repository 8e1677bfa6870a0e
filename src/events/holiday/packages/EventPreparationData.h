#pragma once

#include "events/framework/common/EventKitResourcesPaths.h"
#include "events/holiday/module/IPreparationEventValidation.h"
#include "events/holiday/packages/EventPreparationGradientSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

enum class EventPreparationPromoPopupType : std::int32_t {
    None = 0,
    Default = 1,
    DefaultWithCloseButton = 2,
    WithGradientAndCloseButton = 3,
    WithGradient = 4,
};

enum class EventPreparationPromoPopupWithGradientContentType : std::int32_t {
    None = 0,
    Content = 1,
    Background = 2,
    ContentAndBackground = 3,
};

// The Resources package's index: every other object it holds, by name.
struct EventPreparationData final : IPreparationEventValidation, Core::EventKitResourcesPaths {
    std::string TutorialsAnyLevelPath;
    std::string TutorialsScorePointsPath;
    std::string FinishContentWinPath;
    std::string FieldSettingsPath;
    std::string SoundEngineSettingsPath;
    std::string PromoWithGradientBackgroundPath;
    std::string AppIconScriptablePath;    // optional
    std::string WidgetIconScriptablePath; // optional
    bool NeedCustomActionSheet = false;
    bool HasAvatarsSupport = false;
    EventPreparationPromoPopupType PromoPopupType = EventPreparationPromoPopupType::None;
    EventPreparationPromoPopupWithGradientContentType PromoPopupWithGradientContentType =
        EventPreparationPromoPopupWithGradientContentType::None;
    EventPreparationGradientSettings PromoPopupGradientSettings;
    bool UseCustomPopupIconFromBundle = false;

    std::optional<std::string> IsDataValid() const override;

    bool NeedsPromoContent() const;
    bool NeedsPromoWithGradientContent() const;
    bool NeedsPromoWithGradientBackground() const;
    // The names the package must hold for the data to be usable, in the
    // order a missing one is reported; the promo names only as the promo
    // type asks for them.
    std::vector<std::string> RequiredResourceNames() const;
};

} // namespace Corvane::Tallyrun::Events::Preparation
