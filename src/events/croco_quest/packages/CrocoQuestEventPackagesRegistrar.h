#pragma once

#include "events/croco_quest/event/ICrocoEventParts.h"
#include "events/croco_quest/packages/CrocoQuestRegistrarServices.h"
#include "events/framework/common/EventKitPackageRegistrar.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Takes what each validator passed, registers it for the event with the
// framework's services and asks the event to try its launch, which happens
// once all four are registered: texts with the localisation (the banner's
// part "banner" at priority 0, the full texts at 1; assets of the form
// {"key": "text"}), themes with the themes controller (the banner's as part
// 0), sounds with the sounds controller (ids marked "_<event id>") and scene
// settings with the framework's UI. An asset that does not read is logged
// and left out. The flags are never reset: a package validated again
// repeats its steps. `services` and `event` must outlive it. Main thread.
class CrocoQuestEventPackagesRegistrar final : public Core::EventKitPackageRegistrar {
public:
    using Bytes = std::vector<std::uint8_t>;

    CrocoQuestEventPackagesRegistrar(const CrocoQuestRegistrarServices& services, ICrocoEventParts& event)
        : EventKitPackageRegistrar(nullptr, event.EventId()), _services(&services), _event(&event) {
        SetEventHooks([ev = &event] { ev->TryLaunch(); }, nullptr);
    }

    void RegisterBanner(const std::string& bannerView, const Bytes& localization, const Bytes& themes);
    void RegisterResources(const CrocoQuestEventBundleData& bundle, const Bytes& sceneSettings,
                           const Bytes& themes, const Bytes& sounds);
    void RegisterLocalization(const Bytes& localization);
    void RegisterLevels(const std::shared_ptr<CrocoQuestEventBalanceData>& balance,
                        const std::shared_ptr<CrocoQuestEventSequenceData>& sequence, bool isSegmentChanged,
                        std::uint8_t newSegment);
    // When the event terminates: undoes what was registered with the
    // framework's services; the flags stay.
    void UnregisterAll();

private:
    void AddTexts(const Bytes& texts, bool isBanner) const;

    const CrocoQuestRegistrarServices* _services;
    ICrocoEventParts* _event;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
