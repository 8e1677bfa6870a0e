/*
 * Reads package JSON into plain lists and leaves failures to the caller as exceptions.
 */
#include "records/stages/GameStagesDb.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun {

GameStagesDb GameStagesDb::FromJson(std::string_view json) {
    const auto object = nlohmann::json::parse(json);
    GameStagesDb db;
    // A null "Items" counts as missing.
    if (const auto items = object.find("Items"); items != object.end() && !items->is_null()) {
        for (const auto& item : *items) {
            // An entry without "Stage" gets 0, one without "SeedsDb" an empty name, which
            // IsPlainFileName later refuses.
            db.Items.push_back({item.value("Stage", 0), item.value("SeedsDb", std::string())});
        }
    }
    return db;
}

GameSeedsDb GameSeedsDb::FromJson(std::string_view json) {
    const auto object = nlohmann::json::parse(json);
    GameSeedsDb db;
    if (const auto items = object.find("Items"); items != object.end() && !items->is_null()) {
        db.Items = items->get<std::vector<std::string>>();
    }
    return db;
}

} // namespace Corvane::Tallyrun
