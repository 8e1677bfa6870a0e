#pragma once

#include "engine/RectOffset.h"

namespace Corvane::Engine {
class GameObject;
class TextComponent;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Menus {
class AboutContent;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The game's Me screen templates: its pages, its tab bar, and the kit's
// window in a scene's registry.
namespace Corvane::Tallyrun::ModulesImplementation::MeTemplates {

inline constexpr const char* SettingsPage = "menus.me.Settings";
inline constexpr const char* AboutPage = "menus.me.About";
inline constexpr const char* TabBar = "menus.me.TabBar";

// Registers the pages, the tab bar and the kit's Me templates in the
// current runtime; again replaces them.
void Register();
// The settings page (a MeSettingsWindowContent) under `parent`; the
// sub-settings window shows the same.
Engine::GameObject* BuildSettingsPage(Engine::Transform* parent);
// The about body under `parent`, from its top: the game's name, the
// version label and the column of link buttons. The about window and the
// about page show the same.
struct AboutBody {
    Menus::AboutContent* Links = nullptr;
    Engine::TextComponent* Version = nullptr;
};
AboutBody BuildAboutBody(Engine::Transform* parent);
// Lays `column`'s rows out from its top, each as wide as the column and as
// tall as it asks, closing up over hidden ones.
void RowColumn(Engine::GameObject* column, Engine::RectOffset padding, float spacing);
// The Me window's view, for both device kinds.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::ModulesImplementation::MeTemplates
