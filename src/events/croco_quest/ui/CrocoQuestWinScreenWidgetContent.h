#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "events/framework/ui/widgets/EventKitCardContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI::Widgets {
class VaneBaseWidgetController;
}

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

// The body of the croco quest's progress card on the result screen, in one
// of three looks: Active (the race's bar and the card's button), Pause (the
// retry runs: no button, the countdown to the retry's end) and Completed
// (the race is won and its last step was shown). A result still to be shown
// first shows the standing before it; LaunchAnimation then fills the bar to
// the standing (0.5 s) and, for the winning result, crosses to Completed
// after 0.7 s. The retry's end crosses from Pause to Active. The body reads
// its card's button and countdown from the standard card it is made under.
// Main thread.
namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestEvent;
class CrocoQuestWinScreenWidgetProgress;

enum class CrocoQuestWinScreenWidgetState : std::uint32_t { Active = 0, Pause = 1, Completed = 2 };

struct CrocoQuestWinScreenWidgetContentData : VaneUI::Widgets::VaneAbstractWidgetContentData {
    CrocoQuestWinScreenWidgetContentData(std::shared_ptr<const VaneUI::Widgets::VaneWidgetId> id,
                                         std::function<CrocoQuestEvent*()> ev,
                                         Core::SubControllerLocalization* texts, std::string progressMask,
                                         std::function<void()> saveMeta)
        : VaneAbstractWidgetContentData(std::move(id)), Ev(std::move(ev)), Texts(texts),
          ProgressMask(std::move(progressMask)), SaveMeta(std::move(saveMeta)) {}

    // The card's event while the module holds it; null once it is gone.
    std::function<CrocoQuestEvent*()> Ev;
    // The event's texts for the body's labels; may be null (labels empty).
    Core::SubControllerLocalization* Texts = nullptr;
    // "um_croco_widget_levels_mask": {0} the levels won, {1} the race's.
    std::string ProgressMask;
    // Writes the event's meta record (it holds the card's flag).
    std::function<void()> SaveMeta;
};

class CrocoQuestWinScreenWidgetContent final : public Core::EventKitCardContent {
public:
    static constexpr const char* TemplateName = "CrocoQuest/WinScreenWidget";
    static constexpr float ProgressSeconds = 0.5f;
    static constexpr float ChangeStateSeconds = 0.3f;
    static constexpr float BeforeCompletedSeconds = 0.7f;

    static void DescribeCopy(Engine::CopyDescription<CrocoQuestWinScreenWidgetContent>& d);
    // Registers the body under TemplateName (again replaces it).
    static void RegisterTemplate();

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Engine::GameObject> _activeRoot;
    Engine::Handle<Engine::GameObject> _pauseRoot;
    Engine::Handle<Engine::GameObject> _completedRoot;
    Engine::Handle<Engine::CanvasGroup> _activeGroup;
    Engine::Handle<Engine::CanvasGroup> _pauseGroup;
    Engine::Handle<Engine::CanvasGroup> _completedGroup;
    std::vector<Engine::Handle<Core::CommonEventsLocalizedTextText>> _texts;
    Engine::Handle<CrocoQuestWinScreenWidgetProgress> _progress;

    float GetContentHeight() const override;
    // False without data or its event; a terminated event hides the card.
    bool OnInit(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) override;
    void ShowLogic() override;
    void HideLogic() override;
    // Marks a shown Completed look, so the event offers no card any more.
    void OnUnload() override;
    void LaunchAnimation(std::function<void()> onComplete) override;

    CrocoQuestWinScreenWidgetState State() const { return _state; }
    // One look at rest with the bar at `progress` of `target`, without an
    // event (the gallery's sample cards).
    void ShowSample(CrocoQuestWinScreenWidgetState state, std::uint32_t progress, std::uint32_t target,
                    const std::string& barText);
    bool IsButtonShown() const;

protected:
    void OnDestroy() override;

private:
    CrocoQuestEvent* Event() const;
    VaneUI::Widgets::VaneBaseWidgetController* Card() const;
    void UpdateState();
    void ShowOnly(CrocoQuestWinScreenWidgetState state);
    void ShowButton(bool shown, float alpha);
    // Counts down to the retry's end while it runs, else to the finish.
    void RestartTimer(CrocoQuestEvent& ev);
    void ConfigureProgressBar();
    void OnPauseTimerFinished();
    void OnTerminated();
    void StopSequence();

    std::shared_ptr<CrocoQuestWinScreenWidgetContentData> _data;
    CrocoQuestWinScreenWidgetState _state = CrocoQuestWinScreenWidgetState::Active;
    bool _isTerminated = false;
    Engine::Sequence _sequence;
    Base::Subscription _terminated;
    Base::Subscription _retryEnded;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
