/*
 * Plays one race of a levels package on the console. RunRace reads the package, has the progress
 * and enemies creators fill one event data record, prints it with PrintBoard and hands it to
 * PlayRolls. One random generator goes through the pattern choice, the progress, the opponents and
 * then the player's rolls, so changing the order of these calls changes what a given seed prints.
 * PlayRolls uses up the dice rolls and the rewards in the record, which is why the board is
 * printed first.
 */
#include "tools/events/snakes_and_ladders/SnlRace.h"

#include "base/Random.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEnemiesCreator.h"
#include "events/snakes_and_ladders/progress/BoardHelper.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersProgressCreator.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersRollsPatternChoice.h"
#include "tools/common/ToolCli.h"
#include "tools/events/snakes_and_ladders/SnlContentTool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

namespace {

namespace Common = Tallyrun::Tools;

// No time zone is applied, so the text shows the same clock fields that ParseLocalMinute took in:
// 1709283600 gives 2024-03-01T09:00:00. The year of a 32-bit second count has four digits, so the
// text fits the buffer.
std::string FormatMinute(std::uint32_t seconds) {
    const std::chrono::sys_seconds time{std::chrono::seconds(seconds)};
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

// Dice are a reward type of this event and not of the framework, so they are tested before the
// number is looked up among the framework's names.
std::string RewardName(const SnakesAndLaddersEventReward& reward) {
    if (reward.RewardType == static_cast<std::uint8_t>(SnakesAndLaddersCustomRewardType::Dices)) {
        return "Dices";
    }
    return std::string(
        Base::NameOf(static_cast<Core::Analytics::EventsRewardType>(reward.RewardType), "Custom"));
}

// Board and Progress are dereferenced without a test, so both must be filled before the call. An
// opponent with a finish date of 0 is one that never reaches the last cell.
void PrintBoard(const SnakesAndLaddersEventData& data, std::ostream& out) {
    const auto& board = *data.Board;
    out << "board: " << board.BoardSize << " cells, lines of " << static_cast<int>(board.LineSize) << "\n";
    for (const auto& mover : board.Movers) {
        out << "  " << (mover.MoverType == SnakesAndLaddersMoverType::Rope ? "rope " : "portal ")
            << mover.From << " -> " << mover.To << "\n";
    }
    for (const auto& reward : board.AvailableRewards) {
        out << "  reward on " << reward.Cell << ": " << RewardName(reward) << " " << reward.Amount << "\n";
    }
    const auto& progress = *data.Progress;
    out << "plan: " << progress.RequiredFinishes << " won games for " << progress.AvailableDicesForReward
        << " dice; " << progress.DiceRolls.size() << " rolls set by the pattern\n";
    for (const auto& enemy : data.Enemies) {
        out << "opponent " << static_cast<int>(enemy.EnemyId) << " (difficulty "
            << static_cast<int>(enemy.DifficultyId) << ", " << enemy.TotalThrows << " throws): "
            << (enemy.FinishDate == 0 ? std::string("does not finish")
                                      : "finishes " + FormatMinute(enemy.FinishDate))
            << "\n";
    }
}

// An opponent's cell once every throw due by `now` was made.
std::uint32_t OpponentCell(const SnakesAndLaddersEventEnemyData& enemy, std::uint32_t now) {
    // An opponent with no throw due yet stays on its stored cell.
    std::uint32_t cell = enemy.CellPosition;
    for (const auto& t : enemy.Throws) {
        // Stopping at the first later throw relies on the throws being in date order. A throw due
        // exactly at `now` counts: with throws at 100, 200 and 300 and `now` at 200, the second
        // one gives the cell.
        if (t.Date > now || t.DiceValue == 0) {
            break;
        }
        cell = t.FinalPosition;
    }
    return cell;
}

std::uint32_t Place(const SnakesAndLaddersEventData& data, std::uint32_t cell, bool finished,
                    std::uint32_t now) {
    // While the player is racing, opponents on a higher cell are ahead and a shared cell is a tie:
    // on cell 20 against 25, 20 and 12 the place is 2. After the finish, earlier finish dates
    // count instead, and the test for 0 keeps opponents that never finish from looking like the
    // earliest.
    const auto ahead = std::ranges::count_if(data.Enemies, [&](const auto& enemy) {
        return finished ? enemy.FinishDate != 0 && enemy.FinishDate < now : OpponentCell(enemy, now) > cell;
    });
    return 1 + static_cast<std::uint32_t>(ahead);
}

void PlayRolls(SnakesAndLaddersEventData& data, const RaceOptions& options, Base::Random& random,
               std::ostream& out) {
    auto& board = *data.Board;
    auto& rolls = data.Progress->DiceRolls;
    // Cells count from 1, and the player's piece starts on the first one.
    std::uint32_t cell = 1;
    for (std::uint32_t roll = 1; roll <= options.Rolls; ++roll) {
        // The first roll comes one whole interval after the start: a 09:00 start with 60 minutes
        // between rolls puts roll 1 at 10:00.
        const std::uint32_t now = options.Start + roll * options.EveryMinutes * 60;
        std::uint32_t dice = 0;
        // Pattern rolls are used first, front to back. The generator is drawn from here once they
        // have run out.
        if (rolls.empty()) {
            dice = static_cast<std::uint32_t>(random.Next(1, 7));
        } else {
            dice = rolls.front();
            rolls.erase(rolls.begin());
        }
        const std::uint32_t mid = cell + dice;
        // No exact throw is needed to finish: on a board of 50 cells, a 5 from cell 48 reaches 53,
        // which finishes and is shown as cell 50. Ropes and portals are not looked up for a
        // finishing roll.
        const bool finished = mid >= board.BoardSize;
        cell = finished ? board.BoardSize : BoardHelper::GetMoverFinalPosition(mid, board.Movers);
        out << "roll " << roll << " at " << FormatMinute(now) << ": " << dice << ", cell " << cell;
        if (!finished && cell != mid) {
            out << " (from " << mid << ")";
        }
        for (const auto& reward : board.AvailableRewards) {
            // The reward is matched on the cell after a rope or portal, not on the one the dice
            // reached, and a finishing roll takes none.
            if (!finished && reward.Cell == cell) {
                out << ", takes " << RewardName(reward) << " " << reward.Amount;
            }
        }
        // A taken reward leaves the board, so landing there again gives nothing. Erasing waits
        // until the loop above is over, because it would invalidate that loop's iterators.
        std::erase_if(board.AvailableRewards, [&](const auto& r) { return !finished && r.Cell == cell; });
        out << ", place " << Place(data, cell, finished, now) << (finished ? ", finished" : "") << "\n";
        if (finished) {
            return;
        }
    }
}

} // namespace

std::optional<std::uint32_t> ParseLocalMinute(std::string_view text) {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0;
    char tail = 0;
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    // The sixth conversion succeeds only if something follows the minutes, so a result of exactly
    // 5 means the whole text was used. "2024-03-01T09:00:30" yields 6 and is refused.
    if (std::sscanf(copy.c_str(), "%4d-%2u-%2uT%2u:%2u%c", &year, &month, &day, &hour, &minute, &tail) != 5 ||
        hour > 23 || minute > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // ok() refuses days the calendar lacks, such as 2023-02-29. The year limits keep the result
    // within 32 bits of seconds, which run out during 2106.
    if (!date.ok() || year < 1970 || year > 2105) {
        return std::nullopt;
    }
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    return static_cast<std::uint32_t>(days * 86400 + hour * 3600 + minute * 60);
}

int RunRace(const std::filesystem::path& package, const RaceOptions& options, std::ostream& out,
            std::ostream& err) {
    // With an error code passed in, the file test reports a missing path as false and does not
    // throw.
    std::error_code error;
    if (!std::filesystem::is_regular_file(package, error)) {
        err << ProgramName << ": cannot read " << package.string() << ": it is not a regular file\n";
        return Common::ExitUsage;
    }
    CheckOptions check;
    check.Segment = options.Segment;
    const auto content = ReadLevels(package, check, err);
    if (!content) {
        err << ProgramName << ": " << package.string() << " is not a valid levels package\n";
        return Common::ExitFailed;
    }
    const auto& balance = *content->Balance;
    Base::Random random(options.Seed);
    std::optional<SnakesAndLaddersEventRollsPattern> pattern;
    if (balance.Meta->RollsPattern == SnakesAndLaddersRollsPatternMode::Enabled) {
        pattern = SnakesAndLaddersRollsPatternChoice::ChooseNext(
            nullptr, balance.RollsPatterns, random,
            [&](std::string_view text) { err << "rolls pattern: " << text << "\n"; });
    }
    SnakesAndLaddersEventData data;
    data.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
    // The span only views the pattern's rolls, so `pattern` has to stay alive until
    // FillInitialProgress returns.
    std::optional<std::span<const std::uint8_t>> rolls;
    if (pattern) {
        rolls = std::span<const std::uint8_t>(pattern->DiceRolls);
    }
    const std::uint32_t duration = options.Days * 86400;
    SnakesAndLaddersProgressCreator::FillInitialProgress(data, balance, rolls, content->NewSegment, duration,
                                                         random);
    // Opponents are optional in a package. Without them the race still runs, and Place has nobody
    // to count.
    if (content->Enemies) {
        SnakesAndLaddersEnemiesCreator::FillInitialEnemies({options.Start, duration}, data,
                                                           balance.Meta->Enemies, *content->Enemies, random);
    }
    PrintBoard(data, out);
    PlayRolls(data, options, random, out);
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools
