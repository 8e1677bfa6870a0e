#pragma once

#include "economy/api/ISeedsParamsProvider.h"
#include "session/api/GameType.h"
#include "session/seeds/IFirstSessionFlag.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Generators {

// The remote first-session field: a seed text or a Base64 board for the very
// first field of a fresh install. It applies to default games until it has
// been used once, and only in the app's first session. Main thread.
class FirstSessionProvider {
public:
    // `sessionNumber` gives the app's session number (the app controller's);
    // it is asked once, when first needed. Each service is required: a
    // missing one throws ArgumentNullException naming it.
    FirstSessionProvider(std::shared_ptr<IFirstSessionFlag> profile,
                         std::function<std::int32_t()> sessionNumber,
                         std::shared_ptr<const Economy::ISeedsParamsProvider> seedsParams);

    // A default game, the profile flag not set, "first_session_enabled" on
    // and the app's session number (read once per run) below 2.
    bool IsFirstSessionGame(Gameplay::GameType type);
    // "first_session_field" while IsFirstSessionGame holds, else none.
    std::optional<std::string> GetFirstSessionField(Gameplay::GameType type);
    void MarkApplied();

private:
    std::shared_ptr<IFirstSessionFlag> _profile;
    std::function<std::int32_t()> _readSessionNumber;
    std::shared_ptr<const Economy::ISeedsParamsProvider> _seedsParams;
    std::optional<std::int32_t> _sessionNumber;
};

} // namespace Corvane::Tallyrun::Generators
