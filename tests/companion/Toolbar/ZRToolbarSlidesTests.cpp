/*
 * Chooses items from the toolbar's add-slide menu and checks three results: the question added to
 * the polling session, the macro sent to PowerPoint and the picture files written. The toolbar
 * runs against a script runner that records scripts, so an insert counts as done as soon as its
 * macro is recorded. Each test clears the runner before an insert and reads the macros from the
 * start of the record. The refresh that follows an insert comes later from a timer, and has to be
 * waited out before the next clear.
 */
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "RecordedMacros.h"
#include "ToolbarFixture.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZROfflineUserAccount.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Tag = ZRToolbarViewController::SlideTag;

class ToolbarSlidesTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pie is set before the toolbar is made, so a question that takes the default can be told
        // from the hot spot, which keeps its vertical chart.
        m_fixture.platform.settings.softwareSettings().setDefaultChartType(ZRResultsChartType::pie);
        m_fixture.make();
        // Drops any macros that making the toolbar ran, so the first one recorded belongs to the
        // insert under test.
        m_fixture.runner.clear();
    }

    void choose(int tag)
    {
        // Stops at the first item with the tag. FAIL() leaves only this helper, so the test goes
        // on to its own checks after a tag is not found.
        for (QAction* item : m_fixture.toolbar->menuQuestions()->actions()) {
            if (!item->isSeparator() && item->data().toInt() == tag) {
                item->trigger();
                return;
            }
        }
        FAIL() << "no menu item of tag " << tag;
    }
    // Parsed anew from the recorded scripts on each call, so a caller that wants one fixed view
    // keeps the returned list.
    QList<ZRPowerPointMacro> macros() const { return recordedMacros(m_fixture.runner.scripts()); }
    QStringList macroNames() const { return m_fixture.macroNames(); }
    QList<ZRVelaPollingSession::QuestionPointer> questions() const
    {
        return m_fixture.services.pollingSession->questions();
    }
    // The after-insert refresh runs once, 0.3 s after the insert.
    void expectAfterInsertRefresh()
    {
        // Has to be called right after the insert, before the refresh is due, because the count
        // starts here. With one AddSlide recorded, before is 1, the refresh brings the count to 3,
        // and its macros stand at 1 and 2.
        const qsizetype before = macroNames().size();
        // 100 ms is well inside the 0.3 s delay, so a refresh seen by now came too early.
        QTest::qWait(100);
        EXPECT_EQ(macroNames().size(), before) << "refreshed before its delay";
        ASSERT_TRUE(QTest::qWaitFor([&] { return macroNames().size() == before + 2; }, 3000));
        const QList<ZRPowerPointMacro> all = macros();
        EXPECT_EQ(all.at(before).name, QStringLiteral("SendCurrentSlideInfo"));
        EXPECT_EQ(all.at(before).parameters, QStringList{kActionRefreshTaskPane});
        EXPECT_EQ(all.at(before + 1).name, QStringLiteral("SendSelectedSlides"));
        // 400 ms is longer than the delay, so a second refresh started by the first would show up
        // here.
        QTest::qWait(400);
        EXPECT_EQ(macroNames().size(), before + 2) << "refreshed twice";
    }
    // Makes a square, single-colour picture, small enough to stay under the size limit. The format
    // decides the file's content, whatever the name's ending.
    QString writeImage(const QString& name, int side, const char* format)
    {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QString path = m_fixture.platform.folder.filePath(name);
        image.save(path, format);
        return path;
    }

    ToolbarFixture m_fixture;
};

