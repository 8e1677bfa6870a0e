/*
 * Judges a postcard balance and answers with a text naming what is wrong, or with an empty string.
 * BalanceError is the whole check: it gathers the zero-amount rewards first, then appends the text
 * of the stages and awards. Rewards are reported together, while stages and awards stop at the
 * first failure. No state is kept between calls.
 */
#include "events/postcard/records/PostcardBalanceChecks.h"

namespace Corvane::Tallyrun::Events::Postcard::PostcardBalanceChecks {

namespace {

constexpr std::size_t MinSide = 3;
constexpr std::size_t MaxSide = 15;

// 16 is met at side 4, while 12 lies between the squares 9 and 16 and fails.
bool IsSquareGrid(std::size_t cells) {
    for (std::size_t side = MinSide; side <= MaxSide; ++side) {
        if (side * side == cells) {
            return true;
        }
    }
    return false;
}

// An empty item leaves the text as it is, so a part that passed adds no stray comma.
void Join(std::string& text, const std::string& item) {
    if (item.empty()) {
        return;
    }
    if (!text.empty()) {
        text += ',';
    }
    text += item;
}

} // namespace

std::string RewardsError(const Array<PostcardEventBalanceReward>& rewards) {
    std::string error;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].Amount == 0) {
            Join(error, "reward-" + std::to_string(i) + "-amount-is-zero");
        }
    }
    return error;
}

std::string StageError(const PostcardEventBalanceStage* stage, std::size_t index) {
    const std::string at = "stage[" + std::to_string(index) + "]";
    if (stage == nullptr) {
        return at + "-is-null";
    }
    return IsSquareGrid(stage->Levels.size()) ? std::string() : at + "-wrong-levels-count";
}

std::string StagesAndAwardsError(const PostcardEventBalanceData& balance) {
    if (balance.Awards.empty()) {
        return "awards-list-is-null-or-empty";
    }
    if (balance.Stages.empty()) {
        return "stages-list-is-null-or-empty";
    }
    // Equal sizes are what let the loop below index Awards with a stage's position.
    if (balance.Awards.size() != balance.Stages.size()) {
        return "wrong-awards-count";
    }
    std::size_t total = 0;
    for (std::size_t i = 0; i < balance.Stages.size(); ++i) {
        if (std::string error = StageError(&balance.Stages[i], i); !error.empty()) {
            return error;
        }
        // The total runs on across postcards: with 9 and 16 cells, the awards must stand at 9 and
        // 25.
        total += balance.Stages[i].Levels.size();
        if (balance.Awards[i].Level != total) {
            return "award[" + std::to_string(i) + "]-wrong-position";
        }
    }
    return {};
}

std::string BalanceError(const PostcardEventBalanceData* balance) {
    if (balance == nullptr) {
        return "balance-is-null";
    }
    std::string error = RewardsError(balance->Rewards);
    Join(error, StagesAndAwardsError(*balance));
    return error;
}

std::string GetBalancePath(std::uint8_t segment) {
    // to_string takes the segment as an int, so 3 ends the path in the digit "_3" and not in a
    // character code.
    return segment == 0 ? std::string(DefaultBalancePath)
                        : std::string(DefaultBalancePath) + "_" + std::to_string(segment);
}

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardBalanceChecks
