#pragma once

#include "awards/Analytics.h"
#include "awards/manager/AwardsManagerSettings.h"
#include "awards/ui/rows/IAwardPictures.h"
#include "engine/Vector4.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Awards::DataModels {
class AwardChallengeModel;
}

namespace Corvane::Awards::UI {

class AwardsPalette;

// What the cup and trophy cells show and do, from the awards manager, the
// game's adapters and the analytics. Texts come shaped for drawing.
class IAwardCellServices : public IAwardPictures {
public:
    virtual const AwardsPalette& Palette() const = 0;
    // "um_awards_dc_completed".
    virtual std::string DcCompletedText() const = 0;
    // "awards_challenges_progress" with the cup's current and required.
    virtual std::string ProgressText(const DataModels::AwardChallengeModel& cup) const = 0;
    // The full month name of "month_full_MM".
    virtual std::string MonthTitle(std::int32_t month) const = 0;
    virtual std::string AwardTitle(const Award& award) const = 0;
    virtual std::string CollectedDateText(std::uint64_t receivedTimestamp) const = 0;
    // The catalog's "dc_month" / "dc_year"; -1 when missing.
    virtual std::int32_t MonthParam(std::uint32_t awardId) const = 0;
    virtual std::int32_t YearParam(std::uint32_t awardId) const = 0;
    virtual bool ShowProgressOnZero() const = 0;
    virtual std::optional<CrownSettings> Crown(std::uint32_t medalType) const = 0;
    // A shipped picture by name ("awards/crown_gold"), sliced by `border`;
    // null when there is none.
    virtual std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name,
                                                        Engine::Vector4 border = {}) const = 0;
    // Whether the daily challenge's calendar opened at that month.
    virtual bool OpenCalendar(std::int32_t year, std::int32_t month) = 0;
    virtual void PlayClick() = 0;
    virtual void SendAction(Analytics::AwardsActions action) = 0;
};

} // namespace Corvane::Awards::UI
