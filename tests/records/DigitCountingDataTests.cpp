/*
 * Checks that a one-flag record survives into a newly built manager and that a damaged one falls
 * back to the unset flag. Both tests build a second DigitCountingDataManager over the same text
 * save stack, so what it knows comes from storage, not from the first object.
 */
#include "RecordsTestSupport.h"
#include "records/game/DigitCountingDataManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Testing;
using Corvane::Tests::ReadFileText;
using Gameplay::CountingDigits::DigitCountingDataManager;

TEST(DigitCountingDataManager, TheFlagIsSavedAsItsJsonTextAndReadByTheNextRun) {
    SaveStacks stacks;
    {
        DigitCountingDataManager first(stacks.Text);
        EXPECT_FALSE(first.OnboardingShowed()) << "a new installation";
        EXPECT_TRUE(stacks.Files().empty()) << "nothing is written before it is set";
        first.SetOnboardingPopoverWasShown();
        stacks.Text->ForceSave();
    }
    EXPECT_EQ(ReadFileText(stacks.Path("save/digit_counting.bin")), R"({"OnboardingShowed":true})");
    EXPECT_TRUE(DigitCountingDataManager(stacks.Text).OnboardingShowed());
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

TEST(DigitCountingDataManager, ADamagedRecordIsReportedOnceAndSetAsideAndTheHintIsDueAgain) {
    SaveStacks stacks;
    stacks.Dir.Write("save/digit_counting.bin", "{\"OnboardingShowed\":");
    DigitCountingDataManager manager(stacks.Text);
    EXPECT_FALSE(manager.OnboardingShowed());
    EXPECT_EQ(stacks.Errors->Reports().size(), 1u);
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/digit_counting.bin.corrupt"});
    // The damaged file has been renamed, so the second manager finds no record under the key and
    // has nothing to report again.
    DigitCountingDataManager again(stacks.Text);
    EXPECT_EQ(stacks.Errors->Reports().size(), 1u) << "reported once";
}

} // namespace
