#pragma once

#include "base/Exceptions.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Corvane::Net::Content {

// The game's handled-error report of the content providers; dropped while
// no sender is installed.
void Report(std::string_view source, Platform::ExceptionReason reason, std::optional<std::string_view> object,
            std::optional<std::string_view> message);

// A resource name is appended to the content address and to a cache folder:
// only relative names of plain parts ("a/b.cvr") may be; absolute names,
// "." or "..", backslashes and empty parts are refused.
bool IsSafeRelativeName(std::string_view name);

// A constructor's collaborator; a missing one throws, naming the parameter.
template <typename T> std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
    if (!value) {
        throw Base::ArgumentNullException(name);
    }
    return value;
}

} // namespace Corvane::Net::Content
