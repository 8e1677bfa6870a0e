#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class Canvas;
class Material;
class TextComponent;
struct ViewTemplate;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonAvatarBadge;
class CommonEventsLocalizedTextText;
class CommonEventsThemedColorList;
class CommonUiTimer;
class SubControllerAvatars;
class SubControllerLocalization;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationField;
class EventPreparationItemsContainer;
class EventPreparationParticleSystemsContainer;
class EventPreparationScreenBottomContent;
class EventPreparationStepsPanel;
class EventPreparationTutorialHand;
class PreparationEvent;
struct EventPreparationScreenSettings;

// What the holiday's screen shows: the decorated field, the titles, the
// countdown, the back and help buttons, the tap hint, and the bottom area
// made from one of its two templates at each Configure. Fields not set in
// the template are skipped. Main thread.
class EventPreparationScreenView final : public Engine::Behaviour {
public:
    static constexpr float TutorialHandDelay = 2;
    static void DescribeCopy(Engine::CopyDescription<EventPreparationScreenView>& d);

    Engine::Handle<Engine::Canvas> _windowCanvas;
    Engine::Handle<EventPreparationField> _field;
    Engine::Handle<EventPreparationItemsContainer> _itemsContainer;
    Engine::Handle<EventPreparationParticleSystemsContainer> _particleSystemsContainer;
    Engine::Handle<Engine::GameObject> _title;
    Engine::Handle<Engine::GameObject> _titleCompleted;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::Button> _backButton;
    Engine::Handle<Engine::Button> _helpButton;
    Engine::Handle<EventPreparationTutorialHand> _tutorialHand;
    Engine::Handle<EventPreparationScreenBottomContent> _bottomContentTemplate;
    Engine::Handle<EventPreparationScreenBottomContent> _bottomContentTemplateScorePoints;
    // Where the bottom area is made (the safe area); null: the view.
    Engine::Handle<Engine::Transform> _bottomContentParent;
    std::shared_ptr<Engine::Material> _selectedItemMaterial;
    Engine::Handle<Core::CommonEventsThemedColorList> _commonEventsThemedColorList;
    std::vector<Engine::Handle<Core::CommonEventsLocalizedTextText>> _commonEventsLocalizedTextTextList;
    Engine::Vector2 _avatarBadgePosition{0, -50};

    // Once the window is made: the effects take the window's camera.
    void Init();
    void Configure(Core::SubControllerLocalization* texts,
                   const std::weak_ptr<Core::SubControllerThemes>& themes,
                   const EventPreparationScreenSettings& settings, PreparationEvent& event,
                   std::span<const std::uint32_t> itemsIds, const std::string& actionButtonText,
                   bool isCompleted);
    // The countdown to the event's saved finish, or none once it ended or
    // the event runs no more.
    void ConfigureTimer(PreparationEvent& event);
    void StopTimer();
    void Subscribe(std::function<void()> onBack, std::function<void()> onInfo, std::function<void()> onPlay,
                   std::function<void()> onAvatarBadgeClick = {});
    void Unsubscribe();
    // The event's avatar badge, made once from `badgeTemplate` under the
    // safe area at _avatarBadgePosition and initialised with `avatars` (which
    // outlives the view); active as asked. Null when the template holds no
    // badge; a second call answers the first badge.
    Core::CommonAvatarBadge* CreateAvatarBadge(const Engine::ViewTemplate& badgeTemplate,
                                               const Core::SubControllerAvatars* avatars, bool isActive);
    // Null until one is made: every badge operation is then skipped.
    Core::CommonAvatarBadge* AvatarBadge() const;
    void SetAvatarBadgeInteractable(bool value);
    void ShowPlayButtonTutorial();
    void HideTutorialHand();
    // The tablet's re-layout after a turn of the screen.
    void Relayout();

    EventPreparationStepsPanel* LevelsPanel() const;
    Engine::Button* ActionButton() const;
    Engine::Button* HelpButton() const { return _helpButton.Get(); }
    Core::CommonUiTimer* Timer() const { return _timer.Get(); }
    EventPreparationItemsContainer* ItemsContainer() const { return _itemsContainer.Get(); }
    EventPreparationParticleSystemsContainer* ParticleSystemsContainer() const {
        return _particleSystemsContainer.Get();
    }
    EventPreparationField* Field() const { return _field.Get(); }
    const std::shared_ptr<Engine::Material>& SelectedItemMaterial() const { return _selectedItemMaterial; }
    EventPreparationScreenBottomContent* BottomContent() const { return _bottomContent.Get(); }

protected:
    void OnDestroy() override;

private:
    // The badge's half of Subscribe (none: unsubscribed) and of OnDestroy.
    void SubscribeAvatarBadge(std::function<void()> onClick);
    void FinalizeAvatarBadge();

    Engine::Handle<EventPreparationScreenBottomContent> _bottomContent;
    Core::SubControllerLocalization* _texts = nullptr;
    Engine::Handle<Core::CommonAvatarBadge> _avatarBadge;
    Base::Subscription _back, _info, _play;
};

} // namespace Corvane::Tallyrun::Events::Preparation
