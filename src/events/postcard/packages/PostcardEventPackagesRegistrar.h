#pragma once

#include "events/framework/common/EventKitPackageRegistrar.h"
#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/packages/IPostcardEventRegistrations.h"
#include "events/postcard/packages/PostcardPackageObjects.h"
#include "events/postcard/records/PostcardBalanceData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

// Takes what each validator passed, hands it to the event and registers it
// with the module, then asks the event to try its launch, which happens once
// all four are registered. A flag, once set, stays for the registrar's life.
// `registrations` and the event given to Initialize must outlive it. Main
// thread.
class PostcardEventPackagesRegistrar final : public Core::EventKitPackageRegistrar {
public:
    PostcardEventPackagesRegistrar(IPostcardEventRegistrations& registrations, std::uint32_t eventId)
        : EventKitPackageRegistrar(&registrations, eventId), _registrations(&registrations) {}

    // Once, before the downloads start: the event's hooks.
    void Initialize(IPostcardEventParts& ev);

    void RegisterBanner(const std::string& bannerViewPath, const PostcardEventBannerData& bannerData);
    void RegisterResources(const PostcardEventBundleData& bundle);
    void RegisterLocalization(std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap);
    void RegisterLevels(const PostcardEventBalanceData& balance, bool isSegmentChanged,
                        std::uint8_t newSegment);

private:
    IPostcardEventRegistrations* _registrations;
    IPostcardEventParts* _ev = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Postcard
