/*
 * Turns a play request into a running game and answers the framework's level counts and segments.
 * RequestLevelStart gathers the event's data and then takes one of three ways: the ordinary game
 * through StartDefaultGame, the continue-or-restart sheet, or a direct StartEventGame. The sheet's
 * answers lead back to RestartEventLevel or StartEventGame, possibly after the request has
 * returned. What the ways share is the services' set of start functions, each tested before its
 * call, and the module identity found by event type, which decides between them.
 */
#include "events/framework/binding/EventsAdapterLevels.h"

#include "core/runtime/CTime.h"
#include "events/framework/binding/EventLevelRecords.h"
#include "events/framework/binding/EventSegments.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "session/api/events/EventsCoreGameData.h"
#include "session/api/platform/IVaneCrashlytics.h"

#include <exception>

namespace Corvane::Tallyrun::Events::Binding {

namespace {

using Gameplay::GameType;
using P = GameStartPlacement;

struct TypePlacement {
    GameType Type;
    GameStartPlacement Placement;
};

// The team races are not modules of their own: their ids are the game's.
constexpr std::uint32_t TeamRaceType = static_cast<std::uint32_t>(GameType::TeamRace);
constexpr std::uint32_t TeamRaceNoTeamType = static_cast<std::uint32_t>(GameType::TeamRaceNoTeam);

// A module's own game and placement win over the switch, which only serves types without a module.
// Those all play the default game and differ just in placement: the two team race ids get their
// own screens, any other id gets the main screen.
TypePlacement TypeAndPlacement(const EventModuleIdentity* module, std::uint32_t eventType) {
    if (module) {
        return {module->Game, module->Placement};
    }
    switch (eventType) {
    case TeamRaceType:
        return {GameType::Default, P::teamRaceScreen};
    case TeamRaceNoTeamType:
        return {GameType::Default, P::teamRaceNoTeamScreen};
    default:
        return {GameType::Default, P::mainScreen};
    }
}

} // namespace

EventsAdapterLevels::EventsAdapterLevels(EventsCoreWrapper& wrapper, const EventsBindingServices& services)
    : _wrapper(&wrapper), _services(&services) {
    if (_services->UserProfile) {
        // The profile reports changes by property name, so other names are filtered out here. The
        // handler captures `this`, and the subscription kept in _profileChanged is what Dispose
        // drops to end it.
        _profileChanged =
            _services->UserProfile->PropertyChanged.Subscribe([this](const auto&, std::string_view name) {
                if (name == "TotalFinishedWinLevels") {
                    _completedLevelsCountChanged.Invoke(CompletedLevelsCount());
                }
            });
    }
}

std::uint32_t EventsAdapterLevels::CompletedLevelsCount() const {
    // Clamped before the cast because a negative count would wrap: -1 would turn into 4294967295
    // won levels.
    return _services->UserProfile ? static_cast<std::uint32_t>(
                                        std::max(0, _services->UserProfile->Profile().TotalFinishedWinLevels))
                                  : 0;
}

std::int32_t EventsAdapterLevels::GetSegmentationParameter(std::uint32_t eventTypeId) {
    // The try spans the segment helpers too, so an exception from the profile, the statistics or
    // the wrapper's controller also ends as segment 0.
    try {
        const EventModuleIdentity* module = _services->Modules.Find(eventTypeId);
        switch (module ? module->Segment : EventSegment::None) {
        case EventSegment::BookOrPostcard:
            return BookOrPostcardSegment();
        case EventSegment::GamesPerDay:
            return GamesPerDaySegment();
        case EventSegment::None:
            return 0;
        }
        return 0;
    } catch (const std::exception& error) {
        _services->Crashlytics->LogException(error.what(), "EventsAdapterLevels.GetSegmentationParameter");
        return 0;
    }
}

// Gives only 0 or 1. With both parameters off it is 0 whatever the player has won; with either one
// on, a single win among the legacy events or the counted modules is enough for 1.
std::int32_t EventsAdapterLevels::BookOrPostcardSegment() const {
    const auto& params = _services->Params;
    if (!params ||
        !(params->GetIsBookStorySegmentationEnabled() || params->GetIsLiveOpsSegmentationEnabled())) {
        return 0;
    }
    if (_services->LegacyFinishedEvents) {
        if (const auto legacy = _services->LegacyFinishedEvents()) {
            for (const auto& event : *legacy) {
                if (event.State == LiveOps::LiveOpsEventState::Won) {
                    return 1;
                }
            }
        }
    }
    const auto finished =
        _wrapper->Controller().PublicApi().Events().GetFinishedEventsCount(Core::EventFinishFilter::Win);
    if (finished) {
        // Only modules that set WinsCountForBookSegment count. A win of any other type leaves the
        // answer at 0, even though it appears in FinishesBySubs.
        for (const EventModuleIdentity& module : _services->Modules.Modules) {
            const auto it = finished->FinishesBySubs.find(module.TypeId);
            if (module.WinsCountForBookSegment && it != finished->FinishesBySubs.end() && it->second > 0) {
                return 1;
            }
        }
    }
    return 0;
}

std::int32_t EventsAdapterLevels::GamesPerDaySegment() const {
    // Without statistics the answer is 0, which lies outside the 1 to 6 of ByGamesPerDay. A player
    // with 2 games a day gets 1, one with 20 gets 3.
    if (!_services->LevelStats) {
        return 0;
    }
    return EventSegments::ByGamesPerDay(
        _services->LevelStats->GetGamesPerDayForWholeLastDays(7, false, true));
}

void EventsAdapterLevels::RequestLevelStart(const EventPlayRequest& request) {
    // Plain names rather than a structured binding: the lambdas below capture them.
    const EventModuleIdentity* module = _services->Modules.Find(request.EventType);
    const TypePlacement typeAndPlacement = TypeAndPlacement(module, request.EventType);
    const GameType type = typeAndPlacement.Type;
    const GameStartPlacement placement = typeAndPlacement.Placement;
    std::shared_ptr<const EventWinScreenData> colours;
    std::shared_ptr<EventsCoreGameData::Level> level;
    const bool hasLevelId = !request.LevelId.empty();
    // A request without a level id skips both lookups, so its game data is built with null colours
    // and a null level.
    if (hasLevelId) {
        auto& api = _wrapper->Controller().PublicApi();
        if (auto data = api.Ui().GetWinScreenData(request)) {
            colours = std::make_shared<const EventWinScreenData>(std::move(*data));
        }
        if (_services->Params && _services->Params->GetIsNewSeedGenEnabledForLo()) {
            const auto bytes =
                api.Levels().GetBytesFromLevelPack(request, std::string(EventLevelRecords::LevelsFile));
            level = EventLevelRecords::Read(
                request, bytes ? std::optional<std::span<const std::uint8_t>>(*bytes) : std::nullopt,
                *_services->Errors);
        }
    }
    std::shared_ptr<EventsCoreGameData> gameData =
        request.UseAnyLevel() ? std::make_shared<EventsCoreDefaultGameData>(request, colours, level)
                              : std::make_shared<EventsCoreGameData>(request, colours, level);

    const EventLevelStart levelStart = module ? module->LevelStart : EventLevelStart::EventLevel;
    // DefaultGame ignores the level id, while DefaultGameUnlessLevel falls through to the event
    // level once the request has one. A type without a module counts as EventLevel.
    if (levelStart == EventLevelStart::DefaultGame ||
        (levelStart == EventLevelStart::DefaultGameUnlessLevel && !hasLevelId)) {
        StartDefaultGame(placement);
        return;
    }
    const EventsLevelStart& start = _services->LevelStart;
    const std::string key = gameData->SaveDataKey().value_or("");
    const bool saved = _services->GameModel && _services->GameModel->Exists(type, key);
    const bool offersContinue = !module || module->OffersContinueOrRestart;
    // The sheet needs a saved game, progress and a module that offers it, or no module at all. A
    // saved game with Progress 0 goes straight to StartEventGame below with hasProgress true.
    if (saved && request.Progress != 0 && offersContinue) {
        if (start.OpenContinueOrRestart) {
            start.OpenContinueOrRestart(
                request,
                [this, request, type, placement, gameData] {
                    RestartEventLevel(request, type, placement, gameData);
                },
                [this, type, placement, gameData] {
                    StartEventGame(type, placement, gameData, true, false);
                });
        }
        return;
    }
    // Only a game without a save gets a new id here; a saved one is started without touching its
    // id.
    if (!saved && start.SetGameId) {
        start.SetGameId(type, gameData->LevelId());
    }
    StartEventGame(type, placement, gameData, saved, false);
}

void EventsAdapterLevels::StartDefaultGame(GameStartPlacement placement) {
    const EventsLevelStart& start = _services->LevelStart;
    if (start.PrepareGame) {
        start.PrepareGame(GameType::Default, nullptr);
    }
    if (const auto& profile = _services->UserProfile) {
        // The attempt count rises with each default start, but the started total only while
        // TotalCountPairs is 0, so that re-entering a game under way does not count as another
        // start.
        profile->Set(&UserData::UserProfileData::LevelAttempt, profile->Profile().LevelAttempt + 1);
        if (_services->GameProfile && _services->GameProfile->Data().TotalCountPairs == 0) {
            profile->SetTotalStartedLevels(profile->TotalStartedLevels() + 1);
        }
    }
    // Captures the services pointer rather than `this`, because the load may run later, when the
    // interstitial closes.
    const auto load = [services = _services, placement] {
        if (services->LevelStart.LoadGameScene) {
            services->LevelStart.LoadGameScene(placement);
        }
    };
    const bool shown = start.ShowGameStartInterstitial && start.ShowGameStartInterstitial(load);
    // When an interstitial shows, its closing runs `load`. Returning here keeps the scene from
    // being loaded a second time below.
    if (shown) {
        if (_services->UserProfile) {
            _services->UserProfile->SetLastShowInter(Corvane::Core::CTime::Now());
        }
        return;
    }
    // The last-interstitial time also moves when no ad was shown, provided games were already
    // played in this session; at a count of 0 it stays as it was.
    if (_services->UserProfile && start.PlayTimesInCurrentSession && start.PlayTimesInCurrentSession() > 0) {
        _services->UserProfile->SetLastShowInter(Corvane::Core::CTime::Now());
    }
    load();
}

void EventsAdapterLevels::StartEventGame(GameType type, GameStartPlacement placement,
                                         std::shared_ptr<Gameplay::IGameData> gameData, bool hasProgress,
                                         bool restartPlacement) {
    const EventsLevelStart& start = _services->LevelStart;
    if (start.PrepareGame) {
        // Passes a copy of the pointer, as the start below still needs it and moves it away.
        start.PrepareGame(type, gameData);
    }
    if (start.StartGameWithInterstitial) {
        start.StartGameWithInterstitial(type, placement, std::move(gameData), hasProgress, restartPlacement);
    }
}

void EventsAdapterLevels::RestartEventLevel(EventPlayRequest request, GameType type,
                                            GameStartPlacement placement,
                                            std::shared_ptr<Gameplay::IGameData> gameData) {
    const EventsLevelStart& start = _services->LevelStart;
    if (start.PrepareGame) {
        start.PrepareGame(type, gameData);
    }
    if (start.SetGameId) {
        start.SetGameId(type, gameData->LevelId());
    }
    if (start.SendRestartAnalytics) {
        // Has to come before the deletion, since the reports describe the current game that
        // DeleteSavedGame removes.
        start.SendRestartAnalytics(type);
    }
    if (start.DeleteSavedGame) {
        start.DeleteSavedGame(false);
    }
    if (start.PrepareGame) {
        // Prepared again after the deletion, so that the start follows a preparation made without
        // the old save.
        start.PrepareGame(type, gameData);
    }
    request.Progress = 0;
    // Progress is cleared while `gameData` is still held here, because the start below moves the
    // pointer away. That start passes hasProgress false and restartPlacement true.
    gameData->SetLevelProgress(0);
    _wrapper->AnyLevelLose(false);
    if (start.StartGameWithInterstitial) {
        start.StartGameWithInterstitial(type, placement, std::move(gameData), false, true);
    }
}

} // namespace Corvane::Tallyrun::Events::Binding
