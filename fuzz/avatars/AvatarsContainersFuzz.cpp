// The nine readers of the avatars module's containers ("ModuleData", the
// saved catalogs, the services' replies) from arbitrary bytes: each reads a
// record that writes back and reads again the same, or fails with a message;
// nothing reads past the input. A catalog that reads also goes through the
// controllers' check of its hosts and paths.

#include "avatars/core/AvatarsCatalogValidation.h"
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/AvatarsSyncModels.h"
#include "avatars/protocol/UserProfileModels.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace Corvane::Avatars;
using Corvane::Serialization::GeneratedContainer;

namespace {

template <class T> void Check(std::span<const std::uint8_t> bytes) {
    const auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    if (!read) {
        if (read.Error().message.empty()) {
            std::abort();
        }
        return;
    }
    // A catalog the controllers received is checked before any entry
    // becomes a cache path or a download.
    if constexpr (requires { AvatarsCatalogValidation::Validate(*read); }) {
        (void)AvatarsCatalogValidation::Validate(*read);
    }
    const auto written = GeneratedContainer<T>::SerializeContainerSafe(*read);
    if (!written) {
        return; // a value the writer refuses (a string over its limit)
    }
    const auto again = GeneratedContainer<T>::DeserializeContainerSafe(*written);
    if (!again || !(*again == *read)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Check<AvatarsCatalogRequestModel>(bytes);
    Check<AvatarsCatalogResponseBasicModel>(bytes);
    Check<AvatarsCatalogResponseSpecialModel>(bytes);
    Check<AvatarsCatalogResponseGeneralModel>(bytes);
    Check<UserAvatarsResponseModel>(bytes);
    Check<UserClaimedAvatarsModel>(bytes);
    Check<UserSetAvatarModel>(bytes);
    Check<AvatarsDataModel>(bytes);
    Check<AvatarsSyncModels>(bytes);
    return 0;
}
