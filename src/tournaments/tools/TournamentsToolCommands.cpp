#include "tournaments/tools/TournamentsToolCommands.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/utils/ApplicationUtils.h"
#include "net/cgas/CacheController.h"
#include "net/cgas/CgasAnalytics.h"
#include "storage/store/LocalStorage.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/content/TournamentsResourceLoader.h"
#include "tournaments/core/Constants.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/stats/TournamentStanding.h"

namespace Corvane::Tallyrun::Tournaments::Tools {

namespace {
namespace fs = std::filesystem;
namespace Common = Corvane::Tallyrun::Tools;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* SampleId = "sample-1";
constexpr const char* SampleResource = "tn_sample";

// The module's files below a data folder, read and written as the game does.
struct ModuleFiles {
    explicit ModuleFiles(const fs::path& dataDir) {
        Utils::ApplicationUtils::SetPersistentDirectory((dataDir / "persistent").string());
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = (dataDir / "persistent").string();
        Store = std::make_unique<LocalDataStorage::LocalStorage>(LocalDataStorage::LocalStorageConfig::Create(1),
                                                                 std::move(environment));
        Paths = std::make_unique<TournamentsPaths>(*Store);
    }
    std::unique_ptr<LocalDataStorage::LocalStorage> Store;
    std::unique_ptr<TournamentsPaths> Paths;
};

std::string UtcText(std::int64_t seconds) {
    const auto date = Core::DateTime::FromTicks(Core::DateTime::UnixEpochTicks + seconds * Core::TimeSpan::TicksPerSecond,
                                                Core::DateTimeKind::Utc);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

void PrintProgress(const TournamentsEventProgressData& progress) {
    std::cout << "progress of " << (progress.TournamentId.empty() ? "(none)" : progress.TournamentId) << ":\n"
              << "  pending score " << progress.PendingScore << "\n"
              << "  visited screen " << YesNo(progress.VisitedTournamentScreen) << ", leaderboards "
              << YesNo(progress.VisitedLeaderboards) << "\n"
              << "  notices sent: new " << YesNo(progress.NewTournamentEventSend) << ", calibration "
              << YesNo(progress.CalibrationEventSend) << ", finish " << YesNo(progress.FinishEventSend) << "\n"
              << "  flags:";
    if (progress.CustomValues.Empty()) {
        std::cout << " none";
    }
    for (const auto& [key, value] : progress.CustomValues) {
        std::cout << " " << key << (value == "True" ? "" : "=" + value);
    }
    std::cout << "\n";
}

std::string UuidText(std::mt19937_64& random) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            text += '-';
        }
        text += Hex[random() % 16];
    }
    return text;
}

// The desktop host's user id, made (with the other ids) when the folder has none.
std::optional<std::string> UserId(const fs::path& dataDir) {
    namespace RegularFile = DataManagement::RegularFile;
    const fs::path path = dataDir / "native" / "ids.json";
    if (auto text = RegularFile::TryReadText(path, RegularFile::Limits::NativeJson, RegularFile::Links::Follow)) {
        const nlohmann::json ids = Json::ParseLimited(*text);
        if (ids.is_object() && ids.contains("cuid") && ids["cuid"].is_string() && ids["cuid"].get<std::string>().size() == 36) {
            return ids["cuid"].get<std::string>();
        }
        std::cerr << "tallyrun-tournaments: " << path.string() << " holds no user id\n";
        return std::nullopt;
    }
    std::mt19937_64 random(std::random_device{}());
    const std::string cuid = UuidText(random);
    const nlohmann::json ids = {{"installation_id", UuidText(random)}, {"cuid", cuid},
                                {"install_time_ms", Optimize::UtcNowUnixSeconds() * 1000}, {"sessions", 0}};
    const std::string text = ids.dump(2) + "\n";
    fs::create_directories(path.parent_path());
    DataManagement::AtomicFile::WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return cuid;
}

