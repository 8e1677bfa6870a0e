#pragma once

#include "base/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::MiniGame {

// The states the mini-games plugin reports, by the texts it sends.
enum class MiniGameState : std::int32_t {
    started = 0,
    completed = 1,
    continued = 2,
    closed = 3,
    unknown = 4
};

// The mini-games plugin as the game sees it: a page shown over the app,
// whose state changes (with the points scored) arrive on the main thread.
class IMiniGameWrapper {
public:
    virtual ~IMiniGameWrapper() = default;
    virtual Base::Event<MiniGameState, std::int32_t>& MiniGameStateChanged() = 0;
    // The page's address, then the texts of the plugin's no-internet alert.
    virtual void StartMiniGame(const std::string& url, const std::string& noInternetTitle,
                               const std::string& noInternetMessage, const std::string& buttonText) = 0;
};

} // namespace Corvane::Tallyrun::MiniGame
