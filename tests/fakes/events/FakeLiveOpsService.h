/*
 * Scripts the live-ops endpoints on a fake web server and reads back what was asked of them. A
 * test encodes records with the framework's own serializer, wraps them into replies and queues
 * these for the config or the CDN path; afterwards it looks at the recorded requests by path. The
 * class keeps no requests itself, so the counts and lists come from the server.
 */
#pragma once

#include "events/framework/records/CdnResponse.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/settings/EventCoreSettingsNetworkScriptable.h"
#include "fakes/FakeWebServices.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Testing {

// The live-ops service over the loopback web services: "/api/v2/event_core"
// answers master-config containers and "/api/v2/coord" host lists, each from
// its own script of replies; the server records every request.
class FakeLiveOpsService {
public:
    using Reply = Tests::FakeWebServices::Reply;
    using Recorded = Tests::FakeWebServices::RecordedRequest;
    static constexpr const char* ConfigPath = Settings::EventCoreSettingsNetworkScriptable::ConfigPath;
    static constexpr const char* CdnPath = Settings::EventCoreSettingsNetworkScriptable::CdnPath;

    // The server is not owned and must outlive this object.
    explicit FakeLiveOpsService(Tests::FakeWebServices& server) : _server(&server) {}

    void AnswerConfig(std::vector<Reply> replies) { _server->Route("GET", ConfigPath, std::move(replies)); }
    void AnswerCdn(std::vector<Reply> replies) { _server->Route("GET", CdnPath, std::move(replies)); }

    template <class Record> static std::string Encoded(const Record& record) {
        const auto bytes = Records::EventsCoreSerializer().TrySerialize(record);
        // EXPECT_TRUE marks the test as failed but lets it run on, and so works in a function that
        // returns a value, where ASSERT_TRUE would not compile. The body is then empty.
        EXPECT_TRUE(bytes);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // Takes the body as it is, so a test can also answer with broken bytes or an error status;
    // Container() goes through here with status 200.
    static Reply Raw(std::string body, int status = 200) {
        Reply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    template <class Record> static Reply Container(const Record& record) { return Raw(Encoded(record)); }

    std::vector<Recorded> Requests(const std::string& path) const {
        std::vector<Recorded> found;
        for (Recorded& request : _server->Requests()) {
            // Paths are compared for exact equality, so a longer path that merely starts with this
            // one is left out.
            if (request.path == path) {
                found.push_back(std::move(request));
            }
        }
        return found;
    }
    std::size_t ConfigCount() const { return _server->RequestCount(ConfigPath); }
    std::size_t CdnCount() const { return _server->RequestCount(CdnPath); }
    std::string Url(const char* path) const { return _server->Url(path); }

private:
    Tests::FakeWebServices* _server;
};

} // namespace Corvane::Tallyrun::Events::Core::Testing
