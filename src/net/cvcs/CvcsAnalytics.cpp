/*
 * Builds and sends the two analytics events of the content-file service. Both functions create an
 * event by name, add the shared module and version, then their own parameters, and pass their own
 * name to Send.
 */
#include "net/cvcs/CvcsAnalytics.h"

#include "core/api/CorvaneAnalytics.h"

namespace Corvane::CVCS::Analytics {

void SendGameHandledException(std::string_view source, GameHandledException reason,
                              std::optional<std::string_view> object,
                              std::optional<std::string_view> message) {
    Platform::CorvaneAnalytics& event =
        Platform::CorvaneAnalytics::Create(Platform::CorvaneAnalytics::HandledExceptionEvent);
    event.AddParam("module", ModuleName)
        .AddParam("version", Version)
        .AddParam("source", source)
        .AddParam("reason", Base::NameOf(reason));
    // The test is on the optional, not on its text: a value that is given but empty is still added
    // as a parameter.
    if (object) {
        event.AddParam("object", *object);
    }
    if (message) {
        event.AddParam("message", *message);
    }
    event.Send(false, "SendGameHandledException");
}

void SendCrcFailed(std::string_view path, std::uint32_t expectedCrc, std::uint32_t calculatedCrc,
                   std::string_view cdn) {
    Platform::CorvaneAnalytics::Create("cvcs_crcfail")
        .AddParam("module", ModuleName)
        .AddParam("version", Version)
        .AddParam("path", path)
        .AddParam("exp_crc", expectedCrc)
        .AddParam("calc_crc", calculatedCrc)
        .AddParam("cdn", cdn)
        .Send(false, "SendCrcFailed");
}

} // namespace Corvane::CVCS::Analytics
