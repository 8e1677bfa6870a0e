#pragma once

#include "engine/TemplateRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Settings {

// Sorting overrides, system ids and the result-screen widget templates of
// the events' UI. Template fields are names in Engine::TemplateRegistry;
// one that names nothing registered gives none.
struct EventCoreSettingsUiScriptable {
    bool _isOverrideSorting = false;
    std::int32_t _sortingIndex = 0;
    bool _isOverrideParticlesSortingLayer = false;
    std::int32_t _particlesSortingLayer = 0;
    std::uint32_t _systemId = 0; // of the events' widget ids on the result screen
    std::string BaseWidgetTemplate;
    std::string PromoWidgetContentTemplate;
    std::string WalletChipsTemplate;
    std::string RewardBadgeTemplate;
    std::uint32_t BannerSystemId = 1000; // of the events' banner ids

    bool IsOverrideSorting() const { return _isOverrideSorting; }
    std::int32_t SortingIndex() const { return _sortingIndex; }
    bool IsOverrideParticlesSortingLayer() const { return _isOverrideParticlesSortingLayer; }
    std::int32_t ParticlesSortingLayer() const { return _particlesSortingLayer; }
    std::uint32_t SystemId() const { return _systemId; }

    static std::shared_ptr<const Engine::ViewTemplate> Resolve(const std::string& name) {
        return name.empty() ? nullptr : Engine::TemplateRegistry::Find(name);
    }
};

} // namespace Corvane::Tallyrun::Events::Core::Settings
