#pragma once

#include <string>
#include <string_view>

namespace Corvane::Platform {

// The platform side of analytics: where finished events go.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetCommonParam(std::string_view key, std::string_view value) = 0;
    virtual void RemoveCommonParam(std::string_view key) = 0;
    // With consent parameters the consent plugin sends the event by name
    // and adds its own parameters; `json` is not passed on.
    virtual void SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) = 0;
    virtual void BeginEvent(std::string& buffer, std::string_view eventId) = 0;
    virtual void CompleteBuilder(std::string& buffer) = 0;
    virtual void LogToFirebase(std::string_view log) = 0;
    virtual void SetFirebaseCustomValue(std::string_view key, std::string_view value) = 0;
};

// Over the native analytics, consent and crash-report plugins.
class AnalyticsAndroid final : public IAnalytics {
public:
    void SetCommonParam(std::string_view key, std::string_view value) override;
    void RemoveCommonParam(std::string_view key) override;
    void SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) override;
    void BeginEvent(std::string& buffer, std::string_view) override { buffer.push_back('{'); }
    void CompleteBuilder(std::string& buffer) override { buffer.push_back('}'); }
    void LogToFirebase(std::string_view log) override;
    void SetFirebaseCustomValue(std::string_view key, std::string_view value) override;
};

} // namespace Corvane::Platform
