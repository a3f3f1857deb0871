#pragma once

#include "CompanionServices.h"
#include "Toolbar/ZRToolbarViewController.h"
#include "ZKWebService/ZRAccountServerWebService.h"
#include "ZKWebService/ZRGatewayAPIWebServiceProtocol.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakeProgressDisplay.h"
#include "support/RecordingScriptRunner.h"
#include "support/ScriptedAlertResponder.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class ZRRibbonButtonCell;

// A gateway whose course list a test sets; every request fails.
class CourseListGateway final : public ZRGatewayAPIWebServiceProtocol
{
public:
    QList<ZRServerCourse> courseList;

    void sendFeedback(const QString&, const QString&, FeedbackCompletion completion) override { completion(false); }
    QList<ZRServerCourse> courses() const override { return courseList; }
    void requestResults(const QString&, const QString&, ResultsCompletion completion) override
    {
        completion(std::nullopt);
    }
    void setMultipleChoiceCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion completion) override
    {
        completion(false);
    }
    void setHotSpotCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion completion) override
    {
        completion(false);
    }
    void setNumericCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion completion) override
    {
        completion(false);
    }
    void setShortAnswerCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion completion) override
    {
        completion(false);
    }
};

// Signs what the account service would sign, by appending "?signature=s".
class SigningAccountServer final : public ZRAccountServerWebService
{
public:
    using ZRAccountServerWebService::ZRAccountServerWebService;

    std::optional<QString> signedURL(const QString& address) const override
    {
        if (!isInstructorPage(address))
            return std::nullopt;
        return address + QStringLiteral("?signature=s");
    }
};

// The companion's root over the test platform with a recording script runner, and a toolbar made
// from the root's own wiring, with a course list, a signing account service and a count of the
// lost connections handled. Alerts are answered with the first button unless told otherwise.
class ToolbarFixture
{
public:
    ToolbarFixture();
    ~ToolbarFixture();

    // Makes the toolbar, in a window of its own, and loads its view.
    void make();
    // Signs the offline presenter in (or out) as the sign-in framework would.
    void signIn();
    void signOut();
    // A button of the toolbar made last, wherever it is now.
    ZRRibbonButtonCell* button(const QString& name) const;
    // The root's progress window, which runs its block at once.
    FakeProgressDisplay& progress() const;
    QStringList macroNames() const { return runner.macroNames(); }
    // The usage reports written so far, by event name.
    QStringList analyticsEvents() const;

    CompanionTestPlatform platform;
    RecordingScriptRunner runner;
    CourseListGateway gateway;
    SigningAccountServer accountServer{platform.logger};
    // Replace it only after resetting it: a responder going uninstalls whichever is installed.
    std::unique_ptr<ScriptedAlertResponder> alerts = std::make_unique<ScriptedAlertResponder>(0);
    std::unique_ptr<CompanionServices> root;
    ZRToolbarViewController::Services services;
    std::unique_ptr<ZRToolbarViewController> toolbar;
    QPointer<ZRToolbarViewController> made;
    int lostConnections = 0;
};
