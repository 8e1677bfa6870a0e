#pragma once

#include <filesystem>

namespace Corvane::Json {
class IJsonProvider;
}

namespace Corvane::CGAS {

class Analytics;

// Converts a cache written by older versions, whose metas and "coord" were
// JSON texts, to records, once per installation: afterwards the folder holds
// the marker "migrated_to_binary.cvm". A file that cannot be converted is
// reported (an unreadable meta is deleted, "coord" left as it was) and stops
// neither the others nor the marker. Creates the cache folder when missing.
void MigrateToBinary(const std::filesystem::path& cacheFolder, const Json::IJsonProvider& json,
                     const Analytics& analytics);

} // namespace Corvane::CGAS
