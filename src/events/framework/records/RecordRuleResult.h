#pragma once

#include "base/Result.h"

namespace Corvane::Tallyrun::Events::Core::Records {

// A record rule's verdict: success, or Invalid with the rule's text.
enum class RecordRuleReason { Invalid };
using RuleResult = Base::Result<void, RecordRuleReason>;

} // namespace Corvane::Tallyrun::Events::Core::Records
