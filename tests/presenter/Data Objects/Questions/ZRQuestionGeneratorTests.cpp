/*
 * Checks the question generator: the default text and body of each kind of question, the hot-spot
 * image file on disk, and the upload of a screenshot. The generator is used through static calls,
 * so its logger, image folder, upload and validation functions are installed with setServices
 * before a question is made and reset after the test. Questions number themselves from the shared
 * session's count, so the order of making, adding and clearing decides the expected texts. The
 * upload is faked by a queued completion, while image files are really written below the fixture's
 * folder and read back.
 */
#include "Data Objects/Questions/ZRQuestionGenerator.h"
#include "FreestandTestFixture.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRScreenshotGenerator.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <atomic>

namespace {

// The installed services hold a pointer to the fixture's logger and a lambda that captures this
// fixture. They must therefore be installed anew for each test and dropped with it. A test that
// needs other services calls setServices again, which replaces the whole set, including the upload
// function.
class QuestionGeneratorTest : public FreestandTestFixture
{
protected:
    QuestionGeneratorTest()
    {
        ZRQuestionGenerator::Services services;
        services.logger = &logger;
        services.hotSpotImagesFolder = hotSpotFolder();
        // Stands in for the upload. The call is counted and its view noted before anything is
        // queued, and the completion then runs from webQueue. The address is copied when the
        // upload starts, so a later change of uploadAddress does not alter a completion that is
        // already waiting.
        services.generateAndUploadScreenshot = [this](QWindow* view,
                                                      const ZRPollingSession::ScreenshotCompletion& completion) {
            ++uploads;
            uploadedViews << view;
            webQueue.async([completion, address = uploadAddress] { completion(address); });
        };
        ZRQuestionGenerator::setServices(services);
    }
    // Without this reset the static generator would keep a lambda and a logger pointer into a
    // destroyed fixture, and the next use would reach freed memory.
    ~QuestionGeneratorTest() override { ZRQuestionGenerator::setServices(std::nullopt); }

    // The services and the assertions both take the folder from here, so a test looks where the
    // generator was told to write.
    QString hotSpotFolder() const { return folder.filePath(QStringLiteral("data/HotspotImages")); }

    // Width and height count pixels; the ratio changes only the size in points, so 400 by 300 at
    // ratio 2 measures 200 by 150. The ratio is set after painting, which keeps the blue quarter
    // in pixel coordinates. The painter has to end first, because the image must not be changed or
    // returned while it is being painted on.
    static QImage testImage(int width, int height, qreal devicePixelRatio)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, width / 2, height / 2), Qt::blue);
        painter.end();
        image.setDevicePixelRatio(devicePixelRatio);
        return image;
    }

    // What the fake upload answers; without a value it plays an upload that gave no address.
    std::optional<QString> uploadAddress;
    // Counts started uploads, so zero shows that the generator stopped before it called the
    // service.
    std::atomic_int uploads = 0;
    QList<QWindow*> uploadedViews;
};

TEST_F(QuestionGeneratorTest, TheDefaultTextCountsTheSessionsQuestionsAtTheTimeItIsMade)
{
    // The number is the count of questions in the session plus one: an empty session gives 1.
    EXPECT_EQ(ZRQuestionGenerator::defaultQuestionText(), QStringLiteral("Question 1"));
    session->addQuestion(ZRQuestionGenerator::trueFalseQuestion());
    session->addQuestion(ZRQuestionGenerator::wordCloudQuestion());
    // Two questions have been added, so the next one is number 3. Making a question does not add
    // it.
    EXPECT_EQ(ZRQuestionGenerator::shortAnswerQuestion()->questionText(), QStringLiteral("Question 3"));

    // Made before either is added, both get the same number.
    auto first = ZRQuestionGenerator::numericResponseQuestion();
    auto second = ZRQuestionGenerator::multipleChoiceQuestion(2, false);
    EXPECT_EQ(first->questionText(), QStringLiteral("Question 3"));
    EXPECT_EQ(second->questionText(), QStringLiteral("Question 3"));

    // The number follows the current count and not a running counter, so clearing the session
    // starts again at 1.
    session->clearQuestions();
    EXPECT_EQ(ZRQuestionGenerator::defaultQuestionText(), QStringLiteral("Question 1"));
}

