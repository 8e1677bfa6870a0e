// The gallery's coin bet page played through its real buttons: the offer
// shows the sample bet, refusing leaves the purse, betting pays the price;
// the complete, missed and restart popups answer through their buttons; the
// bubbles of a bet of seven follow each clear. Pictures in both languages.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::map<std::string, std::string> ReadTexts(const std::filesystem::path& file) {
    std::map<std::string, std::string> texts;
    for (const auto& entry : nlohmann::json::parse(std::ifstream(file))) {
        if (entry.contains("text")) {
            texts[entry["path"].get<std::string>()] = entry["text"].get<std::string>();
        }
    }
    return texts;
}

bool HasPath(const std::map<std::string, std::string>& all, const std::string& path) {
    return all.contains(path);
}

// Every object of a tree, with or without a text (an empty text for none).
std::map<std::string, std::string> ReadPaths(const std::filesystem::path& file) {
    std::map<std::string, std::string> paths;
    for (const auto& entry : nlohmann::json::parse(std::ifstream(file))) {
        paths[entry["path"].get<std::string>()] = entry.value("text", std::string());
    }
    return paths;
}

// The horizontal centre of `path`'s rect on the screen.
float CentreX(const std::filesystem::path& file, const std::string& path) {
    for (const auto& entry : nlohmann::json::parse(std::ifstream(file))) {
        if (entry["path"] == path) {
            const auto& rect = entry["rect"];
            return rect["x"].get<float>() + rect["width"].get<float>() / 2;
        }
    }
    ADD_FAILURE() << "no " << path;
    return 0;
}

