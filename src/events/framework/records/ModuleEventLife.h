#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core::Records {

// The life state and finish reason of an event meta record as the kit's
// state machine runs them, for a module whose events know no other (its
// names them `using`, for ModuleEventMeta). Saved as one byte each: the
// values are in the modules' files, never to be renumbered.
enum class ModuleEventState : std::uint8_t { Idle = 0, Active = 1, Finished = 2 };
enum class ModuleEventFinishReason : std::uint8_t { None = 0, Timeout = 1, Complete = 2 };

} // namespace Corvane::Tallyrun::Events::Core::Records
