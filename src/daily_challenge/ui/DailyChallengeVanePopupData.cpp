/*
 * Builds the popups for a wrong date, a missing connection and content that could not be had, and
 * picks one of them by reason. Each popup carries the reason it stands for, so the code that shows
 * it can report the same one.
 */
#include "daily_challenge/ui/DailyChallengeVanePopupData.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeVanePopupDataProvider {

namespace {

UiElements::VanePopupButtonData Button(const char* textKey) {
    return {textKey, {}};
}

} // namespace

DailyChallengeVanePopupData GetTimeErrorPopupData() {
    return {"um_date_and_time_popup_title",
            "um_date_and_time_popup_text",
            "dc_wrong_time",
            Button("dc_tutorial_ok"),
            std::nullopt,
            PopupReason::incorrect_date};
}

DailyChallengeVanePopupData GetNoInternetPopupData() {
    return {"dc_no_internet_popup_title",
            "dc_no_internet_popup_text",
            "dc_no_internet",
            Button("dc_tutorial_ok"),
            std::nullopt,
            PopupReason::no_internet};
}

DailyChallengeVanePopupData GetSmthWrongPopupData() {
    // The only popup here with a second button; the other two pass nullopt for it.
    return {"dc_smth_wrong_popup_title", "dc_smth_wrong_popup_text",           "dc_download_error",
            Button("dc_tutorial_ok"),    Button("um_smth_wrong_popup_button"), PopupReason::no_content};
}

DailyChallengeVanePopupData ForReason(PopupReason reason) {
    switch (reason) {
    case PopupReason::no_internet:
        return GetNoInternetPopupData();
    case PopupReason::incorrect_date:
        return GetTimeErrorPopupData();
    // Leaves the switch rather than returning, so a value outside the listed reasons also gets the
    // general popup.
    case PopupReason::no_content:
        break;
    }
    return GetSmthWrongPopupData();
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeVanePopupDataProvider
