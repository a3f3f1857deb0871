#pragma once

#include "ZKDataObjects/ZRLogger.h"

#include <QString>

#include <functional>
#include <optional>

class DispatchQueue;
class QWindow;

// Service operations of polling that belong to no session.
class ZRPollingSession
{
public:
    using ScreenshotCompletion = std::function<void(std::optional<QString> imageUrl)>;

    // Uploads a picture of the screen that shows view; completion runs once, on another thread,
    // with the address of the uploaded picture. There is no service to upload to here, so no
    // picture is taken: the failure is logged and the completion gets none.
    static void generateAndUploadScreenshot(QWindow* view, ScreenshotCompletion completion);
    static void generateAndUploadScreenshot(QWindow* view, ScreenshotCompletion completion, ZRLoggerProtocol& logger,
                                            DispatchQueue& completionQueue);
};
