#include "platform/analytics/GameErrorsAndExceptionsAnalyticsSender.h"

#include "platform/api/CorvaneAnalytics.h"

namespace Corvane::Platform {

namespace {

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
    CorvaneAnalytics::HandledException("game", *Cut(source), Base::NameOf(reason, "logic_error"), std::nullopt, Cut(object), Cut(message));
}

} // namespace Corvane::Platform