TournamentsResponseTournamentData SampleTournament(std::int64_t now, std::int64_t endsIn, int place) {
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = SampleId;
    tournament.Status = "active";
    TournamentsResponseTournamentInfoData info;
    info.Name = "Sample cup";
    info.Cgas = SampleResource;
    info.StartTime = now - 3600;
    info.EndTime = now + endsIn;
    info.HasTotalScore = true;
    info.HasMaxScore = true;
    info.Trophies.push_back({1, "total_score", "gold", 1});
    info.Trophies.push_back({2, "total_score", "silver", 3});
    info.Trophies.push_back({3, "max_score", "gold", 1});
    tournament.SetInfo(&info);
    constexpr int Players = 12;
    for (int i = 1; i <= Players; ++i) {
        TournamentsResponseTournamentLeaderboardData row;
        const bool player = i == place;
        row.U = player ? "You" : "Player " + std::to_string(i);
        row.P = player;
        row.Ts = (Players + 1 - i) * 150;
        row.Tt = now - 600 + i;
        row.Ms = (Players + 1 - i) * 40;
        row.Mt = row.Tt;
        tournament.Scores.push_back(std::move(row));
    }
    return tournament;
}

// Stores the bundle as the content client keeps a downloaded resource.
bool CacheBundle(const fs::path& dataDir, const Bytes& bytes) {
    std::vector<std::function<void()>> jobs;
    CGAS::CacheController cache(dataDir / "persistent", std::make_shared<Json::LibraryJsonProvider>(),
                                std::make_shared<CGAS::Analytics>("tool"),
                                [&jobs](std::function<void()> job) { jobs.push_back(std::move(job)); });
    std::optional<bool> stored;
    CGAS::CachedResourceMetaV2 meta;
    meta.LastAccessTimeUtc = Core::CTime::UtcNow().ToString();
    cache.CacheResource(SampleResource, bytes, meta, [&stored](bool written) { stored = written; });
    while (!stored || !jobs.empty()) {
        auto pending = std::exchange(jobs, {});
        for (auto& job : pending) {
            job();
        }
        Core::GamehostMainThreadDispatcher::Drain();
        if (pending.empty() && !stored && cache.RunningJobs() == 0) {
            break;
        }
    }
    return stored.value_or(false);
}
} // namespace

std::optional<long long> DurationSeconds(const std::string& text) {
    if (text.size() < 2) {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 1, value);
    if (error != std::errc() || end != text.data() + text.size() - 1 || value < 1 || value > 365LL * 86400) {
        return std::nullopt;
    }
    switch (text.back()) {
    case 's': return value;
    case 'm': return value * 60;
    case 'h': return value * 3600;
    case 'd': return value * 86400;
    default: return std::nullopt;
    }
}

int Status(const std::string& dataDir) {
    if (!fs::is_directory(dataDir)) {
        std::cerr << "tallyrun-tournaments: " << dataDir << " is not a folder\n";
        return Common::ExitUsage;
    }
    ModuleFiles files(dataDir);
    const TournamentsResponseData reply = *files.Paths->Wrapper<TournamentsResponseDataWrapper>()->Data();
    const TournamentsResponseTournamentData* actual = reply.GetActualTournamentResponse();
    if (!actual || !actual->Info()) {
        std::cout << "no stored tournament\n";
    } else {
        const auto* info = actual->Info();
        const auto now = Optimize::UtcNowUnixSeconds();
        std::cout << "tournament " << actual->Uuid << " \"" << info->Name << "\"" << (reply.IsFinished() ? " (with its result)" : "")
                  << "\n  state by the device clock: "
                  << Base::NameOf(reply.IsFinished() ? Events::TournamentState::Finished
                                                     : Events::StateAt(info->StartTime, info->EndTime, now))
                  << "\n  from " << UtcText(info->StartTime) << " to " << UtcText(info->EndTime)
                  << "\n  content " << (info->Cgas.empty() ? "(the default bundle)" : info->Cgas)
                  << (!info->Cgas.empty() && fs::exists(fs::path(dataDir) / "persistent" / "cgas_cache" / info->Cgas)
                          ? " (in the content cache)"
                          : "")
                  << "\n  calibration games left " << actual->GamesLeft << "\n";
        const TournamentStanding standing = TournamentStanding::Of(*actual);
        for (const auto& board : standing.Boards) {
            std::cout << "  board " << Base::NameOf(board.Type) << ": player place "
                      << (board.PlayerRank < 0 ? std::string("none") : std::to_string(board.PlayerRank + 1)) << " of "
                      << actual->Scores.size() << "\n";
        }
    }
    PrintProgress(*files.Paths->Wrapper<TournamentsEventProgressDataWrapper>()->Data());
    const auto& games = files.Paths->Wrapper<TournamentsSavedGameResultsDataWrapper>()->Data()->GameResults;
    std::cout << "games waiting for the server " << games.size() << "\n";
    return Common::ExitOk;
}

