#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "records/save/DataProvider.h"
#include "storage/legacy/LiveOpsController.h"

// Step 4's live-ops line, in a unit of its own: the legacy records' JSON
// forms are slow to compile.
namespace Corvane::Tallyrun::StartupSteps {

// The reader of the progress an earlier version's live-ops module left in
// the game's key-value store: the postcard module takes it over once, and
// the events' segment rule reads its finished events.
void LiveOps(ProjectStartup& s) {
    auto collection = std::make_shared<Corvane::LiveOps::LiveOpsProgressCollection>(s.Data.Text);
    auto controller = std::make_shared<Corvane::LiveOps::LiveOpsController>();
    controller->Initialize(Corvane::LiveOps::LiveOpsInitializationData(s.Data.Text, std::move(collection)));
    BindService<Corvane::LiveOps::LiveOpsController>(s.Context, controller);
}

} // namespace Corvane::Tallyrun::StartupSteps
