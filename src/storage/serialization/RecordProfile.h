#pragma once

namespace Corvane::Serialization {

// How the coders of a group of records treat a missing record. The bytes
// written are the same for every profile.
enum class RecordProfile {
    // The game's own records: a null record pointer met while writing throws
    // NullReferenceException; the safe wrappers report nothing.
    Game,
    // The modules that pass records by value (daily challenge, content
    // service, events, rate-us): the same rules as Game.
    ValueForm,
    // The avatars, awards, tournaments, localization and cached-content-file
    // modules: a null record pointer is reported and written as a default
    // record, and the safe wrappers report the failures they return.
    ObjectForm,
};

} // namespace Corvane::Serialization
