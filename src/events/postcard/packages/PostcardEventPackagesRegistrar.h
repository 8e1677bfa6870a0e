#pragma once

#include "events/postcard/IPostcardEventParts.h"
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
class PostcardEventPackagesRegistrar {
public:
    PostcardEventPackagesRegistrar(IPostcardEventRegistrations& registrations, std::uint32_t eventId)
        : _registrations(&registrations), _eventId(eventId) {}

    // Once, before the downloads start: the event's hooks.
    void Initialize(IPostcardEventParts& ev) { _ev = &ev; }

    void RegisterBanner(const std::string& bannerViewPath, const PostcardEventBannerData& bannerData);
    void RegisterResources(const PostcardEventBundleData& bundle);
    void RegisterLocalization(std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap);
    void RegisterLevels(const PostcardEventBalanceData& balance, bool isSegmentChanged,
                        std::uint8_t newSegment);
    // When the event ends: undoes what was registered, then the event's
    // unregister-all; the flags stay.
    void UnregisterAll();

    bool IsRegisteredBanner() const { return _isRegisteredBanner; }
    bool IsRegisteredResources() const { return _isRegisteredResources; }
    bool IsRegisteredLocalization() const { return _isRegisteredLocalization; }
    bool IsRegisteredLevels() const { return _isRegisteredLevels; }
    bool IsAllRegistered() const {
        return _isRegisteredBanner && _isRegisteredResources && _isRegisteredLocalization &&
               _isRegisteredLevels;
    }

private:
    void Registered(bool& flag);

    IPostcardEventRegistrations* _registrations;
    std::uint32_t _eventId;
    IPostcardEventParts* _ev = nullptr;
    bool _isRegisteredBanner = false;
    bool _isRegisteredResources = false;
    bool _isRegisteredLocalization = false;
    bool _isRegisteredLevels = false;
};

} // namespace Corvane::Tallyrun::Events::Postcard
