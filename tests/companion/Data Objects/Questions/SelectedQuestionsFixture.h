#pragma once

#include "AppleScript/ZRScriptRunner.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"

#include <QJsonObject>
#include <QList>

#include <gtest/gtest.h>

#include <memory>

// Questions of every kind, made as the session would hold them.
namespace TestQuestions {

std::shared_ptr<ZRMultipleChoiceQuestion> choice(const QString& guid, int answerCount = 3);
std::shared_ptr<ZRShortAnswerQuestion> shortAnswer(const QString& guid, bool wordCloud = false);
std::shared_ptr<ZRNumericResponseQuestion> numeric(const QString& guid);
std::shared_ptr<ZRHotSpotQuestion> hotSpot(const QString& guid);
std::shared_ptr<ZRJoinInfoSlide> joinSlide(const QString& guid);
std::shared_ptr<ZRParticipantLeaderSlide> participantLeader(const QString& guid);
std::shared_ptr<ZRTeamLeaderSlide> teamLeader(const QString& guid);
std::shared_ptr<ZRTeamRankingSlide> teamRanking(const QString& guid);

} // namespace TestQuestions

// The selected questions over the real proxy and session, the proxy's scripts run by the real
// runner against the fake PowerPoint. Questions added through add() are the session's too.
class SelectedQuestionsFixture : public ::testing::Test, protected CompanionTestPlatform
{
public:
    // A window the model opened, with the question it was given and how often it was shown.
    struct OpenedWindow {
        std::shared_ptr<ZRQuestion> question;
        int shows = 0;
    };

protected:
    SelectedQuestionsFixture();
    ~SelectedQuestionsFixture() override;

    // A new model of the questions given, each also stored in the session.
    std::unique_ptr<ZRSelectedQuestions> select(const QList<std::shared_ptr<ZRQuestion>>& questions);
    ZRSelectedQuestions::Services modelServices();

    // The macro calls the fake received since the last clear, as {"name", "parameters"}.
    QList<QJsonObject> macroCalls() const;
    QStringList macroNames() const;
    void clearCalls();
    // Makes the fake refuse (exit with an error) every later run of the macro.
    void failMacro(const QString& name);

    QString joinImagesFolder() const;
    QString avatarFolder() const;

    FakePowerPoint fake{settings};
    ZRScriptRunner runner{settings.systemSettings(), logger};
    std::unique_ptr<ZRPowerPointProxy> proxy;
    std::unique_ptr<ZRPowerPointPollingSession> session;
    // The windows the models opened, in order.
    std::shared_ptr<QList<OpenedWindow>> openedWindows = std::make_shared<QList<OpenedWindow>>();
    int windowsMade = 0;

private:
    qsizetype m_callsSeen = 0;
};
