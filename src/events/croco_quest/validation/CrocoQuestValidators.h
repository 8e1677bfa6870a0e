#pragma once

#include "events/croco_quest/packages/CrocoQuestEventAssets.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "events/framework/common/EventKitDeviceValidator.h"
#include "events/framework/common/EventKitPackageValidatorBase.h"
#include "events/framework/common/ICommonEventBundles.h"
#include "events/framework/common/ICommonEventPackages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The checks of an event's four packages. Each looks for what the module
// needs in a fixed order and reports the first thing missing as the
// package's validation error ("lo_validation_error", object
// "package_<type>_<id>"), then raises Fail; a pass hands what it loaded to
// the callback (none once Terminate dropped it). The bundles door and the
// packages door must outlive the validators. Main thread.
namespace Corvane::Tallyrun::Events::CrocoQuest {

// The framework's kit with the module's report of a failed step.
class CrocoQuestValidatorBase : public Core::EventKitPackageValidatorBase {
public:
    using Core::EventKitPackageValidatorBase::EventKitPackageValidatorBase;

protected:
    void ReportInvalid(std::string_view message) const override;
};

using ByteList = std::vector<std::uint8_t>;

template <class Delegate>
using CrocoQuestBundleValidator =
    Core::EventKitPackageValidator<CrocoQuestValidatorBase, Core::ICommonEventBundles, Delegate>;

// The banner view template, its texts and its themes.
class CrocoQuestValidatorBanner final
    : public Core::EventKitDeviceValidator<CrocoQuestBundleValidator<std::function<void(
          const std::string& bannerView, const ByteList& localization, const ByteList& themes)>>> {
public:
    using EventKitDeviceValidator::EventKitDeviceValidator;
    void Validate() override;
};

// Every path of the bundle data, and the scene settings, themes and sounds it
// names, loaded here. Equal paths are looked up once each, so such a bundle
// passes when every path exists.
using CrocoQuestResourcesDelegate =
    std::function<void(const CrocoQuestEventBundleData& bundle, const ByteList& sceneSettings,
                       const ByteList& themes, const ByteList& sounds)>;

class CrocoQuestValidatorResources final : public CrocoQuestBundleValidator<CrocoQuestResourcesDelegate> {
public:
    using EventKitPackageValidator::EventKitPackageValidator;
    void Validate() override;

private:
    // The failure message, or "" when the bundle passes (then the three
    // loaded assets are in `loaded`).
    std::string Check(const CrocoQuestEventBundleData& data, ByteList (&loaded)[3]);
};

// The event's full texts.
class CrocoQuestValidatorLocalization final
    : public CrocoQuestBundleValidator<std::function<void(const ByteList& localization)>> {
public:
    using EventKitPackageValidator::EventKitPackageValidator;
    void Validate() override;
};

// The balance and sequence of the event's segment, falling back to the
// default pair when the segment's own pair is missing or fails its checks
// (each failed read reports its own cause once).
class CrocoQuestValidatorLevels final : public CrocoQuestValidatorBase {
public:
    // `sequence` is null when the balance plays no sequence; isSegmentChanged:
    // the segment's own pair was not usable and newSegment (0) was read.
    using ValidDelegate = std::function<void(const std::shared_ptr<CrocoQuestEventBalanceData>& balance,
                                             const std::shared_ptr<CrocoQuestEventSequenceData>& sequence,
                                             bool isSegmentChanged, std::uint8_t newSegment)>;
    using SegmentRequestDelegate = std::function<std::uint8_t()>;

    CrocoQuestValidatorLevels(Core::Records::MasterConfigEventPackage package,
                              Core::ICommonEventPackages& packages,
                              Core::Analytics::AnalyticsEventMeta analyticsEventMeta, ValidDelegate onValid,
                              SegmentRequestDelegate segmentRequest);
    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    struct Pair {
        std::shared_ptr<CrocoQuestEventBalanceData> Balance;
        std::shared_ptr<CrocoQuestEventSequenceData> Sequence;
    };
    // Both records when they read and pass; none, the cause reported, else.
    std::optional<Pair> TryRead(const std::string& balancePath, const std::string& sequencePath);
    void Pass(const Pair& pair, bool isSegmentChanged, std::uint8_t segment);

    Core::ICommonEventPackages* _packages;
    ValidDelegate _onValid;
    SegmentRequestDelegate _segmentRequest;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
