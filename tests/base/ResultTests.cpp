/*
 * Checks Result, which holds either a value or a failure with a reason, a message and the
 * exception that caused it. Parse supplies plain failures through Fail, while Capture turns what
 * its body throws into one. Reading the side that is not there throws InvalidOperationException.
 */
#include "base/Result.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace Corvane::Base;

enum class Why { None, Missing, Damaged };

Result<int, Why> Parse(const std::string& text) {
    // This test has to come first: find_first_not_of gives npos for an empty text too, which would
    // then reach std::stoi and throw.
    if (text.empty())
        return Fail(Why::Missing, "empty text");
    if (text.find_first_not_of("0123456789") != std::string::npos)
        return Fail(Why::Damaged);
    return std::stoi(text);
}

TEST(Result, ValueAndFailureAreTold) {
    const auto ok = Parse("42");
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, 42);
    EXPECT_EQ(ok.ReasonOr(Why::None), Why::None);

    const auto missing = Parse("");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().reason, Why::Missing);
    EXPECT_EQ(missing.Error().message, "empty text");
    EXPECT_EQ(missing.ValueOr(-1), -1);
}

TEST(Result, WrongSideAccessIsAProgrammerError) {
    EXPECT_THROW((void)Parse("x").Value(), InvalidOperationException);
    EXPECT_THROW((void)Parse("1").Error(), InvalidOperationException);
    // A default-constructed void result is a success, so it has no error to read.
    const Result<void, Why> done;
    EXPECT_THROW((void)done.Error(), InvalidOperationException);
}

TEST(Result, VoidResultAndMoveOnlyValues) {
    Result<void, Why> failed = Fail(Why::Damaged, "bad crc");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Error().message, "bad crc");
    // The extra parentheses keep the macro from splitting its argument at the template's comma.
    EXPECT_TRUE((Result<void, Why>::Ok()));

    Result<std::unique_ptr<int>, Why> owned = std::make_unique<int>(7);
    // Value is called on an rvalue so that the unique_ptr can be moved out; it cannot be copied.
    std::unique_ptr<int> taken = std::move(owned).Value();
    EXPECT_EQ(*taken, 7);
}

TEST(Result, KeepsTheCausingException) {
    const auto cause = std::make_exception_ptr(FormatException("bad"));
    const Result<int, Why> r = Fail(Why::Damaged, "wrapped", cause);
    EXPECT_EQ(r.Error().exception, cause);
}

// Capture is the one place a boundary turns exceptions into failures.
TEST(Result, CaptureTranslatesWhatTheBodyThrows) {
    const auto value = Capture(Why::Damaged, [] { return 3; });
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 3);

    // The return type is spelled out because a body that only throws would be deduced as void.
    const auto thrown = Capture(Why::Damaged, []() -> int { throw FormatException("not a number"); });
    ASSERT_FALSE(thrown);
    EXPECT_EQ(thrown.Error().reason, Why::Damaged);
    EXPECT_EQ(thrown.Error().message, "not a number");
    EXPECT_THROW(std::rethrow_exception(thrown.Error().exception), FormatException);

    const auto odd = Capture(Why::Damaged, [] { throw 42; });
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.Error().message, "Unknown exception");

    // A body that already answers with a Result keeps its own failure.
    const auto passed = Capture(Why::Damaged, [] { return Parse(""); });
    EXPECT_EQ(passed.Error().reason, Why::Missing);
}

} // namespace
