/*
 * Screens package names from remote settings before they enter a resource path, and cuts a short
 * name back out of such a path.
 */
#include "session/seeds/ResourceNames.h"

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"

#include <algorithm>

namespace Corvane::Tallyrun::Generators::ResourceNames {

bool IsSafeName(std::string_view name) {
    // Since "/" and "." fail the test, a passing name can neither add a folder nor change the
    // extension.
    return !name.empty() && name.size() <= MaxNameLength && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::optional<std::string> CheckedRemoteName(const std::optional<std::string>& name, std::string_view key,
                                             Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    // A missing or empty name is an ordinary case and goes unreported.
    if (!name || name->empty()) {
        return std::nullopt;
    }
    if (IsSafeName(*name)) {
        return name;
    }
    errors.SendGameDataError("api_params", 1, Platform::ExceptionReason::invalid_value, key,
                             "Invalid resource name");
    return std::nullopt;
}

std::string NameAfterFolder(std::string_view path) {
    const auto slash = path.find('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    // The sizes are unsigned, so a shorter path would wrap the length below: "a/xyz" has size 5,
    // less than 2 + 4, and is returned whole.
    if (path.size() < start + 4) {
        return std::string(path);
    }
    return std::string(path.substr(start, path.size() - start - 4));
}

} // namespace Corvane::Tallyrun::Generators::ResourceNames
