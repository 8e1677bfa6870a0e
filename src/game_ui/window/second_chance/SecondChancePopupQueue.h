#pragma once

#include <functional>
#include <optional>

namespace Corvane::Tallyrun::Utils {
class IUpdateProvider;
}

namespace Corvane::Tallyrun::GameUi {

// Holds the second chance's one popup until it may open: at once when its
// condition holds, else on the first later frame on which it does. It stands
// in for the menus' popup queue until that exists; a newer action replaces a
// waiting one. The update provider must outlive the queue.
class SecondChancePopupQueue {
public:
    explicit SecondChancePopupQueue(Utils::IUpdateProvider& update) : _update(update) {}
    ~SecondChancePopupQueue();
    SecondChancePopupQueue(const SecondChancePopupQueue&) = delete;
    SecondChancePopupQueue& operator=(const SecondChancePopupQueue&) = delete;

    void ScheduleAction(std::function<void()> open, std::function<bool()> condition);
    bool IsWaiting() const { return _pending.has_value(); }

private:
    struct Pending {
        std::function<void()> Open;
        std::function<bool()> Condition;
    };

    void Update();
    void StopWaiting();

    Utils::IUpdateProvider& _update;
    std::optional<Pending> _pending;
    bool _subscribed = false;
};

} // namespace Corvane::Tallyrun::GameUi
