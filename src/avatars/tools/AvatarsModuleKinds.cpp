/*
 * Builds the tool's entries for the module's own saved data and its share of a cloud save.
 */
#include "avatars/tools/AvatarsToolKinds.h"

namespace Corvane::Avatars::Tools {

std::vector<Kind> ModuleKinds() {
    return {
        KindOf<AvatarsDataModel>("module", "the saved module data (\"ModuleData\")"),
        KindOf<AvatarsSyncModels>("sync", "the avatars' part of a cloud save"),
    };
}

} // namespace Corvane::Avatars::Tools
