/*
 * Turns the bytes of a reply into response data, or into null when they can't be used. A readable
 * reply is checked against the stored one if there is one, otherwise on its own. Nothing is stored
 * here; merging is left to the caller.
 */
#include "tournaments/backend/SingleResponseBuilder.h"

#include "tournaments/backend/TournamentsManagerData.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

namespace Corvane::Tallyrun::Tournaments {

std::shared_ptr<TournamentsResponseData>
SingleResponseBuilder::BuildResponseData(std::span<const std::uint8_t> body) {
    if (body.empty()) {
        return nullptr;
    }
    auto read = TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(body);
    if (!read || !read.Value()) {
        return nullptr;
    }
    auto reply = std::move(read).Value();
    const bool valid = _data->HasSavedBackendSingleResponse()
                           ? IsValidResponse(*reply, _data->SingleResponse())
                           : IsValidFirstResponse(*reply);
    return valid ? reply : nullptr;
}

bool SingleResponseBuilder::IsValidFirstResponse(const TournamentsResponseData& reply) {
    const auto* current = reply.Tournament();
    const auto* result = reply.TournamentResult();
    return (current == nullptr || current->IsValid()) && (result == nullptr || result->IsValid());
}

bool SingleResponseBuilder::IsValidResponse(const TournamentsResponseData& reply,
                                            const TournamentsResponseData& stored) {
    const auto* current = reply.Tournament();
    const auto* result = reply.TournamentResult();
    const auto* storedCurrent = stored.Tournament();
    // A result must be valid and belong to the stored tournament. A force-kill reply skips both
    // checks.
    if (result != nullptr && !reply.IsForceKill()) {
        if (storedCurrent == nullptr || storedCurrent->Uuid != result->Uuid || !result->IsValid()) {
            return false;
        }
    }
    if (current == nullptr) {
        return true;
    }
    // Another tournament may follow only together with a result: with A stored, B alone is
    // refused, while a valid result of A plus a valid B passes.
    if (result == nullptr && storedCurrent != nullptr && storedCurrent->Uuid != current->Uuid) {
        return false;
    }
    return current->IsValid();
}

} // namespace Corvane::Tallyrun::Tournaments
