#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace Corvane::Tallyrun::Tools {

// A one-line progress bar for long command-line runs, redrawn in place with
// a carriage return: "[#####-----] 3/10 tests, 1234 games/s". It draws only
// on a terminal, so a redirected or captured stream never receives carriage
// returns. Meant for standard error, so the program's output stays clean.
// Used by one thread.
class ProgressBar {
public:
    // `rateUnit` names what the rate counts ("games"); empty shows no rate.
    // `draw` overrides the terminal test (tests force it on).
    ProgressBar(std::ostream& out, std::string unit, std::string rateUnit = {},
                std::optional<bool> draw = std::nullopt);

    bool Draws() const { return _draws; }
    // Redraws at most every tenth of a second, and always for done == total.
    void Update(std::int64_t done, std::int64_t total, std::int64_t rateCount = 0);
    // Draws the final state and ends the line.
    void Finish(std::int64_t done, std::int64_t total, std::int64_t rateCount = 0);

    // The text of one state, for a given elapsed time.
    static std::string Text(std::int64_t done, std::int64_t total, std::int64_t rateCount, double seconds,
                            const std::string& unit, const std::string& rateUnit);

private:
    void Draw(std::int64_t done, std::int64_t total, std::int64_t rateCount);

    std::ostream& _out;
    std::string _unit;
    std::string _rateUnit;
    bool _draws;
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _lastDraw;
    bool _drawn = false;
};

} // namespace Corvane::Tallyrun::Tools