TEST_F(QuestionGeneratorTest, TheBodyWrapsTheTextInTwoDivisionsWithLineEndsAtTheThreePlaces)
{
    const QString body = ZRQuestionGenerator::multipleChoiceQuestion(2, false)->questionHtml();
    EXPECT_EQ(body, QStringLiteral("<div style=\"word-wrap:break-word\">\r\n<div>Question 1</div>\r\n</div>\r\n"));
    // The opening division takes 34 characters, its line end 2 and the inner opening tag 5, which
    // gives 41. The text "Question 1" takes 10. Two closing tags of 6 with a line end of 2 each
    // give 16.
    EXPECT_EQ(body.size(), 41 + 10 + 16);
    EXPECT_EQ(body.count(QStringLiteral("\r\n")), 3);
}

// One request to the generator and the answer texts it must produce, in order.
struct ChoiceCase {
    int answerCount;
    bool multipleSelect;
    QStringList answers;
};

// Inherits the fixture for its services and session and takes its cases from the Counts table
// below.
class MultipleChoiceGeneratorTest : public QuestionGeneratorTest, public ::testing::WithParamInterface<ChoiceCase>
{};

TEST_P(MultipleChoiceGeneratorTest, AnswersAreLetteredInOrderAndMultipleSelectIsSet)
{
    const ChoiceCase& choice = GetParam();
    // Nothing has been added to the session here, so whatever the case, the text stays "Question
    // 1".
    auto question = ZRQuestionGenerator::multipleChoiceQuestion(choice.answerCount, choice.multipleSelect);
    QStringList texts;
    for (const ZRAnswer& answer : question->answers())
        texts << answer.text;
    EXPECT_EQ(texts, choice.answers);
    EXPECT_EQ(question->multipleResponses(), choice.multipleSelect);
    EXPECT_FALSE(question->isTrueFalse());
    EXPECT_EQ(question->questionText(), QStringLiteral("Question 1"));
    EXPECT_FALSE(question->questionHtml().isEmpty());
}

// Builds the expected texts from one letter each: "AB" gives "Answer A" and "Answer B". An empty
// string gives an empty list.
QStringList letteredAnswers(const QString& letters)
{
    QStringList answers;
    for (const QChar letter : letters)
        answers << QStringLiteral("Answer ") + letter;
    return answers;
}

// The counts cover both ends: zero answers still gives a question with an empty list, and ten
// answers run up to the letter J. Ten is tried with and without multiple select, to show that the
// flag does not affect the lettering.
INSTANTIATE_TEST_SUITE_P(Counts, MultipleChoiceGeneratorTest,
                         ::testing::Values(ChoiceCase{0, false, {}},
                                           ChoiceCase{2, false, letteredAnswers(QStringLiteral("AB"))},
                                           ChoiceCase{4, true, letteredAnswers(QStringLiteral("ABCD"))},
                                           ChoiceCase{10, false, letteredAnswers(QStringLiteral("ABCDEFGHIJ"))},
                                           ChoiceCase{10, true, letteredAnswers(QStringLiteral("ABCDEFGHIJ"))}));

