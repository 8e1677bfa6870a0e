#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun {

// A stages database: from which stage (counted from 1) which seeds database
// applies. The JSON text of the package resource "stages_db".
struct GameStagesDb {
    struct Item {
        std::int32_t Stage = 0;
        std::string SeedsDb;
    };
    std::vector<Item> Items;

    // A text without "Items" gives none; a text that does not read throws
    // nlohmann::json::exception.
    static GameStagesDb FromJson(std::string_view json);
};

// A seeds database: seed texts. The JSON text of the resource "seeds_db".
struct GameSeedsDb {
    std::vector<std::string> Items;

    static GameSeedsDb FromJson(std::string_view json);
};

namespace GameStagesDbConstants {
inline constexpr const char* StagesDbResName = "stages_db";
inline constexpr const char* SeedsDbResName = "seeds_db";
inline constexpr const char* BuiltinStagesDbName = "sdb_35_builtin";
inline constexpr const char* BuiltinFolderName = "stages_db_builtin";
// The content folder of databases on the content server, and of the
// shipped ones among the shipped files.
inline constexpr const char* RemoteContentDirectory = "stages_db";
} // namespace GameStagesDbConstants

} // namespace Corvane::Tallyrun
