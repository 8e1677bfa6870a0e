/*
 * Decides whether the remote first-session field still applies to a game and hands it out while it
 * does. Reading the field does not use it up: the answer changes only once the profile flag is
 * set, which MarkApplied does.
 */
#include "session/seeds/FirstSessionProvider.h"

#include "base/Exceptions.h"
#include "core/data/RequiredArgument.h"

namespace Corvane::Tallyrun::Generators {

using DataManagement::RequiredArgument;

FirstSessionProvider::FirstSessionProvider(std::shared_ptr<IFirstSessionFlag> profile,
                                           std::function<std::int32_t()> sessionNumber,
                                           std::shared_ptr<const Economy::ISeedsParamsProvider> seedsParams)
    : _profile(RequiredArgument(std::move(profile), "UserProfileManager")),
      _readSessionNumber(std::move(sessionNumber)),
      _seedsParams(RequiredArgument(std::move(seedsParams), "ExtendedParamsProvider")) {
    // Checked here because calling an empty std::function later would throw
    // std::bad_function_call.
    if (!_readSessionNumber) {
        throw Base::ArgumentNullException("VaneAppController");
    }
}

bool FirstSessionProvider::IsFirstSessionGame(Gameplay::GameType type) {
    // These tests come first, so the session number is not requested for games that are ruled out
    // anyway.
    if (type != Gameplay::GameType::Default || _profile->FirstSessionFieldWasApplied() ||
        !_seedsParams->GetIsFirstSessionEnabled()) {
        return false;
    }
    // The first answer is kept for the life of this object. A stored 1 passes the test below, a 2
    // does not.
    if (!_sessionNumber) {
        _sessionNumber = _readSessionNumber();
    }
    return *_sessionNumber < 2;
}

std::optional<std::string> FirstSessionProvider::GetFirstSessionField(Gameplay::GameType type) {
    return IsFirstSessionGame(type) ? _seedsParams->GetFirstSessionField() : std::nullopt;
}

void FirstSessionProvider::MarkApplied() {
    _profile->SetFirstSessionFieldWasApplied();
}

} // namespace Corvane::Tallyrun::Generators
