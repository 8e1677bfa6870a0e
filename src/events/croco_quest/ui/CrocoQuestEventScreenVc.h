#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class Canvas;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::CrocoQuest {

// What the event screen shows and does, made by the module's UI.
struct CrocoQuestEventScreenSettings {
    std::uint32_t EventId = 0;
    std::string Placement;
    std::string Title;
    // The levels played of the race's, as "um_croco_progress_mask" words it.
    std::string Progress;
    std::string PlayText;
    // None: the countdown is hidden.
    std::optional<Corvane::Core::DateTime> Finish;
    Core::SubControllerLocalization* Texts = nullptr;
    std::function<void()> OnPlay;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
};

// The event's screen until its race picture comes: the title, the countdown
// to the event's end, the levels played and a play button, with back (and
// the back key) to the menu. Play starts the event's next game.
class CrocoQuestEventScreenVc final : public Core::CommonEventCorePopupVcBase,
                                      public VaneUI::IOpen<CrocoQuestEventScreenSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestEventScreenVc>& d);

    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _progress;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::Button> _play;
    Engine::Handle<Engine::TextComponent> _playLabel;
    Engine::Handle<Engine::Button> _back;

    std::string ScreenId() const override { return "croco_quest_event_screen"; }
    void Open(const CrocoQuestEventScreenSettings& settings) override;
    const std::optional<CrocoQuestEventScreenSettings>& Settings() const { return _settings; }

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void OnHidden() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnPlay();
    void OnBack();

    std::optional<CrocoQuestEventScreenSettings> _settings;
    Base::Subscription _playClick;
    Base::Subscription _backClick;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
