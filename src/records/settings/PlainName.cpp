/*
 * Judges a name by its text alone, without looking at the disk.
 */
#include "records/settings/PlainName.h"

namespace Corvane::Tallyrun {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // The length 4 keeps the NUL in the searched set.
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

} // namespace Corvane::Tallyrun
