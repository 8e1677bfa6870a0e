/*
 * Turns any JSON value into an integer read that yields 0 rather than throwing.
 */
#include "records/migration/LegacyMigrationJson.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Data::LegacyMigration {

std::int32_t IntMember(const nlohmann::json& object, const char* name) {
    // Both 2.5 and true yield 0.
    if (object.is_object() && object.contains(name) && object[name].is_number_integer()) {
        return object[name].get<std::int32_t>();
    }
    return 0;
}

} // namespace Corvane::Tallyrun::Data::LegacyMigration
