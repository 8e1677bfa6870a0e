#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Core {

enum class FallbackReason {
    None = 0,
    Storage = 10001,
    Network = 10002,
    Exception = 10003,
    Message = 10004,
    Server = 10005
};

// Why an operation fell back, with a code and a short JSON text. Texts are
// written into the JSON escaped, so a message holding a quote still makes
// valid JSON.
class IFallbackData {
public:
    virtual ~IFallbackData() = default;
    virtual int Code() const = 0;
    virtual std::string ToString() const = 0;
};

using FallbackDelegate = std::function<void(const std::shared_ptr<IFallbackData>&)>;

class StorageFallbackData final : public IFallbackData {
public:
    StorageFallbackData(std::int64_t requiredStorageSpace, std::int64_t availableSpace)
        : RequiredStorageSpace(requiredStorageSpace), AvailableSpace(availableSpace) {}
    int Code() const override { return static_cast<int>(FallbackReason::Storage); }
    // {"Code": 10001,"Available":A,"Required":R}
    std::string ToString() const override;

    std::int64_t RequiredStorageSpace;
    std::int64_t AvailableSpace;
};

class NetworkFallbackData final : public IFallbackData {
public:
    int Code() const override { return static_cast<int>(FallbackReason::Network); }
    // {"Code": 10002}
    std::string ToString() const override;
};

class ExceptionFallbackData final : public IFallbackData {
public:
    ExceptionFallbackData() = default;
    explicit ExceptionFallbackData(std::exception_ptr exception) : Exception(std::move(exception)) {}
    int Code() const override { return static_cast<int>(FallbackReason::Exception); }
    // {"Code": 10003,"Message":"M"} with the exception's message (empty without one).
    std::string ToString() const override;

    std::exception_ptr Exception;
};

class MessageFallbackData final : public IFallbackData {
public:
    MessageFallbackData() = default;
    explicit MessageFallbackData(std::string message) : Message(std::move(message)) {}
    int Code() const override { return static_cast<int>(FallbackReason::Message); }
    // {"Code": 10004,"Message":"M"}
    std::string ToString() const override;

    std::string Message;
};

class ServerFallbackData final : public IFallbackData {
public:
    ServerFallbackData(std::string url, int serverCode, std::string message, int time1s = 0)
        : Url(std::move(url)), ServerCode(serverCode), Message(std::move(message)), Time1s(time1s) {}
    int Code() const override { return static_cast<int>(FallbackReason::Server); }
    // {"Code": 10005,"Message":"M","ServerCode":S,"Url":"U"}; Time1s is not part of it.
    std::string ToString() const override;

    std::string Url;
    int ServerCode;
    std::string Message;
    // A time in whole seconds set by the sender.
    int Time1s;
};

} // namespace Corvane::Core