TEST(CoinBetGallery, EveryPopupShowsTheBetAndItsButtonsAnswer) {
    struct Case {
        const char* Language;
        const char* Suffix;
    };
    for (const Case& c : {Case{"en", ""}, Case{"ar", "_ar"}}) {
        SCOPED_TRACE(c.Language);
        Corvane::Tests::TempDirectory temp;
        const auto run = Corvane::Tests::RunProgram(
            TALLYRUN_UIGALLERY,
            {"--page", "coin_bet", "--lang", c.Language, "--headless", "--script", TALLYRUN_COIN_BET_SCRIPT},
            temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out,
                  "offer refused\noffer accepted\nprize collected\nmissed continued\nrestart asked\n"
                  "restart refused\nstage 3 of 7\nstage 4 of 7\nstage 5 of 7\nstage 6 of 7\nstage 7 of 7\n");
        for (const char* picture : {"offer", "complete", "missed", "restart", "bubbles"}) {
            const std::string file = std::string("coin_bet_") + picture;
            Corvane::Testing::ExpectPngMatchesGolden((temp.Path() / (file + ".png")).string(),
                                                     file + c.Suffix + ".png", 8, 80);
        }
        const bool english = std::string(c.Language) == "en";
        const std::string offerCard = "CoinBetPage/ExtraChallengeOfferPopup(Clone)/Card/";
        const auto offer = ReadTexts(temp.Path() / "coin_bet_offer.json");
        EXPECT_EQ(offer.at(offerCard + "Stage/StageText"), "3");
        EXPECT_EQ(offer.at(offerCard + "Prize/PrizeText"), "19");
        EXPECT_EQ(offer.at("CoinBetPage/ExtraChallengeOfferPopup(Clone)/CoinsCounter/Count"), "40");
        if (english) {
            EXPECT_EQ(offer.at(offerCard + "Title"), "Coin challenge");
            EXPECT_EQ(offer.at(offerCard + "Accept/Label"), "Bet 10");
            EXPECT_EQ(offer.at(offerCard + "Refuse/Label"), "No, thanks");
        }
        // In Arabic the popup mirrors: the coin stands right of the prize and
        // the counter (mirrored back whole, so it reads forward) at the left.
        const auto offerTree = temp.Path() / "coin_bet_offer.json";
        EXPECT_EQ(CentreX(offerTree, offerCard + "Prize/Coin") >
                      CentreX(offerTree, offerCard + "Prize/PrizeText"),
                  !english);
        EXPECT_EQ(CentreX(offerTree, "CoinBetPage/ExtraChallengeOfferPopup(Clone)/CoinsCounter") < 375.0f / 2,
                  !english);
        // Both answers close the popup.
        for (const char* after : {"coin_bet_refused.json", "coin_bet_accepted.json"}) {
            for (const auto& [path, text] : ReadTexts(temp.Path() / after)) {
                EXPECT_EQ(path.find("ExtraChallengeOfferPopup"), std::string::npos) << after << ": " << path;
            }
        }

        // The prize is in the purse (30 + 19); the counter starts before it
        // and ends on it once the coins have landed.
        const std::string complete = "CoinBetPage/ExtraChallengeCompletePopup(Clone)/";
        const auto won = ReadTexts(temp.Path() / "coin_bet_complete.json");
        EXPECT_EQ(won.at(complete + "Card/Prize/PrizeText"), "+19");
        EXPECT_EQ(won.at(complete + "CoinsCounter/Count"), "30");
        if (english) {
            EXPECT_EQ(won.at(complete + "Card/Text"), "You cleared 3 stages.\nHere is your prize:");
            EXPECT_EQ(won.at(complete + "Card/Collect/Label"), "Collect");
        }
        for (const auto& [path, text] : ReadTexts(temp.Path() / "coin_bet_collected.json")) {
            EXPECT_EQ(path.find("ExtraChallengeCompletePopup"), std::string::npos) << path;
        }
        const auto missed = ReadTexts(temp.Path() / "coin_bet_missed.json");
        if (english) {
            EXPECT_EQ(missed.at("CoinBetPage/ExtraChallengeMissedPopup(Clone)/Card/Text"),
                      "You did not clear 3 stages this time.");
        }

        // Stage 3 of 3: "..." then 3, the first circle completed.
        const std::string restart = "CoinBetPage/ExtraChallengeRestartPopup(Clone)/Card/";
        const auto offerRestart = ReadPaths(temp.Path() / "coin_bet_restart.json");
        EXPECT_FALSE(HasPath(offerRestart, restart + "SingleStage"));
        EXPECT_EQ(offerRestart.at(restart + "MultiStage/Stage1Completed/StageText"), "...");
        EXPECT_FALSE(HasPath(offerRestart, restart + "MultiStage/Stage1"));
        EXPECT_EQ(offerRestart.at(restart + "MultiStage/Stage2/StageText"), "3");
        EXPECT_EQ(offerRestart.at(restart + "MultiStage/Prize/PrizeText"), "19");
        if (english) {
            EXPECT_EQ(offerRestart.at(restart + "Restart/Label"), "Restart stage 3");
        }

        // Seven stages in four bubbles: 1, 2, "...", 7; at 6 the "..." one is
        // done and the prize still waits, at 7 the last one and the prize.
        const std::string row = "CoinBetPage/Page/Bubbles/ExtraChallengeContent/";
        const auto six = ReadPaths(temp.Path() / "coin_bet_stage6.json");
        EXPECT_EQ(six.at(row + "Bubble/Text"), "1");
        EXPECT_EQ(six.at(row + "Bubble(Clone)[0]/Text"), "2");
        EXPECT_EQ(six.at(row + "Bubble(Clone)[1]/Text"), "...");
        EXPECT_EQ(six.at(row + "Bubble(Clone)[2]/Text"), "7");
        EXPECT_FALSE(HasPath(six, row + "Bubble(Clone)[1]/Shadow"));
        EXPECT_TRUE(HasPath(six, row + "Bubble(Clone)[2]/Shadow"));
        EXPECT_TRUE(HasPath(six, row + "Reward/Coin"));
        EXPECT_FALSE(HasPath(six, row + "Reward/Completed"));
        const auto seven = ReadPaths(temp.Path() / "coin_bet_stage7.json");
        EXPECT_FALSE(HasPath(seven, row + "Bubble(Clone)[2]/Shadow"));
        EXPECT_FALSE(HasPath(seven, row + "Reward/Coin"));
        EXPECT_TRUE(HasPath(seven, row + "Reward/Completed"));
    }
}

// A popup opened again is filled while its view is still hidden: in Arabic
// its wrapped text still gets its lines in order, and the complete popup its
// second line.
TEST(CoinBetGallery, InArabicAReopenedPopupKeepsItsLines) {
    Corvane::Tests::TempDirectory temp;
    std::ofstream(temp / "again.script")
        << "step 30\n"
           "press CoinBetPage/Page/gallery_complete\nstep 30\n"
           "press CoinBetPage/ExtraChallengeCompletePopup(Clone)/Card/Collect\nstep 120\n"
           "press CoinBetPage/Page/gallery_complete\nstep 30\n"
           "tree again.json\n";
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY, {"--page", "coin_bet", "--lang", "ar", "--headless", "--script", "again.script"},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err.find("inactive"), std::string::npos) << run.Err;
    const std::string text =
        ReadTexts(temp / "again.json").at("CoinBetPage/ExtraChallengeCompletePopup(Clone)/Card/Text");
    EXPECT_NE(text.find('\n'), std::string::npos) << "the second line: " << text;
}

} // namespace
