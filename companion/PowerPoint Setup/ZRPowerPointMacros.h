/*
 * Turns requests to the add-in into ZRPowerPointMacro values, which the caller then has to run.
 * The functions are static and share nothing but the two separators, so they can be called in any
 * order. Question and result slides are addressed by identifier, and the hyphenated and plain
 * spellings give the same parameter. A join-information slide takes two steps: joinInfoSlideTexts
 * fills the set of texts, and addJoinInfoSlide combines it with the slide's own values.
 */
#pragma once

#include "PowerPoint Setup/ZRPowerPointMacro.h"
#include "ZKDataObjects/ZRResultsChartType.h"
#include "ZKDataObjects/ZRSlideType.h"

#include <QList>
#include <QString>
#include <QStringList>

// The add-in's macro vocabulary: one builder per macro, taking plain values and writing each
// parameter in the form the add-in reads (identifiers without "-" and upper-cased, flags,
// digits, decimal numbers, encoded free text; paths unchanged).
class ZRPowerPointMacros
{
public:
    // Joins the columns of a result table.
    static inline const QString kTableSeparator = QStringLiteral("|##|");
    // Joins result-slide identifiers.
    static inline const QString kIdentifierSeparator = QStringLiteral("|");

    // Selects the macro name in addUpdateLeaderSlide and refreshLeaderSlide. The kind is not sent
    // as a parameter, so its numeric value doesn't matter to the add-in.
    enum class LeaderSlideKind { participantLeader, teamLeader, teamRanking };

    // The eleven texts given to a join-information slide, passed unchanged.
    struct JoinInfoSlideTexts {
        // This and the three image files are the members that joinInfoSlideTexts takes from its
        // caller.
        QString joinUrl;
        QString qrImageFile;
        QString phoneImageFile;
        QString channelImageFile;
        // From here on joinInfoSlideTexts fills in fixed wording. The members are plain strings,
        // so a caller can replace one before passing the set to addJoinInfoSlide.
        QString qrTitle;
        QString linkTitle;
        QString joinCodeTitle;
        QString joinCodeText;
        QString channelTitleText;
        QString channelNoTitle;
        QString channelNoText;
    };
    // The join address and pictures with the fixed texts every join-information slide carries.
    static JoinInfoSlideTexts joinInfoSlideTexts(const QString& joinUrl, const QString& qrImageFile,
                                                 const QString& phoneImageFile, const QString& channelImageFile);

    // Parameter forms.
    static QString identifierParameter(const QString& guid);
    // Gives "true" or "false"; use digitParameter where a macro expects "1" or "0".
    static QString flagParameter(bool value);
    static QString digitParameter(bool value);
    static QString numberParameter(qint64 value);
    // Gives a one-digit text, "3" for a pie for instance; an unknown type is treated as vertical.
    static QString chartCodeParameter(ZRResultsChartType type);
    // Lets three known names through and replaces every other text by "SCHEME", so the result is
    // never empty.
    static QString colorTypeParameter(const QString& colorType);

    // Start-up, settings and requests.
    static ZRPowerPointMacro setUseSocket(bool useSocket, int port);
    // Both folders must be given in the form the add-in can open, since they are not converted.
    static ZRPowerPointMacro setPaths(const QString& messageHandlerFolder, const QString& hotSpotImagesFolder);
    static ZRPowerPointMacro setShapeDescriptionText();
    // Takes the version as finished text; it is neither parsed nor checked.
    static ZRPowerPointMacro setPresentationInfo(const QString& fullVersion);
    static ZRPowerPointMacro sendThemeColors(const QString& action);
    // The action doesn't change what is asked for; it is the mark by which the answer can be
    // matched to this request.
    static ZRPowerPointMacro sendCurrentSlideInfo(const QString& action);
    static ZRPowerPointMacro sendSelectedSlides();
    static ZRPowerPointMacro getPresentationInfo(const QString& action);
    static ZRPowerPointMacro refreshSlides(const QString& action);
    static ZRPowerPointMacro convertPCSlides();
    static ZRPowerPointMacro sendBetaAddInSlideData();

    // Slide show and presenting.
    static ZRPowerPointMacro goToSlide(qint64 slideIndex);
    static ZRPowerPointMacro slideShowStarted();
    // The two bools are easy to swap at the call: the direction comes first, the end of polling
    // second.
    static ZRPowerPointMacro advanceSlide(bool isForward, bool shouldEndPolling);
    static ZRPowerPointMacro showHidePresentation();
    static ZRPowerPointMacro resetAnimationTimelineForCurrentSlide();
    static ZRPowerPointMacro updateResultsIndex(const QString& guid, qint64 resultsIndex);
    // Takes whole seconds and sends them as a plain number, not as minutes and seconds.
    static ZRPowerPointMacro setCountdownTime(qint64 secondsRemaining);
    static ZRPowerPointMacro hideAllLeaders(const QString& guid);
    static ZRPowerPointMacro clearCurrentSlideTable();

