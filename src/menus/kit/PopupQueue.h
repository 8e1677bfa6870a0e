#pragma once

#include "core/di/TypeKey.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Corvane::VaneUI {
class WindowsManager;
}

// Popups that must wait for a suitable moment. Each caller hands over an
// open action, a priority and the conditions under which its popup may
// appear: when they hold at once the action runs at once; otherwise it
// waits in its windows manager's queue, tested once per frame from the
// lowest priority number up, at most one popup opening per frame. A queue
// lives on its manager's object, from its first waiting action until the
// queue is found empty or the object is destroyed; a waiting action is
// never cancelled otherwise. Main thread only.
namespace Corvane::Tallyrun::UI::PopupQueue {

// A smaller number opens first.
namespace Priority {
inline constexpr std::int32_t SecondChance = 0;
inline constexpr std::int32_t ExtraChallenge = 10;
inline constexpr std::int32_t CoinBox = 100;
inline constexpr std::int32_t EventCore = 200;
inline constexpr std::int32_t Particles = 1000;
} // namespace Priority

// `openAction` and `condition` may be empty. The popup is ready when the
// manager still exists; with `parentType`, when its top window's controller
// is exactly of that type (a derived class does not count) and subscribed;
// with `parentIsNotPopup`, when its top entry is a subscribed window that
// was not opened as a popup; and when `condition` holds. A second waiting
// action of a priority already queued is dropped, reported as a handled
// error except for EventCore. A null manager does nothing.
void ScheduleAction(VaneUI::WindowsManager* manager, std::function<void()> openAction,
                    std::function<bool()> condition, std::int32_t priority,
                    std::optional<Core::TypeKey> parentType, bool parentIsNotPopup);

// Drops the manager's queue; its waiting actions never run.
void DestroyManager(VaneUI::WindowsManager* manager);

// How many actions wait for the manager (0 without a queue).
std::size_t QueuedCount(const VaneUI::WindowsManager* manager);

} // namespace Corvane::Tallyrun::UI::PopupQueue
