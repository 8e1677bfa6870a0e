#pragma once

#include "base/Random.h"
#include "core/data/IDataProvider.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/coins/CoinsParamsWrapper.h"
#include "records/api/IGameModelManager.h"
#include "session/api/platform/ICoinsAnalyticsSender.h"

#include <memory>

namespace Corvane::Tallyrun::Coins {

// The coins as start-up binds them, already initialised: the dummy when the
// snapshot says coins are off, otherwise the saved wallet over
// `dataProvider` (the record provider with one backup) and the coin box
// drawing from `random` (null: a time-seeded generator).
std::shared_ptr<ICoinsFacade>
CreateCoinsFacade(std::shared_ptr<const CoinsParamsWrapper> paramsWrapper,
                  std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                  std::shared_ptr<Platform::ICoinsAnalyticsSender> analyticsSender,
                  std::shared_ptr<const Data::IGameModelManager> gameModelManager,
                  std::shared_ptr<Base::Random> random = nullptr);

} // namespace Corvane::Tallyrun::Coins
