#pragma once

#include "Foundation/NotificationName.h"

#include <memory>

class ZRQuestion;

// Posted on the session's notification centre once a poll is open; object: the question
// (std::shared_ptr<ZRQuestion>).
inline const NotificationName<std::shared_ptr<ZRQuestion>> kNotificationPollingOpened{
    QStringLiteral("ZRNotificationPollingOpened")};
// Posted once a poll has closed and its close hooks have run; object: the question.
inline const NotificationName<std::shared_ptr<ZRQuestion>> kNotificationPollingClosed{
    QStringLiteral("ZRNotificationPollingClosed")};
