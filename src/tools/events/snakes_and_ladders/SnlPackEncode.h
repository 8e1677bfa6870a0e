#pragma once

#include "tools/events/snakes_and_ladders/SnlContentTool.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// The balance package's records from their JSON, in a unit of their own:
// their JSON and container code is what makes a unit slow to compile.
// `where` names the resource in the message of a bad source.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Pack {

using Encoded = Base::Result<std::vector<std::uint8_t>, SnlToolFailure>;

Encoded EncodeBalance(const nlohmann::ordered_json& json, const std::string& where);
Encoded EncodeEnemies(const nlohmann::ordered_json& json, const std::string& where);
Encoded EncodeRestarts(const nlohmann::ordered_json& json, const std::string& where);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools::Pack
