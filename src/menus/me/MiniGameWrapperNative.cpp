/*
 * Carries calls to the Android mini-games plugin and its answers back. A message passes from the
 * dispatcher's listener to OnNativeMessage, is parsed by ReadCallback on the calling thread, and
 * only a readable result is queued for the main thread, where the event is raised. The listener is
 * keyed by this object's address, from construction to destruction.
 */
#include "menus/me/MiniGameWrapperNative.h"

#include "core/json/LimitedJson.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::MiniGame {

namespace {

// ReadState casts an index in this array to MiniGameState, so the order must match the enum's
// values.
constexpr std::array<const char*, 5> StateNames{"started", "completed", "continued", "closed", "unknown"};

// Accepts a name or its index as text: "closed" and "3" both give the state with value 3. "7",
// "03" and "Closed" give none.
std::optional<MiniGameState> ReadState(const std::string& text) {
    for (std::size_t i = 0; i < StateNames.size(); ++i) {
        if (text == StateNames[i])
            return static_cast<MiniGameState>(i);
    }
    // A member's number written as text; any other number is no state.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '4')
        return static_cast<MiniGameState>(text[0] - '0');
    return std::nullopt;
}

} // namespace

MiniGameWrapperNative::MiniGameWrapperNative(std::shared_ptr<Platform::IAndroidNativeInvoker> plugin)
    : _plugin(plugin ? std::move(plugin)
                     : std::make_shared<Platform::AndroidNativeInvoker>(MiniGamesClassName)) {
    // The listener is registered before the plugin is initialised, so a message sent during that
    // call already finds it.
    Platform::VaneDispatcher::RegisterListener(
        this,
        [this](const std::string& message, const std::string& data) { OnNativeMessage(message, data); });
    _plugin->CallStatic(MiniGamesInit, {});
}

MiniGameWrapperNative::~MiniGameWrapperNative() {
    Platform::VaneDispatcher::UnregisterListener(this);
}

void MiniGameWrapperNative::StartMiniGame(const std::string& url, const std::string& noInternetTitle,
                                          const std::string& noInternetMessage,
                                          const std::string& buttonText) {
    const Platform::NativeArg args[] = {url, noInternetTitle, noInternetMessage, buttonText};
    _plugin->CallStatic(MiniGameShow, args);
}

std::optional<std::pair<MiniGameState, std::int32_t>>
MiniGameWrapperNative::ReadCallback(const std::string& data) {
    const nlohmann::json json = Json::ParseLimited(data);
    // Broken JSON arrives as a discarded value, so bad input ends in an empty result.
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto state = json.find("state");
    if (state == json.end() || !state->is_string())
        return std::nullopt;
    const std::optional<MiniGameState> parsed = ReadState(state->get<std::string>());
    if (!parsed)
        return std::nullopt;
    std::int32_t points = 0;
    if (const auto value = json.find("points"); value != json.end()) {
        // A value that is no 32-bit whole number makes the message unreadable.
        if (!value->is_number_integer())
            return std::nullopt;
        // The JSON library stores parsed whole numbers from 0 up as unsigned and negative ones as
        // signed, so each kind needs just one bound. 2147483648 is refused and -2147483648 is
        // accepted. The check comes before the get below, which would narrow the value without a
        // range test.
        if (value->is_number_unsigned()
                ? value->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                : value->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min()) {
            return std::nullopt;
        }
        points = value->get<std::int32_t>();
    }
    return std::pair{*parsed, points};
}

void MiniGameWrapperNative::OnNativeMessage(const std::string& message, const std::string& data) {
    // The text "0" is accepted as a message name beside CallbackMessage.
    if (message != CallbackMessage && message != "0")
        return;
    const auto callback = ReadCallback(data);
    if (!callback)
        return;
    // The weak pointer is tested before the event is touched, so a change that runs after the
    // wrapper's destruction raises nothing.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([this, alive = std::weak_ptr<int>(_alive), callback] {
        if (alive.lock())
            _stateChanged.Invoke(callback->first, callback->second);
    });
}

} // namespace Corvane::Tallyrun::MiniGame
