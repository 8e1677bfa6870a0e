#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/TimeSpan.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizedTextFont;
}

namespace Corvane::VaneUI::Widgets {

struct VaneWidgetTimerData;

// A card's countdown: ticks once a second of scaled game time on the shared
// routine host towards the data's end date (local clock), shows "0m 00s"
// at the end and hides its block once the date has passed. It listens to
// language changes only while it runs; destroying it stops it at its next
// tick.
class VaneWidgetTimer : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneWidgetTimer>& d);

    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Localization::LocalizedTextFont> _font;
    Engine::Handle<Engine::RectTransform> _root;
    bool _updateSize = false;
    float _iconWith = 0;
    float _space = 0;

    virtual void Initialize(std::shared_ptr<VaneWidgetTimerData> data) { _data = std::move(data); }
    virtual void StartTimer();
    virtual void StopTimer(bool andHide);
    Base::Event<>& TextUpdated() { return _textUpdated; }
    Engine::RectTransform* Rect() const;
    bool IsRunning() const { return static_cast<bool>(_timer); }
    bool IsSubscribed() const { return _isSubscribed; }

protected:
    virtual void InternalSubscribe();
    virtual void InternalUnsubscribe();
    virtual void OnTextUpdated() { _textUpdated.Invoke(); }
    void OnDestroy() override { InternalUnsubscribe(); }
    virtual void OnLanguageChanged();
    virtual void UpdateText(Core::TimeSpan span);
    virtual void UpdateSize();
    Engine::Routine InnerTimer();

private:
    std::shared_ptr<VaneWidgetTimerData> _data;
    Engine::Coroutine _timer;
    bool _isSubscribed = false;
    Base::Subscription _language;
    Base::Event<> _textUpdated;
};

} // namespace Corvane::VaneUI::Widgets
