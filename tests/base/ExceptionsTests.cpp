/*
 * Checks the text ExceptionMessage gives for a null exception_ptr, an ArgumentNullException and a
 * thrown int, which yields the default text or the one the caller passes.
 */
#include "base/Exceptions.h"

#include <gtest/gtest.h>

using Corvane::Base::ArgumentNullException;
using Corvane::Base::ExceptionMessage;

TEST(Exceptions, MessageOfACaughtError) {
    EXPECT_EQ(ExceptionMessage(nullptr), "");
    EXPECT_EQ(
        ExceptionMessage(std::make_exception_ptr(ArgumentNullException("data", "Value cannot be null."))),
        "Value cannot be null.");
    EXPECT_EQ(ExceptionMessage(std::make_exception_ptr(42)), "Unknown exception");
    EXPECT_EQ(ExceptionMessage(std::make_exception_ptr(42), "unknown error"), "unknown error");
}