TEST_F(QuestionGeneratorTest, EachKindCarriesItsOwnAnswersAndFlags)
{
    auto trueFalse = ZRQuestionGenerator::trueFalseQuestion();
    // This has to stop the test when it fails, since the next lines index both answers.
    ASSERT_EQ(trueFalse->answerCount(), 2);
    EXPECT_EQ(trueFalse->answers()[0].text, QStringLiteral("True"));
    EXPECT_EQ(trueFalse->answers()[1].text, QStringLiteral("False"));
    EXPECT_FALSE(trueFalse->multipleResponses());
    EXPECT_TRUE(trueFalse->isTrueFalse());

    // Short answer and word cloud are told apart both by the flag and by the type, so the two must
    // agree for each.
    auto shortAnswer = ZRQuestionGenerator::shortAnswerQuestion();
    EXPECT_FALSE(shortAnswer->isWordCloud());
    EXPECT_EQ(shortAnswer->questionType(), ZRQuestionType::shortAnswer);
    auto wordCloud = ZRQuestionGenerator::wordCloudQuestion();
    EXPECT_TRUE(wordCloud->isWordCloud());
    EXPECT_EQ(wordCloud->questionType(), ZRQuestionType::wordCloud);
    EXPECT_EQ(ZRQuestionGenerator::numericResponseQuestion()->questionType(), ZRQuestionType::numericResponse);

    // The makers return pointers to different types, so the list names the base type and each
    // pointer is converted to it. The body is rebuilt from the question's own text, which ties the
    // two together without repeating the markup.
    for (const std::shared_ptr<ZRQuestion>& question :
         std::initializer_list<std::shared_ptr<ZRQuestion>>{trueFalse, shortAnswer, wordCloud})
        EXPECT_EQ(question->questionHtml(), ZRQuestionGenerator::questionHtml(question->questionText()));
}

TEST_F(QuestionGeneratorTest, AHotSpotQuestionWritesItsImageAndMeasuresItInPoints)
{
    // The same 400 by 300 pixels are measured at both ratios: 400 by 300 points at ratio 1, 200 by
    // 150 at ratio 2.
    for (const qreal ratio : {1.0, 2.0}) {
        auto question = ZRQuestionGenerator::hotSpotQuestion(testImage(400, 300, ratio));
        ASSERT_TRUE(question) << ratio;
        EXPECT_EQ(question->image().imageSize, QSizeF(400 / ratio, 300 / ratio)) << ratio;
        // Unlike the text kinds, a hot-spot question has no body, though it still gets the default
        // text. That text stays at number 1 in both passes because neither question is added.
        EXPECT_TRUE(question->questionHtml().isEmpty());
        EXPECT_EQ(question->questionText(), QStringLiteral("Question 1"));

        const QFileInfo file(question->image().imagePath);
        EXPECT_EQ(file.absolutePath(), QDir(hotSpotFolder()).absolutePath());
        // The file name is 32 upper-case hexadecimal digits with the extension png, so it says
        // nothing about the question.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}\\.png$")).match(file.fileName()).hasMatch())
            << file.fileName().toStdString();
        // The owner alone may read and write the file; the folder below adds the search right for
        // the owner and also gives nothing to others.
        EXPECT_EQ(fileModeOf(file.filePath()), mode_t(0600));
        // Read back from disk, the picture has the same pixel size at both ratios; the ratio
        // affects only the size the question reports.
        const QImage written(file.filePath());
        EXPECT_EQ(written.size(), QSize(400, 300)) << "the file keeps every captured pixel";
    }
    EXPECT_EQ(fileModeOf(hotSpotFolder()), mode_t(0700));
    // Two passes of the loop leave two files, so the second question did not overwrite the first.
    EXPECT_EQ(QDir(hotSpotFolder()).entryList(QDir::Files).size(), 2) << "a new file for each question";
}

TEST_F(QuestionGeneratorTest, ATooLargeScreenImageKeepsItsFileAndSize)
{
    // Noise compresses badly: well over a megabyte as PNG.
    QImage noise(1024, 768, QImage::Format_RGB32);
    // The fixed seed gives the same noise, and so nearly the same file size, on each run.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate());

    // The fixture installs no validation function, so here the size of the file has no one to
    // judge it and the question must still be made.
    auto question = ZRQuestionGenerator::hotSpotQuestion(noise);

    ASSERT_TRUE(question);
    // Guards the premise of the test: if the noise ever compressed below one megabyte, the case
    // would no longer be about a large file.
    EXPECT_GT(QFileInfo(question->image().imagePath).size(), 1024 * 1024);
    // The image keeps its default ratio of 1, so points equal pixels.
    EXPECT_EQ(question->image().imageSize, QSizeF(1024, 768));
}

