/*
 * Shortens the source and message of a handled game error and passes them on through
 * CorvaneAnalytics::HandledException. TrimString measures and cuts in a single pass.
 */
#include "platform/analytics/GameErrorsAndExceptionsAnalyticsSender.h"

#include "core/api/CorvaneAnalytics.h"

namespace Corvane::Platform {

std::string GameErrorsAndExceptionsAnalyticsSender::TrimString(std::optional<std::string_view> text) {
    if (!text) {
        return "<null>";
    }
    // Walks UTF-8 lead bytes: 4-byte sequences are two UTF-16 units.
    std::size_t units = 0;
    std::size_t cut = std::string_view::npos;
    for (std::size_t i = 0; i < text->size();) {
        const auto lead = static_cast<unsigned char>((*text)[i]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::size_t width = bytes == 4 ? 2 : 1;
        // Remembers where the cut would fall, since only later bytes show whether one is needed.
        // With 128 ASCII characters the cut is noted at 127 but the text is returned whole; with
        // 130, the first 127 and the ellipsis are returned.
        if (cut == std::string_view::npos && units + width > MaxTextLength - 1) {
            cut = i;
        }
        units += width;
        if (units > MaxTextLength) {
            return std::string(text->substr(0, cut)) + "\u2026";
        }
        i += bytes;
    }
    return std::string(*text);
}

void GameErrorsAndExceptionsAnalyticsSender::SendGameHandledException(
    std::string_view source, ExceptionReason reason, std::optional<std::string_view> object,
    std::optional<std::string_view> message) {
    // A missing message stays missing; TrimString would turn it into the text "<null>".
    const std::optional<std::string> shortMessage =
        message ? std::optional<std::string>(TrimString(message)) : std::nullopt;
    CorvaneAnalytics::HandledException("game", TrimString(source), Base::NameOf(reason, "logic_error"),
                                       std::nullopt, object, shortMessage);
}

} // namespace Corvane::Platform
