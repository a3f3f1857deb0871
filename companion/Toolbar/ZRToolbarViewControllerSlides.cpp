/*
 * Builds the slides offered in the add-slide menu and fills the results menu with courses. A menu
 * tag selects an insert method, which creates the question object, prepares any picture files,
 * adds the object to the polling session, has the PowerPoint proxy insert the slide and schedules
 * a delayed refresh. Picture files handed to PowerPoint stay on disk until a later insert of the
 * same kind replaces them, and their paths are remembered in members for that purpose. The results
 * menu keeps its first entry and is rebuilt behind it, with the course stored in the menu action
 * for the click handler.
 */
#include "Toolbar/ZRToolbarViewController.h"

#include "AppKit/MenuItemTitle.h"
#include "Foundation/Dispatch.h"
#include "Helper/JoinQRCodeGenerator.h"
#include "PowerPoint Setup/ZRCompanionConstants.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRImageValidator.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRHeaderMenuItem.h"
#include "ZKWebService/ZRAccountServerWebService.h"
#include "ZKWebService/ZRGatewayAPIWebServiceProtocol.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

// Lets a whole course travel inside a QVariant: updateResultsMenuCourses stores it in the action
// and resultsMenuItemClicked takes it out again.
Q_DECLARE_METATYPE(ZRServerCourse)

namespace {

const QString kToolbarSource = QStringLiteral("ZRToolbarViewController");

// A free function has no tr(), so the class name is passed as the translation context by hand. It
// has to stay equal to the class name for the text to be looked up beside the class's other texts.
QString defaultQuestionText()
{
    return QCoreApplication::translate("ZRToolbarViewController", "Enter question text here...",
                                       "default question text");
}

// A path segment of a page address: nothing in an id can reach another part of the address.
QString pathSegment(const QString& id)
{
    // Percent encoding also covers the slash, so an id "a/b" becomes "a%2Fb" and stays one
    // segment. The result is plain ASCII, which makes the Latin-1 conversion lossless.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

// The tag comes from the action's data. Data that is not a number reads as 0, and a tag without a
// case does nothing.
void ZRToolbarViewController::addSlideMenuClicked(QAction* menuItem)
{
    if (!menuItem)
        return;
    const int tag = menuItem->data().toInt();
    switch (tag) {
    case multipleChoiceTag:
    case shortAnswerTag:
    case numericResponseTag:
    case wordCloudTag:
    case multipleSelectTag:
    case trueFalseTag:
        insertQuestionSlide(tag);
        break;
    case hotSpotTag:
        insertHotSpotSlide();
        break;
    case joinInformationTag:
        insertJoinInfoSlide();
        break;
    case participantLeadersTag:
        insertParticipantLeaderSlide();
        break;
    case teamLeadersTag:
    case teamRankingTag:
        insertTeamSlide(tag);
        break;
    default:
        break;
    }
}

// Creates the question for one of six tags, fills in placeholder content and inserts it. Tags not
// named in the switch become multiple choice, so a new kind of question needs its own case here as
// well as in addSlideMenuClicked.
void ZRToolbarViewController::insertQuestionSlide(int tag)
{
    std::shared_ptr<ZRQuestion> question;
    switch (tag) {
    case shortAnswerTag:
        question = std::make_shared<ZRShortAnswerQuestion>();
        break;
    case numericResponseTag:
        question = std::make_shared<ZRNumericResponseQuestion>();
        break;
    case wordCloudTag: {
        auto shortAnswer = std::make_shared<ZRShortAnswerQuestion>();
        shortAnswer->setIsWordCloud(true);
        question = shortAnswer;
        break;
    }
    // Shared by multiple choice, multiple select and true/false. Multiple select differs only in
    // the flag set here, true/false in the answers added further down.
    default: {
        auto multipleChoice = std::make_shared<ZRMultipleChoiceQuestion>();
        if (tag == multipleSelectTag)
            multipleChoice->setMultipleResponses(true);
        question = multipleChoice;
        break;
    }
    }
    question->setQuestionText(defaultQuestionText());
    // The cast succeeds only for the multiple choice family; short answer, word cloud and numeric
    // questions get no answers. True/false receives its two fixed answers, the others four
    // placeholders to overwrite.
    if (auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(question.get())) {
        if (tag == trueFalseTag) {
            multipleChoice->addAnswer(ZRAnswer(tr("True", "true answer text")));
            multipleChoice->addAnswer(ZRAnswer(tr("False", "false answer text")));
            multipleChoice->setIsTrueFalse(true);
        } else {
            for (int i = 0; i < 4; ++i)
                multipleChoice->addAnswer(ZRAnswer(tr("Enter answer text here...", "default answer text")));
        }
    }
    question->setChartType(m_services.settings->softwareSettings().defaultChartType());
    // The session knows the question before PowerPoint is asked to insert its slide.
    m_services.pollingSession->addQuestion(question);
    m_services.proxy->insertSlide(question, true);
    scheduleAfterInsertRefresh();
}

void ZRToolbarViewController::scheduleAfterInsertRefresh()
{
    // The pointer is copied now but used after the delay, and only if the toolbar still exists.
    // The proxy must therefore live at least as long as the toolbar.
    ZRPowerPointProxy* proxy = m_services.proxy;
    Dispatch::main().asyncAfter(std::chrono::milliseconds(kAfterInsertRefreshDelayMs), [self = QPointer(this), proxy] {
        if (!self)
            return;
        proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionRefreshTaskPane));
        proxy->runScript(ZRPowerPointMacros::sendSelectedSlides());
    });
}

