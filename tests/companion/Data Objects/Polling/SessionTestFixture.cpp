/*
 * Turns a SlideMessage into the add-in's message text and sets up a polling session that tests can
 * feed with it. post() hands the text to the messenger, and the effects are read from the
 * recording runner's scripts or from the analytics report file. Proxy, session and messenger are
 * built in that order and taken down in reverse.
 */
#include "SessionTestFixture.h"

#include "PowerPoint Setup/ZRMessageFields.h"
#include "PowerPoint Setup/ZRPowerPointMessageType.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QFile>
#include <QTest>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// Fields are read by position, so their order and number must stay as they are: 24, the last two
// empty. Free text is encoded before joining. The default answers become "Red" and "Blue" with a
// carriage return between them, encoded as one field.
QString SlideMessage::text() const
{
    const QStringList fields{slideType,
                             guid,
                             powerPointEncodedString(questionText),
                             powerPointEncodedString(answers.join(u'\r')),
                             powerPointEncodedString(questionXML),
                             powerPointEncodedString(optionsJson),
                             QString::number(chartCode),
                             QString::number(numberFormat),
                             QString::number(labelFormat),
                             flag(liveCharting),
                             QString::number(countdownTime),
                             QString::number(caiCount),
                             flag(pictureSlide),
                             flag(readOnly),
                             flag(hasResponseCounter),
                             flag(hasPrompt),
                             flag(hasStats),
                             flag(hasCountdownSound),
                             chartColorType,
                             rgbColors,
                             horizontalChartData,
                             answerShapePosition,
                             QString(),
                             QString()};
    return fields.join(ZRMessageFields::kFieldSeparator);
}

// Goes through the message text and parses it back, so a record in a test has passed the same
// field layout as a posted message.
ZRSlideData SlideMessage::record() const
{
    return ZRSlideData::fromFields(ZRMessageFields(text()));
}

QString questionXMLOfType(ZRQuestionType type)
{
    return ZRQuestionList({ZRQuestion::makeQuestion(type)}).xmlString();
}

QString hyphenated(const QString& guid)
{
    return hyphenatedUUIDRepresentation(guid);
}

SessionTestFixture::SessionTestFixture()
{
    // The storage folder has to be set before start(), so that reports go to the temporary folder.
    analytics.setStorageDirectory(folder.filePath(QStringLiteral("Analytics")));
    analytics.start();
    proxy = std::make_unique<ZRPowerPointProxy>(proxyServices(runner));
    // The session's services refer to the proxy, so the proxy must exist first.
    session = std::make_unique<ZRPowerPointPollingSession>(sessionServices(*proxy), simulated, clock);
    messenger = makeMessenger();
}

SessionTestFixture::~SessionTestFixture()
{
    // Done here by hand, while the runner and the platform in the base class still exist; the
    // proxy goes last because the session was built on it.
    messenger.reset();
    session.reset();
    proxy.reset();
}

void SessionTestFixture::post(const SlideMessage& message)
{
    messenger->handleMessageFromPort(static_cast<long long>(ZRPowerPointMessageType::slideData), message.text());
}

// Drops each line's first tab-separated field: "a\tb\tc" becomes "b\tc". A report that cannot be
// opened gives an empty list.
QStringList SessionTestFixture::analyticsLines() const
{
    QFile file(analytics.reportFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines << line.section(u'\t', 1);
    return lines;
}

// Keeps the event loop running while it waits, so queued work can make the condition true, and
// returns as soon as it is.
bool SessionTestFixture::waitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}
