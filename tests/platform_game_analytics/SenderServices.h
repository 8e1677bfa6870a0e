#pragma once

#include "platform/game_analytics/GameAnalyticsSender.h"
#include "session/headless/HeadlessGame.h"

namespace Corvane::Platform::Testing {

// The sender's required services over the records of a headless game.
inline GameAnalyticsSender::Services ServicesOver(Tallyrun::Gameplay::Headless::HeadlessGame& game) {
    const auto& s = game.Services();
    GameAnalyticsSender::Services services;
    services.DataProvider = game.RecordsProvider();
    services.GameProfile = s.GameProfileManager;
    services.Stages = s.StagesDataManager;
    services.Times = s.GameTimeManager;
    services.UserProfile = s.UserProfileManager;
    services.Matches = s.MatchesAnalyticsManager;
    services.GameModel = s.GameModelManager;
    // The test's recorder, when it installed one.
    services.Errors = IGameErrorsAndExceptionsAnalyticsSender::Instance();
    return services;
}

} // namespace Corvane::Platform::Testing
