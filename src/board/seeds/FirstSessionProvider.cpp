/*
 * Decides whether a new game should start from the special first-session field and supplies that
 * field's text. The decision combines the game type, the profile's applied flag, the parameter
 * switch and the session number. Asking for the field does not use it up: the caller reports that
 * through MarkApplied.
 */
#include "board/seeds/FirstSessionProvider.h"

#include "core/data/RequiredArgument.h"

namespace Corvane::Tallyrun::Generators {

using DataManagement::RequiredArgument;

FirstSessionProvider::FirstSessionProvider(std::shared_ptr<IFirstSessionFlag> profile,
                                           std::shared_ptr<Platform::IVaneAppController> appController,
                                           std::shared_ptr<const Economy::ISeedsParamsProvider> seedsParams)
    : _profile(RequiredArgument(std::move(profile), "UserProfileManager")),
      _appController(RequiredArgument(std::move(appController), "VaneAppController")),
      _seedsParams(RequiredArgument(std::move(seedsParams), "ExtendedParamsProvider")) {}

bool FirstSessionProvider::IsFirstSessionGame(Gameplay::GameType type) {
    // The session number is not read until all three of these conditions let the game through.
    if (type != Gameplay::GameType::Default || _profile->FirstSessionFieldWasApplied() ||
        !_seedsParams->GetIsFirstSessionEnabled()) {
        return false;
    }
    // Read once and kept, so later calls on this object judge by the same session number.
    if (!_sessionNumber) {
        _sessionNumber = _appController->SessionNumber();
    }
    // Session numbers 0 and 1 qualify; 2 and above do not.
    return *_sessionNumber < 2;
}

std::optional<std::string> FirstSessionProvider::GetFirstSessionField(Gameplay::GameType type) {
    return IsFirstSessionGame(type) ? _seedsParams->GetFirstSessionField() : std::nullopt;
}

void FirstSessionProvider::MarkApplied() {
    // Sets the flag that IsFirstSessionGame tests first for default games.
    _profile->SetFirstSessionFieldWasApplied();
}

} // namespace Corvane::Tallyrun::Generators
