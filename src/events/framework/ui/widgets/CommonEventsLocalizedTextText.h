#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

class SubControllerLocalization;

// A text field showing one key of an event's texts (the app's texts as
// fallback), shaped for Arabic and kept in the app's language: while
// enabled it follows language changes, and on being enabled it catches up
// with one that came while it was disabled. Arabic lines are re-ordered at
// once or, with the frame delay, in the next frame.
class CommonEventsLocalizedTextText : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsLocalizedTextText>& d);

    Engine::Handle<Engine::TextComponent> _textField;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    std::string _key;
    bool _needFixLinesOrder = false;
    bool _useFrameDelayToFixLinesOrder = false;

    // Once only: binds the event and shows its text from `texts`, the
    // framework's (it outlives the component; null: the text is empty).
    void Initialize(SubControllerLocalization* texts, std::uint32_t eventType, std::uint32_t eventId);
    // The same key changes nothing.
    void SetNewKey(const std::string& key);
    void ManualUpdateLocalization();
    void InvokeChanged() { _changed.Invoke(); }
    // Raised after every text update.
    Base::Event<>& Changed() { return _changed; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Awake() override { PreInitialize(); }
    void OnEnable() override;
    // Follows the app's language while enabled.
    void ListenToLanguage();
    void OnDisable() override { _language = {}; }
    void OnDestroy() override;
    virtual void UpdateLocalization();

private:
    void PreInitialize();
    Engine::Routine DelayedFixLinesRoutine();

    SubControllerLocalization* _localization = nullptr;
    std::string _lastLanguage;
    Engine::Coroutine _frameDelayedRoutine;
    bool _isPreInitialized = false;
    bool _isInitialized = false;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    Base::Event<> _changed;
    Base::Subscription _language;
};

} // namespace Corvane::Tallyrun::Events::Core
