#pragma once

#include <QString>

inline const QString kSignInStoryboardName = QStringLiteral("SignIn");
inline const QString kSignInWindowIdentifier = QStringLiteral("signInWindow");

// Registers the storyboard "SignIn": its scene "signInWindow" (also the initial controller) is
// a window controller showing a ZRSignInViewController in a dialog that is not modal.
void registerSignInStoryboard();
