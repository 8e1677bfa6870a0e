#pragma once

#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Readings of an event's meta data.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaDataExt {

// StartDate + Duration; an end past the 32-bit range saturates there, so a
// huge duration never wraps into an event that ended at once.
std::uint32_t EndDate(const SnakesAndLaddersEventMetaData& meta);

// Finished by completion, restarts left, and more than MinDuration hours
// before the end at `now` (unix seconds, local clock).
bool NeedRestart(const SnakesAndLaddersEventMetaData& meta, std::uint32_t now);

// A stored state outside the four known ones reads as Idle; true when the
// record was changed (the caller saves it).
bool NormalizeState(SnakesAndLaddersEventMetaData& meta);

// The configured duration replaces the stored one only while the event has
// neither its first board nor a restart behind it; true when it changed.
bool ApplyConfiguredDuration(SnakesAndLaddersEventMetaData& meta, std::uint32_t durationSec);

// A new run of a restarted event at `now`: it keeps its end (a run past the
// end gets no time left), its finish and finishing place are cleared, the
// restart number grows by one and the per-run flags are cleared, leaving
// only IsRestarted set among them.
void ApplyRestart(SnakesAndLaddersEventMetaData& meta, std::uint32_t now);

// What the levels check needs to choose a restarted event's balance.
struct RestartsInfo {
    bool IsRestarted = false;
    // Whole days of the run's Duration; 0 when not restarted.
    std::uint32_t DaysLeft = 0;
    bool operator==(const RestartsInfo&) const = default;
};
RestartsInfo GetRestartsData(const SnakesAndLaddersEventMetaData& meta);

// Why the event screen may not open, the first failing check; none when it
// may. `isTerminated`: the event's terminator has fired.
std::optional<std::string_view> ScreenRefusal(const SnakesAndLaddersEventMetaData& meta, bool isTerminated);

// The start screen's popups, finish first. `isCanShowFullUi`: the event was
// launched; `isTerminated`: its end was handled. The finish popup opens once
// per run; the restart popup once per event, so only after its first restart.
bool CanShowFinishPopupFromStartScreen(const SnakesAndLaddersEventMetaData& meta, bool isCanShowFullUi,
                                       bool isTerminated);
bool CanShowRestartPopupFromStartScreen(const SnakesAndLaddersEventMetaData& meta, bool isCanShowFullUi,
                                        bool isTerminated);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaDataExt
