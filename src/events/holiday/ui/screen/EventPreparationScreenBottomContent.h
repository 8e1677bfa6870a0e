#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class CommonEventsThemedColorList;
class SubControllerLocalization;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationStepsPanel;

// The screen's bottom area: the steps panel and the action button. The
// score-points events use a template of their own; both behave alike.
class EventPreparationScreenBottomContent final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationScreenBottomContent>& d);

    Engine::Handle<EventPreparationStepsPanel> _levelsPanel;
    Engine::Handle<Engine::Button> _actionButton;
    Engine::Handle<Engine::TextComponent> _actionButtonText;
    Engine::Handle<Core::CommonEventsThemedColorList> _commonEventsThemedColorList;
    std::vector<Engine::Handle<Core::CommonEventsLocalizedTextText>> _commonEventsLocalizedTextTextList;

    // Shows the panel and the button, with the event's colours and texts.
    void Configure(Core::SubControllerLocalization* texts,
                   const std::weak_ptr<Core::SubControllerThemes>& themes, std::uint32_t eventId,
                   const std::string& buttonText);
    EventPreparationStepsPanel* LevelsPanel() const { return _levelsPanel.Get(); }
    Engine::Button* ActionButton() const { return _actionButton.Get(); }
};

} // namespace Corvane::Tallyrun::Events::Preparation
