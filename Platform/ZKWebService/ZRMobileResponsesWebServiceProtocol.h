#pragma once

#include "ZKWebService/ZRServiceError.h"
#include "ZKWebService/ZRVXQuestion.h"
#include "ZKWebService/ZRVXSession.h"

#include <functional>
#include <optional>

// The mobile-responses session client: the session at the service that participants join.
class ZRMobileResponsesWebServiceProtocol
{
public:
    using CreateSessionCompletion =
        std::function<void(std::optional<ZRVXSession> session, std::optional<ZRServiceError> error)>;

    virtual ~ZRMobileResponsesWebServiceProtocol() = default;

    // The running session at the service; none while not connected.
    virtual std::optional<ZRVXSession> currentSession() const = 0;
    // The question last polled in the running session.
    virtual std::optional<ZRVXQuestion> currentQuestion() const = 0;
    // The presenter's most recent session, for its results.
    virtual std::optional<ZRVXSession> recentSession() const = 0;
    // Participants connected to the running session.
    virtual int connectionCount() const = 0;

    // Creates and connects a session; completion runs once, on any thread.
    virtual void createSession(CreateSessionCompletion completion) = 0;
};