int Bundle(const std::string& package, const std::string& bannerType) {
    const auto content = Common::ReadSourceText(package, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-tournaments: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    const Bytes bytes(content->begin(), content->end());
    const auto reasons = TournamentsResourceLoader::CheckBundle(bytes, bannerType,
                                                                TournamentsResourceLoader::HasRegisteredTemplate);
    if (reasons.empty()) {
        std::cout << package << ": a usable tournament bundle"
                  << (bannerType.empty() ? std::string() : " with a \"" + bannerType + "\" banner") << "\n";
        return Common::ExitOk;
    }
    std::cout << package << ": not a usable tournament bundle:\n";
    for (const auto& reason : reasons) {
        std::cout << "  " << reason << "\n";
    }
    return Common::ExitUsage;
}

int Seed(const std::string& dataDir, const std::string& endsIn, int place, const std::string& bundle) {
    const auto seconds = DurationSeconds(endsIn);
    if (!seconds) {
        std::cerr << "tallyrun-tournaments: --ends-in takes a count and a unit (s, m, h or d), such as 2d; not \""
                  << endsIn << "\"\n";
        return Common::ExitUsage;
    }
    if (place < 1 || place > 12) {
        std::cerr << "tallyrun-tournaments: --place takes a place from 1 to 12, not " << place << "\n";
        return Common::ExitUsage;
    }
    const auto content = Common::ReadSourceText(bundle, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-tournaments: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    fs::create_directories(fs::path(dataDir) / "persistent");
    const auto cuid = UserId(dataDir);
    if (!cuid) {
        return Common::ExitUsage;
    }
    ModuleFiles files(dataDir);
    files.Paths->Wrapper<UserTokenDataWrapper>()->Data()->Value = *cuid;
    const auto tournament = SampleTournament(Optimize::UtcNowUnixSeconds(), *seconds, place);
    auto reply = files.Paths->Wrapper<TournamentsResponseDataWrapper>();
    *reply->Data() = TournamentsResponseData();
    reply->Data()->SetTournament(&tournament);
    files.Paths->Wrapper<TournamentsEventProgressDataWrapper>()->Delete();
    auto persistent = files.Paths->Wrapper<CommonPersistentDataWrapper>();
    persistent->Data()->ModuleVersion = std::string(Constants::Version);
    const bool written = files.Paths->Wrapper<UserTokenDataWrapper>()->Write().IsSuccess() &&
                         reply->Write().IsSuccess() && persistent->Write().IsSuccess();
    if (!written || !CacheBundle(dataDir, Bytes(content->begin(), content->end()))) {
        std::cerr << "tallyrun-tournaments: the tournament could not be stored in " << dataDir << "\n";
        return Common::ExitFailed;
    }
    std::cout << "stored the tournament " << SampleId << " (ending in " << endsIn << ", the player at place " << place
              << ") and its bundle " << SampleResource << " in " << dataDir << "\n";
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
