#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Where a program's pages go instead of a browser: install it with
// QDesktopServices::setUrlHandler(scheme, &recorder, "open").
class PageRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> pages;

public Q_SLOTS:
    void open(const QUrl& url) { pages << url; }
};
