#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Platform {

// Why a handled error is reported; reports carry the member's name.
enum class ExceptionReason {
    no_data,
    invalid_value,
    converting_exception,
    no_file,
    read_exception,
    write_exception,
    download_error,
    invalid_usage,
    threading_exception,
    logic_error,
};

// The game's sender of handled-error reports (the "game_handled_exception"
// analytics event with module "game"). Code below the platform bridge reports
// through Instance(); the bridge installs its sender at app load, tests a
// recording one. Until one is installed, reports are dropped, so callers
// report at any time without checking. Reporting never throws.
class IGameErrorsAndExceptionsAnalyticsSender {
public:
    virtual ~IGameErrorsAndExceptionsAnalyticsSender() = default;

    // `object` and `message` are sent only when given. May be called from any
    // thread.
    virtual void SendGameHandledException(std::string_view source, ExceptionReason reason,
                                          std::optional<std::string_view> object,
                                          std::optional<std::string_view> message) = 0;

    // Bad game data: a handled exception whose source is "[GameDataError]
    // Type: " + type + ", Mode: " + mode. Types are "game_config",
    // "api_params" and "content_file"; modes 1 the main game, 2 the daily
    // challenge, 3 live-ops events.
    void SendGameDataError(std::string_view type, int mode, ExceptionReason reason,
                           std::optional<std::string_view> objectName,
                           std::optional<std::string_view> message) {
        const std::string source =
            "[GameDataError] Type: " + std::string(type) + ", Mode: " + std::to_string(mode);
        SendGameHandledException(source, reason, objectName, message);
    }

    // A level seed that cannot be used: "Invalid seed {dataId} stage
    // #{stageIdx + 1}: '{seed}'", a missing seed written "null".
    void SendInvalidSeed(int mode, std::string_view dataId, std::optional<std::string_view> seed,
                         int stageIdx) {
        const std::string message = "Invalid seed " + std::string(dataId) + " stage #" +
                                    std::to_string(stageIdx + 1) + ": '" +
                                    (seed ? std::string(*seed) : std::string("null")) + "'";
        SendGameDataError("content_file", mode, ExceptionReason::invalid_value, "String", message);
    }

    // Installs the process's sender and returns the one it replaces; null
    // uninstalls.
    static std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender>
    SetInstance(std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender> sender) {
        return TheSlot().exchange(std::move(sender));
    }
    static std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender> Instance() { return TheSlot().load(); }

private:
    static std::atomic<std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender>>& TheSlot() {
        static std::atomic<std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender>> slot;
        return slot;
    }
};

} // namespace Corvane::Platform
