#include "events/beta/BetaConstants.h"
// #include "events/framework/binding/Commented.h"
#include "events/framework/controller/SubControllerClient.h"
