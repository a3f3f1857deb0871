#pragma once

#include "ZKDataObjects/ZRImageValidator.h"
#include "ZKPolling/ZRPollingSession.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QWindow;
class ZRHotSpotQuestion;
class ZRLoggerProtocol;
class ZRMultipleChoiceQuestion;
class ZRNumericResponseQuestion;
class ZRQuestion;
class ZRShortAnswerQuestion;

// Makes the questions of Freestand polling on the spot: a default text numbered after the
// shared session's questions, its HTML body, and by kind default answers, flags or the screen
// picture of a hot-spot question. A question must be added to the session before the next is
// made, or both get the same number. Stateless; the builders run on the caller's thread.
class ZRQuestionGenerator
{
public:
    using UploadCompletion = std::function<void()>;
    using ScreenshotUpload = std::function<void(QWindow* view, ZRPollingSession::ScreenshotCompletion completion)>;
    using ImageValidation = std::function<ZRImageValidationResult(const QString& imagePath)>;

    // Where the generator writes and logs; the composition root installs its own.
    struct Services {
        ZRLoggerProtocol* logger = nullptr;
        // "<data folder>/HotspotImages", made owner-only when missing.
        QString hotSpotImagesFolder;
        ScreenshotUpload generateAndUploadScreenshot;
        // A new image validator's verdict on the written hot-spot file when empty.
        ImageValidation validateImage;
    };

    ZRQuestionGenerator() = delete;

    // The data model's shared logger, the presenter's data folder and the polling engine's upload
    // until a composition root installs its services; none restores them.
    static void setServices(const std::optional<Services>& services);

    static QString defaultQuestionText();
    // The body mark-up around text.
    static QString questionHtml(const QString& text);
    // Answers "Answer A", "Answer B", ... (none for a count of 0 or less).
    static std::shared_ptr<ZRMultipleChoiceQuestion> multipleChoiceQuestion(int answerCount, bool multipleSelect);
    static std::shared_ptr<ZRMultipleChoiceQuestion> trueFalseQuestion();
    static std::shared_ptr<ZRShortAnswerQuestion> shortAnswerQuestion();
    static std::shared_ptr<ZRNumericResponseQuestion> numericResponseQuestion();
    static std::shared_ptr<ZRShortAnswerQuestion> wordCloudQuestion();
    // A hot-spot question on image, written as a new PNG file into the hot-spot image folder; its
    // size in points (pixels over the image's device pixel ratio). None, and a logged error, when
    // the file cannot be written.
    static std::shared_ptr<ZRHotSpotQuestion> hotSpotQuestion(const QImage& image);
    // Uploads a picture of the screen that shows view and stores its address in the question.
    // completion runs exactly once: at once without a view or screen, else when the upload
    // ends, on the engine's thread.
    static void uploadScreenshot(const std::shared_ptr<ZRQuestion>& question, QWindow* view,
                                 const UploadCompletion& completion);
};
