#pragma once

#include "base/Event.h"
#include "tournaments/screens/TournamentsUiTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

class ITournamentsSoundsAdapter;
class ITournamentsUiAdapter;
class ITournamentsUiWindows;
class TournamentsAvatarController;
class TournamentsUiDataWrapper;
struct TournamentsBundleData;
struct TournamentsResponseData;

// What the finished popups tell the tournament's owner (the event
// controller): the popups opened, one closed, or the tournament closes
// without one; and, while a loading screen waits, that it hands the
// session's replies over instead of taking them itself.
class ITournamentsFinishFlow {
public:
    virtual ~ITournamentsFinishFlow() = default;
    virtual void OnEventEndedPopUpShown() = 0;
    virtual void OnFinishPopUpClosed(Events::TournamentEvent* tournament) = 0;
    virtual void FinishEventAndClearFinishData() = 0;
    virtual void SubscribeBackend(bool subscribe) = 0;
    virtual void OnResponseUpdated(const TournamentsResponseData& reply) = 0;
};

// The parts of the module and the game the UI controller reaches; all
// outlive it. Null windows, adapter or sounds: nothing is shown or played.
struct TournamentsUiServices {
    ITournamentsUiWindows* Windows = nullptr;
    ITournamentsUiAdapter* Adapter = nullptr;
    ITournamentsSoundsAdapter* Sounds = nullptr;
    ITournamentsFinishFlow* Finish = nullptr;
    TournamentsAvatarController* Avatars = nullptr;
    std::function<Events::TournamentEvent*()> CurrentTournament;
    // Null until the current tournament's bundle is loaded.
    std::function<const TournamentsBundleData*()> Bundle;
    // The server clock, in seconds.
    std::function<std::int64_t()> ServerNow;
    // Sends a request of the player's click now; false when the session
    // has no request manager to send it.
    std::function<bool()> SendClickRequest;
    Base::Event<>* RequestFailed = nullptr;
    Base::Event<const TournamentsResponseData&>* ResponseUpdated = nullptr;
    std::shared_ptr<TournamentsUiDataWrapper> UiData;
    // The settings' popUpSortingOrder: 0 or more overrides the sorting.
    std::int32_t PopUpSortingOrder = -1;
    // The settings' avatarsPromotionPopupCustomKey.
    std::string PromotionCustomKey;
    // With it on, the screen stays in its orientation while the boards
    // animate: `PinOrientation(true)` pins the present one, false lets the
    // screen rotate again.
    bool EnabledAutorotation = false;
    std::function<void(bool pinned)> PinOrientation;
    std::function<bool()> IsInternetConnection;
    // Whether a tournaments server is set; empty reads as set.
    std::function<bool()> HasServer;
    std::function<bool()> IsTablet;
    // The support desk's help centre (theme 0).
    std::function<void()> ShowHelpCenter;
    // The banner the game asks for: a type of the bundle's banners, else
    // the bundle's own banner view (round or plain).
    std::string BannerType;
    bool IsNeedRoundBanner = false;
};

namespace TournamentsPopupHelper {
// The achievements' award resource ids in list order, without 0 and repeats.
std::vector<std::uint32_t> GetMedalsIds(const Events::TournamentEvent& event);
// The won avatars' ids the same way.
std::vector<std::uint32_t> GetAvatarsIds(const Events::TournamentEvent& event);
} // namespace TournamentsPopupHelper

// One popup type's handler: opens its popup for the current tournament and
// answers whether it did.
class PopUpTypeHandlerBase {
public:
    explicit PopUpTypeHandlerBase(const TournamentsUiServices& services)
        : _services(services), _sortingOrder(services.PopUpSortingOrder),
          _overrideSorting(_sortingOrder >= 0) {}
    virtual ~PopUpTypeHandlerBase() = default;
    virtual bool ProceedPopUp(Events::TournamentEvent& currentEvent, std::function<void()> onClosed) = 0;

protected:
    TournamentUISettings Settings(Events::TournamentEvent& event, std::function<void()> onClose) const;

    const TournamentsUiServices& _services;
    std::int32_t _sortingOrder;
    bool _overrideSorting;
};

class EventFinishedPopUpHandler final : public PopUpTypeHandlerBase {
public:
    using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
    bool ProceedPopUp(Events::TournamentEvent& currentEvent, std::function<void()> onClosed) override;

private:
    bool IsNextTimePopUpDue(Events::TournamentEvent& event) const;
    bool ShowRewardsPopup(Events::TournamentEvent& event, std::function<void()> onClosed);
    bool ShowAvatars(Events::TournamentEvent& event, std::vector<std::uint32_t> avatars,
                     std::function<void()> onClosed);
};

class CalibrationFinishedPopUpHandler final : public PopUpTypeHandlerBase {
public:
    using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
    bool ProceedPopUp(Events::TournamentEvent& currentEvent, std::function<void()> onClosed) override;
};

// The generic message popups: no connection, a board that failed to update
// and something wrong (with the support desk).
class MessagePopUpHandler final : public PopUpTypeHandlerBase {
public:
    MessagePopUpHandler(const TournamentsUiServices& services, PopUpType type)
        : PopUpTypeHandlerBase(services), _type(type) {}
    bool ProceedPopUp(Events::TournamentEvent& currentEvent, std::function<void()> onClosed) override;

private:
    PopUpType _type;
};

} // namespace Corvane::Tallyrun::Tournaments