// Returns the path of the picture to insert: the chosen file if it was accepted, the converted
// file if one had to be made. An empty result means no slide; a picture that is too large is
// explained in an alert, while a failed validation ends silently.
std::optional<QString> ZRToolbarViewController::validatedHotSpotImage(const QString& chosenPath)
{
    ZRImageValidator validator;
    validator.setOutputDirectory(m_services.hotSpotImportFolder);
    const ZRImageValidationResult validation = validator.validate(chosenPath);
    switch (validation.outcome) {
    case ZRImageValidationResult::Outcome::accepted:
        return chosenPath;
    case ZRImageValidationResult::Outcome::tooLarge:
        if (m_services.activateApplication)
            m_services.activateApplication();
        ZRAlertHandler::showAlert(
            kAppName.toString(),
            tr("The image selected is too large. Image sizes must be 1mb or less.", "alert message"));
        return std::nullopt;
    case ZRImageValidationResult::Outcome::converted:
        // Falls back to the chosen file if the validator reports a conversion without giving a
        // path.
        return validation.convertedPath.value_or(chosenPath);
    case ZRImageValidationResult::Outcome::failed:
        break;
    }
    return std::nullopt;
}

void ZRToolbarViewController::insertHotSpotSlide()
{
    if (!m_services.chooseImageFile)
        return;
    // The answer may arrive after the toolbar has gone, so the callback holds a guarded pointer
    // and passes the choice to the overload below only while the toolbar exists.
    m_services.chooseImageFile(
        window(), ZRHotSpotQuestion::allowedFileTypes(),
        [toolbar = QPointer<ZRToolbarViewController>(this)](const std::optional<QString>& chosen) {
            if (toolbar)
                toolbar->insertHotSpotSlide(chosen);
        });
}

void ZRToolbarViewController::insertHotSpotSlide(const std::optional<QString>& chosen)
{
    // No choice and an empty path both end the insert before anything is created.
    if (!chosen || chosen->isEmpty())
        return;
    const std::optional<QString> path = validatedHotSpotImage(*chosen);
    if (!path || path->isEmpty())
        return;

    auto question = std::make_shared<ZRHotSpotQuestion>();
    question->setChartType(ZRResultsChartType::vertical);
    question->setQuestionText(defaultQuestionText());
    ZRHotSpotImage image;
    // The question keeps the name of the file the user chose, even when a converted copy at
    // another path is what PowerPoint inserts.
    image.fileName = QFileInfo(*chosen).fileName();
    question->setImage(image);
    m_services.pollingSession->addQuestion(question);
    m_services.proxy->insertHotSpotSlide(question, *path);
    // The slide holds its own copy: a converted picture an earlier slide took is of no more use.
    if (*path != *chosen) {
        removeFiles({m_convertedHotSpotImage});
        // Only a converted file is remembered for deletion. When the path equals the chosen one it
        // is the user's own file and must not be removed.
        m_convertedHotSpotImage = *path;
    }
    scheduleAfterInsertRefresh();
}

// Writes PNG whatever the path's extension says, and returns false if the file could not be saved.
bool ZRToolbarViewController::writeImage(const QImage& image, const QString& path)
{
    return image.save(path, "PNG");
}

