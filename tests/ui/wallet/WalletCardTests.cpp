/*
 * Checks the wallet card and its chips on a live headless engine. A test describes wallets as
 * start balance and income, has the fixture turn them into widget data and start the card, and
 * then reads back chips, rows, texts and sizes. Time moves when a test steps the fixture's
 * harness, so a result checked without a step has to come from the call itself. The count-up tests
 * share one helper that samples a chip's text and the number of playing coin sounds.
 */
#include "WalletFixture.h"
#include "core/log/EngineConsole.h"
#include "engine/LayoutElement.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tweens.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/sound/SoundModels.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Wallet::Testing {
namespace {

// The wallet {10, 0} has no income and gets no chip. Indexes count the chips made, not the places
// in the input, so {20, 5} is second in the list but has index 0.
TEST(WalletCard, MakesAChipPerWalletWithIncomeIndexedInOrder) {
    WalletFixture f;
    f.Start(f.Data({{10, 0}, {20, 5}, {30, 3}}));
    const auto chips = f.card->Chips();
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0]->Index(), 0);
    // Amount is the income, whereas the chip's text below is still the balance from before it.
    EXPECT_EQ(chips[0]->Data()->Amount, 5) << "the wallet with 5 has chip and badge 0";
    EXPECT_EQ(chips[1]->Index(), 1);
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"20", "30"})) << "old balances first";
    EXPECT_TRUE(f.card->GetWidgetStateOnShow());
    EXPECT_TRUE(f.card->HasAnimation());
}

TEST(WalletCard, SevenChipsAtThreeARowMakeRowsOfThreeThreeAndOne) {
    WalletFixture f;
    f.Start(f.Data(std::vector<WalletSpec>(7, {1, 1})));
    ASSERT_EQ(f.card->RowCount(), 3u);
    std::vector<int> perRow;
    float rows = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        perRow.push_back(f.card->Row(r)->transform()->childCount());
        rows += f.card->Row(r)->rect().height;
    }
    EXPECT_EQ(perRow, (std::vector<int>{3, 3, 1}));
    // Three rows have two gaps between them, hence the factor 2. The minimum height has to match
    // the preferred one.
    EXPECT_FLOAT_EQ(f.card->LayoutElement.Get()->preferredHeight(), rows + 2 * f.card->UiData.Space.y);
    EXPECT_FLOAT_EQ(f.card->LayoutElement.Get()->minHeight(), rows + 2 * f.card->UiData.Space.y);
    // Rows run downwards, so y is negative. The gap is written out as 8 here while the checks
    // above read Space.y, so a new spacing has to be carried over to this line.
    EXPECT_FLOAT_EQ(f.card->Row(1)->anchoredPosition().y, -(f.card->Row(0)->rect().height + 8));
}

TEST(WalletCard, NothingWithIncomeHidesTheCardAndALaunchCompletesAtOnce) {
    WalletFixture f;
    f.Start(f.Data({{10, 0}}));
    EXPECT_FALSE(f.card->GetWidgetStateOnShow());
    EXPECT_FALSE(f.card->gameObject()->activeSelf());
    EXPECT_FALSE(f.card->HasAnimation());
    // No frame is stepped after the launch, so the completion has to arrive inside the call, and
    // no collect screen may be opened on the way.
    f.Launch();
    EXPECT_EQ(f.completions, 1);
    EXPECT_EQ(f.Top(), "");
}

// The limit of 360 is inclusive: 360 gives the large chip, 36 high, and 359.9 already gives the
// medium one, 32 high.
TEST(WalletChip, LayoutIsLargeFromTheFullScreenWidth) {
    struct Case {
        float Width;
        VaneWalletLayoutType Expected;
    };
    for (const Case c :
         {Case{360, VaneWalletLayoutType::Large}, Case{359.9f, VaneWalletLayoutType::Medium}}) {
        WalletFixture f;
        f.Start(f.Data({{1, 2}}, true, c.Width));
        EXPECT_EQ(f.card->Chips()[0]->ActualLayout(), c.Expected) << c.Width;
        const float height = c.Expected == VaneWalletLayoutType::Large ? 36.0f : 32.0f;
        EXPECT_FLOAT_EQ(f.card->Chips()[0]->GetSize().y, height);
    }
}

// The count-up as the chip shows it, sampled every 10 ms.
struct CountUp {
    std::vector<std::string> Texts;
    std::vector<float> Times;
    int Sounds = 0;
};

