#pragma once

#include "game_ui/board/style/IBoardStyleProvider.h"

#include <functional>
#include <memory>

namespace Corvane::Platform {
class IVaneCrashlytics;
}
namespace Corvane::Tallyrun::Economy {
class IRemoteBoolParams;
}

namespace Corvane::Tallyrun::GameUi {

class AbScriptableBoardStyle;
class IThemedStyleStore;

// Builds the game scene's provider on the first request, from the remote
// parameters and the store state of that moment.
class BoardStyleProviderCreator final : public IBoardStyleProviderCreator {
public:
    // None but `crashlytics` may be null; `isTutorialGame` tells whether the
    // current game is the tutorial, where store colours are not applied.
    BoardStyleProviderCreator(std::shared_ptr<const AbScriptableBoardStyle> style,
                              std::shared_ptr<const Economy::IRemoteBoolParams> params,
                              std::shared_ptr<IThemedStyleStore> store, std::function<bool()> isTutorialGame,
                              std::shared_ptr<Platform::IVaneCrashlytics> crashlytics = {});

    const std::shared_ptr<IBoardStyleProvider>& GetBoardStyleProvider() override;

private:
    std::shared_ptr<const AbScriptableBoardStyle> _style;
    std::shared_ptr<const Economy::IRemoteBoolParams> _params;
    std::shared_ptr<IThemedStyleStore> _store;
    std::function<bool()> _isTutorialGame;
    std::shared_ptr<Platform::IVaneCrashlytics> _crashlytics;
    std::shared_ptr<IBoardStyleProvider> _boardStyleProvider;
};

} // namespace Corvane::Tallyrun::GameUi
