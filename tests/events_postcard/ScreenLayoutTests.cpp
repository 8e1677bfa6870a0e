// Where the event screen's blocks go on a phone and on a tablet in either
// orientation, with the layout values the screen is designed with.
#include "events/postcard/ui/screen/PostcardScreenLayout.h"

#include <gtest/gtest.h>
#include <optional>

namespace Corvane::Tallyrun::Events::Postcard {
namespace {

TEST(PostcardScreenLayoutRules, EachKindOfScreenPlacesItsBlocks) {
    // Sizes and offsets one screen should get. TimerY is empty where the rule gives the timer no
    // place, as on the phones here.
    struct Case {
        const char* Name;
        float Width, Height;
        bool IsTablet;
        float CardSize;
        std::optional<float> TimerY;
        float CardsY, PaginatorY, ButtonY, BadgeY;
    };
    // On the phones the button's shift is a twentieth of the height: 640 gives 32, 650 gives 32.5
    // and 670 gives 33.5. Halves go to the even neighbour, hence 32 and 34; rounding them up would
    // give 33 for the first.
    const Case cases[] = {
        {"a phone of 360 x 640", 360, 640, false, 320, std::nullopt, -159.2F, 116.8F, 32, -60},
        {"a phone 650 high: a shift of 32.5 goes to 32", 360, 650, false, 320, std::nullopt, -163.2F, 122.8F,
         32, -60},
        {"a phone 670 high: a shift of 33.5 goes to 34", 360, 670, false, 320, std::nullopt, -170.4F, 135.6F,
         34, -60},
        {"a phone narrower than 330 takes the small badge offset", 320, 640, false, 280, std::nullopt,
         -175.2F, 140.8F, 32, -48},
        {"a tablet in portrait, 768 x 1024", 768, 1024, true, 512, -68.0F, -214.5F, 237.5F, 125, -60},
        {"a tablet in landscape, 1024 x 768", 1024, 768, true, 422.4F, -60.0F, -172.9F, 136.7F, 57.8F, -60},
    };
    const PostcardEventScreenDynamicConfiguratorSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto layout = PostcardScreenLayout::Compute(settings, c.Width, c.Height, c.IsTablet);
        EXPECT_NEAR(layout.CardSize, c.CardSize, 1e-3);
        // Presence is compared on its own because the value check below is skipped when either
        // side is empty and would let a missing timer pass.
        EXPECT_EQ(layout.TimerY.has_value(), c.TimerY.has_value());
        if (c.TimerY && layout.TimerY) {
            EXPECT_NEAR(*layout.TimerY, *c.TimerY, 1e-3);
        }
        // Compared with a tolerance, since offsets such as -159.2 have no exact binary form.
        EXPECT_NEAR(layout.CardsY, c.CardsY, 1e-3);
        EXPECT_NEAR(layout.PaginatorY, c.PaginatorY, 1e-3);
        EXPECT_NEAR(layout.ButtonY, c.ButtonY, 1e-3);
        EXPECT_NEAR(layout.BadgeY, c.BadgeY, 1e-3);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard
