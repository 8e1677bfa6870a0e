#pragma once

#include "l10n/themes/ThemedLists.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerThemes;

// The themes kit's lists, bound to one event's looks: each element's key is
// looked up in the event's theme (its parts, then the app theme, as
// fallbacks). Before Initialize they write nothing; Initialize binds once
// and writes every element at once, and every app theme change writes them
// again. Once the themes are gone (the framework goes before the scene's
// objects at exit) nothing is written: the graphics keep their last look.
template <typename Kit> class CommonEventsThemedList : public Kit {
public:
    void Initialize(std::weak_ptr<SubControllerThemes> themes, std::uint32_t eventType,
                    std::uint32_t eventId);
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnApply() override {
        if (_isInitialized)
            Kit::OnApply();
    }

    bool _isInitialized = false;
    std::weak_ptr<SubControllerThemes> _themes;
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