// Empty paths are skipped, so a member that has not been set yet can be passed in. A file that
// does not exist makes QFile::remove return false, which is ignored here.
void ZRToolbarViewController::removeFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!path.isEmpty())
            QFile::remove(path);
    }
}

// Prepares everything before the session learns of the slide, so a failure along the way leaves no
// question behind and removes the files written so far.
void ZRToolbarViewController::insertJoinInfoSlide()
{
    auto slide = std::make_shared<ZRJoinInfoSlide>();
    slide->setQuestionText(tr("To join the session", "default title text"));
    slide->setClickerChannel(isSignedIn() && m_services.settings->softwareSettings().clickerSupportEnabled());

    const std::optional<QImage> qrImage = JoinQRCodeGenerator::generateRegionSpecificQRCodeImage();
    const QImage phoneImage = m_services.applicationImage(QStringLiteral("join-session-phone-image"));
    const QImage channelImage = m_services.applicationImage(QStringLiteral("ic_channel_big"));
    // Checked before any file is created, so there is nothing to remove when one of the pictures
    // is unavailable.
    if (!qrImage || phoneImage.isNull() || channelImage.isNull())
        return;

    const QDir folder(m_services.joinImagesFolder);
    // A new UUID in each name keeps these files apart from those of an earlier join slide, which
    // are still on disk until this insert has succeeded.
    const QString phonePath = folder.filePath(stringWithNewUUID() + QStringLiteral("_phone.png"));
    const QString qrPath = folder.filePath(stringWithNewUUID() + QStringLiteral("_qr_code.png"));
    const QString channelPath = folder.filePath(stringWithNewUUID() + QStringLiteral("_channel.png"));
    const QStringList written{phonePath, qrPath, channelPath};
    // The chain stops at the first step that fails, which may leave one or two pictures written.
    // Removing all three paths covers every such case.
    if (!m_services.fileSystem->createDirectory(folder.path(), true) || !writeImage(phoneImage, phonePath)
        || !writeImage(*qrImage, qrPath) || !writeImage(channelImage, channelPath)) {
        removeFiles(written);
        m_services.logger->log(QStringLiteral("Unable to write the pictures of a join slide in ") + folder.path(),
                               kToolbarSource, ZRLogLevel::error);
        ZRAlertHandler::showAlert(
            kAppName.toString(),
            tr("The join slide could not be added: its pictures could not be written.", "join slide pictures alert"));
        return;
    }
    // The slide object records bare file names, while the texts for PowerPoint below need the full
    // paths.
    slide->setQrCodeImage(ZRJoinInfoImage{QFileInfo(qrPath).fileName()});
    slide->setPhoneImage(ZRJoinInfoImage{QFileInfo(phonePath).fileName()});
    slide->setChannelImage(ZRJoinInfoImage{QFileInfo(channelPath).fileName()});

    const ZRPowerPointMacros::JoinInfoSlideTexts texts =
        ZRPowerPointMacros::joinInfoSlideTexts(ZRServerURLs::pollingDomain(), qrPath, phonePath, channelPath);
    // Here PowerPoint comes first and the session second, the reverse of the other insert methods,
    // because a refused insert must not leave a question without a slide.
    if (!m_services.proxy->insertJoinInfoSlide(slide, texts)) {
        removeFiles(written);
        ZRAlertHandler::showAlert(
            kAppName.toString(),
            tr("The join slide could not be added: PowerPoint did not insert it.", "join slide insert alert"));
        return;
    }
    m_services.pollingSession->addQuestion(slide);
    // The slide holds its own copies of the pictures an earlier one took.
    removeFiles(m_joinImageFiles);
    // From now on these three files are the ones the next successful join slide will delete.
    m_joinImageFiles = written;
    scheduleAfterInsertRefresh();
}

void ZRToolbarViewController::insertParticipantLeaderSlide()
{
    auto slide = std::make_shared<ZRParticipantLeaderSlide>();
    slide->setQuestionText(tr("Participant Leaders", "default title text"));
    const QImage image = m_services.applicationImage(QStringLiteral("animal2"));
    if (image.isNull())
        return;
    m_services.fileSystem->createDirectory(m_services.avatarFolder, true);
    const QString path = QDir(m_services.avatarFolder).filePath(QStringLiteral("animal2.png"));
    // The picture has a fixed name and is reused if present, so it is written once and not on
    // later inserts.
    if (!QFileInfo::exists(path))
        writeImage(image, path);
    m_services.pollingSession->addQuestion(slide);
    m_services.proxy->insertOrUpdateParticipantLeaderSlide(slide, path);
    scheduleAfterInsertRefresh();
}

