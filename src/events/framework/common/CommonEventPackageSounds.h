#pragma once

#include "events/framework/common/CommonEventSoundsController.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

// Registers an event's sound set read from its package (`text`, the shipped
// sound sets' form, its clips named by their files under `assets`) under the
// event's marker. A set that does not read is logged and left out: the
// event goes on silently. `where` names the set in the log, e.g. "water
// sort: event 7's sounds". Main thread.
void AddPackageSoundSet(CommonEventSoundsControllerSimple& sounds, std::uint32_t eventId,
                        std::string_view text, const std::filesystem::path& assets, const std::string& where);

} // namespace Corvane::Tallyrun::Events::Core
