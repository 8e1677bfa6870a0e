/*
 * Decides whether a popup is due for the current tournament, fills its settings and opens it
 * through the window interface. A finished tournament leads to medals and then avatars, or to a
 * plain next-time popup, and the finish flow is told when popups show and when the tournament
 * closes, with or without one. The other handlers open a single window each. Windows and Finish
 * are used without null checks on these paths, so the caller checks them first. Close callbacks
 * outlive the call that made them: the event, the services and the handler must still exist when a
 * popup closes.
 */
#include "tournaments/screens/TournamentsPopUpHandlers.h"

#include "tournaments/backend/AppInfoProvider.h"
#include "tournaments/content/TournamentsBundleData.h"
#include "tournaments/core/ITournamentsSoundsAdapter.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/screens/ITournamentsUiWindows.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments {

namespace {

// The first occurrence fixes an id's place: 7, 0, 7, 3 gives 7, 3. The result may be empty
// although the list was not, when its ids are all 0.
template <class Items, class IdOf> std::vector<std::uint32_t> DistinctIds(const Items& items, IdOf idOf) {
    std::vector<std::uint32_t> ids;
    for (const auto& item : items) {
        const std::uint32_t id = idOf(item);
        if (id != 0 && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

void Click(const TournamentsUiServices& services) {
    if (services.Sounds) {
        services.Sounds->SoundRequested(TournamnetsSoundPlacement::click);
    }
}

} // namespace

std::vector<std::uint32_t> TournamentsPopupHelper::GetMedalsIds(const Events::TournamentEvent& event) {
    return DistinctIds(event.Achievements, [](const auto& a) { return a.AwardResourceId; });
}

std::vector<std::uint32_t> TournamentsPopupHelper::GetAvatarsIds(const Events::TournamentEvent& event) {
    return DistinctIds(event.AchievedAvatars, [](const auto& a) { return a.Id; });
}

// Placement is the screen on top at this moment, so the settings must be built before the new
// popup opens. The event is passed as a plain pointer and not kept alive by it.
TournamentUISettings PopUpTypeHandlerBase::Settings(Events::TournamentEvent& event,
                                                    std::function<void()> onClose) const {
    TournamentUISettings settings;
    settings.Tournament = &event;
    settings.Placement = _services.Windows ? _services.Windows->TopScreenId() : std::nullopt;
    settings.OnClose = std::move(onClose);
    settings.OverrideSorting = _overrideSorting;
    settings.SortingOrder = _sortingOrder;
    return settings;
}

bool EventFinishedPopUpHandler::ProceedPopUp(Events::TournamentEvent& event, std::function<void()> onClosed) {
    // Nothing is touched here, so a later call can still show the popup.
    if (!event.IsFinished) {
        return false;
    }
    // An uncalibrated tournament ends without a popup; onClosed is not called, and false is the
    // caller's only answer.
    if (!event.IsCalibrated()) {
        _services.Finish->FinishEventAndClearFinishData();
        return false;
    }
    // Rewards come before the date check, so they are shown however long ago the tournament
    // finished.
    if (event.HasAchievements() || event.HasAchievedAvatars()) {
        return ShowRewardsPopup(event, std::move(onClosed));
    }
    if (!IsNextTimePopUpDue(event)) {
        _services.Finish->FinishEventAndClearFinishData();
        return false;
    }
    // The callback takes the finish pointer by value and so does not need this handler, but it
    // does keep a reference to the event.
    ITournamentsFinishFlow* finish = _services.Finish;
    _services.Windows->OpenNextTimePopUp(Settings(event, [finish, &event, onClosed] {
        finish->OnFinishPopUpClosed(&event);
        if (onClosed) {
            onClosed();
        }
    }));
    finish->OnEventEndedPopUpShown();
    return true;
}

// A forced popup skips both tests. Otherwise the finish must be recent enough and the player must
// have seen the boards or scored.
bool EventFinishedPopUpHandler::IsNextTimePopUpDue(Events::TournamentEvent& event) const {
    if (event.ForceShowFinishPopUp) {
        return true;
    }
    // With a finish at 1000 and a clock at 1600 this is 600, and a value equal to the limit still
    // passes. Without a clock the time reads as 0.
    const std::int64_t sinceFinish = (_services.ServerNow ? _services.ServerNow() : 0) - event.FinishDate;
    const bool tookPart = event.Data.VisitedLeaderboards() || event.HasPoints;
    return sinceFinish <= AppInfoProvider::NextTimePopUpSkipInSeconds && tookPart;
}

bool EventFinishedPopUpHandler::ShowRewardsPopup(Events::TournamentEvent& event,
                                                 std::function<void()> onClosed) {
    std::vector<std::uint32_t> medals = TournamentsPopupHelper::GetMedalsIds(event);
    std::vector<std::uint32_t> avatars = TournamentsPopupHelper::GetAvatarsIds(event);
    // Achievements whose ids are all 0 leave nothing to show, so the tournament closes as it does
    // without rewards.
    if (medals.empty() && avatars.empty()) {
        _services.Finish->FinishEventAndClearFinishData();
        return false;
    }
    // The rewards are applied before any popup can close: with avatars off
    // the avatars step closes the tournament at once.
    _services.Finish->OnEventEndedPopUpShown();
    if (medals.empty()) {
        return ShowAvatars(event, std::move(avatars), std::move(onClosed));
    }
    const TournamentsBundleData* bundle = _services.Bundle ? _services.Bundle() : nullptr;
    TournamentMedalsPopUpSettings settings;
    settings.Tournament = &event;
    settings.Placement = _services.Windows->TopScreenId();
    // One page per medal, all with the same template: three medals give three entries, empty
    // strings while no bundle is loaded. The count must be read before the list is moved away on
    // the next line.
    settings.Pages.assign(medals.size(), bundle ? bundle->AwardPageTemplate : std::string());
    settings.Medals = std::move(medals);
    settings.OverrideSorting = _overrideSorting;
    settings.SortingOrder = _sortingOrder;
    // The avatars step waits for the medals popup to close. The callback moves its captured list
    // out, so it serves one call, and its answer goes nowhere because the caller has already been
    // told true.
    settings.OnClose = [this, &event, avatars = std::move(avatars), onClosed]() mutable {
        ShowAvatars(event, std::move(avatars), std::move(onClosed));
    };
    _services.Windows->OpenMedalsPopUp(settings);
    return true;
}

// The last step of the rewards, reached directly or from the medals popup's close. Both exits run
// the same closing steps, at once or when the popup closes.
bool EventFinishedPopUpHandler::ShowAvatars(Events::TournamentEvent& event,
                                            std::vector<std::uint32_t> avatars,
                                            std::function<void()> onClosed) {
    ITournamentsFinishFlow* finish = _services.Finish;
    const auto closed = [finish, &event, onClosed] {
        // The tournament's owner hears of the close before the caller goes on to its next step.
        finish->OnFinishPopUpClosed(&event);
        if (onClosed) {
            onClosed();
        }
    };
    if (avatars.empty() || !_services.Avatars || !_services.Avatars->HasAvatars()) {
        // Nothing is shown (so false, where a "shown" answer would keep the
        // menu from its next popup), but the close steps still run.
        closed();
        return false;
    }
    const TournamentsBundleData* bundle = _services.Bundle ? _services.Bundle() : nullptr;
    TournamentAvatarsPopUpSettings settings;
    settings.Tournament = &event;
    settings.Placement = _services.Windows->TopScreenId();
    settings.Pages.assign(avatars.size(), bundle ? bundle->AwardPageTemplateAvatar : std::string());
    settings.Avatars = std::move(avatars);
    TournamentsAvatarController* avatarController = _services.Avatars;
    settings.OnAvatarApply = [avatarController](std::uint32_t id) { avatarController->SetAvatar(id); };
    settings.OnClose = closed;
    settings.OverrideSorting = _overrideSorting;
    settings.SortingOrder = _sortingOrder;
    _services.Windows->OpenAvatarsPopUp(settings);
    return true;
}

bool CalibrationFinishedPopUpHandler::ProceedPopUp(Events::TournamentEvent& event,
                                                   std::function<void()> onClosed) {
    if (!event.IsCalibrated() || !event.Data.NeedShowCalibration()) {
        return false;
    }
    // Cleared before the popup opens, so the same calibration is not announced again on the next
    // call.
    event.Data.SetNeedShowCalibration(false);
    _services.Windows->OpenCalibrationFinishedPopUp(Settings(event, std::move(onClosed)));
    return true;
}

// The tournament is ignored; the type given at construction picks the texts and the buttons.
bool MessagePopUpHandler::ProceedPopUp(Events::TournamentEvent&, std::function<void()> onClosed) {
    // The button callbacks capture through this reference, which binds them to the services object
    // itself and not to a local that ends with this call.
    const TournamentsUiServices& services = _services;
    ITournamentsUiWindows* windows = services.Windows;
    TournamentsMessagePopUp popup;
    popup.OverrideSorting = _overrideSorting;
    popup.SortingOrder = _sortingOrder;
    popup.First = {"tournaments_ok", [&services, windows, onClosed] {
                       Click(services);
                       // The message closes before onClosed runs; in the other order, GoBack could
                       // close a window that onClosed had just opened.
                       windows->GoBack();
                       if (onClosed) {
                           onClosed();
                       }
                   }};
    switch (_type) {
    case PopUpType::NoInternet:
        popup.TitleKey = "tournaments_no_internet_title";
        popup.TextKey = "tournaments_no_internet_description";
        popup.ScreenId = "tournaments_no_internet_pop_up";
        break;
    // Shares title and screen id with the missing connection; only the description differs.
    case PopUpType::LeaderboardUpdateFail:
        popup.TitleKey = "tournaments_no_internet_title";
        popup.TextKey = "tournaments_no_internet_description_leaderboards";
        popup.ScreenId = "tournaments_no_internet_pop_up";
        break;
    case PopUpType::NoServer:
        popup.TitleKey = "server_content_unavailable_title";
        popup.TextKey = "server_content_unavailable_text";
        popup.ScreenId = "tournaments_issue_waiting_results";
        break;
    // SmthWrong and NoEvent arrive here, the types that also get a help centre button.
    default:
        popup.TitleKey = "tournaments_smth_wrong_popup_title";
        popup.TextKey = "tournaments_smth_wrong_popup_text";
        popup.ScreenId = "tournaments_issue_waiting_results";
        popup.Second =
            TournamentsMessageButton{"tournaments_smth_wrong_popup_button", [&services, windows, onClosed] {
                                         Click(services);
                                         windows->GoBack();
                                         if (services.ShowHelpCenter) {
                                             services.ShowHelpCenter();
                                         }
                                         if (onClosed) {
                                             onClosed();
                                         }
                                     }};
        break;
    }
    windows->OpenMessagePopUp(popup);
    return true;
}

} // namespace Corvane::Tallyrun::Tournaments
