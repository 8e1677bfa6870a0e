#pragma once

#include "base/EnumNames.h"
#include "core/runtime/Runtime.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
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

constexpr auto EnumNames(ExceptionReason) {
    return std::to_array<Base::EnumName<ExceptionReason>>(
        {{ExceptionReason::no_data, "no_data"},
         {ExceptionReason::invalid_value, "invalid_value"},
         {ExceptionReason::converting_exception, "converting_exception"},
         {ExceptionReason::no_file, "no_file"},
         {ExceptionReason::read_exception, "read_exception"},
         {ExceptionReason::write_exception, "write_exception"},
         {ExceptionReason::download_error, "download_error"},
         {ExceptionReason::invalid_usage, "invalid_usage"},
         {ExceptionReason::threading_exception, "threading_exception"},
         {ExceptionReason::logic_error, "logic_error"}});
}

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

    // A write that failed for lack of space: a write_exception report with
    // the path and "Not enough space for file (<available>b of <data>b are
    // available)". At most two per sender (one sender serves a whole run),
    // so a full disk does not flood analytics.
    virtual void SendOutOfSpaceError(std::string_view source, std::string_view path, std::uint64_t dataBytes,
                                     std::uint64_t availableBytes) {
        {
            std::lock_guard lock(_limitsMutex);
            if (--_outOfSpaceReportsLeft < 0) {
                return;
            }
        }
        const std::string message = "Not enough space for file (" + std::to_string(availableBytes) + "b of " +
                                    std::to_string(dataBytes) + "b are available)";
        SendGameHandledException(source, ExceptionReason::write_exception, path, message);
    }

    // A read or write refused by the file system: a read_exception or
    // write_exception report with the path and the message, once per path
    // per sender.
    virtual void SendUnauthorisedAccessException(std::string_view source, std::string_view path,
                                                 std::string_view message, bool isReadException) {
        {
            std::lock_guard lock(_limitsMutex);
            if (!_accessReportedPaths.insert(std::hash<std::string_view>{}(path)).second) {
                return;
            }
        }
        SendGameHandledException(
            source, isReadException ? ExceptionReason::read_exception : ExceptionReason::write_exception,
            path, message);
    }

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
    std::mutex _limitsMutex;
    int _outOfSpaceReportsLeft = 2;
    std::unordered_set<std::size_t> _accessReportedPaths;

    static std::atomic<std::shared_ptr<IGameErrorsAndExceptionsAnalyticsSender>>& TheSlot() {
        return Core::ServiceSlot<IGameErrorsAndExceptionsAnalyticsSender>();
    }
};

} // namespace Corvane::Platform
