#pragma once

#include <filesystem>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::GameUi {

// A picture of `assets`/sprites; a missing or broken file is logged and
// shows the placeholder.
std::shared_ptr<Engine::Sprite> SceneSprite(const std::filesystem::path& assets, const char* name);
// The rounded panel, sliced outside its corners.
std::shared_ptr<Engine::Sprite> ScenePanelSprite(const std::filesystem::path& assets);

} // namespace Corvane::Tallyrun::GameUi
