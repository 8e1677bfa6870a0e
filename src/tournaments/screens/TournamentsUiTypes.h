#pragma once

#include "tournaments/event/AchievementInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

class TournamentsAvatarController;
namespace Events {
class TournamentEvent;
}

// The popups the UI controller shows, as its pending slot names them.
enum class PopUpType : std::int32_t {
    CalibrationPassed = 0,
    EventEnded = 1,
    NoEvent = 2,
    NoInternet = 3,
    LeaderboardUpdateFail = 4,
    SmthWrong = 5,
    // No tournaments server is set: the results are not available here.
    NoServer = 6,
};

// How a tournament screen comes in: the window's own transition, a modal
// sheet (a tablet's modal leaderboards) or a slide up (a phone's).
enum class TournamentsTransition : std::int32_t { Default = 0, ModalSheet = 1, SlideUp = 2 };

// What a tournament window is opened with. `Tournament` outlives the window
// call; `Placement` is the screen id of the window that was on top, none
// when nothing was open.
struct TournamentUISettings {
    Events::TournamentEvent* Tournament = nullptr;
    std::optional<std::string> Placement;
    // The leaderboards ask the server for fresh boards on opening.
    bool SendRequest = false;
    std::function<void()> OnClose;
    bool OverrideSorting = false;
    std::int32_t SortingOrder = -1;
};

// The tutorial popup: the bundle's tutorial pages.
struct TournamentWithStepsSettings {
    Events::TournamentEvent* Tournament = nullptr;
    std::optional<std::string> Placement;
    std::vector<std::string> Pages;
    bool OverrideSorting = false;
    std::int32_t SortingOrder = -1;
};

// The finished popups: one page a medal (award resource ids) or a won avatar.
struct TournamentMedalsPopUpSettings {
    Events::TournamentEvent* Tournament = nullptr;
    std::optional<std::string> Placement;
    std::vector<std::string> Pages;
    std::vector<std::uint32_t> Medals;
    std::function<void()> OnClose;
    bool OverrideSorting = false;
    std::int32_t SortingOrder = -1;
};

struct TournamentAvatarsPopUpSettings {
    Events::TournamentEvent* Tournament = nullptr;
    std::optional<std::string> Placement;
    std::vector<std::string> Pages;
    std::vector<std::uint32_t> Avatars;
    std::function<void(std::uint32_t avatarId)> OnAvatarApply;
    std::function<void()> OnClose;
    bool OverrideSorting = false;
    std::int32_t SortingOrder = -1;
};

// The avatars promotion popup: the prize the shown board kind offers.
// `CustomDescriptionKey`, when not empty, replaces the built description;
// `Placement` is the board kind's name; `OnCloseClicked` runs after the
// popup is closed by its button or the back key. The avatar controller (may
// be null: no picture) outlives the popup; `ServerNow` (may be empty: the
// countdown stays) gives the server clock in seconds.
struct TournamentsAvatarsPromotionPopupSettings {
    bool OverrideSorting = false;
    std::int32_t SortingOrder = -1;
    Events::TournamentsAvatarInfo AvatarInfo;
    std::string CustomDescriptionKey;
    TournamentsAvatarController* AvatarController = nullptr;
    Events::TournamentEvent* CurrentTournament = nullptr;
    std::function<std::int64_t()> ServerNow;
    std::string Placement;
    std::function<void()> OnCloseClicked;
};

// A generic message popup: its texts by key, the screen id its analytics
// carry and one or two buttons.
struct TournamentsMessageButton {
    std::string TextKey;
    std::function<void()> OnClick;
};

struct TournamentsMessagePopUp {
    std::string TitleKey;
    std::string TextKey;
    std::string ScreenId;
    TournamentsMessageButton First;
    std::optional<TournamentsMessageButton> Second;
    bool OverrideSorting = false;
    std::int32_t SortingOrder = -1;
};

} // namespace Corvane::Tallyrun::Tournaments