    // Question slides. Question list XML and free texts are given plain and sent encoded.
    static ZRPowerPointMacro addSlide(ZRSlideType slideType, const QString& guid, const QString& questionText,
                                      const QStringList& answerTexts, const QString& questionListXML,
                                      bool resultsShownDuringPolling, qint64 bulletStyle);
    // imageFile is a file name or path and not image data; it is sent unencoded.
    static ZRPowerPointMacro addHotSpotSlide(ZRSlideType slideType, const QString& guid, const QString& questionText,
                                             const QString& questionListXML, bool resultsShownDuringPolling,
                                             const QString& imageFile);
    // xmlResultsShown is the data model's XML true or false text.
    static ZRPowerPointMacro updateQuestionXML(const QString& guid, const QString& questionListXML, qint64 numberFormat,
                                               bool bullets, const QString& xmlResultsShown, ZRSlideType slideType,
                                               const QString& colorType, const QString& definedColors);
    // Takes the same kind of style number as the last argument of addSlide, for a slide that is
    // named by its identifier.
    static ZRPowerPointMacro changeBulletStyle(const QString& guid, qint64 bulletStyle);
    // correctAnswers holds one entry per answer in slide order, so its length decides how many
    // digits are sent.
    static ZRPowerPointMacro addCorrectAnswerIndicatorToSlide(const QString& guid, qint64 indicatorStyle,
                                                              const QList<bool>& correctAnswers);
    static ZRPowerPointMacro removeCorrectAnswerIndicatorFromSlide(const QString& guid);
    // The identifier names the slide and the seconds give the starting time; setCountdownTime, by
    // contrast, names no slide.
    static ZRPowerPointMacro addCountdownTimer(const QString& guid, qint64 countdownSeconds);
    static ZRPowerPointMacro removeCountdownTimer(const QString& guid);
    // Sets four visibilities at once, so there is no way to leave one of them out of the call.
    static ZRPowerPointMacro updateShapeVisibility(const QString& guid, bool chartVisible,
                                                   bool correctAnswerIndicatorVisible, bool countdownTimerVisible,
                                                   bool hotspotAreasVisible);
    // Carries only the new type and no image path; addChart is the builder that takes both.
    static ZRPowerPointMacro updateChartType(const QString& guid, ZRResultsChartType chartType);
    static ZRPowerPointMacro addHotSpotAreaToSlide(const QString& guid);
    static ZRPowerPointMacro clearHotSpotAreasFromSlide(const QString& guid);
    static ZRPowerPointMacro previewAnimation();

    // Charts, tables and result slides. xmlResetPosition is the data model's XML true or false text.
    static ZRPowerPointMacro addChart(const QString& guid, const QString& questionType, const QString& imagePath,
                                      ZRResultsChartType chartType, qint64 numberFormat, bool bullets,
                                      const QString& colorType, const QString& definedColors,
                                      const QString& xmlResetPosition);
    // Needs no chart type, because the code for showing results only is built in.
    static ZRPowerPointMacro addResponsesOnly(const QString& guid, const QString& imagePath, qint64 numberFormat,
                                              bool bullets, const QString& colorType, const QString& definedColors);
    static ZRPowerPointMacro reAlignHorizontalChartForSlide(const QString& guid);
    // colorType follows the same rule as in addChart, and definedColors is sent whatever the color
    // type turns out to be.
    static ZRPowerPointMacro addWordCloudImageToSlidesWithGUID(const QString& guid, const QString& imagePath,
                                                               const QString& colorType, const QString& definedColors,
                                                               bool reset);
    static ZRPowerPointMacro addTables(const QString& guid);
    // ranks and names are two columns of one table and must have the same length. The bold ranges
    // count within correctLine and matchLine as passed in, before encoding.
    static ZRPowerPointMacro updateSlideTable(const QString& guid, const QStringList& ranks, const QStringList& names,
                                              const QString& correctLine, qint64 correctBoldStart,
                                              qint64 correctBoldLength, const QString& matchLine, qint64 matchBoldStart,
                                              qint64 matchBoldLength);
    static ZRPowerPointMacro addHotSpotPlotImage(const QString& guid, const QString& imagePath);
    // Takes a single identifier and returns nothing but the call, so the identifier of a new
    // result slide is not known from here.
    static ZRPowerPointMacro insertResultSlide(const QString& guid, const QString& questionText);
    // Expects the identifier of the result slide itself, the same kind that deleteResultSlides
    // takes.
    static ZRPowerPointMacro updateResultSlideChart(const QString& resultSlideGuid, ZRResultsChartType chartType,
                                                    const QString& imagePath, qint64 numberFormat,
                                                    const QString& colorType, const QString& definedColors);
    // Puts all slides into one macro call. An empty list still produces a call, so a caller with
    // nothing to delete should not run it.
    static ZRPowerPointMacro deleteResultSlides(const QStringList& resultSlideGuids);

    // Leader and join-information slides.
    static ZRPowerPointMacro addUpdateLeaderSlide(LeaderSlideKind kind, ZRSlideType slideType, const QString& guid,
                                                  const QString& questionText, const QString& questionListXML,
                                                  const QString& imageText, qint64 itemsToDisplay,
                                                  qint64 animationEffect, const QString& leaderOptions);
    // Takes jsonText plain and encodes it, so the caller must not encode it first.
    static ZRPowerPointMacro refreshLeaderSlide(LeaderSlideKind kind, ZRSlideType slideType, const QString& guid,
                                                const QString& questionText, const QString& questionListXML,
                                                const QString& jsonText, qint64 itemsToDisplay);
    // texts normally comes from joinInfoSlideTexts. The three bools say which ways to join are
    // wanted, but the texts and images for all of them are sent in any case.
    static ZRPowerPointMacro addJoinInfoSlide(ZRSlideType slideType, const QString& guid, const QString& questionText,
                                              const QString& questionListXML, const JoinInfoSlideTexts& texts,
                                              bool joinCode, bool qrCode, bool clickerChannel,
                                              const QString& joinInfoOptions);
    // Replaces the values on a slide that exists already, so it takes no titles, no options and no
    // choice of ways to join.
    static ZRPowerPointMacro updateJoinInfo(const QString& guid, const QString& qrImageFile, const QString& joinCode,
                                            const QString& joinAddress, const QString& clickerChannelText);
};
