#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/validation/PostcardValidatorBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

// Reads and checks the balance of the event's segment from its levels
// package; a segment other than 0 whose balance is missing or broken falls
// back to the default balance, and the event goes on with segment 0. Each
// attempt reports its own cause. An active event also needs as many
// postcards as it started with. `packages` and `ev` must outlive it.
using PostcardLevelsDelegate = std::function<void(const PostcardEventBalanceData& balance,
                                                  bool isSegmentChanged, std::uint8_t newSegment)>;

class PostcardValidatorLevels final
    : public Core::EventKitPackageValidator<PostcardValidatorBase, Core::ICommonEventPackages,
                                            PostcardLevelsDelegate> {
public:
    PostcardValidatorLevels(Core::Records::MasterConfigEventPackage package,
                            Core::ICommonEventPackages& packages,
                            Core::Analytics::AnalyticsEventMeta analyticsEventMeta, ValidDelegate onValid,
                            const IPostcardEventParts& ev);
    void Validate() override;

    // The balance named `path` when it reads and passes; none, reported, otherwise.
    // `expectedStages` 0: any count.
    std::optional<PostcardEventBalanceData> TryReadAndValidate(const std::string& path,
                                                               std::uint32_t expectedStages);

private:
    const IPostcardEventParts* _ev;
};

} // namespace Corvane::Tallyrun::Events::Postcard
