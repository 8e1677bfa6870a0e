// Memory that stays flat: the game program played headless for 3, 20 and 40
// games in a row (a move, the developer menu's win, the win screen's new
// game), each count in a process of its own. Reports the child's peak
// resident set: whatever a game makes is to be released or pooled at its
// end, so that 40 games stay within a tenth of 3.
//
// And what a cached board race of the largest balance the levels validator
// accepts costs a start: the program started (60 frames) with no event, with
// the test content's race of 7 days, and with the largest race of 7 and 31
// days seeded; the goal is at most 50 ms and 20 MB over the start without
// it (the test content's race shows what any race costs).
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Window = "WindowsCanvas/GameWindowView(Clone)/";
const std::string Menu = Window + "RuntimeDebugMenuContainer/RuntimeDebugMenu/";

std::string GamesScript(int games) {
    // A new player: the tutorial skipped into the first game.
    std::string script = "step 60\npress WindowsCanvas/TutorialWindowView(Clone)/Content/Skip\nstep 30\n"
                         "press WindowsCanvas/SkipTutorial(Clone)/Card/Skip\nstep 120\n";
    for (int game = 0; game < games; ++game) {
        script += "press " + Menu + "MakeMoveButton\nstep 60\npress " + Menu + "WinButton\nstep 600\n" +
                  "press WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton\nstep 120\n";
    }
    return script;
}

// The child's peak resident set in megabytes; negative when it failed.
double PeakMegabytesOfGames(int games) {
    const fs::path folder = fs::temp_directory_path() / ("tallyrun-memory-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "d" / "native");
    std::ofstream(folder / "d" / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    std::ofstream(folder / "script.txt") << GamesScript(games);
    const std::string data = (folder / "d").string();
    const std::string script = (folder / "script.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execl(TALLYRUN_PROGRAM, TALLYRUN_PROGRAM, "--headless", "--frames", "1", "--data-dir", data.c_str(),
                "--script", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    const bool ran = child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    fs::remove_all(folder);
    // ru_maxrss is in kilobytes on Linux.
    return ran ? static_cast<double>(usage.ru_maxrss) / 1024.0 : -1.0;
}

void GamesPeakMemory(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    double peak = 0;
    for (auto _ : state) {
        peak = PeakMegabytesOfGames(games);
        if (peak < 0) {
            state.SkipWithError("the game program failed");
            return;
        }
    }
    state.counters["peak_rss_mb"] = peak;
    state.counters["games"] = games;
}
BENCHMARK(GamesPeakMemory)->Arg(3)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kSecond);

// Every bound of the board race's levels validator at its limit: the
// largest board, the most dice, finishes and sessions, the shortest pauses.
const char* LargestRaceBalance = R"({
  "balance": {
    "Meta": {"BoardSize": 1000, "LineSize": 10, "Enemies": 4, "InitialDices": 1000000,
             "MedianDices": 10000, "FinishMultiplierPercent": 1000, "RewardMode": 0, "RewardedMode": 1,
             "RollsPattern": 1, "BotMoves": 0},
    "Movers": MOVERS,
    "Rewards": [{"Cell": 40, "RewardType": 100, "Amount": 2}, {"Cell": 54, "RewardType": 2, "Amount": 50}],
    "Segments": [{"SegmentId": 1, "MedianFinishes": 100, "ExtraFinishRewardFrom": 1,
                  "ExtraFinishRewardTo": 3, "Rewarded": 2, "RewardsForDifficulty": {"1": 2}}],
    "RollsPatterns": [{"PatternId": 7, "Group": 1, "GameIndex": 1, "DiceRolls": [3, 5, 6, 2]}]
  },
  "enemies": {
    "Difficulties": [{"DifficultyId": 1, "DicesPercent": 255, "StartThrowDices": 255, "StartThrowFrom": 0,
                      "StartThrowTo": 44640}],
    "PatternsThrow": [{"PatternId": 1, "DelayFrom": 1, "DelayTo": 1}],
    "PatternsSession": [{"PatternId": 1, "Sessions": SESSIONS}]
  }
})";

std::string LargestRace() {
    std::string movers = "[";
    for (int cell = 5; cell + 9 < 1000; cell += 10) {
        movers += std::string(cell == 5 ? "" : ", ") + R"({"MoverType": 1, "From": )" + std::to_string(cell) +
                  R"(, "To": )" + std::to_string(cell + 7) + "}";
    }
    movers += "]";
    std::string sessions = "[";
    for (int hour = 0; hour < 24; ++hour) {
        sessions += std::string(hour == 0 ? "" : ", ") + R"({"FromHour": )" + std::to_string(hour) +
                    R"(, "ToHour": )" + std::to_string(hour + 1) + "}";
    }
    sessions += "]";
    std::string text = LargestRaceBalance;
    text.replace(text.find("MOVERS"), 6, movers);
    text.replace(text.find("SESSIONS"), 8, sessions);
    return text;
}

// Runs `program` with `args` quietly; false unless it exits 0. `usage`
// gets the child's resources.
bool RunQuietly(const std::vector<std::string>& args, rusage* usage) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage ignored{};
    return child > 0 && ::wait4(child, &status, 0, usage ? usage : &ignored) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A start (60 frames) with a race of `days` days cached, none for 0, of the
// largest balance or of the test content's: the child's peak resident set
// and its wall seconds, or a negative peak when a program failed.
std::pair<double, double> StartWithARace(int days, bool largest) {
    const fs::path folder = fs::temp_directory_path() / ("tallyrun-race-start-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "d" / "native");
    if (days > 0) {
        fs::copy(TALLYRUN_SNL_DATA, folder / "content", fs::copy_options::recursive);
        if (largest) {
            std::ofstream(folder / "content" / "small.json") << LargestRace();
        }
        if (!RunQuietly({TALLYRUN_SNL_TOOL, "seed", (folder / "d").string(), "--days", std::to_string(days),
                         "--from", (folder / "content").string()},
                        nullptr)) {
            fs::remove_all(folder);
            return {-1.0, 0.0};
        }
    }
    rusage usage{};
    const auto began = std::chrono::steady_clock::now();
    const bool ran = RunQuietly(
        {TALLYRUN_PROGRAM, "--headless", "--frames", "60", "--data-dir", (folder / "d").string()}, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fs::remove_all(folder);
    return {ran ? static_cast<double>(usage.ru_maxrss) / 1024.0 : -1.0, seconds};
}

void StartUpWithTheLargestRace(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    const bool largest = state.range(1) != 0;
    std::pair<double, double> measured;
    for (auto _ : state) {
        measured = StartWithARace(days, largest);
        if (measured.first < 0) {
            state.SkipWithError("the seed tool or the game program failed");
            return;
        }
        state.SetIterationTime(measured.second);
    }
    state.counters["peak_rss_mb"] = measured.first;
    state.counters["days"] = days;
}
BENCHMARK(StartUpWithTheLargestRace)
    ->ArgNames({"days", "largest"})
    ->Args({0, 0})
    ->Args({7, 0})
    ->Args({7, 1})
    ->Args({31, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
