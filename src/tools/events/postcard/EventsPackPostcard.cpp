#include "events/postcard/records/PostcardBalanceChecks.h"
#include "tools/events/EventsPackLevels.h"
#include "tools/events/postcard/PostcardRecordNames.h"

namespace Corvane::Tallyrun::Events::Tools::PackLevels {

std::optional<Packed> PostcardResource(std::string_view name, const nlohmann::ordered_json& json,
                                       const std::string& file) {
    if (IsSegmentedName(name, Postcard::PostcardBalanceChecks::DefaultBalancePath)) {
        // The game refuses a balance that fails its check, so such a package
        // would never be played: refuse it here with the game's text.
        return EncodeChecked<Postcard::PostcardEventBalanceData>(
            json, file, [](const Postcard::PostcardEventBalanceData& balance) {
                const std::string error = Postcard::PostcardBalanceChecks::BalanceError(&balance);
                return error.empty() ? error : "the balance fails its check: " + error;
            });
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools::PackLevels