TEST_F(ToolbarSlidesTests, QuestionSlidesGetTheirPlaceholdersAndTheDefaultChartType)
{
    struct Case {
        int tag;
        ZRQuestionType type;
        QStringList answers;
        bool multipleResponses;
        bool trueFalse;
    };
    const QString placeholder = QStringLiteral("Enter answer text here...");
    const QStringList four{placeholder, placeholder, placeholder, placeholder};
    // True/false and multiple select have no question type of their own: they are multiple choice
    // questions set apart by the two flags. The kinds without answers expect an empty list.
    const QList<Case> cases{
        {Tag::multipleChoiceTag, ZRQuestionType::multipleChoice, four, false, false},
        {Tag::shortAnswerTag, ZRQuestionType::shortAnswer, {}, false, false},
        {Tag::numericResponseTag, ZRQuestionType::numericResponse, {}, false, false},
        {Tag::wordCloudTag, ZRQuestionType::wordCloud, {}, false, false},
        {Tag::multipleSelectTag, ZRQuestionType::multipleChoice, four, true, false},
        {Tag::trueFalseTag,
         ZRQuestionType::multipleChoice,
         {QStringLiteral("True"), QStringLiteral("False")},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        m_fixture.runner.clear();
        choose(c.tag);
        ASSERT_FALSE(questions().isEmpty());
        // A new question is added at the end of the session's list, so the last one is this
        // round's.
        const auto question = questions().constLast();
        EXPECT_EQ(question->questionType(), c.type);
        EXPECT_EQ(question->questionText(), QStringLiteral("Enter question text here..."));
        QStringList answers;
        // For the other kinds the cast gives null and answers stays empty, which is what their
        // cases expect.
        if (const auto* multipleChoice = dynamic_cast<const ZRMultipleChoiceQuestion*>(question.get())) {
            for (const ZRAnswer& answer : multipleChoice->answers())
                answers << answer.text;
            EXPECT_EQ(multipleChoice->multipleResponses(), c.multipleResponses);
            EXPECT_EQ(multipleChoice->isTrueFalse(), c.trueFalse);
            EXPECT_EQ(question->chartType(), ZRResultsChartType::pie);
        }
        EXPECT_EQ(answers, c.answers);
        ASSERT_FALSE(macros().isEmpty());
        EXPECT_EQ(macros().first().name, QStringLiteral("AddSlide"));
        // The macro's second parameter is the question's guid in capitals without dashes, the link
        // between slide and question.
        EXPECT_EQ(macros().first().parameters.at(1), question->guid().toUpper().remove(u'-'));
        // Also keeps the rounds apart: without this wait, the delayed macros would land in the
        // next round's record after its clear.
        expectAfterInsertRefresh();
    }
    EXPECT_EQ(questions().size(), cases.size());
}

TEST_F(ToolbarSlidesTests, HotSpotSlidesTakeAValidatedPicture)
{
    // Cancelled: nothing.
    m_fixture.platform.setChosenImageFile(std::nullopt);
    // No chosen file stands for a cancelled file dialog.
    choose(Tag::hotSpotTag);
    EXPECT_TRUE(questions().isEmpty());

    // A picture that passes as it is.
    const QString png = writeImage(QStringLiteral("map.png"), 64, "PNG");
    m_fixture.platform.setChosenImageFile(png);
    choose(Tag::hotSpotTag);
    ASSERT_EQ(questions().size(), 1);
    auto* hotSpot = dynamic_cast<ZRHotSpotQuestion*>(questions().constLast().get());
    ASSERT_TRUE(hotSpot);
    EXPECT_EQ(hotSpot->chartType(), ZRResultsChartType::vertical) << "whatever the default chart type";
    EXPECT_EQ(hotSpot->image().fileName, QStringLiteral("map.png"));
    ASSERT_EQ(macros().size(), 1);
    EXPECT_EQ(macros().first().name, QStringLiteral("AddHotSpotSlide"));
    // The last parameter is the picture's path. A PNG goes to PowerPoint from where it lies, with
    // no copy made.
    EXPECT_EQ(macros().first().parameters.constLast(), png);
    expectAfterInsertRefresh();

    // A picture the validator converts is inserted from its converted copy, under the chosen name.
    m_fixture.runner.clear();
    const QString bmp = writeImage(QStringLiteral("plan.bmp"), 64, "BMP");
    m_fixture.platform.setChosenImageFile(bmp);
    choose(Tag::hotSpotTag);
    ASSERT_EQ(questions().size(), 2);
    hotSpot = dynamic_cast<ZRHotSpotQuestion*>(questions().constLast().get());
    EXPECT_EQ(hotSpot->image().fileName, QStringLiteral("plan.bmp"));
    // The question keeps the name the presenter chose, while the macro gets the path of the
    // converted copy in the import folder.
    const QString converted = macros().first().parameters.constLast();
    EXPECT_NE(converted, bmp);
    EXPECT_TRUE(converted.startsWith(m_fixture.services.hotSpotImportFolder));
    expectAfterInsertRefresh();

    // A second conversion replaces the first, whose slide holds its own copy.
    m_fixture.runner.clear();
    // The same bitmap is still the chosen file, so it is converted again. The copy gets a new
    // path, which is why the first can be gone while the second exists.
    choose(Tag::hotSpotTag);
    const QString second = macros().first().parameters.constLast();
    EXPECT_FALSE(QFileInfo::exists(converted));
    EXPECT_TRUE(QFileInfo::exists(second));
    expectAfterInsertRefresh();

    // An unreadable file inserts nothing and says nothing.
    m_fixture.runner.clear();
    const QString broken = m_fixture.platform.folder.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The ending says PNG but the content is no picture, so the file is rejected by its content.
    file.write("not a picture");
    file.close();
    m_fixture.platform.setChosenImageFile(broken);
    choose(Tag::hotSpotTag);
    EXPECT_TRUE(m_fixture.alerts->alerts().isEmpty());

    // A picture over 1 MB: the alert, once, and nothing inserted.
    QImage noise(1024, 768, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            // Each pixel gets the next value of a linear congruential sequence. Noise hardly
            // compresses: 1024 x 768 pixels of three bytes are about 2.4 MB, so the PNG stays over
            // the limit where a plain picture would shrink far below it. The fixed seed gives the
            // same file on each run.
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed);
        }
    }
    const QString big = m_fixture.platform.folder.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(noise.save(big, "PNG"));
    m_fixture.platform.setChosenImageFile(big);
    choose(Tag::hotSpotTag);
    ASSERT_EQ(m_fixture.alerts->alerts().size(), 1);
    EXPECT_EQ(m_fixture.alerts->alerts().first().title, QStringLiteral("Corvina"));
    EXPECT_EQ(m_fixture.alerts->alerts().first().message,
              QStringLiteral("The image selected is too large. Image sizes must be 1mb or less."));
    // Three questions come from the PNG and the two conversions. The runner was last cleared
    // before the broken file, so the empty record covers both that file and this one.
    EXPECT_EQ(questions().size(), 3);
    EXPECT_TRUE(macros().isEmpty());
}

