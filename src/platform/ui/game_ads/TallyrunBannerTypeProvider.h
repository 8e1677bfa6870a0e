#pragma once

#include "platform/api/IBannerTypeProvider.h"

#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}

namespace Corvane::Platform {

// Whether the main menu uses the small banner variants, and whether that
// changed since the last run, from the one-byte record
// "save/small_banners.bin" (1: small). Decided once, at construction, which
// writes the record when it is missing, empty or changed.
class TallyrunBannerTypeProvider final : public IBannerTypeProvider {
public:
    static constexpr const char* RecordKey = "save/small_banners.bin";

    // `binary` is the game's binary save layer.
    explicit TallyrunBannerTypeProvider(DataManagement::IDataProvider& binary);

    // Nothing switches the small variants on in this game.
    bool UseCustomBanners() const override { return _useCustomBanners; }
    bool BannerTypeHasChanged() const override { return _bannerTypeHasChanged; }

private:
    bool _useCustomBanners = false;
    bool _bannerTypeHasChanged = false;
};

} // namespace Corvane::Platform
