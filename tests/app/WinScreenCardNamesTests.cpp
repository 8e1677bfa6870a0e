#include "avatars/ui/AvatarsWidget.h"
#include "economy/ui/views/coins/CoinsBoxWidget.h"
#include "game_ui/window/win/WinScreenWidgetsTracker.h"
#include "tournaments/ui/widget/TournamentsWidgetController.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <typeinfo>

namespace Corvane::Tallyrun {
namespace {

// The result screen names its cards by class name, for classes of modules it
// cannot include: a card class renamed or moved to another namespace must
// keep its analytics name. (The screen's own best-scores card is checked
// where the screen is tested.)
TEST(WinScreenCardNames, EachCardClassOfTheScreenAnalyticsHasItsNameAndNoOtherCardHasOne) {
    struct Case {
        const std::type_info& CardClass;
        std::optional<std::string_view> Name;
    };
    const Case cases[] = {
        {typeid(Coins::CoinsBoxWidget), "coins"},
        {typeid(Tournaments::TournamentsWidgetController), "tournament"},
        {typeid(::Corvane::Avatars::AvatarsWidget), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.CardClass.name());
        EXPECT_EQ(GameUi::WinScreenWidgetsTracker::AnalyticsName(c.CardClass), c.Name);
    }
}

} // namespace
} // namespace Corvane::Tallyrun
