/*
 * Builds ready-to-poll questions and attaches screenshots to them. Each builder takes its default
 * text from the shared session's question count, then adds what its kind needs; the hot-spot
 * builder also writes its picture to disk and has it validated. Folder, logger, upload and
 * validation come from a mutex-guarded set of services that can be replaced at run time. The
 * screenshot upload ends in a callback, which changes the question under the session's own lock.
 */
#include "Data Objects/Questions/ZRQuestionGenerator.h"

#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRImageSaving.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QWindow>

#include <mutex>

namespace {

const QString kSource = QStringLiteral("ZRQuestionGenerator");
constexpr int kUpperCaseLetterBullets = 2;

std::mutex servicesMutex;
std::optional<ZRQuestionGenerator::Services> installedServices;

ZRQuestionGenerator::Services services()
{
    // The result is a copy, so callers go on with it after the lock is released, and a later
    // setServices affects only the next call. Without installed services the defaults are put
    // together anew each time.
    const std::lock_guard lock(servicesMutex);
    if (installedServices)
        return *installedServices;
    ZRQuestionGenerator::Services defaults;
    defaults.logger = &ZRLogger::sharedLogger();
    defaults.hotSpotImagesFolder =
        ZRGlobalPaths::userApplicationSupportDirectory() + QStringLiteral("/Halcyra/Corvina/HotspotImages");
    defaults.generateAndUploadScreenshot = [](QWindow* view, ZRPollingSession::ScreenshotCompletion completion) {
        ZRPollingSession::generateAndUploadScreenshot(view, std::move(completion));
    };
    return defaults;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("ZRQuestionGenerator", text,
                                       "default answer text, parameter is the answer bullet");
}

template <typename Question>
std::shared_ptr<Question> questionWithBody()
{
    auto question = std::make_shared<Question>();
    const QString text = ZRQuestionGenerator::defaultQuestionText();
    question->setQuestionText(text);
    question->setQuestionHtml(ZRQuestionGenerator::questionHtml(text));
    return question;
}

} // namespace

void ZRQuestionGenerator::setServices(const std::optional<Services>& services)
{
    const std::lock_guard lock(servicesMutex);
    installedServices = services;
}

QString ZRQuestionGenerator::defaultQuestionText()
{
    // The number is one past the current count: with 3 questions in the session the text is
    // "Question 4".
    const auto number = ZRFreestandPollingSession::sharedSession().questions().size() + 1;
    return QCoreApplication::translate("ZRQuestionGenerator", "Question %1",
                                       "default question text, parameter is the question number")
        .arg(number);
}

QString ZRQuestionGenerator::questionHtml(const QString& text)
{
    return QStringLiteral("<div style=\"word-wrap:break-word\">\r\n<div>") + text
        + QStringLiteral("</div>\r\n</div>\r\n");
}

std::shared_ptr<ZRMultipleChoiceQuestion> ZRQuestionGenerator::multipleChoiceQuestion(int answerCount,
                                                                                      bool multipleSelect)
{
    auto question = questionWithBody<ZRMultipleChoiceQuestion>();
    for (int index = 0; index < answerCount; ++index) {
        // The bullet is made from the zero-based index in the upper-case letter style, so a count
        // of 3 gives answers A, B and C.
        const QString bullet = ZRMultipleChoiceQuestion::bullet(index, kUpperCaseLetterBullets);
        question->addAnswer(ZRAnswer(translated("Answer %1").arg(bullet)));
    }
    question->setMultipleResponses(multipleSelect);
    return question;
}

std::shared_ptr<ZRMultipleChoiceQuestion> ZRQuestionGenerator::trueFalseQuestion()
{
    auto question = questionWithBody<ZRMultipleChoiceQuestion>();
    question->addAnswer(ZRAnswer(translated("True")));
    question->addAnswer(ZRAnswer(translated("False")));
    question->setMultipleResponses(false);
    question->setIsTrueFalse(true);
    return question;
}

std::shared_ptr<ZRShortAnswerQuestion> ZRQuestionGenerator::shortAnswerQuestion()
{
    return questionWithBody<ZRShortAnswerQuestion>();
}

std::shared_ptr<ZRNumericResponseQuestion> ZRQuestionGenerator::numericResponseQuestion()
{
    return questionWithBody<ZRNumericResponseQuestion>();
}

std::shared_ptr<ZRShortAnswerQuestion> ZRQuestionGenerator::wordCloudQuestion()
{
    auto question = questionWithBody<ZRShortAnswerQuestion>();
    question->setIsWordCloud(true);
    return question;
}

std::shared_ptr<ZRHotSpotQuestion> ZRQuestionGenerator::hotSpotQuestion(const QImage& image)
{
    const Services current = services();
    auto question = std::make_shared<ZRHotSpotQuestion>();
    question->setQuestionText(defaultQuestionText());
    question->image().imageSize = image.deviceIndependentSize();

    // A fresh UUID names each file, so a new picture does not overwrite that of an earlier
    // question.
    QString path = QDir(current.hotSpotImagesFolder).filePath(stringWithNewUnhyphenatedUUID() + QStringLiteral(".png"));
    if (!saveAsPNG(image, path)) {
        current.logger->log(QStringLiteral("Unable to write the hot-spot image ") + path, kSource, ZRLogLevel::error);
        return nullptr;
    }
    const ZRImageValidationResult validation =
        current.validateImage ? current.validateImage(path) : ZRImageValidator().validate(path);
    if (validation.outcome == ZRImageValidationResult::Outcome::converted && validation.convertedPath) {
        path = *validation.convertedPath;
        const QImage converted(path);
        // The converted file may have other pixel dimensions, so the size is worked out again in
        // points: 3840 x 2160 pixels at a ratio of 2 give 1920 x 1080. If the file cannot be
        // loaded, the size of the original image stays.
        if (!converted.isNull())
            question->image().imageSize = QSizeF(converted.size()) / image.devicePixelRatio();
    }
    question->image().imagePath = path;
    return question;
}

void ZRQuestionGenerator::uploadScreenshot(const std::shared_ptr<ZRQuestion>& question, QWindow* view,
                                           const UploadCompletion& completion)
{
    const Services current = services();
    if (!view || !view->screen()) {
        current.logger->log(QStringLiteral("Error getting screen to generate screenshot"), kSource, ZRLogLevel::error);
        if (completion)
            completion();
        return;
    }
    std::recursive_mutex& threadLock = ZRFreestandPollingSession::sharedSession().threadLock();
    // The callback holds its own share of the question, which keeps it alive until the upload
    // ends. The lock is held by reference, so the session it belongs to must outlive the upload.
    current.generateAndUploadScreenshot(view, [question, completion, &threadLock](std::optional<QString> imageUrl) {
        if (imageUrl && question) {
            const std::lock_guard lock(threadLock);
            question->setScreenshotUrl(*imageUrl);
        }
        // The lock guard has already gone out of scope here, so completion runs without holding
        // the session's lock.
        if (completion)
            completion();
    });
}
