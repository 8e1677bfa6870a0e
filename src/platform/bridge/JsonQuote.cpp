#include "platform/bridge/JsonQuote.h"

#include <nlohmann/json.hpp>

namespace Corvane::Platform {

std::string JsonQuote(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Corvane::Platform
