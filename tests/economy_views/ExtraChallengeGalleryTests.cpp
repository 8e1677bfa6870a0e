// The gallery's coin bet page played through its real buttons: the offer
// shows the sample bet, refusing leaves the purse, betting pays the price.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/Program.h"
#include "support/TempFiles.h"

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

TEST(CoinBetGallery, TheOfferShowsTheBetAndItsButtonsAnswer) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY, {"--page", "coin_bet", "--headless", "--script", TALLYRUN_COIN_BET_SCRIPT}, temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "offer refused\noffer accepted\n");
    const std::string card = "CoinBetPage/ExtraChallengeOfferPopup(Clone)/Card/";
    const auto offer = ReadTexts(temp.Path() / "coin_bet_offer.json");
    EXPECT_EQ(offer.at(card + "Title"), "Coin challenge");
    EXPECT_EQ(offer.at(card + "Stage/StageText"), "3");
    EXPECT_EQ(offer.at(card + "Prize/PrizeText"), "19");
    EXPECT_EQ(offer.at(card + "Accept/Label"), "Bet 10");
    EXPECT_EQ(offer.at(card + "Refuse/Label"), "No, thanks");
    EXPECT_EQ(offer.at("CoinBetPage/ExtraChallengeOfferPopup(Clone)/CoinsCounter/Count"), "40");
    // Both answers close the popup.
    for (const char* after : {"coin_bet_refused.json", "coin_bet_accepted.json"}) {
        for (const auto& [path, text] : ReadTexts(temp.Path() / after)) {
            EXPECT_EQ(path.find("ExtraChallengeOfferPopup"), std::string::npos) << after << ": " << path;
        }
    }
}

} // namespace
