/*
 * Passes the data provider on to the base class by move and keeps no copy.
 */
#include "economy/extra_challenge/ExtraChallengeDevDataManager.h"

namespace Corvane::Tallyrun::ExtraChallenge {

ExtraChallengeDevDataManager::ExtraChallengeDevDataManager(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : DataManagerBase(std::move(dataProvider)) {}

} // namespace Corvane::Tallyrun::ExtraChallenge