TEST_F(ToolbarSlidesTests, JoinSlidesWriteThreePicturesAndPassTheirTextsAsTheyStand)
{
    // The channel needs both an account and clicker support, so both are set before the slide is
    // chosen. Only the shared account is set here; no sign-in is announced.
    ZRAccountInfo::sharedInfo().setUserAccount(std::make_shared<ZROfflineUserAccount>(
        ZROfflineUserAccount::make(QStringLiteral("Ada"), QStringLiteral("Byron"), QStringLiteral("ada@example.org"))));
    m_fixture.platform.settings.softwareSettings().setClickerSupportEnabled(true);
    choose(Tag::joinInformationTag);

    ASSERT_EQ(questions().size(), 1);
    auto* slide = dynamic_cast<ZRJoinInfoSlide*>(questions().constLast().get());
    ASSERT_TRUE(slide);
    EXPECT_EQ(slide->questionText(), QStringLiteral("To join the session"));
    EXPECT_TRUE(slide->clickerChannel());
    ASSERT_EQ(macros().size(), 1);
    // Copied out of the temporary list, because p refers to its parameters for the rest of the
    // test.
    const ZRPowerPointMacro insert = macros().first();
    EXPECT_EQ(insert.name, QStringLiteral("AddJoinInfoSlide"));
    const QStringList& p = insert.parameters;
    EXPECT_EQ(p.at(4), ZRServerURLs::pollingDomain());
    const QStringList files{p.at(5), p.at(6), p.at(7)};
    EXPECT_TRUE(files.at(0).endsWith(QStringLiteral("_qr_code.png")));
    EXPECT_TRUE(files.at(1).endsWith(QStringLiteral("_phone.png")));
    EXPECT_TRUE(files.at(2).endsWith(QStringLiteral("_channel.png")));
    for (const QString& file : files) {
        EXPECT_TRUE(file.startsWith(m_fixture.services.joinImagesFolder));
        // Loading the file shows that it is a readable picture, not merely that it exists.
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
    }
    // The question keeps bare file names and the macro full paths; both must mean the same files.
    EXPECT_EQ(slide->qrCodeImage()->fileName, QFileInfo(files.at(0)).fileName());
    EXPECT_EQ(slide->phoneImage()->fileName, QFileInfo(files.at(1)).fileName());
    EXPECT_EQ(slide->channelImage()->fileName, QFileInfo(files.at(2)).fileName());
    // mid(8, 4) takes parameters 8 to 11, the texts beside the code and the address; mid(16, 3)
    // below takes 16 to 18, the clicker texts.
    EXPECT_EQ(p.mid(8, 4),
              (QStringList{QStringLiteral("Scan the QR code with your device"), QStringLiteral("Go to"),
                           QStringLiteral("Enter Code"), QStringLiteral("join code")}));
    EXPECT_EQ(p.mid(16, 3),
              (QStringList{QStringLiteral("Set your clicker to one of the channels below"), QStringLiteral("Channel"),
                           QStringLiteral("##, ##, ##, ##, ##")}));
    expectAfterInsertRefresh();

    // A second join slide's pictures replace the first's, which its slide holds copies of.
    m_fixture.runner.clear();
    // Signed out, but with clicker support still on, so the missing account alone has to remove
    // the channel.
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    choose(Tag::joinInformationTag);
    EXPECT_FALSE(dynamic_cast<ZRJoinInfoSlide*>(questions().constLast().get())->clickerChannel())
        << "no channel while signed out";
    for (const QString& file : files)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    expectAfterInsertRefresh();
}

