/*
 * Turns a response's optional body and headers into plain strings, so a caller cannot tell an
 * absent value from an empty one.
 */
#include "net/WebRequestResponse.h"

namespace Corvane::Net {

std::string WebRequestResponse::GetText() const {
    return Bytes ? std::string(Bytes->begin(), Bytes->end()) : std::string{};
}

std::string WebRequestResponse::GetHeader(const std::string& key) const {
    if (!Headers) {
        return {};
    }
    for (const auto& [name, value] : *Headers) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

} // namespace Corvane::Net
