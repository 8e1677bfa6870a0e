#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Routine.h"
#include "events/framework/ui/timer/IEventTimerFormatter.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Core {

// An event's countdown to a date: once a second of real time (whatever the
// game's time scale) it writes the time left through its formatter, only
// when a shown number changes, and sizes its root to the text. It follows
// language changes while it counts. Without its root nothing starts and the
// framework's handled-exception report says so. Destroying it stops it.
class CommonUiTimer : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonUiTimer>& d);

    Engine::Handle<Engine::RectTransform> _root;
    CommonTextTextFontPair _text;
    Engine::Handle<Engine::RectTransform> _textRt;
    float _additionalWidth = 24;
    bool _isNeedChangeSize = true;

    // `formatter` none makes the events' TimerFormatter.
    void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays, std::string keyHours,
                    std::string keyMinutes, std::string keySeconds,
                    std::shared_ptr<IEventTimerFormatter> formatter = nullptr);
    // Starts or restarts the count to `finishDate` (local clock). With
    // zerosOnFinish a time past it shows zeros, else an empty text.
    void StartTimer(Corvane::Core::DateTime finishDate, bool zerosOnFinish);
    void StopTimer(bool andHide);
    bool IsRunning() const { return static_cast<bool>(_timer); }

protected:
    void OnEnable() override;
    void OnDisable() override { _isEnabled = false; }
    void OnDestroy() override { StopTimer(false); }

private:
    Engine::Routine Countdown(bool zerosOnFinish);
    void WriteText(Corvane::Core::TimeSpan left);
    void UpdateWidth();
    void OnLanguageChanged();
    void Report(const char* message) const;
    void Finish();

    std::shared_ptr<IEventTimerFormatter> _formatter;
    Corvane::Core::DateTime _finishTime;
    Engine::Coroutine _timer;
    Base::Subscription _language;
    bool _isEnabled = false;
    bool _needFixSize = false;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    std::string _name;
};

} // namespace Corvane::Tallyrun::Events::Core
