#pragma once

#include "base/Event.h"
#include "tournaments/backend/RequestReason.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Base {
class Random;
}
namespace Corvane::Platform {
enum class VaneAppState;
enum class VaneSessionState;
} // namespace Corvane::Platform
namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Tallyrun::Tournaments {

class AppInfoProvider;
class BackendControllerBase;
class CommonPersistentDataWrapper;
class SavedGamesProvider;
class SingleResponseBuilder;
class TimeStampController;
class TournamentsAuthManager;
class TournamentsController;
class TournamentsInitializationData;
class TournamentsManagerData;
class TournamentsRequestManager;
class TournamentsRequestScheduler;
class TournamentsServerLink;
struct TournamentsResponseData;

// The module's server session: logs the app's user in, keeps the session
// across starts, sends the requests of each reason, merges every accepted
// reply into the stored one and hands it on through OnResponseUpdated.
// Main thread only, but for the app's background and stopping states,
// which are ignored on the thread they arrive on.
class TournamentsBackendController {
public:
    struct Services {
        // Runs the poll timer.
        Utils::RoutineManager* RoutineHost = nullptr;
        // Null or empty: nothing is sent.
        std::shared_ptr<TournamentsServerLink> Link;
        // The retry draws; null for the game's own generator.
        Base::Random* Random = nullptr;
    };

    // Reads the root's app values, clock and paths, which outlive this;
    // subscribes to the game's finished games.
    TournamentsBackendController(TournamentsController& controller, const TournamentsInitializationData& data,
                                 CommonPersistentDataWrapper& persistent, Services services);
    ~TournamentsBackendController();
    TournamentsBackendController(const TournamentsBackendController&) = delete;
    TournamentsBackendController& operator=(const TournamentsBackendController&) = delete;

    // Authenticates at once, then follows the app's session and app states.
    void Initialize();

    bool IsLoggedIn() const { return _manager != nullptr; }
    // A tournament server is set; without one every request fails at once.
    bool HasServerLink() const;
    void TrySendRequestToServer(RequestReason reason);
    // Sends when logged in; the callback, when given, answers true at the
    // next update and false at the next failure, whichever comes first.
    void RequestTournamentInfo(RequestReason reason, std::function<void(bool)> callback);
    void ClearTournamentFinishData();
    // Hands on an empty reply marked as from the server; stores nothing.
    void FinishCurrentTournament();
    // Hands on the stored reply.
    void PrepareNextTournament();
    // The bundle of a reply's tournament is ready: plans the next poll and,
    // for a stored reply handed over, asks the server for fresh data.
    void OnTournamentAssetsLoaded(const TournamentsResponseData& reply);
    void ProceedResponse(const TournamentsResponseData& reply);

    TournamentsManagerData& ManagerData() { return *_data; }
    TournamentsRequestManager* RequestManager() { return _manager.get(); }
    TournamentsRequestScheduler& Scheduler() { return *_requestScheduler; }
    SavedGamesProvider& Games() { return *_gamesProvider; }

    Base::Event<> OnTournamentSingleUpdatedFailed;
    Base::Event<const TournamentsResponseData&> OnResponseUpdated;
    Base::Event<const std::string&> OnUserLogIn;
    Base::Event<> OnUserLogOut;

private:
    void OnAuth();
    void UserLogIn(const std::string& token);
    void UserSession(const std::string& token);
    void UserLogOut();
    void CreateAndSubscribeRequestManager(const std::string& token);
    void SendSavedGameResultsForPreviousUsers(const std::string& currentToken);
    void OnLevelCompleted(std::int32_t score);
    void OnAppStateChanged(Platform::VaneAppState state);
    void OnSessionStateChanged(Platform::VaneSessionState state);
    void DoTimeStamp();
    void OnTournamentResponse(const std::shared_ptr<TournamentsResponseData>& reply);
    void OnUpgradeResponseSuccess();
    void FinishTournamentMigration();
    void RaiseResponseUpdated(const TournamentsResponseData& reply) { OnResponseUpdated.Invoke(reply); }

    TournamentsController* _controller;
    const TournamentsInitializationData* _initData;
    CommonPersistentDataWrapper* _commonPersistentDataWrapper;
    AppInfoProvider* _appInfo;
    TimeStampController* _clock;
    Base::Random* _random;
    std::unique_ptr<TournamentsManagerData> _data;
    std::unique_ptr<TournamentsAuthManager> _tournamentsAuthManager;
    std::unique_ptr<TournamentsRequestScheduler> _requestScheduler;
    std::unique_ptr<BackendControllerBase> _backendController;
    std::unique_ptr<BackendControllerBase> _backendTimestampController;
    std::unique_ptr<SavedGamesProvider> _gamesProvider;
    std::unique_ptr<SingleResponseBuilder> _builder;
    std::unique_ptr<TournamentsRequestManager> _manager;
    std::vector<std::unique_ptr<class SimpleRequestManager>> _previousUsers;
    std::string _tournamentIdToMigrate;
    bool _upgradeAttached = false;
    std::vector<Base::Subscription> _subscriptions;
    std::vector<Base::Subscription> _managerSubscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Tallyrun::Tournaments