// One answer of the image validator together with the path and size the question must end up with.
struct ValidationCase {
    const char* name;
    ZRImageValidationResult::Outcome outcome;
    // The replacement file the validator names: none, one holding a 300 by 200 picture, or one
    // that holds no picture.
    enum class Replacement { none, picture, unreadable } replacement;
    // True where the question must name the replacement file instead of the one first written.
    bool usesReplacement;
    // The expected size in points, at the ratio 2 of the captured image.
    QSizeF imageSize;
};

// GoogleTest finds this function through the argument's namespace and prints the case by its name
// instead of as raw bytes.
void PrintTo(const ValidationCase& validation, std::ostream* out)
{
    *out << validation.name;
}

class HotSpotValidationTest : public QuestionGeneratorTest, public ::testing::WithParamInterface<ValidationCase>
{};

// Each case prepares the replacement file, installs a validator that gives the chosen outcome,
// makes one question, and then compares the path and the size it holds.
TEST_P(HotSpotValidationTest, OnlyAConvertedFileWithAReplacementPathReplacesTheImage)
{
    const ValidationCase& validation = GetParam();
    const QString replacement = folder.filePath(QStringLiteral("converted/replacement.png"));
    // Saving an image or opening a file for writing does not create missing folders, so the folder
    // is made first.
    QDir().mkpath(QFileInfo(replacement).absolutePath());
    if (validation.replacement == ValidationCase::Replacement::picture)
        ASSERT_TRUE(testImage(300, 200, 1).save(replacement, "PNG"));
    else if (validation.replacement == ValidationCase::Replacement::unreadable) {
        // The file object goes out of scope at the end of this block, which closes it and writes
        // its text out before the generator reads it.
        QFile file(replacement);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    }
    // Collects the paths handed to the validator, to show that it runs exactly once and on a file
    // that already exists.
    QStringList validated;
    ZRQuestionGenerator::Services services;
    services.logger = &logger;
    services.hotSpotImagesFolder = hotSpotFolder();
    services.validateImage = [&](const QString& path) {
        validated << path;
        ZRImageValidationResult result;
        result.outcome = validation.outcome;
        // For the case without a replacement the path stays unset, which is different from naming
        // a file that cannot be read.
        if (validation.replacement != ValidationCase::Replacement::none)
            result.convertedPath = replacement;
        return result;
    };
    ZRQuestionGenerator::setServices(services);

    auto question = ZRQuestionGenerator::hotSpotQuestion(testImage(400, 300, 2));

    ASSERT_TRUE(question);
    ASSERT_EQ(validated.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(validated.first())) << "the written file is validated";
    // The path and the size are checked apart, because an unreadable replacement changes the path
    // but not the size.
    EXPECT_EQ(question->image().imagePath, validation.usesReplacement ? replacement : validated.first());
    EXPECT_EQ(question->image().imageSize, validation.imageSize);
}

// The replacement counts only for the converted outcome with a path. Its 300 by 200 pixels are
// divided by the captured image's ratio 2, giving 150 by 100. An unreadable replacement still
// supplies the path, but the size stays at 200 by 150 from the capture. The outcomes tooLarge and
// failed ignore a replacement even when it is a good picture. The last argument turns the case
// name into the test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, HotSpotValidationTest,
    ::testing::Values(ValidationCase{"Accepted", ZRImageValidationResult::Outcome::accepted,
                                     ValidationCase::Replacement::none, false, QSizeF(200, 150)},
                      ValidationCase{"ConvertedToAPicture", ZRImageValidationResult::Outcome::converted,
                                     ValidationCase::Replacement::picture, true, QSizeF(150, 100)},
                      ValidationCase{"ConvertedToAnUnreadableFile", ZRImageValidationResult::Outcome::converted,
                                     ValidationCase::Replacement::unreadable, true, QSizeF(200, 150)},
                      ValidationCase{"ConvertedWithoutAPath", ZRImageValidationResult::Outcome::converted,
                                     ValidationCase::Replacement::none, false, QSizeF(200, 150)},
                      ValidationCase{"TooLargeWithAPath", ZRImageValidationResult::Outcome::tooLarge,
                                     ValidationCase::Replacement::picture, false, QSizeF(200, 150)},
                      ValidationCase{"Failed", ZRImageValidationResult::Outcome::failed,
                                     ValidationCase::Replacement::picture, false, QSizeF(200, 150)}),
    [](const ::testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.name); });

