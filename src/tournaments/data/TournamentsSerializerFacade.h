#pragma once

#include "storage/serialization/GeneratedContainer.h"
#include "tournaments/data/CachedResourcesData.h"
#include "tournaments/data/CommonPersistentData.h"
#include "tournaments/data/LastRequestData.h"
#include "tournaments/data/TournamentInfoData.h"
#include "tournaments/data/TournamentsEdmData.h"
#include "tournaments/data/TournamentsEventProgressData.h"
#include "tournaments/data/TournamentsMigrationData.h"
#include "tournaments/data/TournamentsRequestData.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/data/TournamentsSavedGameResultsData.h"
#include "tournaments/data/TournamentsUiData.h"
#include "tournaments/data/UserTokenData.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The containers of the module's fourteen root records. Reading never
// throws: a failure is reported (the records' profile reports every failed
// safe call) and returned; a container whose descriptions lack the root
// class is no failure but no record, a null pointer.
namespace Corvane::Tallyrun::Tournaments::TournamentsSerializerFacade {

template <class T>
concept FacadeRecord = std::same_as<T, CachedResourcesData> || std::same_as<T, CommonPersistentData> ||
    std::same_as<T, LastRequestData> || std::same_as<T, SavedGameInfoData> ||
    std::same_as<T, ApiMigration::TournamentInfoData> || std::same_as<T, TournamentsEventProgressData> ||
    std::same_as<T, ApiMigration::TournamentsMigrationData> || std::same_as<T, TournamentsRequestData> ||
    std::same_as<T, TournamentsResponseData> || std::same_as<T, TournamentsResponseTournamentData> ||
    std::same_as<T, TournamentsSavedGameResultsData> || std::same_as<T, TournamentsUiData> ||
    std::same_as<T, UserTokenData> || std::same_as<T, TournamentsEdmData>;

template <FacadeRecord T> using ReadResult = Serialization::RecordResult<std::shared_ptr<T>>;

// False only when the bytes parse up to a description block that lacks the
// class; bytes that do not parse that far are left to the reader to refuse.
bool MayHoldClass(std::span<const std::uint8_t> bytes, std::uint8_t classId);

// Throws at the format's limits (a text over 65,535 bytes, say).
template <FacadeRecord T> std::vector<std::uint8_t> Serialize(const T& record) {
    return Serialization::GeneratedContainer<T>::SerializeContainer(record);
}

// The bytes, or none after the failure was reported. Never throws.
template <FacadeRecord T> std::optional<std::vector<std::uint8_t>> TrySerialize(const T& record) {
    auto bytes = Serialization::GeneratedContainer<T>::SerializeContainerSafe(record);
    if (!bytes) {
        return std::nullopt;
    }
    return std::move(bytes).Value();
}

template <FacadeRecord T> ReadResult<T> TryDeserialize(std::span<const std::uint8_t> bytes) {
    if (!MayHoldClass(bytes, Serialization::RecordTraits<T>::ClassId)) {
        return std::shared_ptr<T>();
    }
    auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    if (!read) {
        return read.Error();
    }
    return std::make_shared<T>(std::move(read).Value());
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsSerializerFacade
