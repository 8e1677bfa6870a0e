#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reading what a headless run of the program left: the objects a script's
// `tree` wrote, the events of the analytics log and the lines it printed.
namespace Corvane::Tallyrun::Testing {

// The file as JSON; a discarded value when it is missing or not JSON.
nlohmann::json ReadJson(const std::filesystem::path& path);
// The entry of `tree` with that path; null when the object was not shown.
const nlohmann::json* Find(const nlohmann::json& tree, const std::string& path);
// The log's lines whose "event" is `name`, in order.
std::vector<nlohmann::json> Events(const std::filesystem::path& log, const std::string& name);
// The lines of a run's output that tell where the game is, in order: the
// scenes ("scene Menu") and the start-up steps ("startup 2").
std::vector<std::string> FlowLines(const std::string& out);

} // namespace Corvane::Tallyrun::Testing
