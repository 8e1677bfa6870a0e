/*
 * Records the last failed request and decides when the next one may go out. RegisterFail reads an
 * error code from the reply's headers, stores it with the cleaned message, then picks a plan: a
 * growing random delay, or the time the server named. Either plan sets the delay on the time stamp
 * controller before it runs the callback, so the callback already finds the new delay in place.
 * RegisterSuccess clears the retry count and the code.
 */
#include "tournaments/backend/BackendErrorResponseController.h"

#include "base/Random.h"
#include "base/Utf8.h"
#include "tournaments/backend/RequestHeadersBuilder.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsReports.h"

#include <charconv>

namespace Corvane::Tallyrun::Tournaments {

namespace {
std::optional<std::int32_t> ResponseCode(const Net::ResponseHeaders& headers) {
    auto value = RequestHeadersBuilder::RetrieveLongHeader(headers, Constants::ErrorResponseHeaderKey);
    // A number outside 32 bits counts as no code at all; the cast below would otherwise turn it
    // into a different one.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

bool IsKept(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}
} // namespace

// _random may point into _ownRandom, so _ownRandom has to stay declared before it in the class.
BackendErrorResponseController::BackendErrorResponseController(TimeStampController& timeStampController,
                                                               Base::Random* random)
    : _timeStampController(&timeStampController),
      _ownRandom(random ? nullptr : std::make_unique<Base::Random>()),
      _random(random ? random : _ownRandom.get()) {}

// Defined here because the header only forward-declares Base::Random, and the unique_ptr needs the
// full type to delete it.
BackendErrorResponseController::~BackendErrorResponseController() = default;

void BackendErrorResponseController::RegisterSuccess() {
    _currentRetry = 0;
    // BuildHeaders writes the last-error header only for codes above 0, so -1 keeps it out.
    _lastErrorCode = -1;
}

void BackendErrorResponseController::RegisterFail(std::string_view body, const Net::ResponseHeaders& headers,
                                                  const RetryCallback& callback) {
    const auto code = ResponseCode(headers);
    if (!code) {
        // A time-out or a request refused before sending: the next poll stays
        // as the reply's headers (or their default) set it.
        callback();
        return;
    }
    SetLastErrorData(*code, body);
    // These codes take the random delay even when the reply names an update time.
    if (*code == 0 || *code == 502 || *code == 504) {
        DefaultRetry(callback);
        return;
    }
    const auto updateTime =
        RequestHeadersBuilder::RetrieveLongHeader(headers, Constants::NextUpdateTimeHeader);
    if (!updateTime) {
        // DefaultRetry raises this to 3, which selects the longest delay as long as MaxRetryCount
        // is above 2.
        _currentRetry = 2;
        DefaultRetry(callback);
        return;
    }
    if (*code >= 400 && *code <= 599) {
        RetryAtTime(*updateTime, callback);
    }
    // Any other code with an update time: the delay read from the headers
    // stands and no retry is planned until another trigger.
}

std::optional<std::string> BackendErrorResponseController::CleanErrorMessage(std::string_view body) {
    std::vector<char32_t> codePoints;
    if (!Base::Utf8::Decode(body, codePoints)) {
        return std::nullopt;
    }
    std::string cleaned;
    std::int32_t units = 0;
    for (char32_t c : codePoints) {
        // Dropped characters count toward the limit as well. A code point from 0x10000 up takes
        // two units, so at 255 of 256 units it would make 257 and the loop ends before it.
        units += c >= 0x10000 ? 2 : 1;
        if (units > Constants::MaxErrorMessageLength) {
            break;
        }
        if (IsKept(c)) {
            cleaned.push_back(static_cast<char>(c));
        }
    }
    return cleaned;
}

void BackendErrorResponseController::SetLastErrorData(std::int32_t code, std::string_view body) {
    _lastErrorCode = code;
    if (body.empty()) {
        return;
    }
    auto cleaned = CleanErrorMessage(body);
    if (!cleaned) {
        TournamentsReports::SendGameHandledException("string_serializer", "parse_error", "last_error_data",
                                                     "The error body is not valid UTF-8");
    }
    // A body that cannot be decoded clears the earlier message.
    _lastErrorMessage = cleaned.value_or(std::string());
}

void BackendErrorResponseController::DefaultRetry(const RetryCallback& callback) {
    // Once the limit is reached neither the delay nor the callback happens, until something such
    // as RegisterSuccess lowers the count.
    if (_currentRetry >= Constants::MaxRetryCount) {
        return;
    }
    ++_currentRetry;
    // The draw is multiplied by 60: a first retry that draws 4 sets a delay of 240.
    _timeStampController->SetNextRequestDelay(static_cast<std::int64_t>(GetDelayForRetry(_currentRetry)) *
                                              60);
    callback();
}

void BackendErrorResponseController::RetryAtTime(std::int64_t updateTime, const RetryCallback& callback) {
    // A time named by the server starts the count of random retries afresh.
    _currentRetry = 0;
    // The delay is measured against the server's time stamp, not against the device's clock.
    _timeStampController->SetNextRequestDelay(
        TimeStampController::Difference(updateTime, _timeStampController->ServerTimeStamp()));
    callback();
}

std::int32_t BackendErrorResponseController::GetDelayForRetry(std::int32_t retry) {
    if (retry <= 1) {
        return _random->Next(3, 6);
    }
    if (retry == 2) {
        return _random->Next(10, 16);
    }
    return _random->Next(300, 360);
}

} // namespace Corvane::Tallyrun::Tournaments
