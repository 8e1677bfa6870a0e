#pragma once

#include "menus/me/IMiniGameWrapper.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Corvane::Platform {
class IAndroidNativeInvoker;
}

namespace Corvane::Tallyrun::MiniGame {

// The mini-games plugin class, by static calls; its messages
// "CMiniGameCallback" {"state", "points"} become state changes raised on
// the main thread. Made once: it registers its listener and initialises the
// plugin. Anything else the plugin sends is ignored without a report.
class MiniGameWrapperNative final : public IMiniGameWrapper {
public:
    static constexpr const char* MiniGamesClassName = "com.corvane.minigames.MiniGamesPlugin";
    static constexpr const char* MiniGamesInit = "MiniGamesInit";
    static constexpr const char* MiniGameShow = "MiniGameShow";
    static constexpr const char* CallbackMessage = "CMiniGameCallback";

    // `plugin` null: the plugin class of the installed native runtime.
    explicit MiniGameWrapperNative(std::shared_ptr<Platform::IAndroidNativeInvoker> plugin = nullptr);
    ~MiniGameWrapperNative() override;
    MiniGameWrapperNative(const MiniGameWrapperNative&) = delete;
    MiniGameWrapperNative& operator=(const MiniGameWrapperNative&) = delete;

    Base::Event<MiniGameState, std::int32_t>& MiniGameStateChanged() override { return _stateChanged; }
    void StartMiniGame(const std::string& url, const std::string& noInternetTitle,
                       const std::string& noInternetMessage, const std::string& buttonText) override;

    // Any thread: the dispatcher's listener.
    void OnNativeMessage(const std::string& message, const std::string& data);
    // The state and points a message's data carries: none for data that is
    // no JSON object or a state that is not one of the names (exact case)
    // or a number 0 to 4 written as text, or points that are no 32-bit
    // whole number; missing points are 0.
    static std::optional<std::pair<MiniGameState, std::int32_t>> ReadCallback(const std::string& data);

private:
    std::shared_ptr<Platform::IAndroidNativeInvoker> _plugin;
    Base::Event<MiniGameState, std::int32_t> _stateChanged;
    // Lets a change queued for the main thread find the wrapper gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::MiniGame
