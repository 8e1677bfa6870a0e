#pragma once

#include "storage/store/LazyDataWrapper.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The wrappers of the module's saved files, one per file, reached through
// TournamentsPaths::Wrapper<W>(). Writes go through the safe writer: a record
// past the format's limits is reported and the file keeps its last copy.
// The format reads an empty text or collection back empty, so the records
// need no repair after reading.
namespace Corvane::Tallyrun::Tournaments {

template <class T> class TournamentsDataWrapper : public LocalDataStorage::LazyDataWrapper<T> {
protected:
    std::shared_ptr<T> Create() override { return std::make_shared<T>(); }

    // A container without the root class is no failure: it gives the
    // default record at once, without trying the backups.
    std::shared_ptr<T> TryDeserialize(std::span<const std::uint8_t> bytes) override {
        auto read = TournamentsSerializerFacade::TryDeserialize<T>(bytes);
        if (!read) {
            return nullptr;
        }
        return *read ? std::move(*read) : Create();
    }

    // The store's writer refuses the empty result, so a failed encoding
    // never replaces the stored copy.
    std::vector<std::uint8_t> Serialize(const T& data) override {
        return TournamentsSerializerFacade::TrySerialize(data).value_or(std::vector<std::uint8_t>{});
    }

    void ValidateDataAfterRead(std::shared_ptr<T>&) override {}
};

class CommonPersistentDataWrapper final : public TournamentsDataWrapper<CommonPersistentData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::PersistentData;
};

class CachedResourcesDataWrapper final : public TournamentsDataWrapper<CachedResourcesData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::CachedResources;
    // Appends the id unless listed; does not write.
    void Add(const std::string& resourceId);
    // Removes the first equal id; an empty id changes nothing. Does not write.
    void Remove(const std::string& resourceId);
};

class LastRequestDataWrapper final : public TournamentsDataWrapper<LastRequestData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::LastRequest;
};

class UserTokenDataWrapper final : public TournamentsDataWrapper<UserTokenData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::UserToken;
};

class TournamentsResponseDataWrapper final : public TournamentsDataWrapper<TournamentsResponseData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::TournamentsResponse;
};

// Pending results are kept until the server confirms them; past
// MaxSavedGameResults the oldest are dropped (one report per trimming), so
// the file stays writable.
class TournamentsSavedGameResultsDataWrapper final
    : public TournamentsDataWrapper<TournamentsSavedGameResultsData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::SavedGameResults;

protected:
    std::vector<std::uint8_t> Serialize(const TournamentsSavedGameResultsData& data) override;
    void ValidateDataAfterRead(std::shared_ptr<TournamentsSavedGameResultsData>& data) override;
};

class TournamentsUiDataWrapper final : public TournamentsDataWrapper<TournamentsUiData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::UiData;
};

class TournamentInfoDataWrapper final : public TournamentsDataWrapper<ApiMigration::TournamentInfoData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::TournamentInfo;
};

class TournamentsMigrationDataWrapper final
    : public TournamentsDataWrapper<ApiMigration::TournamentsMigrationData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::MigrationData;
};

// A tournament id to the old save's progress of it, or null.
using GetEventProgressData = std::function<std::shared_ptr<TournamentsEventProgressData>(const std::string&)>;

class TournamentsEventProgressDataWrapper final
    : public TournamentsDataWrapper<TournamentsEventProgressData> {
public:
    static constexpr std::string_view FileName = TournamentsPaths::FileNames::EventsProgress;

    // The shared wrapper, whose default record is from now on the legacy
    // progress of `waitedUuid` when `legacy` has one. Either may be empty.
    static std::shared_ptr<TournamentsEventProgressDataWrapper>
    Create(TournamentsPaths& paths, std::optional<std::string> waitedUuid, GetEventProgressData legacy);

    // Takes over `dataToSet`'s lists, flags, values and id; does not write.
    void Set(TournamentsEventProgressData dataToSet);

protected:
    std::shared_ptr<TournamentsEventProgressData> Create() override;

private:
    std::optional<std::string> _waitedUuid;
    GetEventProgressData _legacy;
};

} // namespace Corvane::Tallyrun::Tournaments
