// The fourteen readers of the tournaments module's containers (saved files,
// request and reply bodies) from arbitrary bytes: each answers no record, a
// record that writes back and reads again the same, or a failure with a
// message; nothing throws or reads past the input. A reply that reads is
// also validated, as every server reply is. The writer stores a missing
// object of the object-form containers as a default one, so a record read
// from arbitrary bytes may come back with it: what was written once must
// come back unchanged.

#include "tournaments/data/TournamentsSerializerFacade.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace Corvane::Tallyrun::Tournaments;

namespace {

template <class T> void Check(std::span<const std::uint8_t> bytes) {
    const auto read = TournamentsSerializerFacade::TryDeserialize<T>(bytes);
    if (!read) {
        if (read.Error().message.empty()) {
            std::abort();
        }
        return;
    }
    if (!*read) {
        return; // the container describes no such record
    }
    const T& record = **read;
    if constexpr (requires { record.GetActualTournamentResponse(); }) {
        if (const auto* tournament = record.GetActualTournamentResponse()) {
            (void)tournament->IsValid();
        }
    }
    const auto written = TournamentsSerializerFacade::TrySerialize(record);
    if (!written) {
        return; // a value the writer refuses
    }
    const auto again = TournamentsSerializerFacade::TryDeserialize<T>(*written);
    if (!again || !*again) {
        std::abort();
    }
    const auto rewritten = TournamentsSerializerFacade::TrySerialize(**again);
    if (!rewritten) {
        std::abort();
    }
    const auto third = TournamentsSerializerFacade::TryDeserialize<T>(*rewritten);
    if (!third || !*third || !(**third == **again)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Check<CachedResourcesData>(bytes);
    Check<CommonPersistentData>(bytes);
    Check<LastRequestData>(bytes);
    Check<SavedGameInfoData>(bytes);
    Check<ApiMigration::TournamentInfoData>(bytes);
    Check<TournamentsEventProgressData>(bytes);
    Check<ApiMigration::TournamentsMigrationData>(bytes);
    Check<TournamentsRequestData>(bytes);
    Check<TournamentsResponseData>(bytes);
    Check<TournamentsResponseTournamentData>(bytes);
    Check<TournamentsSavedGameResultsData>(bytes);
    Check<TournamentsUiData>(bytes);
    Check<UserTokenData>(bytes);
    Check<TournamentsEdmData>(bytes);
    return 0;
}
