#pragma once

#include "menus/banners/history/IBannerHistory.h"

#include <set>

namespace Corvane::Tallyrun::UI::Banners {

// A history kept for the run only: where no saved one is bound (the UI
// gallery, a menu without the start-up's services).
class MemoryBannerHistory final : public IBannerHistory {
public:
    bool WasShown(std::int32_t hash) const override { return hash == 0 || _shown.contains(hash); }
    void SetShown(std::int32_t hash) override {
        if (hash != 0) {
            _shown.insert(hash);
        }
    }

private:
    std::set<std::int32_t> _shown;
};

} // namespace Corvane::Tallyrun::UI::Banners
