/*
 * Answers each switch by reading its key from the remote parameters at the moment of the call. The
 * keys and their defaults live in BoardRemoteKeys, so a new switch needs a key there and an
 * accessor here.
 */
#include "game_ui/board/ScreenImprovementsWrapper.h"

#include "base/Exceptions.h"
#include "economy/api/IRemoteBoolParams.h"
#include "game_ui/board/style/BoardRemoteKeys.h"

namespace Corvane::Tallyrun::GameUi {

namespace {
// The key carries its own default, which goes along with every read, so a default is changed at
// the key and not in the accessors.
bool Read(const Economy::IRemoteBoolParams& params, BoardRemoteKeys::BoolKey key) {
    return params.GetBoolValue(key.Key, key.Default);
}
} // namespace

ScreenImprovementsWrapper::ScreenImprovementsWrapper(std::shared_ptr<const Economy::IRemoteBoolParams> params)
    : _params(std::move(params)) {
    // Checked once here because the accessors dereference `_params` without a test of their own.
    if (!_params) {
        throw Base::ArgumentNullException("extendedParamsProvider");
    }
}

bool ScreenImprovementsWrapper::UseNewAddAnimation() const {
    return Read(*_params, BoardRemoteKeys::NewAddAnimation);
}
bool ScreenImprovementsWrapper::UseNewScoreAnimation() const {
    return Read(*_params, BoardRemoteKeys::NewScoreAnimation);
}
bool ScreenImprovementsWrapper::UseBoosterAnimations() const {
    return Read(*_params, BoardRemoteKeys::HintNewAnim);
}
bool ScreenImprovementsWrapper::UseNewEndGameAnimation() const {
    return Read(*_params, BoardRemoteKeys::NewEndGameAnimation);
}
bool ScreenImprovementsWrapper::UseStageAddAnimation() const {
    return Read(*_params, BoardRemoteKeys::StageAddAnimation);
}
bool ScreenImprovementsWrapper::UseAdaptiveUi() const {
    return Read(*_params, BoardRemoteKeys::AdaptiveUi);
}
bool ScreenImprovementsWrapper::UseToolbarLocking() const {
    return Read(*_params, BoardRemoteKeys::ToolbarLocking);
}
bool ScreenImprovementsWrapper::UseEndGameSecondChance() const {
    return Read(*_params, BoardRemoteKeys::NewSecondChance);
}
bool ScreenImprovementsWrapper::UseMatchAnimation() const {
    // Coloured matches imply match animation: with the plain key off and the coloured key on, both
    // accessors return true, so a caller may test this one first.
    return Read(*_params, BoardRemoteKeys::MatchAnimation) ||
           Read(*_params, BoardRemoteKeys::ColoredMatchAnimation);
}
bool ScreenImprovementsWrapper::UseColoredMatchAnimation() const {
    return Read(*_params, BoardRemoteKeys::ColoredMatchAnimation);
}

} // namespace Corvane::Tallyrun::GameUi
