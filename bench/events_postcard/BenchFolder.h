#pragma once

#include "TempFolder.h"
#include "core/utils/ApplicationUtils.h"

namespace Corvane::Tallyrun::Events::Postcard::Bench {

// A fresh folder of the run's own, removed at the end, whose "data" folder
// is the game's persistent folder while it lives.
struct BenchFolder {
    BenchFolder() {
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((Folder.Path() / "data").string());
    }
    TempFolder Folder{"tallyrun-bench"};
};

} // namespace Corvane::Tallyrun::Events::Postcard::Bench
