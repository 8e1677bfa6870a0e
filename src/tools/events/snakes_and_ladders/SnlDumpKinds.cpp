/*
 * Wraps a container reader, which returns a bool and fills a JSON argument, as a function that
 * returns the JSON, or none when the reader fails.
 */
#include "tools/events/snakes_and_ladders/SnlDumpKinds.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump {

Kind::ShowFunction Showing(Serialization::ContainerJsonReader read) {
    return [read](std::span<const std::uint8_t> bytes) -> std::optional<nlohmann::ordered_json> {
        nlohmann::ordered_json json;
        if (!read(bytes, json)) {
            return std::nullopt;
        }
        return json;
    };
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Dump
