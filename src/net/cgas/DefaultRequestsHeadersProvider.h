#pragma once

#include "net/cgas/IRequestsHeadersProvider.h"

#include <memory>

namespace Corvane::Localization {
class ILocalizationListener;
}
namespace Corvane::Platform {
class IVaneAppController;
}

namespace Corvane::CGAS {

// The headers' values of this device: the app's ids, the system memory, the
// app version, the window's size in pixels, the language in use; platform
// "android" (the service knows no other) and status "published". Both
// collaborators are required (a missing one throws, naming it).
class DefaultRequestsHeadersProvider final : public IRequestsHeadersProvider {
public:
    DefaultRequestsHeadersProvider(std::shared_ptr<Platform::IVaneAppController> vaneAppController,
                                   std::shared_ptr<Localization::ILocalizationListener> localizationListener);

    std::string CAID() const override;
    std::string CUID() const override;
    std::int32_t RAM() const override;
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override;
    std::string ScreenResolution() const override;
    std::string Locale() const override;
    std::string Status() const override { return "published"; }

private:
    std::shared_ptr<Platform::IVaneAppController> _vaneAppController;
    std::shared_ptr<Localization::ILocalizationListener> _localizationListener;
};

} // namespace Corvane::CGAS
