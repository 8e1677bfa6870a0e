/*
 * Draws a progress line over itself on the given stream, with the rate measured from construction.
 * Update and Finish both go through Draw, which formats with Text; only Update limits how often
 * that happens. The stream is held by reference, so it must outlive the bar.
 */
#include "board/tools/playtest/ProgressBar.h"

#include "base/Format.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::PlayTest {
namespace {

constexpr int BarWidth = 30;
constexpr auto RedrawInterval = std::chrono::milliseconds(100);

} // namespace

ProgressBar::ProgressBar(std::ostream& out, std::string unit)
    : _out(out), _unit(std::move(unit)), _start(std::chrono::steady_clock::now()), _lastDraw(_start) {}

std::string ProgressBar::Text(std::int64_t done, std::int64_t total, std::int64_t games, double seconds,
                              const std::string& unit) {
    // A total of zero or less counts as complete and avoids dividing by zero. The clamp keeps both
    // repeat counts below from going negative when done is out of range; the printed numbers stay
    // as given.
    const double fraction =
        total > 0 ? std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0) : 1.0;
    // Rounds down, so 1 of 4 gives 7.5 and draws 7 '#' and 23 '-'; the bar fills only at
    // completion.
    const int filled = static_cast<int>(fraction * BarWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(BarWidth - filled), '-');
    const double rate = seconds > 0 ? static_cast<double>(games) / seconds : 0.0;
    return Base::Format("[{0}] {1}/{2} {3}, {4:0} games/s", bar, done, total, unit, rate);
}

void ProgressBar::Update(std::int64_t done, std::int64_t total, std::int64_t games) {
    const auto now = std::chrono::steady_clock::now();
    // The first call draws even right after construction, because _drawn is still false.
    if (_drawn && done < total && now - _lastDraw < RedrawInterval) {
        return;
    }
    _lastDraw = now;
    Draw(done, total, games);
}

void ProgressBar::Finish(std::int64_t done, std::int64_t total, std::int64_t games) {
    Draw(done, total, games);
    _out << '\n';
    _out.flush();
}

void ProgressBar::Draw(std::int64_t done, std::int64_t total, std::int64_t games) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    _out << '\r' << Text(done, total, games, seconds, _unit);
    // No newline is written here, so without the flush a buffered stream could hold the text back.
    _out.flush();
    _drawn = true;
}

} // namespace Corvane::Tallyrun::PlayTest
