#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace Corvane::Tallyrun::PlayTest {

// A one-line progress bar for long command-line runs, redrawn in place with
// a carriage return: "[#####-----] 3/10 tests, 1234 games/s". Meant for
// standard error, so the program's output stays clean. Used by one thread.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, std::string unit);

    // Redraws at most every tenth of a second, and always for done == total.
    void Update(std::int64_t done, std::int64_t total, std::int64_t games);
    // Draws the final state and ends the line.
    void Finish(std::int64_t done, std::int64_t total, std::int64_t games);

    // The text of one state, for a given elapsed time.
    static std::string Text(std::int64_t done, std::int64_t total, std::int64_t games, double seconds,
                            const std::string& unit);

private:
    void Draw(std::int64_t done, std::int64_t total, std::int64_t games);

    std::ostream& _out;
    std::string _unit;
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _lastDraw;
    bool _drawn = false;
};

} // namespace Corvane::Tallyrun::PlayTest
