// The fourteen readers of the tournaments module's containers (saved files,
// request and reply bodies) from arbitrary bytes: each answers no record, a
// record that writes back and reads again the same, or a failure with a
// message; nothing throws or reads past the input. A reply that reads is
// also validated, as every server reply is. The writer stores a missing
// object of the object-form containers as a default one, so a record read
// from arbitrary bytes may come back with it: what was written once must
// come back unchanged.
//
// The same bytes also go through the backend's readers of a reply: the
// reply body checked against a stored reply as the response builder does,
// also with the stored reply read from its saved file as the session keeps
// it (the first half of the input the body, the rest the file),
// the reply's headers (the server's time, the next poll, the error code and
// state) as the backend takes them, the error body's message, and a link
// that opens the module's screens. As headers, the input is lines up to an
// empty line, each line's first byte choosing the header it names and the
// rest its value; the bytes after the empty line are the body. As JSON, the
// input is each of the records an older version kept, and a tournament
// bundle's data asset (each language file it lists holds one text).

#include "FuzzFile.h"
#include "base/Random.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "net/HttpHeaders.h"
#include "storage/store/LocalStorage.h"
#include "tournaments/backend/BackendErrorResponseController.h"
#include "tournaments/backend/RequestHeadersBuilder.h"
#include "tournaments/backend/SingleResponseBuilder.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsManagerData.h"
#include "tournaments/content/TournamentsBundleData.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsSerializerFacade.h"
#include "tournaments/deeplinks/BaseDeepLink.h"
#include "tournaments/migration/OldRecords.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>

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

// The response builder's checks, the reply read from the input's first
// part and checked against the stored one read from the rest.
void Replies(std::span<const std::uint8_t> bytes) {
    const std::size_t half = bytes.size() / 2;
    const auto reply =
        TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(bytes.first(half));
    const auto stored =
        TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(bytes.subspan(half));
    const auto whole = TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(bytes);
    if (whole && *whole) {
        (void)SingleResponseBuilder::IsValidFirstResponse(**whole);
        (void)SingleResponseBuilder::IsValidResponse(**whole, **whole);
    }
    if (reply && *reply && stored && *stored) {
        (void)SingleResponseBuilder::IsValidResponse(**reply, **stored);
    }
}

namespace fs = std::filesystem;

const fs::path& DataFolder() {
    return FuzzScratchFolder("tournaments");
}

// The response builder over the session's saved reply: the body read from
// the input's first half, the saved file's newest copy holding the rest
// (none at all for an input of one byte or none). What it accepts is
// what the checks accept against the stored reply the session read.
void StoredReply(std::span<const std::uint8_t> bytes) {
    const std::size_t half = bytes.size() / 2;
    // A body that reads as no reply is refused before the stored one is
    // read: only the others are worth the files.
    if (const auto body =
            TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(bytes.first(half));
        !body || !*body) {
        return;
    }
    std::error_code ignored;
    fs::remove_all(DataFolder(), ignored);
    const fs::path folder(TournamentsPaths::Directory());
    fs::create_directories(folder);
    if (bytes.size() > 1) {
        WriteFuzzBytes(folder / (std::string(TournamentsResponseDataWrapper::FileName) + "_back00"),
                       bytes.subspan(half));
    }
    Corvane::LocalDataStorage::LocalStorageEnvironment environment;
    environment.PersistentDataPath = DataFolder().string();
    Corvane::LocalDataStorage::LocalStorage store(Corvane::LocalDataStorage::LocalStorageConfig::Create(2),
                                                  std::move(environment));
    TournamentsPaths paths(store);
    TournamentsManagerData data(paths);
    SingleResponseBuilder builder(data);
    const auto reply = builder.BuildResponseData(bytes.first(half));
    if (!reply) {
        return;
    }
    const bool valid = data.HasSavedBackendSingleResponse()
                           ? SingleResponseBuilder::IsValidResponse(*reply, data.SingleResponse())
                           : SingleResponseBuilder::IsValidFirstResponse(*reply);
    if (!valid) {
        std::abort();
    }
}

constexpr std::array<std::string_view, 5> HeaderNames{Constants::TimeHeader, Constants::TimestampTimeHeader,
                                                      Constants::NextUpdateTimeHeader, Constants::StateHeader,
                                                      Constants::ErrorResponseHeaderKey};

// What the backend does with a reply's headers and an error body.
void ReplyHeaders(std::string_view text) {
    Corvane::Net::ResponseHeaders headers;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            break;
        }
        headers.emplace_back(
            std::string(HeaderNames[static_cast<unsigned char>(line[0]) % HeaderNames.size()]),
            std::string(line.substr(1)));
    }
    const std::string_view body = text.substr(std::min(start, text.size()));
    TimeStampController clock;
    auto time = RequestHeadersBuilder::RetrieveLongHeader(headers, Constants::TimeHeader);
    if (!time) {
        time = RequestHeadersBuilder::RetrieveLongHeader(headers, Constants::TimestampTimeHeader);
    }
    if (time) {
        clock.UpdateTimeStamp(*time);
    }
    if (const auto next =
            RequestHeadersBuilder::RetrieveLongHeader(headers, Constants::NextUpdateTimeHeader)) {
        clock.UpdateNextUpdateTimeStamp(*next);
    }
    (void)RequestHeadersBuilder::RetrieveStringHeader(headers, Constants::StateHeader);
    Corvane::Base::Random random(3);
    BackendErrorResponseController errors(clock, &random);
    errors.RegisterFail(body, headers, [] {});
    if (const auto message = BackendErrorResponseController::CleanErrorMessage(body);
        message && message->size() > static_cast<std::size_t>(Constants::MaxErrorMessageLength)) {
        std::abort();
    }
}

void DeepLink(std::string_view text) {
    const auto link = BaseDeepLink::ParseDeepLink(text, {"tournaments", "universal"});
    if (link) {
        if (link->Target != "tournaments" && link->Target != "universal") {
            std::abort();
        }
        (void)link->TryGetParameter("from");
    }
    (void)BaseDeepLink::GetDeeplinkParameters(text);
}

void OlderRecordsAndBundle(std::string_view text) {
    namespace Old = Migration::OldRecords;
    (void)Old::UnsignedOrZero(std::string(text));
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return;
    }
    (void)Old::TournamentId(json);
    (void)Old::CachedResources(json);
    (void)Old::LastRequestOf(json);
    if (const auto reply = Old::Reply(json)) {
        (void)SingleResponseBuilder::IsValidFirstResponse(*reply);
    }
    (void)Old::FirstFormResults(json);
    (void)Old::SecondFormResults(json);
    const auto bundle = TournamentsBundleData::FromJson(json, [](const std::string&) {
        return std::optional<std::string>(
            R"({"LocalizationList": [{"Key": "tournaments_title", "Value": "Cup"}]})");
    });
    if (bundle) {
        (void)bundle->Check("menu", [](std::string_view) { return true; });
        (void)bundle->TryGetBannerPath("menu");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The backend's readers report through the process-wide services.
    static Corvane::Core::InstalledRuntime runtime;
    // The session's saved files go below a folder of this process's own.
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(DataFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Replies(bytes);
    StoredReply(bytes);
    ReplyHeaders(text);
    DeepLink(text);
    OlderRecordsAndBundle(text);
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
