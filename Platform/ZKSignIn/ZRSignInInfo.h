#pragma once

#include <QStringList>

// What a sign-in or sign-out notification carries.
struct ZRSignInInfo {
    QStringList cookies;
};