// Needs a fixture whose card has not been started, because it starts the card itself.
CountUp PlayCountUp(WalletFixture& f, bool isDouble) {
    const std::string sound = "WidgetCoinsCollect";
    Tallyrun::Sound::PlaybackController::AddSettings(
        std::make_shared<Tallyrun::Sound::SoundEngineSettingsDynamic>(
            std::vector<Tallyrun::Sound::SoundModel>{
                {sound,
                 0,
                 {Tallyrun::Sound::AudioClipModel{Engine::AudioClip::Create("coin", 48000, 1, 48000)}}}},
            std::vector<Tallyrun::Sound::MusicPlaylist>{}, 127));
    // The one chip starts at 120 and has 7 to add: 127 plain, 134 doubled.
    f.Start(f.Data({{120, 7}}));
    VaneWalletChipsBehaviour* chip = f.card->Chips()[0];
    CountUp result;
    chip->AddAmountSequence(isDouble);
    // Read before the first step, so the starting text 120 is not recorded as a change.
    std::string last = chip->Text.Get()->text();
    // 120 steps of 10 ms cover 1.2 s, which leaves ample room for nine changes 50 ms apart.
    for (int i = 0; i < 120; ++i) {
        f.harness.Step(1, 0.01f);
        const std::string now = chip->Text.Get()->text();
        if (now != last) {
            result.Texts.push_back(now);
            result.Times.push_back(static_cast<float>(i) * 0.01f);
            last = now;
        }
        // This keeps the peak of sounds playing together. The clip lasts a second and seven starts
        // 50 ms apart span 0.3 s, so they all overlap and the peak equals the number started.
        result.Sounds = std::max(result.Sounds, Tallyrun::Sound::PlaybackController::GetPlayingSounds(sound));
    }
    return result;
}

TEST(WalletChip, CountsUpByOneStepEveryFiftyMillisecondsWithTheCoinSoundOnTheFirstChip) {
    WalletFixture f;
    const CountUp plain = PlayCountUp(f, false);
    EXPECT_EQ(plain.Texts, (std::vector<std::string>{"121", "122", "123", "124", "125", "126", "127"}));
    ASSERT_EQ(plain.Times.size(), 7u);
    for (std::size_t i = 1; i < plain.Times.size(); ++i) {
        // Sampling every 10 ms can move a change by one sample, so a gap may read 0.04 or 0.06.
        // The extra 0.001 absorbs float rounding.
        EXPECT_NEAR(plain.Times[i] - plain.Times[i - 1], 0.05f, 0.011f) << i;
    }
    EXPECT_EQ(plain.Sounds, 7);
}

// Twice 7 is 14, and 14 in nine changes means that some of them add more than one. The last must
// still land on 120 + 14 = 134.
TEST(WalletChip, DoubledCountsNineStepsToTwiceTheIncome) {
    WalletFixture f;
    const CountUp doubled = PlayCountUp(f, true);
    ASSERT_EQ(doubled.Texts.size(), 9u);
    EXPECT_EQ(doubled.Texts.back(), "134");
    EXPECT_EQ(doubled.Texts.front(), "121");
}

TEST(WalletCard, BalancesRefreshOnlyAfterTheAnimationAndANegativeAnswerKeepsTheText) {
    WalletFixture f;
    int answer = 500;
    // The lambda holds answer by reference, so assigning to answer later changes what the card is
    // told.
    f.balance = [&](const VaneWalletData&) { return answer; };
    f.Start(f.Data({{120, 7}}, false));
    // Start has already subscribed once. Subscribing again before the launch must not let the 500
    // through.
    f.card->Subscribe();
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"120"})) << "during the animation: the old balance";
    // Without a windows manager the card settles at once.
    f.Launch();
    EXPECT_EQ(f.completions, 1);
    EXPECT_FALSE(f.card->HasAnimation());
    // Settling shows 120 + 7 = 127, although the balance callback would answer 500. The next
    // Subscribe brings that in.
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"127"}));
    f.card->Subscribe();
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"500"}));
    answer = -1;
    f.card->OnScreenShow();
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"500"})) << "the owner is gone: keep the text";
}

TEST(WalletChip, ATemplateWithoutTheEntryItNeedsIsReportedOnceAndKeepsItsSize) {
    WalletFixture f;
    // The template is changed before Start, since the chips are made from it. The width of 300
    // used below is under 360 and asks for the medium entry, the one the error has to name.
    f.chipTemplate->LayoutSettingsList.erase(f.chipTemplate->LayoutSettingsList.begin());
    std::vector<std::string> errors;
    auto previous = Log::EngineConsole::SetSink([&](Log::LogType type, const std::string& text) {
        if (type == Log::LogType::Error) {
            errors.push_back(text);
        }
    });
    f.Start(f.Data({{1, 2}}, true, 300));
    VaneWalletChipsBehaviour* chip = f.card->Chips()[0];
    const Engine::Vector2 size = chip->GetSize();
    f.card->UpdateWidgetsLayout();
    // The third request for the missing entry, after Start and the layout update, and still one
    // error is expected. The tween is killed at once so that it cannot play.
    chip->UpdateSizeSequence(0.3f, false).first.Kill();
    // The sink is put back before the asserts. A failing ASSERT leaves the test, and the sink
    // would then refer to an errors vector that is gone.
    Log::EngineConsole::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Medium"), std::string::npos) << errors[0];
    EXPECT_EQ(chip->GetSize(), size);
}

} // namespace
} // namespace Corvane::VaneUI::Wallet::Testing
