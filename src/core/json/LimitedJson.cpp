#include "core/json/LimitedJson.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Json {

bool NestsDeeperThan(std::string_view text, std::size_t depth) {
    std::size_t level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level > depth) {
                return true;
            }
        } else if ((c == ']' || c == '}') && level > 0) {
            --level;
        }
    }
    return false;
}

Base::Result<nlohmann::json, ParseFailure> TryParseLimited(std::string_view text, ParseLimits limits) {
    if (text.size() > limits.MaxBytes) {
        return Base::Fail(ParseFailure::TooLarge,
                          "larger than " + std::to_string(limits.MaxBytes) + " bytes");
    }
    if (NestsDeeperThan(text, limits.MaxDepth)) {
        return Base::Fail(ParseFailure::TooDeep,
                          "nested deeper than " + std::to_string(limits.MaxDepth) + " levels");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return Base::Fail(ParseFailure::Malformed, "not JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::out_of_range&) {
        // A number past a double's range ("1e999") is thrown as its own kind.
        return Base::Fail(ParseFailure::Malformed, "not JSON (a number out of range)");
    }
}

nlohmann::json ParseLimited(std::string_view text) {
    return TryParseLimited(text).ValueOr(nlohmann::json(nlohmann::json::value_t::discarded));
}

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    std::string out;
    const std::size_t shown = std::min(text.size(), maxBytes);
    out.reserve(shown + 8);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out.push_back(static_cast<char>(byte));
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
            out += escaped;
        }
    }
    if (shown < text.size()) {
        out += "...";
    }
    return out;
}

std::string Quoted(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Corvane::Json
