/*
 * Builds macro calls as plain data: each builder returns a macro name with a list of strings and
 * runs nothing itself. The strings carry no labels, so their order and number are part of the
 * agreement with the add-in, and a value can't be moved or left out on this side alone.
 * Identifiers, flags, numbers, chart codes and color types go through the small parameter helpers,
 * and free text goes through powerPointEncodedString. Anything else is passed as given, so the
 * caller must supply it in its final form. No state is kept between calls.
 */
#include "PowerPoint Setup/ZRPowerPointMacros.h"

#include "ZKDataObjects/ZRStringFunctions.h"

#include <QCoreApplication>

namespace {

// Keeps the text form of a slide type in one place, so the slide builders that send a type agree
// on it.
QString slideTypeParameter(ZRSlideType slideType)
{
    return textForSlideType(slideType);
}

QString shapeLabel(const char* text)
{
    // The context and the last argument belong to the key under which a translation is stored, so
    // changing either one here means changing the translation files too. A text without a
    // translation comes back as it is.
    return QCoreApplication::translate("ZRPowerPointProxy", text, "powerpoint shape accessibility label");
}

QString leaderMacroName(ZRPowerPointMacros::LeaderSlideKind kind, bool refresh)
{
    // There is no default label, so a compiler can warn when a new kind has no case. A value
    // outside the enumeration ends at the return below with an empty macro name.
    switch (kind) {
    case ZRPowerPointMacros::LeaderSlideKind::participantLeader:
        return refresh ? QStringLiteral("RefreshParticipantLeaderSlide")
                       : QStringLiteral("AddUpdateParticipantLeaderSlide");
    case ZRPowerPointMacros::LeaderSlideKind::teamLeader:
        return refresh ? QStringLiteral("RefreshTeamLeaderSlide") : QStringLiteral("AddUpdateTeamLeaderSlide");
    case ZRPowerPointMacros::LeaderSlideKind::teamRanking:
        return refresh ? QStringLiteral("RefreshTeamRankingSlide") : QStringLiteral("AddUpdateTeamRankingSlide");
    }
    return {};
}

} // namespace

QString ZRPowerPointMacros::identifierParameter(const QString& guid)
{
    // QString::remove edits the string in place, so it works on a copy of the argument. For
    // example "1a2b-3c" becomes "1A2B3C"; only hyphens are dropped, so braces around an identifier
    // would stay.
    QString identifier = guid;
    return identifier.remove(u'-').toUpper();
}

