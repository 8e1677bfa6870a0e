// The tool's status command, apart from the other commands: the saved
// kinds it reads make a slow unit.
#include "tools/common/ToolCli.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/stats/TournamentStanding.h"
#include "tournaments/tools/TournamentsToolCommands.h"
#include "tournaments/tools/TournamentsToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace Corvane::Tallyrun::Tournaments::Tools {

namespace {
namespace fs = std::filesystem;
namespace Common = Corvane::Tallyrun::Tools;

// Prints what a data folder holds: the stored tournament with its state and the player's places,
// then the saved progress and the number of games still to be sent. Status loads each part through
// the wrappers of ModuleFiles and writes none of them back, while the helpers above it only format
// values. The last two parts are printed with or without a tournament; the exit code alone tells
// the two cases apart.
std::string UtcText(std::int64_t seconds) {
    const auto date = Core::DateTime::FromTicks(
        Core::DateTime::UnixEpochTicks + seconds * Core::TimeSpan::TicksPerSecond, Core::DateTimeKind::Utc);
    // A date with a four-digit year takes 23 characters and the terminator; snprintf would cut
    // anything longer to fit.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", date.Year(), date.Month(),
                  date.Day(), date.Hour(), date.Minute(), date.Second());
    return text;
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

// Prints the progress whatever its state: a missing tournament id shows as "(none)", and an empty
// set of flags as " none".
void PrintProgress(const TournamentsEventProgressData& progress) {
    std::cout << "progress of " << (progress.TournamentId.empty() ? "(none)" : progress.TournamentId) << ":\n"
              << "  pending score " << progress.PendingScore << "\n"
              << "  visited screen " << YesNo(progress.VisitedTournamentScreen) << ", leaderboards "
              << YesNo(progress.VisitedLeaderboards) << "\n"
              << "  notices sent: new " << YesNo(progress.NewTournamentEventSend) << ", calibration "
              << YesNo(progress.CalibrationEventSend) << ", finish " << YesNo(progress.FinishEventSend)
              << "\n"
              << "  flags:";
    if (progress.CustomValues.Empty()) {
        std::cout << " none";
    }
    // Only the exact text "True" is shortened to the bare key; a value of "true" prints as
    // key=true.
    for (const auto& [key, value] : progress.CustomValues) {
        std::cout << " " << key << (value == "True" ? "" : "=" + value);
    }
    std::cout << "\n";
}

} // namespace

// Returns ExitUsage when the path is no folder, ExitFailed when no tournament is stored and ExitOk
// otherwise.
int Status(const std::string& dataDir) {
    if (!fs::is_directory(dataDir)) {
        std::cerr << "tallyrun-tournaments: " << dataDir << " is not a folder\n";
        return Common::ExitUsage;
    }
    ModuleFiles files(dataDir);
    // A copy kept for the whole function, since the pointers used below are obtained from it.
    const TournamentsResponseData reply = *files.Paths->Wrapper<TournamentsResponseDataWrapper>()->Data();
    const TournamentsResponseTournamentData* actual = reply.GetActualTournamentResponse();
    // A tournament without its info counts as not stored, because the name, the times and the
    // content all come from there.
    const bool stored = actual && actual->Info();
    if (!stored) {
        std::cout << "no stored tournament\n";
    } else {
        const auto* info = actual->Info();
        const auto now = Optimize::UtcNowUnixSeconds();
        // A reply with a result is shown as finished even if its end is still ahead; otherwise the
        // times decide. The cache is looked up only for a named bundle, since an empty name would
        // leave the path at the cache folder itself.
        std::cout << "tournament " << actual->Uuid << " \"" << info->Name << "\""
                  << (reply.IsFinished() ? " (with its result)" : "") << "\n  state by the device clock: "
                  << Base::NameOf(reply.IsFinished() ? Events::TournamentState::Finished
                                                     : Events::StateAt(info->StartTime, info->EndTime, now))
                  << "\n  from " << UtcText(info->StartTime) << " to " << UtcText(info->EndTime)
                  << "\n  content " << (info->Cgas.empty() ? "(the default bundle)" : info->Cgas)
                  << (!info->Cgas.empty() &&
                              fs::exists(fs::path(dataDir) / "persistent" / "cgas_cache" / info->Cgas)
                          ? " (in the content cache)"
                          : "")
                  << "\n  calibration games left " << actual->GamesLeft << "\n";
        const TournamentStanding standing = TournamentStanding::Of(*actual);
        // Ranks count from 0 and a negative one means no place, so rank 2 among 12 scores prints
        // "player place 3 of 12".
        for (const auto& board : standing.Boards) {
            std::cout << "  board " << Base::NameOf(board.Type) << ": player place "
                      << (board.PlayerRank < 0 ? std::string("none") : std::to_string(board.PlayerRank + 1))
                      << " of " << actual->Scores.size() << "\n";
        }
    }
    PrintProgress(*files.Paths->Wrapper<TournamentsEventProgressDataWrapper>()->Data());
    const auto& games = files.Paths->Wrapper<TournamentsSavedGameResultsDataWrapper>()->Data()->GameResults;
    std::cout << "games waiting for the server " << games.size() << "\n";
    // The progress and games are shown still: a finished one leaves them.
    return stored ? Common::ExitOk : Common::ExitFailed;
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
