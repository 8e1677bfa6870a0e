/*
 * Assembles the board's look in layers and picks the provider that hands it to cells. The
 * scriptable style comes first, then the store decorator, then the theme, and the provider goes
 * around the result. The choice is made once and kept, so a later change of the store state or of
 * the tutorial flag does not alter the layers.
 */
#include "game_ui/board/style/BoardStyleProviderCreator.h"

#include "base/Exceptions.h"
#include "economy/api/IRemoteBoolParams.h"
#include "game_ui/board/style/AbScriptableBoardStyle.h"
#include "game_ui/board/style/BoardRemoteKeys.h"
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/IThemedStyleStore.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"

namespace Corvane::Tallyrun::GameUi {

BoardStyleProviderCreator::BoardStyleProviderCreator(std::shared_ptr<const AbScriptableBoardStyle> style,
                                                     std::shared_ptr<const Economy::IRemoteBoolParams> params,
                                                     std::shared_ptr<IThemedStyleStore> store,
                                                     std::function<bool()> isTutorialGame,
                                                     std::shared_ptr<Platform::IVaneCrashlytics> crashlytics)
    : _style(std::move(style)), _params(std::move(params)), _store(std::move(store)),
      _isTutorialGame(std::move(isTutorialGame)), _crashlytics(std::move(crashlytics)) {
    if (!_style) {
        throw Base::ArgumentNullException("style");
    }
    if (!_params) {
        throw Base::ArgumentNullException("extendedParamsProvider");
    }
    if (!_store) {
        throw Base::ArgumentNullException("storeRepository");
    }
    // An empty std::function would throw only when called, so it is rejected here, at
    // construction.
    if (!_isTutorialGame) {
        throw Base::ArgumentNullException("gameModelManager");
    }
}

const std::shared_ptr<IBoardStyleProvider>& BoardStyleProviderCreator::GetBoardStyleProvider() {
    // Callers get a reference to this member, so it stays valid only as long as the creator lives.
    if (_boardStyleProvider) {
        return _boardStyleProvider;
    }
    const auto read = [this](BoardRemoteKeys::BoolKey key) {
        return _params->GetBoolValue(key.Key, key.Default);
    };

    std::shared_ptr<IBoardStyle> base = _style->StyleWithoutStore();
    // Either condition is enough: the parameter brings the store look even while the store is
    // disabled.
    if (_store->IsStoreEnabled() || read(BoardRemoteKeys::ForceDarkerClosedFont)) {
        base = std::make_shared<StoreBoardStyleDecorator>(base);
    }
    if (!_isTutorialGame()) {
        // The theme is built over the style made so far, so the store decorator must already be in
        // place; swapping the two steps would let its two colours cover the theme's.
        base = _store->CreateThemedStyle(base);
    }
    if (read(BoardRemoteKeys::ColoredNumbers) || read(BoardRemoteKeys::ColoredGenerationsBack) ||
        read(BoardRemoteKeys::ColoredGenerationsText)) {
        // The inner provider reads the parameters on each request, and the cache limits that to
        // one request per distinct digit and generation.
        _boardStyleProvider = std::make_shared<BoardStyleProviderCache>(
            std::make_shared<ScreenImprovementsBoardStyleProvider>(base, _params, _crashlytics));
    } else {
        // Every cell shares one style here, so a cache would have nothing to save.
        _boardStyleProvider = std::make_shared<BoardStyleProviderDefault>(base);
    }
    return _boardStyleProvider;
}

} // namespace Corvane::Tallyrun::GameUi