QString ZRPowerPointMacros::flagParameter(bool value)
{
    // Written in lower case as a word. This is a different form from digitParameter, and each
    // builder has to use the one its macro reads.
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString ZRPowerPointMacros::digitParameter(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString ZRPowerPointMacros::numberParameter(qint64 value)
{
    // QString::number ignores the user's locale, so 12000 gives "12000" with no group separator,
    // and a negative value keeps its minus sign.
    return QString::number(value);
}

QString ZRPowerPointMacros::chartCodeParameter(ZRResultsChartType type)
{
    // The codes are the add-in's own numbers and are written out here, so reordering the
    // enumeration doesn't change what is sent.
    switch (type) {
    case ZRResultsChartType::resultsOnly:
        return QStringLiteral("9");
    case ZRResultsChartType::pie:
        return QStringLiteral("3");
    case ZRResultsChartType::doughnut:
        return QStringLiteral("5");
    case ZRResultsChartType::horizontal:
        return QStringLiteral("1");
    // An unknown type shares the code "0" with vertical, so it is sent as a vertical chart. A
    // value outside the enumeration ends there too.
    case ZRResultsChartType::unknown:
    case ZRResultsChartType::vertical:
        break;
    }
    return QStringLiteral("0");
}

QString ZRPowerPointMacros::colorTypeParameter(const QString& colorType)
{
    static const QStringList kOwnNames{QStringLiteral("CORRECTINCORRECT"), QStringLiteral("DEFINED"),
                                       QStringLiteral("CORRECTONLY")};
    // The comparison is exact and case-sensitive: "DEFINED" passes through, while "defined", an
    // empty text or any other name becomes "SCHEME".
    return kOwnNames.contains(colorType) ? colorType : QStringLiteral("SCHEME");
}

ZRPowerPointMacro ZRPowerPointMacros::setUseSocket(bool useSocket, int port)
{
    // The port is sent even when useSocket is false, so the list has two entries either way.
    return {QStringLiteral("SetUseSocket"), {flagParameter(useSocket), numberParameter(port)}};
}

ZRPowerPointMacro ZRPowerPointMacros::setPaths(const QString& messageHandlerFolder, const QString& hotSpotImagesFolder)
{
    // Both folders are plain strings, so the compiler won't notice if they are swapped; the
    // message handler folder goes first.
    return {QStringLiteral("SetPaths"), {messageHandlerFolder, hotSpotImagesFolder}};
}

ZRPowerPointMacro ZRPowerPointMacros::setShapeDescriptionText()
{
    // The position of a text tells which label it is, so a new one can't be put in the middle
    // without a matching change in the add-in. The first five and the last two are translated,
    // while the two between them are sent in English. Translations are looked up on each call, so
    // the labels follow the language installed at that moment.
    const QStringList texts{
        shapeLabel("Answer Text"),
        shapeLabel("Correct Answer Indicator"),
        shapeLabel("Countdown Timer"),
        shapeLabel("Question Text"),
        shapeLabel("Results Chart"),
        QStringLiteral("Previous Responses"),
        QStringLiteral("Next Responses"),
        QCoreApplication::translate("ZRPowerPointProxy", "Rank", "rank column header"),
        QCoreApplication::translate("ZRPowerPointProxy", "Responses", "responses column header"),
    };
    QStringList parameters;
    // Each label is encoded by itself and stays a separate parameter, so the nine texts give nine
    // parameters in the same order.
    for (const QString& text : texts)
        parameters << powerPointEncodedString(text);
    return {QStringLiteral("SetShapeDescriptionText"), parameters};
}

ZRPowerPointMacro ZRPowerPointMacros::setPresentationInfo(const QString& fullVersion)
{
    // Only the version in the middle varies; the values before and after it are fixed parts of the
    // call.
    return {QStringLiteral("SetPresentationInfo"),
            {QStringLiteral("8"), fullVersion, QStringLiteral("Corvina for PowerPoint")}};
}

ZRPowerPointMacro ZRPowerPointMacros::sendThemeColors(const QString& action)
{
    return {QStringLiteral("SendThemeColors"), {action}};
}

ZRPowerPointMacro ZRPowerPointMacros::sendCurrentSlideInfo(const QString& action)
{
    return {QStringLiteral("SendCurrentSlideInfo"), {action}};
}

ZRPowerPointMacro ZRPowerPointMacros::sendSelectedSlides()
{
    // Unlike sendCurrentSlideInfo this takes no action, so nothing in the call tells one such
    // request from another.
    return {QStringLiteral("SendSelectedSlides"), {}};
}

ZRPowerPointMacro ZRPowerPointMacros::getPresentationInfo(const QString& action)
{
    return {QStringLiteral("GetPresentationInfo"), {action}};
}

ZRPowerPointMacro ZRPowerPointMacros::refreshSlides(const QString& action)
{
    return {QStringLiteral("RefreshSlides"), {action}};
}

ZRPowerPointMacro ZRPowerPointMacros::convertPCSlides()
{
    return {QStringLiteral("ConvertPCSlides"), {}};
}

ZRPowerPointMacro ZRPowerPointMacros::sendBetaAddInSlideData()
{
    return {QStringLiteral("SendBetaAddInSlideData"), {}};
}

ZRPowerPointMacro ZRPowerPointMacros::goToSlide(qint64 slideIndex)
{
    // The index is sent as given, with no range check and no shift between counting from zero and
    // counting from one.
    return {QStringLiteral("GoToSlide"), {numberParameter(slideIndex)}};
}

ZRPowerPointMacro ZRPowerPointMacros::slideShowStarted()
{
    return {QStringLiteral("SlideShowStarted"), {}};
}

ZRPowerPointMacro ZRPowerPointMacros::advanceSlide(bool isForward, bool shouldEndPolling)
{
    // Both values go out as words, so moving forward without ending polling gives "true", "false".
    return {QStringLiteral("AdvanceSlide"), {flagParameter(isForward), flagParameter(shouldEndPolling)}};
}

ZRPowerPointMacro ZRPowerPointMacros::showHidePresentation()
{
    return {QStringLiteral("ShowHidePresentation"), {}};
}

ZRPowerPointMacro ZRPowerPointMacros::resetAnimationTimelineForCurrentSlide()
{
    return {QStringLiteral("ResetAnimationTimelineForCurrentSlide"), {}};
}

ZRPowerPointMacro ZRPowerPointMacros::updateResultsIndex(const QString& guid, qint64 resultsIndex)
{
    // As in goToSlide the index is neither checked nor shifted; only the identifier is rewritten.
    return {QStringLiteral("UpdateResultsIndex"), {identifierParameter(guid), numberParameter(resultsIndex)}};
}

ZRPowerPointMacro ZRPowerPointMacros::setCountdownTime(qint64 secondsRemaining)
{
    return {QStringLiteral("SetCountdownTime"), {numberParameter(secondsRemaining)}};
}

ZRPowerPointMacro ZRPowerPointMacros::hideAllLeaders(const QString& guid)
{
    return {QStringLiteral("HideAllLeaders"), {identifierParameter(guid)}};
}

ZRPowerPointMacro ZRPowerPointMacros::clearCurrentSlideTable()
{
    return {QStringLiteral("ClearCurrentSlideTable"), {}};
}

ZRPowerPointMacro ZRPowerPointMacros::addSlide(ZRSlideType slideType, const QString& guid, const QString& questionText,
                                               const QStringList& answerTexts, const QString& questionListXML,
                                               bool resultsShownDuringPolling, qint64 bulletStyle)
{
    // The answers are joined by line feeds first and encoded together afterwards, so "Yes" and
    // "No" are encoded as the single text "Yes\nNo". An answer that holds a line feed itself would
    // look like two answers. An empty list gives the same text as a list with one empty answer.
    return {QStringLiteral("AddSlide"),
            {slideTypeParameter(slideType), identifierParameter(guid), powerPointEncodedString(questionText),
             powerPointEncodedString(answerTexts.join(u'\n')), powerPointEncodedString(questionListXML),
             flagParameter(resultsShownDuringPolling), numberParameter(bulletStyle)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addHotSpotSlide(ZRSlideType slideType, const QString& guid,
                                                      const QString& questionText, const QString& questionListXML,
                                                      bool resultsShownDuringPolling, const QString& imageFile)
{
    // Compared with addSlide there are no answer texts and no bullet style, and the image file
    // comes last. The file name is not encoded, unlike the question text and the XML.
    return {QStringLiteral("AddHotSpotSlide"),
            {slideTypeParameter(slideType), identifierParameter(guid), powerPointEncodedString(questionText),
             powerPointEncodedString(questionListXML), flagParameter(resultsShownDuringPolling), imageFile}};
}

ZRPowerPointMacro ZRPowerPointMacros::updateQuestionXML(const QString& guid, const QString& questionListXML,
                                                        qint64 numberFormat, bool bullets,
                                                        const QString& xmlResultsShown, ZRSlideType slideType,
                                                        const QString& colorType, const QString& definedColors)
{
    // The three yes-or-no values here don't share one form: bullets is sent as "1" or "0", while
    // xmlResultsShown is passed on exactly as the caller wrote it. definedColors is sent even when
    // the color type falls back to "SCHEME".
    return {QStringLiteral("UpdateQuestionXML"),
            {identifierParameter(guid), powerPointEncodedString(questionListXML), numberParameter(numberFormat),
             digitParameter(bullets), xmlResultsShown, slideTypeParameter(slideType), colorTypeParameter(colorType),
             definedColors}};
}

ZRPowerPointMacro ZRPowerPointMacros::changeBulletStyle(const QString& guid, qint64 bulletStyle)
{
    return {QStringLiteral("ChangeBulletStyle"), {identifierParameter(guid), numberParameter(bulletStyle)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addCorrectAnswerIndicatorToSlide(const QString& guid, qint64 indicatorStyle,
                                                                       const QList<bool>& correctAnswers)
{
    // One digit per answer, in answer order and without a separator: true, false, true gives
    // "101". The position is the only link to the answer, so the list must cover the answers from
    // the first one on. An empty list gives an empty text.
    QString digits;
    for (const bool correct : correctAnswers)
        digits += digitParameter(correct);
    return {QStringLiteral("AddCorrectAnswerIndicatorToSlide"),
            {identifierParameter(guid), numberParameter(indicatorStyle), digits}};
}

ZRPowerPointMacro ZRPowerPointMacros::removeCorrectAnswerIndicatorFromSlide(const QString& guid)
{
    return {QStringLiteral("RemoveCorrectAnswerIndicatorFromSlide"), {identifierParameter(guid)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addCountdownTimer(const QString& guid, qint64 countdownSeconds)
{
    // The fixed "0" holds the second place, so that the seconds stay the third parameter.
    return {QStringLiteral("AddCountdownTimer"),
            {identifierParameter(guid), QStringLiteral("0"), numberParameter(countdownSeconds)}};
}

ZRPowerPointMacro ZRPowerPointMacros::removeCountdownTimer(const QString& guid)
{
    return {QStringLiteral("RemoveCountdownTimer"), {identifierParameter(guid)}};
}

ZRPowerPointMacro ZRPowerPointMacros::updateShapeVisibility(const QString& guid, bool chartVisible,
                                                            bool correctAnswerIndicatorVisible,
                                                            bool countdownTimerVisible, bool hotspotAreasVisible)
{
    // All four states are sent on each call, so a caller that wants to change one must also pass
    // the present state of the others. They are neighbouring bools, and a swapped pair compiles
    // without complaint.
    return {QStringLiteral("UpdateShapeVisibility"),
            {identifierParameter(guid), flagParameter(chartVisible), flagParameter(correctAnswerIndicatorVisible),
             flagParameter(countdownTimerVisible), flagParameter(hotspotAreasVisible)}};
}

ZRPowerPointMacro ZRPowerPointMacros::updateChartType(const QString& guid, ZRResultsChartType chartType)
{
    // Uses the same codes as addChart, so a type means the same chart when it is added and when it
    // is changed.
    return {QStringLiteral("UpdateChartType"), {identifierParameter(guid), chartCodeParameter(chartType)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addHotSpotAreaToSlide(const QString& guid)
{
    // Only the slide is named; no position or size for the new area is part of the call.
    return {QStringLiteral("AddHotSpotAreaToSlide"), {identifierParameter(guid)}};
}

ZRPowerPointMacro ZRPowerPointMacros::clearHotSpotAreasFromSlide(const QString& guid)
{
    return {QStringLiteral("ClearHotSpotAreasFromSlide"), {identifierParameter(guid)}};
}

ZRPowerPointMacro ZRPowerPointMacros::previewAnimation()
{
    return {QStringLiteral("PreviewAnimation"), {}};
}

ZRPowerPointMacro ZRPowerPointMacros::addChart(const QString& guid, const QString& questionType,
                                               const QString& imagePath, ZRResultsChartType chartType,
                                               qint64 numberFormat, bool bullets, const QString& colorType,
                                               const QString& definedColors, const QString& xmlResetPosition)
{
    // The image path comes before the chart code here, while updateResultSlideChart sends the code
    // first. questionType is a ready text and does not go through slideTypeParameter as the slide
    // types elsewhere do.
    return {QStringLiteral("AddChart"),
            {identifierParameter(guid), questionType, imagePath, chartCodeParameter(chartType),
             numberParameter(numberFormat), digitParameter(bullets), colorTypeParameter(colorType), definedColors,
             xmlResetPosition}};
}

ZRPowerPointMacro ZRPowerPointMacros::addResponsesOnly(const QString& guid, const QString& imagePath,
                                                       qint64 numberFormat, bool bullets, const QString& colorType,
                                                       const QString& definedColors)
{
    // The fixed "9" is the code that chartCodeParameter gives for resultsOnly, so the two must
    // change together. The rest follows the order of addChart without the question type and the
    // reset position.
    return {QStringLiteral("AddResponsesOnly"),
            {identifierParameter(guid), imagePath, QStringLiteral("9"), numberParameter(numberFormat),
             digitParameter(bullets), colorTypeParameter(colorType), definedColors}};
}

ZRPowerPointMacro ZRPowerPointMacros::reAlignHorizontalChartForSlide(const QString& guid)
{
    return {QStringLiteral("ReAlignHorizontalChartForSlide"), {identifierParameter(guid)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addWordCloudImageToSlidesWithGUID(const QString& guid, const QString& imagePath,
                                                                        const QString& colorType,
                                                                        const QString& definedColors, bool reset)
{
    // The reset value is written as a flag word here, whereas addChart takes its reset position as
    // a finished text.
    return {QStringLiteral("AddWordCloudImageToSlidesWithGUID"),
            {identifierParameter(guid), imagePath, colorTypeParameter(colorType), definedColors, flagParameter(reset)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addTables(const QString& guid)
{
    return {QStringLiteral("AddTables"), {identifierParameter(guid)}};
}

ZRPowerPointMacro ZRPowerPointMacros::updateSlideTable(const QString& guid, const QStringList& ranks,
                                                       const QStringList& names, const QString& correctLine,
                                                       qint64 correctBoldStart, qint64 correctBoldLength,
                                                       const QString& matchLine, qint64 matchBoldStart,
                                                       qint64 matchBoldLength)
{
    // Each column travels as one parameter: the ranks "1" and "2" are joined to "1|##|2" and then
    // encoded. Rows are matched by position alone and the lengths are not compared, so both lists
    // need the same number of entries, and no cell may hold the separator. The bold starts and
    // lengths are sent unchanged beside the encoded lines, so they refer to the plain text and not
    // to its encoded form.
    return {QStringLiteral("UpdateSlideTable"),
            {identifierParameter(guid), powerPointEncodedString(ranks.join(kTableSeparator)),
             powerPointEncodedString(names.join(kTableSeparator)), powerPointEncodedString(correctLine),
             numberParameter(correctBoldStart), numberParameter(correctBoldLength), powerPointEncodedString(matchLine),
             numberParameter(matchBoldStart), numberParameter(matchBoldLength)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addHotSpotPlotImage(const QString& guid, const QString& imagePath)
{
    return {QStringLiteral("AddHotSpotPlotImage"), {identifierParameter(guid), imagePath}};
}

ZRPowerPointMacro ZRPowerPointMacros::insertResultSlide(const QString& guid, const QString& questionText)
{
    // The identifier is rewritten and the title text encoded, just as for a question slide.
    return {QStringLiteral("InsertResultSlide"), {identifierParameter(guid), powerPointEncodedString(questionText)}};
}

ZRPowerPointMacro ZRPowerPointMacros::updateResultSlideChart(const QString& resultSlideGuid,
                                                             ZRResultsChartType chartType, const QString& imagePath,
                                                             qint64 numberFormat, const QString& colorType,
                                                             const QString& definedColors)
{
    // The identifier is that of the result slide, not of the question it belongs to. A fixed "0"
    // stands between the image path and the number format and keeps the later values in their
    // places.
    return {QStringLiteral("UpdateResultSlideChart"),
            {identifierParameter(resultSlideGuid), chartCodeParameter(chartType), imagePath, QStringLiteral("0"),
             numberParameter(numberFormat), colorTypeParameter(colorType), definedColors}};
}

ZRPowerPointMacro ZRPowerPointMacros::deleteResultSlides(const QStringList& resultSlideGuids)
{
    // The whole list becomes one parameter: "ab-1" and "cd-2" give "AB1|CD2". Each identifier is
    // rewritten before joining, so the separator is left alone. An empty list still gives one
    // parameter, an empty text.
    QStringList identifiers;
    for (const QString& guid : resultSlideGuids)
        identifiers << identifierParameter(guid);
    return {QStringLiteral("DeleteResultSlides"), {identifiers.join(kIdentifierSeparator)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addUpdateLeaderSlide(LeaderSlideKind kind, ZRSlideType slideType,
                                                           const QString& guid, const QString& questionText,
                                                           const QString& questionListXML, const QString& imageText,
                                                           qint64 itemsToDisplay, qint64 animationEffect,
                                                           const QString& leaderOptions)
{
    // The three kinds differ only in the macro name, so a change to this list affects all of them.
    // imageText and leaderOptions are passed as given.
    return {leaderMacroName(kind, false),
            {slideTypeParameter(slideType), identifierParameter(guid), powerPointEncodedString(questionText),
             powerPointEncodedString(questionListXML), imageText, numberParameter(itemsToDisplay),
             numberParameter(animationEffect), leaderOptions}};
}

ZRPowerPointMacro ZRPowerPointMacros::refreshLeaderSlide(LeaderSlideKind kind, ZRSlideType slideType,
                                                         const QString& guid, const QString& questionText,
                                                         const QString& questionListXML, const QString& jsonText,
                                                         qint64 itemsToDisplay)
{
    // The JSON text takes the fifth place, where addUpdateLeaderSlide has its image text, but it
    // is encoded and the image text is not. The animation effect and the options have no place in
    // a refresh.
    return {leaderMacroName(kind, true),
            {slideTypeParameter(slideType), identifierParameter(guid), powerPointEncodedString(questionText),
             powerPointEncodedString(questionListXML), powerPointEncodedString(jsonText),
             numberParameter(itemsToDisplay)}};
}

ZRPowerPointMacro ZRPowerPointMacros::addJoinInfoSlide(ZRSlideType slideType, const QString& guid,
                                                       const QString& questionText, const QString& questionListXML,
                                                       const JoinInfoSlideTexts& texts, bool joinCode, bool qrCode,
                                                       bool clickerChannel, const QString& joinInfoOptions)
{
    // The members of texts are not sent in one run: eight come before the three digits, and the
    // three channel texts follow the options at the very end. Together with the first four values
    // this makes nineteen parameters. None of the members is encoded here.
    return {QStringLiteral("AddJoinInfoSlide"),
            {slideTypeParameter(slideType), identifierParameter(guid), powerPointEncodedString(questionText),
             powerPointEncodedString(questionListXML), texts.joinUrl, texts.qrImageFile, texts.phoneImageFile,
             texts.channelImageFile, texts.qrTitle, texts.linkTitle, texts.joinCodeTitle, texts.joinCodeText,
             digitParameter(joinCode), digitParameter(qrCode), digitParameter(clickerChannel), joinInfoOptions,
             texts.channelTitleText, texts.channelNoTitle, texts.channelNoText}};
}

ZRPowerPointMacro ZRPowerPointMacros::updateJoinInfo(const QString& guid, const QString& qrImageFile,
                                                     const QString& joinCode, const QString& joinAddress,
                                                     const QString& clickerChannelText)
{
    // Apart from the identifier everything is passed as given, including the join code and the
    // channel text, which are not encoded.
    return {QStringLiteral("UpdateJoinInfo"),
            {identifierParameter(guid), qrImageFile, joinCode, joinAddress, clickerChannelText}};
}

ZRPowerPointMacros::JoinInfoSlideTexts ZRPowerPointMacros::joinInfoSlideTexts(const QString& joinUrl,
                                                                              const QString& qrImageFile,
                                                                              const QString& phoneImageFile,
                                                                              const QString& channelImageFile)
{
    // The first four members come from the caller and the other seven are fixed English texts that
    // don't go through the translator, unlike most of the shape labels.
    JoinInfoSlideTexts texts;
    texts.joinUrl = joinUrl;
    texts.qrImageFile = qrImageFile;
    texts.phoneImageFile = phoneImageFile;
    texts.channelImageFile = channelImageFile;
    texts.qrTitle = QStringLiteral("Scan the QR code with your device");
    texts.linkTitle = QStringLiteral("Go to");
    texts.joinCodeTitle = QStringLiteral("Enter Code");
    texts.joinCodeText = QStringLiteral("join code");
    texts.channelTitleText = QStringLiteral("Set your clicker to one of the channels below");
    texts.channelNoTitle = QStringLiteral("Channel");
    texts.channelNoText = QStringLiteral("##, ##, ##, ##, ##");
    return texts;
}
