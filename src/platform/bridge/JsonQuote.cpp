/*
 * Hands the text to the core JSON code's own quoting routine.
 */
#include "platform/bridge/JsonQuote.h"

#include "core/json/LimitedJson.h"

namespace Corvane::Platform {

std::string JsonQuote(std::string_view text) {
    return Corvane::Json::Quoted(text);
}

} // namespace Corvane::Platform
