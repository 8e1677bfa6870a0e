#pragma once

#include "engine/core/SceneContextComponent.h"

#include <filesystem>

namespace Corvane::Tallyrun {

// The menu scene's own context: the windows manager, the menus' services
// and the windows the scene's controller opens, made by the scene's parts
// in the order of their list (parts/MenuSceneParts.h) over the project's
// services found once (parts/MenuSceneServices.h). They go with the scene.
class MenuSceneContext final : public Core::DI::SceneContextComponent {
public:
    explicit MenuSceneContext(std::filesystem::path assets) : _assets(std::move(assets)) {}

protected:
    void InitContainer() override;

private:
    std::filesystem::path _assets;
};

} // namespace Corvane::Tallyrun
