#include "platform/analytics/GameErrorsAndExceptionsAnalyticsSender.h"

#include "platform/api/CorvaneAnalytics.h"

namespace Corvane::Platform {

namespace {

std::string_view NameOf(ExceptionReason reason) {
    switch (reason) {
    case ExceptionReason::no_data:
        return "no_data";
    case ExceptionReason::invalid_value:
        return "invalid_value";
    case ExceptionReason::converting_exception:
        return "converting_exception";
    case ExceptionReason::no_file:
        return "no_file";
    case ExceptionReason::read_exception:
        return "read_exception";
    case ExceptionReason::write_exception:
        return "write_exception";
    case ExceptionReason::download_error:
        return "download_error";
    case ExceptionReason::invalid_usage:
        return "invalid_usage";
    case ExceptionReason::threading_exception:
        return "threading_exception";
    case ExceptionReason::logic_error:
        return "logic_error";
    }
    return "logic_error";
}

std::optional<std::string_view> Cut(std::optional<std::string_view> text) {
    if (text && text->size() > GameErrorsAndExceptionsAnalyticsSender::MaxTextLength) {
        return text->substr(0, GameErrorsAndExceptionsAnalyticsSender::MaxTextLength);
    }
    return text;
}

} // namespace

void GameErrorsAndExceptionsAnalyticsSender::SendGameHandledException(std::string_view source,
                                                                      ExceptionReason reason,
                                                                      std::optional<std::string_view> object,
                                                                      std::optional<std::string_view> message) {
    CorvaneAnalytics::HandledException("game", *Cut(source), NameOf(reason), std::nullopt, Cut(object), Cut(message));
}

} // namespace Corvane::Platform
