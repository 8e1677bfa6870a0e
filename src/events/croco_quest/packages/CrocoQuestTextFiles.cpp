/*
 * Turns a flat JSON object of texts into the list layout of a localization file and wraps it as a
 * single "en" file.
 */
#include "events/croco_quest/packages/CrocoQuestTextFiles.h"

#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestTextFiles {

std::shared_ptr<Localization::LocalizationFiles> Read(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    // With exceptions turned off, malformed input gives a discarded value, which is not an object
    // and so ends in null below.
    const auto texts = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!texts.is_object()) {
        return nullptr;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : texts.items()) {
        if (value.is_string()) {
            // {"a": "x", "b": 3} becomes {"LocalizationList": [{"Key": "a", "Value": "x"}]}.
            list.push_back({{"Key", key}, {"Value", value}});
        }
    }
    auto files = std::make_shared<Localization::LocalizationFiles>();
    files->Files.push_back(std::make_shared<Localization::LocalizationTextFile>(
        "en", Localization::TextAsset::FromText(name, nlohmann::json{{"LocalizationList", list}}.dump()), false, true));
    return files;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestTextFiles
