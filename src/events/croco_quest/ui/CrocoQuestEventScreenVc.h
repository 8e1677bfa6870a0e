#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "events/croco_quest/ui/picture/CrocoQuestRacePicture.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class RectTransform;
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
    CrocoQuestRacePicture::Standing Standing;
    // The levels won when the screen last showed the race; below the
    // standing's, the group jumps from there on the show.
    std::optional<std::uint32_t> StepFrom;
    // Rivals out since that standing: they fall into the water as the group
    // jumps.
    std::uint32_t Fallen = 0;
    // None: the countdown is hidden.
    std::optional<Corvane::Core::DateTime> Finish;
    Core::SubControllerLocalization* Texts = nullptr;
    std::function<void()> OnPlay;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
};

// The event's screen: the title, the countdown to the event's end, the
// levels played, the race picture with the player's group where it stands
// (jumping there from the last standing shown) and a play button, with back
// (and the back key) to the menu. Play starts the event's next game.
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
    Engine::Handle<Engine::RectTransform> _race;

    std::string ScreenId() const override { return "croco_quest_event_screen"; }
    void Open(const CrocoQuestEventScreenSettings& settings) override;
    const std::optional<CrocoQuestEventScreenSettings>& Settings() const { return _settings; }
    // The group's marker in the drawn picture; null before the show.
    Engine::RectTransform* Group() const { return _group.Get(); }
    // The jump waits this long after the show, then lasts JumpSeconds.
    static constexpr float StepDelaySeconds = 0.7f;
    static constexpr float JumpSeconds = 0.45f;
    // A fallen rival sinks this far while it fades over FallSeconds.
    static constexpr float FallDepth = 40;
    static constexpr float FallSeconds = 0.5f;
    // The finish pulses to this scale and back over PulseSeconds after the
    // last jump lands on it.
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseSeconds = 0.6f;

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void OnHidden() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnPlay();
    void OnBack();
    void DrawRace();
    void Jump(Engine::Vector2 from, Engine::Vector2 to);
    void Fall(Engine::Vector2 from, std::uint32_t count);
    void PulseFinish(Engine::RectTransform& area);

    std::optional<CrocoQuestEventScreenSettings> _settings;
    Base::Subscription _playClick;
    Base::Subscription _backClick;
    Engine::Handle<Engine::RectTransform> _group;
    Engine::Tween _jump;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
