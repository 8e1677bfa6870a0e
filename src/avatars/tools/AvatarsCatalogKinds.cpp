/*
 * Builds the tool's entries for the service bodies and the saved catalogs, tying each record type
 * to the name a user types and a line of help. Their order here is the order in the help.
 */
#include "avatars/tools/AvatarsToolKinds.h"

namespace Corvane::Avatars::Tools {

std::vector<Kind> CatalogKinds() {
    return {
        KindOf<AvatarsCatalogRequestModel>("request", "catalog and avatar-id request body"),
        KindOf<AvatarsCatalogResponseBasicModel>("basic", "basic catalog (\"BasicCatalog\")"),
        KindOf<AvatarsCatalogResponseSpecialModel>("special", "special catalog (\"SpecialCatalog\")"),
        KindOf<AvatarsCatalogResponseGeneralModel>("general", "general catalog (\"GeneralCatalog\")"),
        KindOf<UserAvatarsResponseModel>("user-avatars", "the player's avatars, as the user profile replies"),
        KindOf<UserClaimedAvatarsModel>("claimed", "post of obtained avatars"),
        KindOf<UserSetAvatarModel>("set-avatar", "post of the selected avatar"),
    };
}

} // namespace Corvane::Avatars::Tools
