/*
 * Builds one serialization facade for the four root record types and hands out the same object on
 * every call.
 */
#include "daily_challenge/content/records/DailyChallengeSerializer.h"

#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/content/records/DailyChallengeCacheManagerDataModel.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"

namespace Corvane::Tallyrun::DailyChallenge {

const Serialization::SerializationFacade& DailyChallengeSerializer() {
    // Built on the first call; the language lets just one thread run this initialisation while
    // others wait for it.
    static const auto facade = Serialization::SerializationFacade::Of<
        DailyChallengeModuleDataModel, DailyChallengeBackendResponseModel, DailyChallengeBackendDataModel,
        DailyChallengeCacheManagerDataModel>("DailyChallengeSerializer");
    return facade;
}

} // namespace Corvane::Tallyrun::DailyChallenge
