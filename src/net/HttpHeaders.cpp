#include "net/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Net {

std::optional<std::string> FindHeader(const ResponseHeaders& headers, const std::string& name) {
    for (const auto& [key, value] : headers) {
        const bool same = key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                          });
        if (same) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Net
