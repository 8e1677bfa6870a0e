#pragma once

#include "events/postcard/records/PostcardBalanceData.h"

#include <cstdint>
#include <string>

// The checks of a postcard balance, pure over the record so that the levels
// validator and the package tool refuse the same balances with the same
// texts. Each answers the failure text, empty when the part is valid.
namespace Corvane::Tallyrun::Events::Postcard::PostcardBalanceChecks {

// "reward-<i>-amount-is-zero" for every reward of amount 0, joined by ",".
std::string RewardsError(const Array<PostcardEventBalanceReward>& rewards);
// A postcard is a square grid of 3 x 3 to 15 x 15 cells; `stage` null gives
// "stage[<index>]-is-null".
std::string StageError(const PostcardEventBalanceStage* stage, std::size_t index);
// One award per postcard, each at the completed-level count that ends it.
std::string StagesAndAwardsError(const PostcardEventBalanceData& balance);
// The rewards' error, then the stages' and awards', joined by ","; `balance`
// null gives "balance-is-null".
std::string BalanceError(const PostcardEventBalanceData* balance);

// "postcard_balance" for segment 0 (the default), else "postcard_balance_<segment>".
std::string GetBalancePath(std::uint8_t segment);
inline constexpr const char* DefaultBalancePath = "postcard_balance";

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardBalanceChecks
