#pragma once

#include <memory>

namespace Corvane::Core {
class ContextBase;
}
namespace Corvane::Tallyrun::GameUi {
class IEmojiPopupController;
}

namespace Corvane::Tallyrun::GameUi::EmojiSetup {

// The process-wide parts of the emoji popups and the digits panel, for the
// project context's start-up: the emoji switches (IEmojiDataProvider), the
// digits bus (both sides), the digit counter with its activation and the
// panel's saved onboarding flag, and the panel's controller. Needs the remote parameters, the task
// queues, the records, the hub and the view buses bound in `context`.
void Bind(Core::ContextBase& context);

// The choice of popups for one running game, over what Bind bound; null
// when Bind did not run.
std::shared_ptr<IEmojiPopupController> MakeController();

} // namespace Corvane::Tallyrun::GameUi::EmojiSetup
