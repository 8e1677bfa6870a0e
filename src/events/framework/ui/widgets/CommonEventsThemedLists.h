#pragma once

#include "l10n/themes/ThemedLists.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerThemes;

// The themes kit's lists, bound to one event's looks: each element's key is
// looked up in the event's theme (its parts, then the app theme, as
// fallbacks). Before Initialize they write nothing; Initialize binds once
// and writes every element at once, and every app theme change writes them
// again.
template <typename Kit> class CommonEventsThemedList : public Kit {
public:
    void Initialize(std::uint32_t eventType, std::uint32_t eventId);
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnApply() override {
        if (_isInitialized)
            Kit::OnApply();
    }

    bool _isInitialized = false;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
};

class CommonEventsThemedColorList final : public CommonEventsThemedList<Localization::ThemedColorList> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsThemedColorList>& d) {
        d.Base<Localization::ThemedColorList>();
    }

protected:
    void Apply(Localization::ThemedColorData& element) override;
};

class CommonEventsThemedSpriteList final : public CommonEventsThemedList<Localization::ThemedSpriteList> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsThemedSpriteList>& d) {
        d.Base<Localization::ThemedSpriteList>();
    }

protected:
    void Apply(Localization::ThemedSpriteData& element) override;
};

class CommonEventsThemedStateList final : public CommonEventsThemedList<Localization::ThemedStateList> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsThemedStateList>& d) {
        d.Base<Localization::ThemedStateList>();
    }

protected:
    void Apply(Localization::ThemedStateData& element) override;
};

} // namespace Corvane::Tallyrun::Events::Core
