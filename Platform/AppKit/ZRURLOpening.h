#pragma once

class QUrl;

// Web and mail addresses that may be handed to the user's default browser or mail program.
bool isOpenableURL(const QUrl& url);
// Opens an openable address in the default application; false for any other address or when
// nothing opened it.
bool openURL(const QUrl& url);
