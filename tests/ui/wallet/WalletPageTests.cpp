/*
 * Runs the gallery program as a separate process, without a window, and lets a script press the
 * wallet page's buttons. The tests judge the run from outside: by its exit code, the exact lines
 * it prints, and the files it leaves in a temporary directory. Screenshots are compared with
 * golden images, and the written scene tree supplies the final chip texts. One run plays a
 * completed advert, the other an advert that closes early.
 */
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Wallet::Testing {
namespace {

// The texts of a written tree by path.
std::map<std::string, std::string> ReadTexts(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Parsing without exceptions turns a missing or broken file into a value that is not an array.
    // The map is then empty, and the test fails at its lookup by path.
    const auto objects = nlohmann::json::parse(in, nullptr, false);
    std::map<std::string, std::string> texts;
    if (objects.is_array()) {
        for (const auto& object : objects) {
            // Objects without a text are left out, so looking one up fails just like a wrong path.
            if (object.contains("text")) {
                texts[object["path"]] = object["text"];
            }
        }
    }
    return texts;
}

// The shipped script, pressing the page's real buttons, on a phone and in
// Arabic: the collect screen waits with both badges, the first doubles
// through the page's advert, Collect flies them, the chips count up.
TEST(WalletPage, TheScriptPlaysTheWholeCollectFlow) {
    struct Case {
        const char* Prefix;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"gallery_wallet_phone", {}}, {"gallery_wallet_ar", {"--lang", "ar"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prefix);
        // A new directory for each case, so shots and trees of the first run cannot pass for those
        // of the second.
        Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "wallet", "--headless", "--script",
                                              TALLYRUN_WALLET_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // The whole output is compared, so the order counts too: the advert completes before the
        // first wallet is collected.
        EXPECT_EQ(run.Out, "collect screen opened\nadvert completed\ncollected wallet 1\ncollected wallet 2\n"
                           "card settled\n");
        for (const char* shot : {"waiting", "flight", "collected"}) {
            // Both runs write the same file names, and the prefix picks the golden:
            // wallet_flight.png of the Arabic run is compared with gallery_wallet_ar_flight.png.
            Corvane::Testing::ExpectPngMatchesGolden(
                (temp / (std::string("wallet_") + shot + ".png")).string(),
                std::string(c.Prefix) + "_" + shot + ".png", 8, 150);
        }
        const auto texts = ReadTexts(temp / "wallet.json");
        const std::string rows = "WalletPage/Background/WalletCard/Content/Rows/RowTemplate(Clone)/";
        // Both languages are held to the same digits here. The first wallet was doubled by the
        // advert, the second collected plainly.
        EXPECT_EQ(texts.at(rows + "WalletChip(Clone)[0]/Amount"), "134") << "120 + twice 7";
        EXPECT_EQ(texts.at(rows + "WalletChip(Clone)[1]/Amount"), "48");
    }
}

// The page's toggle makes its advert close early: the badge stays +7 and
// the screen waits until Collect.
TEST(WalletPage, AFailingAdvertLeavesTheIncomeAsItWas) {
    Tests::TempDirectory temp;
    const auto script = temp / "fail.script";
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // on disk before the program reads it. The toggle is pressed before Play, so the advert is
    // already set to fail when the badge asks for it.
    std::ofstream(script)
        << "step 5\npress WalletPage/Background/AdvertToggle\npress WalletPage/Background/Play\n"
           "step 120\npress WalletPage/WalletsCollect(Clone)/SafeArea/Items/ItemsParent/"
           "RowTemplate(Clone)/RewardBadge(Clone)[0]\nstep 130\npress WalletPage/WalletsCollect(Clone)/"
           "SafeArea/ButtonParent/Collect\nstep 220\ntree "
        << (temp / "after.json").string() << "\n";
    const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY,
                                       {"--page", "wallet", "--headless", "--script", script.string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "adverts fail\ncollect screen opened\nadvert closed early\ncollected wallet 1\n"
                       "collected wallet 2\ncard settled\n");
    const auto texts = ReadTexts(temp / "after.json");
    // 120 + 7 = 127: the early close adds nothing and takes nothing away.
    EXPECT_EQ(
        texts.at(
            "WalletPage/Background/WalletCard/Content/Rows/RowTemplate(Clone)/WalletChip(Clone)[0]/Amount"),
        "127");
}

} // namespace
} // namespace Corvane::VaneUI::Wallet::Testing
