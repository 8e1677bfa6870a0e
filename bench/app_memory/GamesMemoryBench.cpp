// Memory that stays flat: the game program played headless for 3, 20 and 40
// games in a row (a move, the developer menu's win, the win screen's new
// game), each count in a process of its own. Reports the child's peak
// resident set: whatever a game makes is to be released or pooled at its
// end, so that 40 games stay within a tenth of 3.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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

} // namespace
