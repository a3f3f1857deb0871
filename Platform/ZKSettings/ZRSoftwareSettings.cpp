/*
 * Turns the stored variants of the "software" group into typed preferences and back. Getters hand
 * a key and a default to value() and convert the result; setters write plain values that the
 * getters can read: text for enums and colours, lists and maps for questions and gradients. No
 * value is cached in this class, so every call goes through the controller. A getter and its
 * setter must keep using the same key and the same text form, or values saved earlier are no
 * longer found or understood.
 */
#include "ZKSettings/ZRSoftwareSettings.h"

#include "ZKSettings/ZRSettingsKeys.h"

#include <QJsonValue>
#include <QVariantList>
#include <QVariantMap>

namespace {

// Gives no colour for text that does not parse, which lets each caller choose between skipping the
// entry, keeping a gap and using a fallback.
std::optional<QColor> colorFromText(const QString& text)
{
    const QColor color = QColor::fromString(text);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

QString textForColor(const QColor& color)
{
    // HexArgb keeps the alpha channel, which the default name() format would lose. QColor(80, 95,
    // 181) becomes "#ff505fb5", a form colorFromText() reads back to the same colour.
    return color.name(QColor::HexArgb);
}

} // namespace

ZRSoftwareSettings::ZRSoftwareSettings(ZRSettingsController& controller)
    : ZRSettingsGroup(controller, QStringLiteral("software"))
{
}

bool ZRSoftwareSettings::analyticsUserFlag() const
{
    // The default does not cover a stored value of the wrong kind, because toBool() is used
    // without a check. Zero and the texts "0" and "false" read as false, other numbers and
    // non-empty texts as true. The other flags here are read the same way.
    return value(QStringLiteral("analyticsUserFlag"), false).toBool();
}

void ZRSoftwareSettings::setAnalyticsUserFlag(bool flag)
{
    setValue(QStringLiteral("analyticsUserFlag"), flag);
}

ZRChartColorType ZRSoftwareSettings::chartColorType() const
{
    // The parser returns an optional, so text it does not recognise ends as scheme instead of
    // reaching the caller as an error.
    return chartColorTypeFromText(value(QStringLiteral("chartColorType"), QString()).toString())
        .value_or(ZRChartColorType::scheme);
}

void ZRSoftwareSettings::setChartColorType(ZRChartColorType type)
{
    setValue(QStringLiteral("chartColorType"), textForChartColorType(type));
}

ZRChartValueFormatType ZRSoftwareSettings::chartValueFormat() const
{
    // The default is given in its stored text form, so it takes the same path through the parser
    // as a saved value. The parser returns a plain enum, so what unrecognised text means is
    // decided there and not here.
    return chartValueFormatTypeFromText(
        value(QStringLiteral("chartValueFormat"), QStringLiteral("PERCENT")).toString());
}

void ZRSoftwareSettings::setChartValueFormat(ZRChartValueFormatType format)
{
    setValue(QStringLiteral("chartValueFormat"), textForChartValueFormatType(format));
}

bool ZRSoftwareSettings::checkForUpdatesOnSignIn() const
{
    // The default here is true, so updates are checked unless the setting says otherwise. A stored
    // value that cannot be read as a flag still gives false.
    return value(QStringLiteral("checkForUpdatesOnSignIn"), true).toBool();
}

void ZRSoftwareSettings::setCheckForUpdatesOnSignIn(bool check)
{
    setValue(QStringLiteral("checkForUpdatesOnSignIn"), check);
}

bool ZRSoftwareSettings::clickerSupportEnabled() const
{
    return value(QStringLiteral("clickerSupportEnabled"), false).toBool();
}

void ZRSoftwareSettings::setClickerSupportEnabled(bool enabled)
{
    setValue(QStringLiteral("clickerSupportEnabled"), enabled);
}

QList<ZRCustomQuestion> ZRSoftwareSettings::customQuestions() const
{
    QList<ZRCustomQuestion> questions;
    for (const QVariant& entry : value(QStringLiteral("customQuestions"), QVariantList()).toList()) {
        // A dropped entry leaves no gap, so positions in the result may differ from those in the
        // store. Saving the returned list again removes the dropped entries for good.
        if (std::optional<ZRCustomQuestion> question = ZRCustomQuestion::fromJson(QJsonValue::fromVariant(entry)))
            questions.append(*question);
    }
    return questions;
}

void ZRSoftwareSettings::setCustomQuestions(const QList<ZRCustomQuestion>& questions)
{
    QVariantList entries;
    // Each question is stored as a map of plain variants, the form QJsonValue::fromVariant() turns
    // back into an object for fromJson() when the list is read.
    for (const ZRCustomQuestion& question : questions)
        entries.append(question.toJson().toVariantMap());
    setValue(QStringLiteral("customQuestions"), entries);
}

int ZRSoftwareSettings::countdownTime() const
{
    // No range is applied here: zero or a negative number is returned as stored, so a caller that
    // needs a positive time must check it.
    return wholeNumber(QStringLiteral("countdownTime"), 30);
}

void ZRSoftwareSettings::setCountdownTime(int seconds)
{
    setValue(QStringLiteral("countdownTime"), seconds);
}

ZRResultsChartType ZRSoftwareSettings::defaultChartType() const
{
    const ZRResultsChartType type =
        resultsChartTypeFromText(value(QStringLiteral("defaultChartType"), QStringLiteral("VERTICAL")).toString());
    // Text the parser reports as unknown is shown as vertical, so callers of this getter never
    // receive unknown and need no case for it.
    return type == ZRResultsChartType::unknown ? ZRResultsChartType::vertical : type;
}

void ZRSoftwareSettings::setDefaultChartType(ZRResultsChartType type)
{
    setValue(QStringLiteral("defaultChartType"), textForResultsChartType(type));
}

QList<QColor> ZRSoftwareSettings::definedColors() const
{
    return colorList(QStringLiteral("definedColors"));
}

void ZRSoftwareSettings::setDefinedColors(const QList<QColor>& colors)
{
    setColorList(QStringLiteral("definedColors"), colors);
}

QList<ZRGradientColor> ZRSoftwareSettings::definedGradientColors() const
{
    QList<ZRGradientColor> colors;
    for (const QVariant& entry : value(QStringLiteral("definedGradientColors"), QVariantList()).toList()) {
        const QVariantMap gradient = entry.toMap();
        // An entry is kept even when neither colour can be read, unlike in colorList(). An entry
        // that is no map gives an empty map and so a gradient without colours, which keeps the
        // count and the positions as stored.
        colors.append({colorFromText(gradient.value(QStringLiteral("start")).toString()),
                       colorFromText(gradient.value(QStringLiteral("end")).toString())});
    }
    return colors;
}

void ZRSoftwareSettings::setDefinedGradientColors(const QList<ZRGradientColor>& colors)
{
    QVariantList entries;
    for (const ZRGradientColor& gradient : colors) {
        // An absent colour is saved by leaving out its key, which reads back as absent. A gradient
        // with only a start colour is stored as a map holding just "start", and one with neither
        // as an empty map.
        QVariantMap entry;
        if (gradient.startColor)
            entry.insert(QStringLiteral("start"), textForColor(*gradient.startColor));
        if (gradient.endColor)
            entry.insert(QStringLiteral("end"), textForColor(*gradient.endColor));
        entries.append(entry);
    }
    setValue(QStringLiteral("definedGradientColors"), entries);
}

QColor ZRSoftwareSettings::definedLabelColor() const
{
    // Opaque black stands in whenever the stored text is no colour, so the result is always a
    // valid QColor.
    return colorFromText(value(QStringLiteral("definedLabelColor"), QString()).toString()).value_or(QColor(0, 0, 0));
}

void ZRSoftwareSettings::setDefinedLabelColor(const QColor& color)
{
    setValue(QStringLiteral("definedLabelColor"), textForColor(color));
}

QList<QColor> ZRSoftwareSettings::definedWordCloudColors() const
{
    // This list has its own key and is independent of definedColors(); setting one leaves the
    // other unchanged.
    return colorList(QStringLiteral("definedWordCloudColors"));
}

void ZRSoftwareSettings::setDefinedWordCloudColors(const QList<QColor>& colors)
{
    setColorList(QStringLiteral("definedWordCloudColors"), colors);
}

bool ZRSoftwareSettings::forceDefinedColors() const
{
    return value(QStringLiteral("forceDefinedColors"), false).toBool();
}

void ZRSoftwareSettings::setForceDefinedColors(bool force)
{
    setValue(QStringLiteral("forceDefinedColors"), force);
}

int ZRSoftwareSettings::freestandAnswerCount() const
{
    // The fallback of 4 is used when the stored value does not convert to an integer; a count that
    // does convert is returned without a limit.
    return wholeNumber(QStringLiteral("freestandAnswerCount"), 4);
}

void ZRSoftwareSettings::setFreestandAnswerCount(int count)
{
    setValue(QStringLiteral("freestandAnswerCount"), count);
}

bool ZRSoftwareSettings::freestandChartOption() const
{
    return value(QStringLiteral("freestandChartOption"), false).toBool();
}

void ZRSoftwareSettings::setFreestandChartOption(bool option)
{
    setValue(QStringLiteral("freestandChartOption"), option);
}

ZRChartValueFormatType ZRSoftwareSettings::freestandChartValueFormat() const
{
    // Freestand has its own key for the format, so changing chartValueFormat() does not affect it,
    // though both start from "PERCENT".
    return chartValueFormatTypeFromText(
        value(QStringLiteral("freestandChartValueFormat"), QStringLiteral("PERCENT")).toString());
}

void ZRSoftwareSettings::setFreestandChartValueFormat(ZRChartValueFormatType format)
{
    setValue(QStringLiteral("freestandChartValueFormat"), textForChartValueFormatType(format));
}

double ZRSoftwareSettings::freestandCorrectPoints() const
{
    bool ok = false;
    const double points = value(QStringLiteral("freestandCorrectPoints"), 100.0).toDouble(&ok);
    // Points may have fractions, so this does not go through wholeNumber(). A stored "12.5" gives
    // 12.5, while text such as "many" fails to convert and gives 100.
    return ok ? points : 100.0;
}

void ZRSoftwareSettings::setFreestandCorrectPoints(double points)
{
    setValue(QStringLiteral("freestandCorrectPoints"), points);
}

int ZRSoftwareSettings::freestandCountdownTime() const
{
    // The shared constant ties this getter and its setter to the key path that observers watch.
    // Writing the key out here could let the two drift apart, and observers would then miss
    // changes.
    return wholeNumber(kFreestandCountdownTimeKey, 30);
}

void ZRSoftwareSettings::setFreestandCountdownTime(int seconds)
{
    setValue(kFreestandCountdownTimeKey, seconds);
}

bool ZRSoftwareSettings::freestandSendChartToParticipants() const
{
    return value(QStringLiteral("freestandSendChartToParticipants"), false).toBool();
}

void ZRSoftwareSettings::setFreestandSendChartToParticipants(bool send)
{
    setValue(QStringLiteral("freestandSendChartToParticipants"), send);
}

bool ZRSoftwareSettings::freestandSendScreenshots() const
{
    return value(QStringLiteral("freestandSendScreenshots"), false).toBool();
}

void ZRSoftwareSettings::setFreestandSendScreenshots(bool send)
{
    setValue(QStringLiteral("freestandSendScreenshots"), send);
}

ZRShowResultsType ZRSoftwareSettings::freestandShowResults() const
{
    // Unrecognised text gives afterPolling, the same fallback as showResults(), but the two
    // settings are stored under separate keys.
    return showResultsTypeFromText(value(QStringLiteral("freestandShowResults"), QString()).toString())
        .value_or(ZRShowResultsType::afterPolling);
}

void ZRSoftwareSettings::setFreestandShowResults(ZRShowResultsType type)
{
    setValue(QStringLiteral("freestandShowResults"), textForShowResultsType(type));
}

bool ZRSoftwareSettings::hideResultSlideResults() const
{
    return value(QStringLiteral("hideResultSlideResults"), false).toBool();
}

void ZRSoftwareSettings::setHideResultSlideResults(bool hide)
{
    setValue(QStringLiteral("hideResultSlideResults"), hide);
}

bool ZRSoftwareSettings::sendSlideScreenshots() const
{
    return value(QStringLiteral("sendSlideScreenshots"), false).toBool();
}

void ZRSoftwareSettings::setSendSlideScreenshots(bool send)
{
    setValue(QStringLiteral("sendSlideScreenshots"), send);
}

bool ZRSoftwareSettings::showLecternOnAllSlides() const
{
    // True by default, unlike most flags of this group, so the strip stays shown until the user
    // turns it off.
    return value(QStringLiteral("showLecternOnAllSlides"), true).toBool();
}

void ZRSoftwareSettings::setShowLecternOnAllSlides(bool show)
{
    setValue(QStringLiteral("showLecternOnAllSlides"), show);
}

bool ZRSoftwareSettings::slideShowEndFlag() const
{
    return value(QStringLiteral("slideShowEndFlag"), false).toBool();
}

void ZRSoftwareSettings::setSlideShowEndFlag(bool flag)
{
    setValue(QStringLiteral("slideShowEndFlag"), flag);
}

bool ZRSoftwareSettings::sendChartToParticipants() const
{
    return value(QStringLiteral("sendChartToParticipants"), false).toBool();
}

void ZRSoftwareSettings::setSendChartToParticipants(bool send)
{
    setValue(QStringLiteral("sendChartToParticipants"), send);
}

bool ZRSoftwareSettings::showCorrectAnswerIndicators() const
{
    return value(QStringLiteral("showCorrectAnswerIndicators"), false).toBool();
}

void ZRSoftwareSettings::setShowCorrectAnswerIndicators(bool show)
{
    setValue(QStringLiteral("showCorrectAnswerIndicators"), show);
}

bool ZRSoftwareSettings::showCountdownTimer() const
{
    return value(QStringLiteral("showCountdownTimer"), false).toBool();
}

void ZRSoftwareSettings::setShowCountdownTimer(bool show)
{
    setValue(QStringLiteral("showCountdownTimer"), show);
}

ZRShowResultsType ZRSoftwareSettings::showResults() const
{
    // The fallback lies outside the parser, so a changed default has to be made here and, if both
    // are to match, in freestandShowResults() too.
    return showResultsTypeFromText(value(QStringLiteral("showResults"), QString()).toString())
        .value_or(ZRShowResultsType::afterPolling);
}

void ZRSoftwareSettings::setShowResults(ZRShowResultsType type)
{
    setValue(QStringLiteral("showResults"), textForShowResultsType(type));
}

std::optional<QString> ZRSoftwareSettings::storedUpdateVersion() const
{
    const QString version = value(QStringLiteral("storedUpdateVersion"), QString()).toString();
    // Empty text stands for no version, which is how the setter records an absent one. A present
    // but empty version therefore also reads back as absent.
    if (version.isEmpty())
        return std::nullopt;
    return version;
}

void ZRSoftwareSettings::setStoredUpdateVersion(const std::optional<QString>& version)
{
    // Clearing writes empty text under the key instead of removing the key.
    setValue(QStringLiteral("storedUpdateVersion"), version.value_or(QString()));
}

bool ZRSoftwareSettings::useBlinkingRectangleIndicator() const
{
    return value(QStringLiteral("useBlinkingRectangleIndicator"), false).toBool();
}

void ZRSoftwareSettings::setUseBlinkingRectangleIndicator(bool use)
{
    setValue(QStringLiteral("useBlinkingRectangleIndicator"), use);
}

bool ZRSoftwareSettings::useBulletsOnChart() const
{
    return value(QStringLiteral("useBulletsOnChart"), false).toBool();
}

void ZRSoftwareSettings::setUseBulletsOnChart(bool use)
{
    setValue(QStringLiteral("useBulletsOnChart"), use);
}

bool ZRSoftwareSettings::usePowerPointSockets() const
{
    // Uses the shared key constant, as the setter does, so observers of that key path see the
    // value this getter reads.
    return value(kUsePowerPointSocketsMacKey, true).toBool();
}

void ZRSoftwareSettings::setUsePowerPointSockets(bool use)
{
    setValue(kUsePowerPointSocketsMacKey, use);
}

// Reads an integer with the default applied twice: once through value(), and again when the stored
// value does not convert. With a default of 30, a stored "45" gives 45 and "abc" gives 30; without
// the second step "abc" would give 0.
int ZRSoftwareSettings::wholeNumber(const QString& key, int defaultValue) const
{
    bool ok = false;
    const int number = value(key, defaultValue).toInt(&ok);
    return ok ? number : defaultValue;
}

QList<QColor> ZRSoftwareSettings::colorList(const QString& key) const
{
    QList<QColor> colors;
    for (const QString& text : value(key, QStringList()).toStringList()) {
        // Entries that do not parse are skipped and the rest close up: of three texts with a bad
        // one in the middle, the first and third remain, now at positions 0 and 1.
        if (const std::optional<QColor> color = colorFromText(text))
            colors.append(*color);
    }
    return colors;
}

void ZRSoftwareSettings::setColorList(const QString& key, const QList<QColor>& colors)
{
    // The order of the colours is kept, and an empty list is written as an empty list, so it
    // replaces whatever was stored before.
    QStringList texts;
    for (const QColor& color : colors)
        texts.append(textForColor(color));
    setValue(key, texts);
}
