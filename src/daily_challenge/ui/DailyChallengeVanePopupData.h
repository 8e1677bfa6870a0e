#pragma once

#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "ui/elements/popups/VanePopupData.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

// The kit's message popup with the reason the module reports when it shows
// ("dc_no_content").
struct DailyChallengeVanePopupData : UiElements::VanePopupData {
    DailyChallengeVanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                                std::optional<UiElements::VanePopupButtonData> button1Data,
                                std::optional<UiElements::VanePopupButtonData> button2Data,
                                PopupReason reason)
        : VanePopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1Data),
                        std::move(button2Data)),
          Reason(reason) {}

    PopupReason Reason;
};

// The module's three message popups, new on every call. Buttons carry their
// text keys only: whoever shows a popup gives them their actions.
namespace DailyChallengeVanePopupDataProvider {

DailyChallengeVanePopupData GetTimeErrorPopupData();
DailyChallengeVanePopupData GetNoInternetPopupData();
DailyChallengeVanePopupData GetSmthWrongPopupData();
// The popup of a reason the content manager chose.
DailyChallengeVanePopupData ForReason(PopupReason reason);

} // namespace DailyChallengeVanePopupDataProvider
} // namespace Corvane::Tallyrun::DailyChallenge
