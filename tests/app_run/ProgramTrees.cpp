/*
 * Turns the files and the printed output of a run into values that a test can search. Text that is
 * not valid JSON never throws here; it becomes a discarded value or a skipped line.
 */
#include "app_run/ProgramTrees.h"

#include <fstream>
#include <sstream>

namespace Corvane::Tallyrun::Testing {

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // The last argument turns parse exceptions off.
    return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* Find(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        // The first match wins. The returned pointer leads into the caller's tree and is valid
        // only while that tree lives unchanged.
        if (entry.value("path", "") == path) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<nlohmann::json> Events(const std::filesystem::path& log, const std::string& name) {
    std::vector<nlohmann::json> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        // The object check has to come first, because value() throws on anything else, including
        // the discarded result of a half-written line.
        if (event.is_object() && event.value("event", "") == name) {
            events.push_back(std::move(event));
        }
    }
    return events;
}

std::vector<std::string> FlowLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // The trailing space is part of the match, so a longer word with the same beginning is not
        // taken.
        if (line.starts_with("scene ") || line.starts_with("startup ")) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace Corvane::Tallyrun::Testing
