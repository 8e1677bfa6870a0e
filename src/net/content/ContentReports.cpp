/*
 * Forwards handled errors of the content providers to the installed sender, and tests that a
 * resource name stays below whatever it is appended to.
 */
#include "net/content/ContentReports.h"

namespace Corvane::Net::Content {

void Report(std::string_view source, Platform::ExceptionReason reason, std::optional<std::string_view> object,
            std::optional<std::string_view> message) {
    if (const auto sender = Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()) {
        sender->SendGameHandledException(source, reason, object, message);
    }
}

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // "a/b.cvr" yields "a", then "b.cvr", and passes when no slash is left. "/a", "a/" and "a//b"
    // each yield an empty part and fail.
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

} // namespace Corvane::Net::Content
