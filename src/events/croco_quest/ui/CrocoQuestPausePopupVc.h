#pragma once

#include "base/Subscription.h"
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
class Image;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestEvent;
class CrocoQuestPausePopupScaler;

// What the pause popup shows, made by the module's UI. The event is held
// weakly: it may end while the popup is up.
struct CrocoQuestPausePopupSettings {
    std::weak_ptr<CrocoQuestEvent> Ev;
    std::string Placement;
    // The screen settings' picture; may be null.
    std::shared_ptr<Engine::Sprite> ContentSprite;
    // Either may be empty.
    std::function<void()> OnShown;
    std::function<void()> OnClosed;
    bool IsOverrideOrder = false;
    int SortingIndex = 0;
    // The framework's texts (they outlive the popup; null: texts are empty).
    Core::SubControllerLocalization* Texts = nullptr;
    std::function<void()> SoundClick;
};

// Tells the player the race waits for its retry: a picture, title,
// description, the countdown to the retry's end and OK. OK and the back key
// both send "ok", click, go back and run OnClosed. The countdown hides at
// the retry's end or when the event finishes.
class CrocoQuestPausePopupVc final : public Core::CommonEventCorePopupVcBase,
                                     public VaneUI::IOpen<CrocoQuestPausePopupSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestPausePopupVc>& d);

    Engine::Handle<Engine::Button> _buttonOk;
    Engine::Handle<Engine::Image> _content;
    // The game's drawing over the content's water, shown while the settings
    // bring no picture of their own; may be null.
    Engine::Handle<Engine::GameObject> _drawing;
    Engine::Handle<Engine::TextComponent> _textTitle;
    Engine::Handle<Engine::TextComponent> _textDescription;
    Engine::Handle<Engine::TextComponent> _textButtonOk;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<CrocoQuestPausePopupScaler> _scaler;
    Engine::Handle<Engine::Canvas> _canvas;
    std::string _titleKey = "um_croco_pause_title";
    std::string _descriptionKey = "um_croco_pause_text";
    std::string _okKey = "um_croco_ok";

    std::string ScreenId() const override { return "croco_quest_pause"; }
    void Open(const CrocoQuestPausePopupSettings& settings) override;
    const std::optional<CrocoQuestPausePopupSettings>& Settings() const { return _settings; }

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    void OnClickOk();
    void ConfigureTimer();
    std::string Text(const std::string& key, std::uint32_t eventId) const;

    std::optional<CrocoQuestPausePopupSettings> _settings;
    Base::Subscription _ok;
    Base::Subscription _stateChanged;
    Base::Subscription _retryEnded;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
