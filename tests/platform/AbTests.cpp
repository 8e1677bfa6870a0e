/*
 * Feeds A/B assignments to the group controller as host events and checks what it stores, raises
 * and reports. An assignment is a JSON object of test names and groups, handed in by Deliver,
 * which also drains the queue so that a test can assert on the next line. The fixture's two
 * handlers collect the per-test updates and the lists of actual groups. The last test calls the
 * reader directly and needs no host.
 */
#include "PlatformTestSupport.h"
#include "platform/ab/VaneAbController.h"
#include "platform/api/VaneInitializationException.h"

namespace Corvane::Platform::Testing {

// Enumerator names are the group strings themselves, so renaming one changes which delivered text
// matches it.
enum class ab_drag2_new { ab_drag2_new_on, ab_drag2_new_off, ab_drag2_new_out };
constexpr std::array<Base::EnumName<ab_drag2_new>, 3> EnumNames(ab_drag2_new) {
    return {{{ab_drag2_new::ab_drag2_new_on, "ab_drag2_new_on"},
             {ab_drag2_new::ab_drag2_new_off, "ab_drag2_new_off"},
             {ab_drag2_new::ab_drag2_new_out, "ab_drag2_new_out"}}};
}
// The unnamed parameter picks the overload by type; its value is not read.
constexpr std::string_view AbTestName(ab_drag2_new) {
    return "ab_drag2_new";
}

namespace {

class AbTests : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        _ab = VaneAbController::Create();
        // Both handlers are attached before Initialize, so nothing raised from there on is missed.
        _groupSub = _ab->GroupUpdated().Subscribe(
            [this](const std::string& t, const std::string& g) { _updates.push_back(t + "=" + g); });
        _actualSub = _ab->ActualGroupsUpdated().Subscribe(
            [this](const std::vector<std::string>& g) { _actual.push_back(g); });
        _ab->Initialize();
    }
    void Deliver(const std::string& data) {
        Host().EmitAndWait("CABTestUpdated", data);
        DrainAll();
    }

    std::shared_ptr<VaneAbController> _ab;
    Base::Subscription _groupSub, _actualSub;
    std::vector<std::string> _updates;
    std::vector<std::vector<std::string>> _actual;
};

TEST_F(AbTests, FirstEmptyAssignmentInitialises) {
    EXPECT_EQ(Host().CallsOf("AbTestInit").size(), 1u);
    EXPECT_THROW(_ab->TryGetGroup("a"), VaneInitializationException);
    EXPECT_TRUE(_ab->ActualGroups().empty());
    Deliver("{}");
    EXPECT_TRUE(_ab->IsInitialized());
    EXPECT_TRUE(_updates.empty());
    // The first assignment raises the list event even when it holds nothing: one entry, itself an
    // empty list.
    EXPECT_EQ(_actual, std::vector<std::vector<std::string>>{{}});
}

TEST_F(AbTests, ChangesRaiseEventsAndSameGroupsRaiseNothing) {
    Deliver(R"({"a":"x","b":"y"})");
    EXPECT_EQ(_updates, (std::vector<std::string>{"a=x", "b=y"}));
    // A test left out of a later assignment keeps its group: b stays y, and neither event is
    // raised again.
    Deliver(R"({"a":"x"})");
    EXPECT_EQ(_updates.size(), 2u);
    EXPECT_EQ(_actual.size(), 1u);
    EXPECT_EQ(_ab->ActualGroups(), (std::vector<std::string>{"x", "y"}));
    Deliver(R"({"a":"z"})");
    EXPECT_EQ(_updates.back(), "a=z");
    EXPECT_EQ(_actual.back(), (std::vector<std::string>{"z", "y"}));
    // The empty group of c is listed among the tests but left out of the actual groups. Number and
    // boolean groups become text, 5 as "5" and true as "True".
    Deliver(R"({"c":"","n":5,"t":true})");
    EXPECT_EQ(_ab->ActualGroups(), (std::vector<std::string>{"z", "y", "5", "True"}));
    EXPECT_EQ(_ab->TestsAndGroups().at(2), (std::pair<std::string, std::string>("c", "")));
    EXPECT_EQ(_ab->TryGetGroup("a"), "z");
    EXPECT_EQ(_ab->GetGroup("missing"), std::nullopt);
}

TEST_F(AbTests, GroupsByEnumeration) {
    Deliver(R"({"ab_drag2_new":"ab_drag2_new_off"})");
    EXPECT_EQ(_ab->TryGetGroup<ab_drag2_new>(), ab_drag2_new::ab_drag2_new_off);
    // Group names match by exact case, so the upper-case text is no group. TryGetGroup then gives
    // nothing, while GetGroup falls back to ab_drag2_new_on.
    Deliver(R"({"ab_drag2_new":"AB_DRAG2_NEW_OUT"})");
    EXPECT_EQ(_ab->TryGetGroup<ab_drag2_new>(), std::nullopt);
    EXPECT_EQ(_ab->GetGroup<ab_drag2_new>(), ab_drag2_new::ab_drag2_new_on);
}

TEST_F(AbTests, MalformedFirstReportsAndInitialisesWithoutGroups) {
    Deliver("{bad");
    const std::vector<Fakes::RecordedEvent> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "[ab]");
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "abTestsJson");
    EXPECT_EQ(reports[0].Param("message"), "{bad");
    EXPECT_TRUE(_ab->IsInitialized());
    EXPECT_TRUE(_ab->ActualGroups().empty());
    Deliver(R"({"a":"x"})");
    // One nested value refuses the whole delivery: a second report is sent and x from the delivery
    // before stays.
    Deliver(R"({"a":{"nested":1}})");
    EXPECT_EQ(Reports().size(), 2u);
    EXPECT_EQ(_ab->ActualGroups(), std::vector<std::string>{"x"});
}

// The assignment is read without a document of it: the same answers, in
// test-name order with a repeated name's last group.
TEST(AbAssignment, ReadsWhatADocumentWouldGive) {
    using Assignment = VaneAbController::Assignment;
    // An empty Read means the text is refused, while an empty Assignment means it is read and
    // names no tests. The number 18446744073709551615 is the largest unsigned 64-bit value and
    // must keep every digit. A null group keeps its name without a value. The bytes C3 28 are not
    // valid UTF-8, so that text is refused.
    const struct {
        const char* Text;
        std::optional<Assignment> Read;
    } cases[] = {
        {"", Assignment{}},
        {"null", Assignment{}},
        {"{}", Assignment{}},
        {R"({"b":"y","a":"x","b":"z"})", Assignment{{"a", "x"}, {"b", "z"}}},
        {R"({"n":5,"u":18446744073709551615,"f":1.5,"t":true,"o":false,"g":null})",
         Assignment{{"f", "1.5"},
                    {"g", std::nullopt},
                    {"n", "5"},
                    {"o", "False"},
                    {"t", "True"},
                    {"u", "18446744073709551615"}}},
        {R"({"a":[1]})", std::nullopt},
        {R"({"a":{"b":1}})", std::nullopt},
        {"[]", std::nullopt},
        {R"("text")", std::nullopt},
        {"{\"a\":\"x\xC3\x28\"}", std::nullopt},
        {R"({"a":"x"} trailing)", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VaneAbController::ReadAssignment(c.Text), c.Read) << c.Text;
    }
}

} // namespace
} // namespace Corvane::Platform::Testing
