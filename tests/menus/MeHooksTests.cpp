/*
 * Checks two small pieces used by the Me and daily challenge modules, each over fakes that count
 * their calls. One copies the app's cuid into a field of the support desk when initialised. The
 * other stands in front of a board provider and passes a request on only while a remote switch is
 * on. The counters matter as much as the results, since they show which calls were not made.
 */
#include "base/Exceptions.h"
#include "board/format/CustomLevelBoardData.h"
#include "core/runtime/DateTime.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "menus/me/AvailabilityBoardDataProviderDecorator.h"
#include "menus/me/VaneZendeskParametersSetter.h"

#include <gtest/gtest.h>
#include <memory>

namespace Corvane::Tallyrun::ModulesImplementation {
namespace {

// Building the setter writes nothing; the first Initialize writes the field and the second must
// not repeat it. Either dependency being null is refused at construction.
TEST(VaneZendeskParametersSetter, GivesTheTicketsTheCuidOnce) {
    auto desk = std::make_shared<Fakes::FakeSupportDesk>();
    auto app = std::make_shared<Fakes::FakeVaneAppController>();
    app->SetCuid("cuid-42");
    VaneZendeskParametersSetter setter(desk, app);
    EXPECT_TRUE(desk->Fields.empty()) << "nothing before the desk is ready";
    setter.Initialize();
    setter.Initialize();
    EXPECT_EQ(desk->Fields, (std::map<std::string, std::string>{{"360012974318", "cuid-42"}}));
    // The map would look the same after a second identical write, so the number of writes is
    // checked separately.
    EXPECT_EQ(desk->FieldWrites, 1);
    EXPECT_THROW(VaneZendeskParametersSetter(nullptr, app), Base::ArgumentNullException);
    EXPECT_THROW(VaneZendeskParametersSetter(desk, nullptr), Base::ArgumentNullException);
}

// The shipped boards of the days, counting the days asked for.
class DayBoards final : public DailyChallenge::IBoardDataProvider<Core::DateTime> {
public:
    int Asked = 0;
    Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>> GetBoardData(const Core::DateTime&) override {
        ++Asked;
        return Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>>::FromResult(
            std::make_shared<Gameplay::CustomLevelBoardData>("AAEC"));
    }
};

// In each row the remote switch alone decides. While it is off the result is a finished task
// holding null, and the provider behind the gate is not asked.
TEST(AvailabilityBoardDataProviderDecorator, GivesTheDaysBoardOnlyWhileTheRemoteSwitchIsOn) {
    struct Case {
        const char* name;
        bool customDc;
        bool developer;
        bool board;
    };
    const Case cases[] = {
        {"customdc off", false, false, false},
        {"customdc off, developer switch on", false, true, false},
        {"customdc on", true, false, true},
    };
    for (const Case& c : cases) {
        auto days = std::make_shared<DayBoards>();
        int developerAsked = 0;
        // The developer switch comes before the remote one in the arguments. Its function counts
        // each call before answering, so even an ignored answer would be noticed.
        AvailabilityBoardDataProviderDecorator<Core::DateTime> gate(
            days, [&] { return ++developerAsked, c.developer; }, [&] { return c.customDc; });
        const auto task = gate.GetBoardData(Core::DateTime(2026, 12, 28));
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.name << ": finished at once";
        EXPECT_EQ(task.Result() != nullptr, c.board) << c.name;
        EXPECT_EQ(days->Asked, c.board ? 1 : 0) << c.name;
        EXPECT_EQ(developerAsked, 0) << c.name << ": the developer switch is not consulted";
    }
}

TEST(AvailabilityBoardDataProviderDecorator, NeedsTheProviderAndTheRemoteSwitchButNotTheDeveloperOne) {
    const auto days = std::make_shared<DayBoards>();
    const auto on = [] { return true; };
    // Returns the parameter named by the null argument error, or "none" when the construction
    // succeeds, so the three cases below read as plain comparisons.
    const auto paramName = [](auto make) {
        try {
            make();
        } catch (const Base::ArgumentNullException& e) {
            return e.ParamName();
        }
        return std::string("none");
    };
    using Gate = AvailabilityBoardDataProviderDecorator<Core::DateTime>;
    EXPECT_EQ(paramName([&] { Gate(nullptr, on, on); }), "dataProvider");
    EXPECT_EQ(paramName([&] { Gate(days, on, nullptr); }), "isExtendedParamEnabled");
    EXPECT_EQ(paramName([&] { Gate(days, nullptr, on); }), "none");
}

} // namespace
} // namespace Corvane::Tallyrun::ModulesImplementation
