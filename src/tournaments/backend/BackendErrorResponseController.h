#pragma once

#include "net/HttpHeaders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Base {
class Random;
}

namespace Corvane::Tallyrun::Tournaments {

class TimeStampController;

// The last failed request, for the next request's headers, and the plan of
// the next poll after a failure. One per request manager.
class BackendErrorResponseController {
public:
    using RetryCallback = std::function<void()>;

    // Draws come from `random` when given (it must outlive this), else from a
    // source of this controller's own.
    explicit BackendErrorResponseController(TimeStampController& timeStampController,
                                            Base::Random* random = nullptr);
    ~BackendErrorResponseController();

    void RegisterSuccess();
    // `body` is the error reply's bytes (may be empty).
    void RegisterFail(std::string_view body, const Net::ResponseHeaders& headers,
                      const RetryCallback& callback);
    void ResetRetries() { _currentRetry = 0; }

    std::int32_t LastErrorCode() const { return _lastErrorCode; }
    const std::string& LastErrorMessage() const { return _lastErrorMessage; }
    std::int32_t CurrentRetry() const { return _currentRetry; }

    // The message an error body leaves: strict UTF-8, its first 256 UTF-16
    // units (a surrogate pair is never split), letters, digits and blanks of
    // ASCII only. None when the body is not UTF-8.
    static std::optional<std::string> CleanErrorMessage(std::string_view body);

private:
    void SetLastErrorData(std::int32_t code, std::string_view body);
    void DefaultRetry(const RetryCallback& callback);
    void RetryAtTime(std::int64_t updateTime, const RetryCallback& callback);
    std::int32_t GetDelayForRetry(std::int32_t retry);

    TimeStampController* _timeStampController;
    std::unique_ptr<Base::Random> _ownRandom;
    Base::Random* _random;
    std::int32_t _currentRetry = 0;
    std::int32_t _lastErrorCode = -1;
    std::string _lastErrorMessage;
};

} // namespace Corvane::Tallyrun::Tournaments
