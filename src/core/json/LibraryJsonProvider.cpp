#include "core/json/LibraryJsonProvider.h"

#include "core/json/LimitedJson.h"

#include <nlohmann/json.hpp>

namespace Corvane::Json {

void IJsonProvider::ReadFailed(std::exception_ptr error) const {
    try {
        std::rethrow_exception(error);
    } catch (const nlohmann::json::exception& e) {
        throw JsonException(e.what());
    }
}

namespace {

std::string CompactText(const nlohmann::json& document) {
    try {
        return document.dump();
    } catch (const nlohmann::json::exception& e) {
        throw JsonException(e.what());
    }
}

nlohmann::json ParseText(const std::string& text) {
    if (NestsDeeperThan(text)) {
        throw JsonException("The JSON text nests deeper than " + std::to_string(MaxDepth) + " levels.");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonException(e.what());
    }
}

} // namespace

std::string LibraryJsonProvider::Write(const nlohmann::json& document) const {
    return CompactText(document);
}

nlohmann::json LibraryJsonProvider::Parse(const std::string& text) const {
    return ParseText(text);
}

std::string GamehostJsonProvider::Write(const nlohmann::json& document) const {
    return CompactText(document);
}

nlohmann::json GamehostJsonProvider::Parse(const std::string& text) const {
    nlohmann::json document = ParseText(text);
    if (!document.is_object()) {
        throw JsonException("JSON must represent an object type.");
    }
    return document;
}

} // namespace Corvane::Json