TEST_F(ToolbarSlidesTests, AJoinSlideWhosePicturesOrInsertFailInsertsNothingAndSaysWhy)
{
    // A file where the pictures' folder should be: no picture can be written.
    const QString blocked = m_fixture.platform.folder.filePath(QStringLiteral("blocked"));
    // An empty file with the folder's name makes creating the folder, and so writing into it,
    // fail.
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = m_fixture.services.joinImagesFolder;
    m_fixture.services.joinImagesFolder = blocked;
    // The toolbar is given the services when it is made, so a changed folder takes effect only
    // with a new toolbar.
    m_fixture.make();
    m_fixture.runner.clear();
    // Counted from here, so an alert shown while the toolbar was being made does not matter.
    qsizetype alerts = m_fixture.alerts->alerts().size();
    choose(Tag::joinInformationTag);
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_TRUE(macros().isEmpty());
    ASSERT_EQ(m_fixture.alerts->alerts().size(), alerts + 1);
    EXPECT_EQ(m_fixture.alerts->alerts().constLast().message,
              QStringLiteral("The join slide could not be added: its pictures could not be written."));

    // PowerPoint refuses the slide: no question, and no picture left behind.
    m_fixture.services.joinImagesFolder = folder;
    m_fixture.make();
    m_fixture.runner.clear();
    // Set after make() and clear(), so the failed result meets only the insert's macro.
    m_fixture.runner.setResult({false, 1, {}});
    alerts = m_fixture.alerts->alerts().size();
    choose(Tag::joinInformationTag);
    EXPECT_TRUE(questions().isEmpty());
    // The macro was tried, so the pictures had been written by then; the empty folder below shows
    // that they were removed again.
    EXPECT_EQ(macroNames(), QStringList{QStringLiteral("AddJoinInfoSlide")});
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(m_fixture.alerts->alerts().size(), alerts + 1);
    EXPECT_EQ(m_fixture.alerts->alerts().constLast().message,
              QStringLiteral("The join slide could not be added: PowerPoint did not insert it."));
}

TEST_F(ToolbarSlidesTests, AMissingApplicationPictureInsertsNothing)
{
    // A null picture stands for an application resource that cannot be loaded. The join slide and
    // the leader slide both need such pictures, so both are tried with one toolbar.
    m_fixture.services.applicationImage = [](const QString&) { return QImage(); };
    m_fixture.make();
    m_fixture.runner.clear();
    choose(Tag::joinInformationTag);
    choose(Tag::participantLeadersTag);
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_TRUE(macros().isEmpty());
}

TEST_F(ToolbarSlidesTests, LeaderSlidesUseTheAnimalPicturesAndReuseThem)
{
    choose(Tag::participantLeadersTag);
    ASSERT_EQ(macros().size(), 1);
    EXPECT_EQ(macros().first().name, QStringLiteral("AddUpdateParticipantLeaderSlide"));
    // The participant slide takes one picture, the second animal, while the team slide takes one
    // for each item shown.
    const QString animal2 = QDir(m_fixture.services.avatarFolder).filePath(QStringLiteral("animal2.png"));
    EXPECT_EQ(macros().first().parameters.at(4), animal2);
    EXPECT_FALSE(QImage(animal2).isNull());
    expectAfterInsertRefresh();

    m_fixture.runner.clear();
    choose(Tag::teamLeadersTag);
    const auto leaders = questions().constLast();
    EXPECT_EQ(leaders->questionText(), QStringLiteral("Team Leaders"));
    ASSERT_EQ(macros().size(), 1);
    EXPECT_EQ(macros().first().name, QStringLiteral("AddUpdateTeamLeaderSlide"));
    const QStringList paths = macros().first().parameters.at(4).split(QStringLiteral("|$|"));
    ASSERT_EQ(paths.size(), leaders->itemsToDisplay());
    // The pictures are numbered from 1 and the list from 0: paths.at(0) is animal1.png.
    for (int n = 1; n <= paths.size(); ++n)
        EXPECT_EQ(paths.at(n - 1),
                  QDir(m_fixture.services.avatarFolder).filePath(QStringLiteral("animal%1.png").arg(n)));
    const QDateTime written = QFileInfo(paths.first()).lastModified();
    expectAfterInsertRefresh();

    m_fixture.runner.clear();
    // Leaves a gap, so that a picture written again would carry a later time than the one kept.
    QTest::qWait(20);
    choose(Tag::teamRankingTag);
    EXPECT_EQ(questions().constLast()->questionText(), QStringLiteral("Team Ranking"));
    EXPECT_EQ(macros().first().name, QStringLiteral("AddUpdateTeamRankingSlide"));
    EXPECT_EQ(QFileInfo(paths.first()).lastModified(), written) << "an existing picture was written again";
    expectAfterInsertRefresh();

    // Asking for no pictures gives an empty list, not one with an empty path.
    EXPECT_TRUE(m_fixture.toolbar->getAnimalURLs(0).isEmpty());
}

} // namespace