// Handles two tags: team leaders, and team ranking for anything else. The number of items the
// slide displays decides how many animal pictures are passed, joined into one delimited string.
void ZRToolbarViewController::insertTeamSlide(int tag)
{
    std::shared_ptr<ZRQuestion> slide;
    if (tag == teamLeadersTag) {
        slide = std::make_shared<ZRTeamLeaderSlide>();
        slide->setQuestionText(tr("Team Leaders", "default title text"));
    } else {
        slide = std::make_shared<ZRTeamRankingSlide>();
        slide->setQuestionText(tr("Team Ranking", "default title text"));
    }
    m_services.pollingSession->addQuestion(slide);
    const QString imageUrls = getAnimalURLs(slide->itemsToDisplay()).join(kAnimalImageURLDelimiter);
    if (tag == teamLeadersTag)
        m_services.proxy->insertOrUpdateTeamLeaderSlide(slide, imageUrls);
    else
        m_services.proxy->insertOrUpdateTeamRankingSlide(slide, imageUrls);
    scheduleAfterInsertRefresh();
}

// Returns exactly count paths, numbered from 1: a count of 3 gives animal1.png to animal3.png.
// Files not yet in the folder are written from the application's images first. A path is listed
// even if its image was missing, so positions stay aligned with the numbers. A count of 0 gives an
// empty list.
QStringList ZRToolbarViewController::getAnimalURLs(int count)
{
    m_services.fileSystem->createDirectory(m_services.avatarFolder, true);
    const QDir folder(m_services.avatarFolder);
    QStringList paths;
    for (int n = 1; n <= count; ++n) {
        const QString name = QStringLiteral("animal%1").arg(n);
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        if (!QFileInfo::exists(path)) {
            if (const QImage image = m_services.applicationImage(name); !image.isNull())
                writeImage(image, path);
        }
        paths << path;
    }
    return paths;
}

void ZRToolbarViewController::updateResultsMenuCourses()
{
    // Keeps the first action and removes the rest from the end: five actions lead to four rounds.
    // removeAction only detaches an action, so each one is deleted explicitly to keep them from
    // piling up over repeated updates.
    while (m_resultsMenu->actions().size() >= 2) {
        QAction* last = m_resultsMenu->actions().constLast();
        m_resultsMenu->removeAction(last);
        delete last;
    }
    const QList<ZRServerCourse> courses = m_services.gateway->courses();
    if (courses.isEmpty()) {
        // Chosen, it finds no course and does nothing.
        auto* header = new ZRHeaderMenuItem(tr("No Courses Available", "no courses available message"), m_resultsMenu);
        connect(header, &QAction::triggered, this, [this, header] { resultsMenuItemClicked(header); });
        m_resultsMenu->addAction(header);
        return;
    }
    // This header gets no connection, so choosing it triggers nothing.
    m_resultsMenu->addAction(new ZRHeaderMenuItem(tr("Courses", "courses header"), m_resultsMenu));
    for (const ZRServerCourse& course : courses) {
        // Indented one level below the header.
        QAction* item = m_resultsMenu->addAction(QStringLiteral("    ") + MenuItemTitle::plain(course.name));
        item->setObjectName(course.id);
        // The course is stored by value, so a click uses this copy even if the gateway's list has
        // changed since.
        item->setData(QVariant::fromValue(course));
        connect(item, &QAction::triggered, this, [this, item] { resultsMenuItemClicked(item); });
    }
}

// Opens the results page of the chosen course. The placeholder shown when there are no courses
// carries no data, fails the conversion test and returns here. An id "a/b" leads to the path
// course/a%2Fb/results/sessions.
void ZRToolbarViewController::resultsMenuItemClicked(QAction* menuItem)
{
    if (!menuItem || !menuItem->data().canConvert<ZRServerCourse>())
        return;
    const auto course = menuItem->data().value<ZRServerCourse>();
    openSignedPage(ZRServerURLs::instructorServerURL() + QStringLiteral("course/") + pathSegment(course.id)
                   + QStringLiteral("/results/sessions"));
}