TEST_F(QuestionGeneratorTest, AnImageThatCannotBeWrittenGivesNoQuestionAndAnError)
{
    // The folder's parent is a file, so the folder cannot be made (also not by root).
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ZRQuestionGenerator::Services services;
    services.logger = &logger;
    // The path leads through a plain file, so making the folder fails whatever rights the process
    // has.
    services.hotSpotImagesFolder = blocker.fileName() + QStringLiteral("/HotspotImages");
    ZRQuestionGenerator::setServices(services);

    EXPECT_FALSE(ZRQuestionGenerator::hotSpotQuestion(testImage(40, 30, 1)));
    // A null image ends the same way as a failed write: no question and an error of its own in the
    // log.
    EXPECT_FALSE(ZRQuestionGenerator::hotSpotQuestion(QImage())) << "a null picture writes nothing";
    const QList<RecordingLogger::Entry> entries = logger.entries();
    // One entry for each of the two failed calls; the message is compared by its beginning, since
    // the rest varies.
    ASSERT_EQ(entries.size(), 2);
    for (const RecordingLogger::Entry& entry : entries) {
        EXPECT_TRUE(entry.message.startsWith(QStringLiteral("Unable to write the hot-spot image ")));
        EXPECT_EQ(entry.source, QStringLiteral("ZRQuestionGenerator"));
        EXPECT_EQ(entry.level, ZRLogLevel::error);
    }
}

TEST_F(QuestionGeneratorTest, TheUploadStoresTheAddressAndCompletesOnceWhateverCameBack)
{
    QWindow view;
    // The first pass plays an upload that gave an address, the second one that gave none.
    for (const std::optional<QString>& address :
         {std::optional<QString>(QStringLiteral("https://content.example/shot.png")), std::optional<QString>()}) {
        uploadAddress = address;
        auto question = ZRQuestionGenerator::shortAnswerQuestion();
        // An address from before tells "left alone" apart from "cleared" when the upload brings
        // nothing back.
        question->setScreenshotUrl(QStringLiteral("earlier"));
        std::atomic_int completions = 0;
        ZRQuestionGenerator::uploadScreenshot(question, &view, [&] { ++completions; });
        ASSERT_TRUE(waitFor([&] { return completions.load() == 1; }));
        // Waiting on after the first completion gives a second one time to show up; without it the
        // next check would prove little.
        QTest::qWait(50);
        EXPECT_EQ(completions.load(), 1);
        // The completion may come from another thread, so the address is read under the session's
        // lock.
        const std::lock_guard lock(session->threadLock());
        // A new address replaces the old one; without one the old address stays.
        EXPECT_EQ(question->screenshotUrl(), address.value_or(QStringLiteral("earlier")));
    }
    EXPECT_EQ(uploadedViews, (QList<QWindow*>{&view, &view}));
    // An upload that brings no address back is not logged as an error.
    EXPECT_TRUE(logger.entries().isEmpty());
}

