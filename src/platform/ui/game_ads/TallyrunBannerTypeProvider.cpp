/*
 * Compares the current banner kind with the first byte saved earlier and updates the save when
 * they differ, so the next run sees no change.
 */
#include "platform/ui/game_ads/TallyrunBannerTypeProvider.h"

#include "core/data/CoreDataValues.h"
#include "core/data/IDataProvider.h"

#include <cstdint>
#include <vector>

namespace Corvane::Platform {

TallyrunBannerTypeProvider::TallyrunBannerTypeProvider(DataManagement::IDataProvider& binary) {
    using Bytes = std::vector<std::uint8_t>;
    const Bytes record = binary.GetValue<Bytes>(RecordKey, Bytes());
    const Bytes current{static_cast<std::uint8_t>(_useCustomBanners ? 1 : 0)};
    if (!record.empty()) {
        // With the flag off, a saved 1 is a change and is overwritten with 0, while any other
        // first byte is not.
        _bannerTypeHasChanged = _useCustomBanners != (record[0] == 1);
        if (_bannerTypeHasChanged) {
            binary.SetValue(RecordKey, current);
        }
        return;
    }
    _bannerTypeHasChanged = _useCustomBanners;
    binary.SetValue(RecordKey, current);
}

} // namespace Corvane::Platform
