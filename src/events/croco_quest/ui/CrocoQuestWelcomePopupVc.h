#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class Canvas;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestEvent;
class CrocoQuestWelcomePopupScaler;

// What the welcome popup shows, made by the module's UI. The event is held
// weakly: it may end while the popup is up. Every action may be empty.
struct CrocoQuestWelcomePopupSettings {
    std::string ScreenId = "g_event_welcome";
    std::string LocalizedTitle = "um_croco_welcomepopup_title";
    std::string LocalizedText = "um_croco_welcomepopup_text";
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    std::weak_ptr<CrocoQuestEvent> Ev;
    std::function<void()> OnToEventButtonClick;
    std::function<void()> OnContinueButtonClick;
    std::function<void()> OnClosed;
    std::function<void()> OnOpen;
    std::function<void()> SoundClick;
    // The event's end, wall clock.
    Corvane::Core::DateTime FinishDateTime;
    std::string OpenPlacement;
    // The framework's texts (they outlive the popup; null: texts are empty).
    Core::SubControllerLocalization* Texts = nullptr;
};

// Announces a running race once: title, the croco picture over its waves,
// the countdown to the event's end, a text, "to event" and "continue" (also
// the back key), each reported as a screen action. Two days past the
// event's end (when the module files it) the popup closes itself at the
// next change of the event or of the app's focus.
class CrocoQuestWelcomePopupVc final : public Core::CommonEventCorePopupVcBase,
                                       public VaneUI::IOpen<CrocoQuestWelcomePopupSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestWelcomePopupVc>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::Button> _toEvent;
    Engine::Handle<Engine::TextComponent> _toEventLabel;
    Engine::Handle<Engine::Button> _continue;
    Engine::Handle<Engine::TextComponent> _continueLabel;
    Engine::Handle<CrocoQuestWelcomePopupScaler> _scaler;
    Engine::Handle<Core::CommonUiTimer> _timer;
    // The picture block and its waves.
    Engine::Handle<Engine::RectTransform> _crocoSpriteRt;
    Engine::Handle<Engine::RectTransform> _wavesRootRt;
    Engine::Handle<Engine::Canvas> _canvas;

    // The settings' id, "g_event_welcome" before settings or without one.
    std::string ScreenId() const override;
    void Open(const CrocoQuestWelcomePopupSettings& settings) override;
    const std::optional<CrocoQuestWelcomePopupSettings>& Settings() const { return _settings; }
    // Seconds past the event's end after which the popup closes itself.
    static constexpr std::int64_t StaleAfterSeconds = 172'800;

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnHidden() override;
    void OnRealClose() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnApplicationFocus(bool) override { CheckStale(); }

private:
    void OnContinue();
    void OnToEvent();
    void Action(const char* action) const;
    void CheckStale();
    std::string Text(const std::string& key) const;

    std::optional<CrocoQuestWelcomePopupSettings> _settings;
    Base::Subscription _toEventClick;
    Base::Subscription _continueClick;
    Base::Subscription _stateChanged;
    Base::Subscription _terminated;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
