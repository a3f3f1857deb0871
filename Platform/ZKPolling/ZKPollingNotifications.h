#pragma once

#include <QString>

// Posted on the session's notification centre once a poll is open; object: the question
// (std::shared_ptr<ZRQuestion>).
inline const QString kNotificationPollingOpened = QStringLiteral("ZRNotificationPollingOpened");
// Posted once a poll has closed and its close hooks have run; object: the question.
inline const QString kNotificationPollingClosed = QStringLiteral("ZRNotificationPollingClosed");
