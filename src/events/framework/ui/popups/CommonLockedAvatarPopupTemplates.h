#pragma once

#include <memory>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
}

namespace Corvane::Tallyrun::Events::Core {
class CommonAvatarBadge;
}

// The templates of the gradual-launch locked popup and the two avatar
// popups, under their default window ids, and of the avatar badge a
// module puts on its event's screen. Drawn in the app theme's popup colours.
namespace Corvane::Tallyrun::Events::Core::CommonLockedAvatarPopupTemplates {

inline constexpr const char* Locked = "g_locked_popup";
inline constexpr const char* AvatarPromotion = "events_avatar_promo";
inline constexpr const char* AvatarReward = "events_avatar_reward";

// Registers the three popups' templates (again replaces them) and adds
// them to `settings` for phones and tablets.
// The popups ask `events` (null: no framework) for their UI and avatars.
void AddTo(VaneUI::UiSceneSettings& settings, IEventsFramework* events);

// A smooth white disc `size` pixels across; `sliced` cuts it at its centre
// into nine parts, a rounded card's corners.
std::shared_ptr<Engine::Sprite> DiscSprite(int size = 96, bool sliced = false);

// A badge 96 wide under `parent`, anchored at its top right corner; not yet
// initialised (Init, then Show).
CommonAvatarBadge* BuildBadge(Engine::Transform* parent);

} // namespace Corvane::Tallyrun::Events::Core::CommonLockedAvatarPopupTemplates
