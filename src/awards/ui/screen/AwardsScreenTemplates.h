#pragma once

#include <functional>
#include <memory>

namespace Corvane::Engine {
class GameObject;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Awards {
class AwardsManager;
}

namespace Corvane::Awards::UI {

class IAwardsListServices;

// What the awards screen's templates are built over. The manager must
// outlive every view made; the lists' services are kept by the templates.
struct AwardsScreenServices {
    AwardsManager* Manager = nullptr;
    std::shared_ptr<IAwardsListServices> Lists;
    // Swipes mirror in a right-to-left language.
    std::function<bool()> IsRightToLeft;
};

// The awards screen and its page of another window, drawn in code.
namespace AwardsScreenTemplates {

// The screen (AwardsScreenVc::TemplateName): header with back and done
// buttons, selector, line, paging viewer and toast over the whole screen.
Engine::GameObject* BuildScreen(Engine::Transform* parent, const AwardsScreenServices& services);
// The tablet page (AwardsWindowContentInnerTablet::TemplateName): the
// selector and the island viewer in a narrowed inner area.
Engine::GameObject* BuildMePage(Engine::Transform* parent, const AwardsScreenServices& services);

// Registers both by name over `services` (Manager and Lists required).
void Register(AwardsScreenServices services);
// The screen as a window of both device kinds.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace AwardsScreenTemplates

} // namespace Corvane::Awards::UI
