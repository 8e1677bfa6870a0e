/*
 * Gives a failure as text, going by the reason first and looking at the exception only for the
 * reason Exception.
 */
#include "storage/packages/CvrFailMessage.h"

#include "base/Exceptions.h"

#include <string_view>

namespace Corvane::CVR {

std::optional<std::string> GetAsStringMessage(const CvrFailMessage& fail) {
    if (fail.reason == CvrFailReason::None) {
        return std::nullopt;
    }
    if (fail.reason != CvrFailReason::Exception) {
        const std::string_view name = Base::NameOf(fail.reason);
        // A reason without a name gives its number, such as "7".
        return name.empty() ? std::to_string(static_cast<int>(fail.reason)) : std::string(name);
    }
    if (!fail.exception) {
        return std::string();
    }
    return Base::ExceptionMessage(fail.exception, "unknown error");
}

} // namespace Corvane::CVR
