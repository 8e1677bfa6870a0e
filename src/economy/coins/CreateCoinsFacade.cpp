/*
 * Picks the coins implementation once, from the parameters: a dummy when coins are off, otherwise
 * a facade whose box source works on the very same repository, so progress written by one is seen
 * by the other. Whichever was picked is initialised through the common interface.
 */
#include "economy/coins/CreateCoinsFacade.h"

#include "core/data/RequiredArgument.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "economy/coins/CoinsFacade.h"
#include "economy/coins/DefaultCoinsSource.h"

namespace Corvane::Tallyrun::Coins {

std::shared_ptr<ICoinsFacade>
CreateCoinsFacade(std::shared_ptr<const CoinsParamsWrapper> paramsWrapper,
                  std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                  std::shared_ptr<Platform::ICoinsAnalyticsSender> analyticsSender,
                  std::shared_ptr<const Data::IGameModelManager> gameModelManager,
                  std::shared_ptr<Base::Random> random) {
    // Checked here because the next test dereferences it; the dummy branch leaves the other
    // arguments unused.
    DataManagement::RequiredArgument(paramsWrapper, "paramsWrapper");
    std::shared_ptr<ICoinsFacade> coins;
    if (!paramsWrapper->AreCoinsEnabled()) {
        coins = std::make_shared<CoinsFacadeDummy>();
    } else {
        // `paramsWrapper` is copied, not moved, since three constructors in this branch need it.
        const auto repository = std::make_shared<CoinsRepository>(std::move(dataProvider), paramsWrapper);
        auto source = std::make_shared<DefaultCoinsSource>(repository, paramsWrapper, std::move(random));
        coins = std::make_shared<CoinsFacade>(repository, std::move(source), std::move(analyticsSender),
                                              paramsWrapper, std::move(gameModelManager));
    }
    coins->Initialize();
    return coins;
}

} // namespace Corvane::Tallyrun::Coins
