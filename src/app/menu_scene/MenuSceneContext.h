#pragma once

#include "core/engine/SceneContextComponent.h"

#include <filesystem>

namespace Corvane::Tallyrun {

// The menu scene's own context: the windows manager, bound as the scene's
// WindowsManager, the menus' services and the windows the scene's controller
// opens. They go with the scene.
class MenuSceneContext final : public Core::DI::SceneContextComponent {
public:
    explicit MenuSceneContext(std::filesystem::path assets) : _assets(std::move(assets)) {}

protected:
    void InitContainer() override;

private:
    std::filesystem::path _assets;
};

} // namespace Corvane::Tallyrun
