/*
 * Checks how a widget type is chosen from a setup, a mode and a progress flag, and when two widget
 * ids count as equal. The choice is tested over a full grid of inputs against an expectation
 * worked out in the test, then again with a few written-out cases. The tests use plain values,
 * with no engine or fixture.
 */
#include "ui/windows/widgets/VaneWidgetId.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Corvane::VaneUI::Widgets {
namespace {

using WidgetSelectionHelper::GetWidgetType;
using WidgetSelectionHelper::WidgetType;
using Modes = std::optional<std::vector<std::int32_t>>;

constexpr std::int32_t Mode = 4;

// The whole rule: each mode with each list absent, empty, holding the mode
// or holding another, with and without progress.
TEST(WidgetSelection, EveryModeAndList) {
    const Modes lists[] = {std::nullopt, std::vector<std::int32_t>{}, std::vector<std::int32_t>{Mode},
                           std::vector<std::int32_t>{7}};
    // An absent list allows any mode, while an empty one is present and allows none. With Mode at
    // 4: absent gives true, {} false, {4} true and {7} false.
    auto allows = [](const Modes& modes) {
        return !modes || std::ranges::find(*modes, Mode) != modes->end();
    };
    // Five modes, four lists for each kind and two progress flags make 5 * 4 * 4 * 2 = 160
    // combinations. The cast 9 matches no case in the switch and must give None.
    for (const auto providerMode : {WidgetProviderMode::ForcePromo, WidgetProviderMode::ForceProgress,
                                    WidgetProviderMode::CheckGameMode, WidgetProviderMode::CheckEventProgress,
                                    static_cast<WidgetProviderMode>(9)}) {
        for (const Modes& progressList : lists) {
            for (const Modes& promoList : lists) {
                for (const bool hasProgress : {false, true}) {
                    const VaneWidgetSetup setup{0, progressList, promoList, providerMode, false};
                    const bool progress = allows(progressList);
                    const bool promo = allows(promoList);
                    WidgetType expected = WidgetType::None;
                    switch (static_cast<int>(providerMode)) {
                    case 0:
                        expected = promo ? WidgetType::Promo : WidgetType::None;
                        break;
                    case 1:
                        expected = progress ? WidgetType::Progress : WidgetType::None;
                        break;
                    // Progress comes first and promo is the fallback; hasProgress plays no part.
                    case 2:
                        expected = progress ? WidgetType::Progress
                                   : promo  ? WidgetType::Promo
                                            : WidgetType::None;
                        break;
                    // hasProgress picks the list and there is no fallback: with progress and a
                    // refusing progress list the result is None, even if the promo list allows the
                    // mode.
                    case 3:
                        expected = hasProgress ? (progress ? WidgetType::Progress : WidgetType::None)
                                               : (promo ? WidgetType::Promo : WidgetType::None);
                        break;
                    default:
                        break;
                    }
                    SCOPED_TRACE(testing::Message()
                                 << "mode " << static_cast<int>(providerMode) << ", progress list "
                                 << (progressList ? progressList->size() : -1) << ", promo list "
                                 << (promoList ? promoList->size() : -1) << ", progress " << hasProgress);
                    EXPECT_EQ(GetWidgetType(&setup, Mode, hasProgress), expected);
                }
            }
        }
    }
    EXPECT_EQ(GetWidgetType(nullptr, Mode, true), WidgetType::None);
}

TEST(WidgetSelection, TheCasesThatMatter) {
    // Absent against empty: the missing progress list lets Progress through although hasProgress
    // is false, and the empty promo list is not reached.
    const VaneWidgetSetup noProgressList{0, std::nullopt, std::vector<std::int32_t>{},
                                         WidgetProviderMode::CheckGameMode, false};
    EXPECT_EQ(GetWidgetType(&noProgressList, Mode, false), WidgetType::Progress);
    const VaneWidgetSetup emptyProgress{0, std::vector<std::int32_t>{}, std::nullopt,
                                        WidgetProviderMode::CheckGameMode, false};
    EXPECT_EQ(GetWidgetType(&emptyProgress, Mode, false), WidgetType::Promo);
    // Progress exists but its list holds only 7, so the absent promo list, which would allow the
    // mode, does not help.
    const VaneWidgetSetup outside{0, std::vector<std::int32_t>{7}, std::nullopt,
                                  WidgetProviderMode::CheckEventProgress, false};
    EXPECT_EQ(GetWidgetType(&outside, Mode, true), WidgetType::None);
}

// Adds nothing but its own class, so a comparison with the base can differ by class alone.
class FeatureWidgetId final : public VaneWidgetId {
public:
    using VaneWidgetId::VaneWidgetId;
};

TEST(VaneWidgetIdTests, EqualsByClassAndNumbers) {
    const VaneWidgetId id(1, 2, 3);
    const VaneWidgetId same(1, 2, 3);
    EXPECT_EQ(id, id);
    EXPECT_EQ(id, same);
    // Equal ids must hash alike to work as keys of hashed containers. Hashes of unequal ids are
    // not compared, since they may collide.
    EXPECT_EQ(std::hash<VaneWidgetId>{}(id), std::hash<VaneWidgetId>{}(same));
    EXPECT_FALSE(id == VaneWidgetId(1, 2, 4));
    EXPECT_FALSE(id == VaneWidgetId(3, 2, 1));
    const FeatureWidgetId derived(1, 2, 3);
    // Checked from both sides, because equality has to be symmetric even when only one side is the
    // derived class.
    EXPECT_FALSE(id == derived);
    EXPECT_FALSE(derived == id);
}

} // namespace
} // namespace Corvane::VaneUI::Widgets
