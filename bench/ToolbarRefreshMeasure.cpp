// A refresh of a 50-slide presentation from the toolbar's refresh button to the add-in's
// "ZRNotificationRefreshFinished" for it, against the fake PowerPoint through the real script
// runner, proxy, messenger and polling session. Prints the macro runs of one refresh, per slide
// and in all, and the median time of a few refreshes. Each macro run is one process of the fake.

#include "AppleScript/ZRScriptRunner.h"
#include "CompanionServices.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointSocketServer.h"
#include "Toolbar/ZRToolbarViewController.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSlides = 50;
constexpr int kRuns = 3;

// Builds the state the fake presents: 50 slides cycling through five kinds, so ten of each. Four
// kinds carry a question, which makes 40 question slides and ten plain ones.
QJsonObject presentation()
{
    QJsonArray slides;
    const QStringList kinds{QStringLiteral("MultiChoiceSlide"), QStringLiteral("ShortAnswerSlide"),
                            QStringLiteral("NumericSlide"), QStringLiteral("WordCloudSlideV2"),
                            QStringLiteral("PowerPoint")};
    for (int i = 0; i < kSlides; ++i) {
        const QString& kind = kinds.at(i % kinds.size());
        // The slide number in hexadecimal, padded on the left with the letter A to 32 characters.
        // Slide 16 gets thirty A's followed by "10", so each slide has a guid of its own.
        QJsonObject slide{{QStringLiteral("guid"), QStringLiteral("%1").arg(i + 1, 32, 16, QLatin1Char('A'))},
                          {QStringLiteral("slideType"), kind},
                          {QStringLiteral("questionText"), QStringLiteral("Question %1?").arg(i + 1)},
                          {QStringLiteral("chartType"), 1}};
        // The question data the add-in keeps on each question slide.
        std::shared_ptr<ZRQuestion> question;
        if (kind == QLatin1String("MultiChoiceSlide")) {
            auto multipleChoice = std::make_shared<ZRMultipleChoiceQuestion>();
            for (const QString& answer : {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")})
                multipleChoice->addAnswer(ZRAnswer(answer));
            question = multipleChoice;
            // The same three answers as in the question object, one per line, so the slide's text
            // and its question data agree.
            slide.insert(QStringLiteral("answerText"), QStringLiteral("Red\nGreen\nBlue"));
        } else if (kind == QLatin1String("NumericSlide")) {
            question = std::make_shared<ZRNumericResponseQuestion>();
        } else if (kind != QLatin1String("PowerPoint")) {
            // Reached by both the short answer and the word cloud slides. A plain slide matches no
            // branch and keeps a null question.
            question = std::make_shared<ZRShortAnswerQuestion>();
        }
        // Plain slides get no question data. For the others the text is read back from the slide,
        // so the XML and the slide cannot differ, and each list holds just that one question.
        if (question) {
            question->setQuestionText(slide.value(QStringLiteral("questionText")).toString());
            slide.insert(QStringLiteral("questionXML"), ZRQuestionList({question}).xmlString());
        }
        slides.append(slide);
    }
    return {{QStringLiteral("themeColors"),
             QJsonArray{0x4472C4, 0x7D31ED, 0xA5A5A5, 0x00C0FF, 0xC47244, 0x47AD70, 0x255E9E, 0x283C63, 0x7C7C7C,
                        0x006099}},
            {QStringLiteral("labelColor"), 0},
            {QStringLiteral("presentationInfo"),
             QJsonObject{{QStringLiteral("json"), QJsonValue::Null},
                         {QStringLiteral("zkVersion"), QStringLiteral("7.0")},
                         {QStringLiteral("zkFullVersion"), QStringLiteral("7.0.0")},
                         {QStringLiteral("zkOS"), QStringLiteral("mac")},
                         {QStringLiteral("lastSaveProduct"), QStringLiteral("Corvina")}}},
            {QStringLiteral("slides"), slides}};
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is created, because Qt chooses its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CompanionTestPlatform platform;
    FakePowerPoint fake(platform.settings);
    if (!fake.isValid()) {
        std::fputs("The fake PowerPoint could not be set up\n", stderr);
        return 1;
    }
    // The presentation has to be in place before PowerPoint is launched below, since the start-up
    // already asks about it.
    fake.updateState({{QStringLiteral("presentation"), presentation()}});
    ZRScriptRunner runner(platform.settings.systemSettings(), platform.logger);
    CompanionServices root(platform.platform(&runner));
    if (!root.messenger().socketServer().startServer(0))
        return 1;
    // The server was started on port 0, which leaves the choice of a free port to the system. The
    // port it got is stored before the launch, so the setting is right by the time the other side
    // needs it.
    platform.settings.systemSettings().setPowerPointSocketPort(root.messenger().socketServer().listeningPort());
    if (!root.proxy().launchPowerPoint())
        return 1;
    // The presentation above has ten theme colours, so a list of ten means the start-up answer has
    // arrived. qWaitFor keeps the event loop running meanwhile, for up to 20 seconds.
    if (!QTest::qWaitFor([&] { return root.proxy().chartColors().size() == 10; }, 20000)) {
        std::fputs("The fake PowerPoint did not answer the start-up\n", stderr);
        return 1;
    }

    // Counts finishes over all runs and is never reset. Being atomic, it can be raised on
    // whichever thread posts the notification while the main thread polls it.
    std::atomic<int> finished = 0;
    const ObserverToken token =
        platform.center.addObserver(kNotificationRefreshFinished, [&](const Notification& notification) {
            // A finish that carries another action, or no action at all, must not count, or a run
            // would end early.
            if (const QString* action = notification.object(kNotificationRefreshFinished);
                action && *action == kActionToolbarRefresh)
                ++finished;
        });
    ZRToolbarViewController toolbar(root.toolbarServices());
    // Called for its effect, with the result dropped; the button is looked up by its object name
    // only afterwards.
    toolbar.view();
    auto* refresh = toolbar.findChild<ZRRibbonButtonCell*>(QStringLiteral("refreshButton"));

    std::vector<qint64> times;
    qsizetype macrosPerRefresh = 0;
    for (int run = 0; run < kRuns; ++run) {
        // The fake's list of macro names also holds those of the start-up and of earlier runs, so
        // each run counts from where the list stands now.
        const qsizetype macrosBefore = fake.macroNames().size();
        QElapsedTimer timer;
        timer.start();
        toolbar.buttonClicked(refresh);
        // The count is cumulative: the first run waits for 1, the second for 2. The test is for
        // equality, so one click has to produce exactly one matching finish.
        if (!QTest::qWaitFor([&] { return finished == run + 1; }, 120000)) {
            std::fputs("The refresh did not finish\n", stderr);
            return 1;
        }
        // The time is taken before the half-second wait below, which therefore adds nothing to it.
        times.push_back(timer.elapsed());
        // The macros the refresh ran before its finish arrived, the finish's own two excluded.
        QTest::qWait(500);
        // Overwritten by each run, so the count printed is that of the last refresh, while the
        // time printed is the median of all runs.
        macrosPerRefresh = fake.macroNames().size() - macrosBefore;
    }
    std::sort(times.begin(), times.end());
    // With three runs this is index 1, the middle value.
    const qint64 median = times.at(times.size() / 2);
    std::printf("Refresh of %d slides (%lld question slides), %d runs\n", kSlides,
                static_cast<long long>(root.session().questions().size()), kRuns);
    // The cast keeps the fraction: 120 macro runs over 50 slides print as 2.40 per slide.
    std::printf("  macro runs per refresh: %lld (%.2f per slide)\n", static_cast<long long>(macrosPerRefresh),
                static_cast<double>(macrosPerRefresh) / kSlides);
    std::printf("  median time to the finish: %lld ms (%.1f ms per slide)\n", static_cast<long long>(median),
                static_cast<double>(median) / kSlides);
    // Stops the services while the runner, the fake and the platform they were built on still
    // exist; those are destroyed only when main returns.
    root.stop();
    return 0;
}
