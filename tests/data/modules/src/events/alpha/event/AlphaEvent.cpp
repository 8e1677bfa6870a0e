#include "events/alpha/module/AlphaConstants.h"
#include "events/framework/contract/IEventTypeController.h"
// The module's own folder may name its id: event type 901.
unsigned AlphaType() { return 901; }
