/*
 * Draws a progress bar by rewriting one line of a stream. The constructor settles once whether to
 * draw; when it is off, Update and Finish return at once. Otherwise both go through Draw, which
 * measures the time since construction and gets its line from Text, a function of its arguments
 * alone. Update limits how often that happens, Finish does not.
 */
#include "tools/common/ProgressBar.h"

#include "base/Format.h"
#include "tools/common/ToolCli.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Tools {
namespace {

constexpr int BarWidth = 30;
constexpr auto RedrawInterval = std::chrono::milliseconds(100);

} // namespace

// _lastDraw copies _start, which relies on the class declaring _start first, as members are
// initialised in declaration order.
ProgressBar::ProgressBar(std::ostream& out, std::string unit, std::string rateUnit, std::optional<bool> draw)
    : _out(out), _unit(std::move(unit)), _rateUnit(std::move(rateUnit)),
      _draws(draw.value_or(IsTerminal(out))), _start(std::chrono::steady_clock::now()), _lastDraw(_start) {}

std::string ProgressBar::Text(std::int64_t done, std::int64_t total, std::int64_t rateCount, double seconds,
                              const std::string& unit, const std::string& rateUnit) {
    // A total of zero or less counts as full and avoids the division. The clamp keeps a done
    // beyond total from making the count of dashes negative, which would turn into a huge size.
    const double fraction =
        total > 0 ? std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0) : 1.0;
    // Rounds down: 1 of 4 is 7.5 and fills 7 of the 30 places.
    const int filled = static_cast<int>(fraction * BarWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(BarWidth - filled), '-');
    std::string text = Base::Format("[{0}] {1}/{2} {3}", bar, done, total, unit);
    if (!rateUnit.empty()) {
        const double rate = seconds > 0 ? static_cast<double>(rateCount) / seconds : 0.0;
        text += Base::Format(", {0:0} {1}/s", rate, rateUnit);
    }
    return text;
}

void ProgressBar::Update(std::int64_t done, std::int64_t total, std::int64_t rateCount) {
    if (!_draws) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The first call draws whatever the time, since _lastDraw starts at construction and not at a
    // real draw.
    if (_drawn && done < total && now - _lastDraw < RedrawInterval) {
        return;
    }
    _lastDraw = now;
    Draw(done, total, rateCount);
}

void ProgressBar::Finish(std::int64_t done, std::int64_t total, std::int64_t rateCount) {
    if (!_draws) {
        return;
    }
    Draw(done, total, rateCount);
    _out << '\n';
    _out.flush();
}

void ProgressBar::Draw(std::int64_t done, std::int64_t total, std::int64_t rateCount) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    _out << '\r' << Text(done, total, rateCount, seconds, _unit, _rateUnit);
    _out.flush();
    _drawn = true;
}

} // namespace Corvane::Tallyrun::Tools
