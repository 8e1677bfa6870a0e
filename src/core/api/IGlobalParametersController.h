#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Gameplay {
// session/api/GameType.h; callers include it to name a game type.
enum class GameType : std::int32_t;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun {

// The game id reported with analytics. Whoever starts a game calls SetGameId;
// the menu's start calls ResetGameId.
class IGlobalParametersController {
public:
    virtual ~IGlobalParametersController() = default;
    virtual void Initialize() = 0;
    virtual void SetGameId(Gameplay::GameType gameType, std::string levelId) = 0;
    virtual void ResetGameId() = 0;
};

} // namespace Corvane::Tallyrun
