// The tool's seed command, apart from the other commands: the saved kinds
// it writes make a slow unit.
#include "core/data/RegularFile.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/tools/TournamentsToolCommands.h"
#include "tournaments/tools/TournamentsToolFiles.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace Corvane::Tallyrun::Tournaments::Tools {

namespace {
namespace fs = std::filesystem;
namespace Common = Corvane::Tallyrun::Tools;
using Bytes = std::vector<std::uint8_t>;

// Fills a data folder with a made-up running tournament and what goes with it: the stored reply,
// the user token, the persistent record and a cached bundle. Seed checks the options and reads the
// bundle before it creates anything on disk, then has SampleTournament build the reply in memory
// and writes it through the wrappers of ModuleFiles. A clock given by the caller has to be set
// before the tournament is built, because its times are counted from the current time. Bad input
// ends in ExitUsage, a folder or file that can't be written in ExitFailed.
TournamentsResponseTournamentData SampleTournament(std::int64_t now, std::int64_t endsIn, int place,
                                                   int calibration, std::uint32_t avatarPrize) {
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = SampleId;
    tournament.Status = "active";
    tournament.GamesLeft = calibration;
    TournamentsResponseTournamentInfoData info;
    info.Name = "Weekly tournament";
    info.Cgas = SampleResource;
    // The start lies an hour back, so the tournament is already running. With an end in 2d it
    // spans 3600 + 172800 = 176400 seconds.
    info.StartTime = now - 3600;
    info.EndTime = now + endsIn;
    info.HasTotalScore = true;
    info.HasMaxScore = true;
    info.Trophies.push_back({1, "total_score", "gold", 1});
    info.Trophies.push_back({2, "total_score", "silver", 3});
    info.Trophies.push_back({3, "max_score", "gold", 1});
    // An id of 0 stands for no avatar prize and leaves the list empty.
    if (avatarPrize != 0) {
        info.Avatars.push_back({avatarPrize, "total_score", 3, 0,
                                static_cast<std::int32_t>(TournamentsAvatarGiveType::PrizePlace)});
    }
    tournament.SetInfo(&info);
    constexpr int Players = 12;
    for (int i = 1; i <= Players; ++i) {
        TournamentsResponseTournamentLeaderboardData row;
        // Seed lets only places from 1 to 12 through, so exactly one row becomes the player's.
        const bool player = i == place;
        row.U = player ? "You" : "Player " + std::to_string(i);
        row.P = player;
        // Both scores fall from row to row, so row i holds place i by either score: place 3 gets
        // 10 * 150 = 1500 in total and 10 * 40 = 400 as its best.
        row.Ts = (Players + 1 - i) * 150;
        // Every row's time lies after the start and before now, from now - 599 for the first to
        // now - 588 for the last.
        row.Tt = now - 600 + i;
        row.Ms = (Players + 1 - i) * 40;
        row.Mt = row.Tt;
        // One of the shipped basic avatars each, shown while avatars are on.
        row.AvatarId = static_cast<std::uint32_t>(i);
        tournament.Scores.push_back(std::move(row));
    }
    return tournament;
}

} // namespace

// Returns the exit code at the first check that fails, so one run reports one problem. A
// successful run replaces the stored reply and drops the stored progress.
int Seed(const std::string& dataDir, const SeedOptions& options) {
    const std::string& endsIn = options.EndsIn;
    const int place = options.Place;
    const int calibration = options.Calibration;
    const auto seconds = DurationSeconds(endsIn);
    if (!seconds) {
        std::cerr
            << "tallyrun-tournaments: --ends-in takes a count and a unit (s, m, h or d), such as 2d; not \""
            << endsIn << "\"\n";
        return Common::ExitUsage;
    }
    // The upper bound repeats Players in SampleTournament. Change both together: a greater place
    // would match no row and leave the board without a player.
    if (place < 1 || place > 12) {
        std::cerr << "tallyrun-tournaments: --place takes a place from 1 to 12, not " << place << "\n";
        return Common::ExitUsage;
    }
    if (calibration < 0 || calibration > 99) {
        std::cerr << "tallyrun-tournaments: --calibration takes a count of games from 0 to 99, not "
                  << calibration << "\n";
        return Common::ExitUsage;
    }
    // Caught while the value is still signed: the cast to uint32_t below would turn -1 into
    // 4294967295.
    if (options.AvatarPrize < 0) {
        std::cerr << "tallyrun-tournaments: --avatar-prize takes an avatar id, 1 or more (0 for none), not "
                  << options.AvatarPrize << "\n";
        return Common::ExitUsage;
    }
    // An empty option leaves the clock alone. This has to precede the UtcNowUnixSeconds call
    // below, whose result fixes the start, the end and the score times.
    if (!options.Now.empty()) {
        const auto now = Common::ParseUtcMinute(options.Now);
        if (!now) {
            std::cerr << "tallyrun-tournaments: --now takes a UTC time such as 2024-03-01T09:00, not \""
                      << options.Now << "\"\n";
            return Common::ExitUsage;
        }
        Core::CTime::SetUtcNow(Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp64(*now));
    }
    // Read before the folder is made, so a bundle that can't be read leaves the disk as it was.
    const auto content = Common::ReadSourceText(options.Bundle, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-tournaments: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    // create_directories also returns false when the folder is already there, so is_directory is
    // asked first and only a real failure gets into the branch.
    if (std::error_code error; !fs::is_directory(fs::path(dataDir) / "persistent") &&
                               !fs::create_directories(fs::path(dataDir) / "persistent", error)) {
        std::cerr << "tallyrun-tournaments: cannot make the data folder " << dataDir << ": "
                  << error.message() << "\n";
        return Common::ExitFailed;
    }
    const auto cuid = UserId(dataDir);
    if (!cuid) {
        return Common::ExitUsage;
    }
    ModuleFiles files(dataDir);
    // Only the data in memory changes here. The write below asks for the wrapper again and relies
    // on getting this same data.
    files.Paths->Wrapper<UserTokenDataWrapper>()->Data()->Value = *cuid;
    const auto tournament = SampleTournament(Optimize::UtcNowUnixSeconds(), *seconds, place, calibration,
                                             static_cast<std::uint32_t>(options.AvatarPrize));
    // The data is reset before the tournament is set, so nothing of a reply stored earlier
    // survives in the new one.
    auto reply = files.Paths->Wrapper<TournamentsResponseDataWrapper>();
    *reply->Data() = TournamentsResponseData();
    reply->Data()->SetTournament(&tournament);
    // Visits, sent notices and the pending score of an earlier tournament would otherwise count
    // for the new one.
    files.Paths->Wrapper<TournamentsEventProgressDataWrapper>()->Delete();
    auto persistent = files.Paths->Wrapper<CommonPersistentDataWrapper>();
    persistent->Data()->ModuleVersion = std::string(Constants::Version);
    // The chain stops at the first write that fails, and the bundle is cached only after all three
    // succeed. Files written before a failure stay in the folder.
    const bool written = files.Paths->Wrapper<UserTokenDataWrapper>()->Write().IsSuccess() &&
                         reply->Write().IsSuccess() && persistent->Write().IsSuccess();
    if (!written || !CacheBundle(dataDir, Bytes(content->begin(), content->end()))) {
        std::cerr << "tallyrun-tournaments: the tournament could not be stored in " << dataDir << "\n";
        return Common::ExitFailed;
    }
    std::cout << "stored the tournament " << SampleId << " (ending in " << endsIn << ", the player at place "
              << place << ") and its bundle " << SampleResource << " in " << dataDir << "\n";
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