TEST_F(QuestionGeneratorTest, AnUploadWithoutAViewLogsAndCompletesAtOnce)
{
    auto question = ZRQuestionGenerator::multipleChoiceQuestion(3, false);
    int completions = 0;
    // Without a view the completion runs before the call returns, so a plain counter is enough and
    // nothing is waited for.
    ZRQuestionGenerator::uploadScreenshot(question, nullptr, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uploads.load(), 0);
    EXPECT_TRUE(question->screenshotUrl().isEmpty());
    EXPECT_TRUE(logger.contains(QStringLiteral("Error getting screen to generate screenshot"),
                                QStringLiteral("ZRQuestionGenerator"), ZRLogLevel::error));
    // No completion given: still logged, nothing else happens.
    ZRQuestionGenerator::uploadScreenshot(question, nullptr, {});
    // Two calls, two entries. An empty completion has to be tested before it is called, because
    // calling an empty std::function throws.
    EXPECT_EQ(logger.entries().size(), 2);
}

TEST_F(QuestionGeneratorTest, AQuestionOfEveryKindIsMadeAndPolledThroughTheSharedSession)
{
    // These are functions and not finished questions, since each question takes its number when it
    // is made. Called inside the loop, a maker sees the questions added before it.
    const std::vector<std::function<std::shared_ptr<ZRQuestion>()>> makers{
        [] { return ZRQuestionGenerator::multipleChoiceQuestion(4, false); },
        [] { return ZRQuestionGenerator::multipleChoiceQuestion(3, true); },
        [] { return ZRQuestionGenerator::trueFalseQuestion(); },
        [] { return ZRQuestionGenerator::shortAnswerQuestion(); },
        [] { return ZRQuestionGenerator::wordCloudQuestion(); },
        [] { return ZRQuestionGenerator::numericResponseQuestion(); },
        [this] { return ZRQuestionGenerator::hotSpotQuestion(testImage(320, 200, 1)); }};
    // Lets the session make up responses, so polling can be tested without devices.
    session->setAllowSimulated(true);
    ZRFreestandPollingSession& shared = ZRFreestandPollingSession::sharedSession();
    for (std::size_t index = 0; index < makers.size(); ++index) {
        auto question = makers[index]();
        ASSERT_TRUE(question);
        ASSERT_TRUE(addAndOpen(question)) << index;
        // Moves the test clock on by a second at a time, for at most nine seconds, and stops as
        // soon as a response is counted. The short wait after each step gives the response time to
        // arrive.
        for (int second = 0; second < 9 && shared.responseCountForCurrentlyPolledQuestion() == 0; ++second) {
            clock.advance(std::chrono::seconds(1));
            waitFor([&] { return shared.responseCountForCurrentlyPolledQuestion() > 0; }, 200);
        }
        EXPECT_GT(shared.responseCountForCurrentlyPolledQuestion(), 0) << index;
        // The poll is closed before the next question is opened, so the counts of two questions do
        // not mix.
        closeAndWait();
    }
    const auto polled = shared.getPolledQuestions();
    ASSERT_EQ(polled.size(), static_cast<qsizetype>(makers.size()));
    // Each question was added before the next was made, so the seven texts run from "Question 1"
    // to "Question 7" in polling order.
    for (qsizetype index = 0; index < polled.size(); ++index)
        EXPECT_EQ(polled[index]->questionText(), QStringLiteral("Question %1").arg(index + 1));
}

TEST(ScreenshotGeneratorTest, APictureOfTheWholeScreenThatShowsTheView)
{
    // Without a view there is no screen to choose, and the result is empty.
    EXPECT_FALSE(ZRScreenshotGenerator::sharedGenerator().screenshot(nullptr));

    QWindow view;
    QScreen* screen = view.screen();
    ASSERT_TRUE(screen);
    const std::optional<QImage> picture = ZRScreenshotGenerator::sharedGenerator().screenshot(&view);
    // Both the offscreen platform and the X server give one.
    ASSERT_TRUE(picture) << QGuiApplication::platformName().toStdString();
    EXPECT_EQ(picture->devicePixelRatio(), screen->devicePixelRatio());
    // The size in points matches the whole screen and not the window, and the ratio above shows
    // that the picture kept the screen's pixel density.
    EXPECT_EQ(picture->deviceIndependentSize(), QSizeF(screen->geometry().size()));
}

} // namespace
