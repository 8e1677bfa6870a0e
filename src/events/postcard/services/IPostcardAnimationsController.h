#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {
class ICommonEventPackages;
}

namespace Corvane::Tallyrun::Events::Postcard {

// An outside animation host that follows each event's resources package;
// `packageVersion` is the package's UpdatedAtUnix. The game gives none.
class IPostcardAnimationsController {
public:
    virtual ~IPostcardAnimationsController() = default;
    virtual void Initialize(Core::ICommonEventPackages& packages) = 0;
    virtual void OnResourcePackValidated(std::uint32_t eventId, std::uint32_t packageId,
                                         std::uint32_t packageVersion) = 0;
    virtual void OnResourcePackUtilized(std::uint32_t eventId, std::uint32_t packageId,
                                        std::uint32_t packageVersion) = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard
