/*
 * Builds the special slides (leaders, team ranking, join info) and custom questions, and loads
 * leader data for slides that show it. An insertion registers the question with the session,
 * passes it to the PowerPoint proxy and, except for custom questions, schedules scripts that
 * report the current slide and the selection. Pictures reach PowerPoint as file paths, so bundled,
 * generated and downloaded images are first written to the avatar or join info folder. Leader
 * loading clears the slide, picks a data source, then resets the results index and shows or hides
 * the navigation view. Results that arrive later go through a lifetime handle, because the
 * controller may be gone by then.
 */
#include "Lectern/ZRLecternViewController.h"

#include "AppKit/MenuItemTitle.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Helper/JoinQRCodeGenerator.h"
#include "Helper/ZRBundleImages.h"
#include "Lectern/ZRCustomQuestionWindowController.h"
#include "PowerPoint Setup/ZRCompanionConstants.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRImageDownloaderProtocol.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRVelaWebServiceProtocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace {

const QString kProxySource = QStringLiteral("ZRPowerPointProxy");
const QString kSource = QStringLiteral("ZRLecternViewController");
// Shown as the channel text when clicker support is on but the remote poll has no channel text to
// give.
const QString kChannelPlaceholder = QStringLiteral("##, ##, ##, ##, ##");
// Upper limit for one blocking picture download. Team pictures are fetched one after another, so
// three that never answer can hold a worker for about 90 seconds.
constexpr std::chrono::seconds kDownloadWait{30};

// Gives 36 upper-case characters with hyphens and no braces, used as a prefix that keeps the
// picture files of different join slides apart.
QString newUUIDText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

// Accepts text as a single path component, or returns nothing. Slashes and spaces are outside the
// allowed set, so "team_1.png" passes while "a/b.png" and an empty text do not. Callers join the
// result to the avatar folder, so it must not be able to name another directory.
std::optional<QString> ZRLecternViewController::safeFileName(const QString& text)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // The two dot names consist of allowed characters and would pass the pattern, yet they mean
    // the folder itself and its parent.
    if (text == u"." || text == u".." || !allowed.match(text).hasMatch())
        return std::nullopt;
    return text;
}

bool ZRLecternViewController::writePicture(const QImage& image, const QString& path)
{
    // The format is given explicitly, so a file called "team.jpg" still holds PNG data instead of
    // Qt choosing by the suffix.
    if (image.save(path, "PNG"))
        return true;
    m_services.logger->log(QStringLiteral("Unable to write the picture ") + path, kSource, ZRLogLevel::error);
    return false;
}

// Runs the two reporting scripts after kRefreshDelay. The callback receives the controller as an
// argument rather than capturing this.
void ZRLecternViewController::refreshTaskPaneLater()
{
    onMainAfter(kRefreshDelay, [](ZRLecternViewController& strip) {
        strip.m_services.proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionRefreshTaskPane));
        strip.m_services.proxy->runScript(ZRPowerPointMacros::sendSelectedSlides());
    });
}

// Uses a single bundled picture for the slide. The picture must exist on disk before the question
// is added to the session, so a missing resource or a failed write leaves the session unchanged.
// An existing file is reused.
void ZRLecternViewController::addParticipantLeaderSlide()
{
    auto slide = std::make_shared<ZRParticipantLeaderSlide>();
    slide->setQuestionText(tr("Participant Leaders", "default title text"));
    const std::optional<QImage> image = ZRBundleImages::image(QStringLiteral("animal2"));
    if (!image)
        return;
    m_services.fileSystem->createDirectory(m_services.avatarFolder, true);
    const QString path = QDir(m_services.avatarFolder).filePath(QStringLiteral("animal2.png"));
    if (!QFileInfo::exists(path) && !writePicture(*image, path))
        return;
    m_services.session->addQuestion(slide);
    m_services.proxy->insertOrUpdateParticipantLeaderSlide(slide, path);
    refreshTaskPaneLater();
}

// The question joins the session before the pictures are prepared. A picture that cannot be
// produced shortens the path list but does not stop the insertion, unlike in
// addParticipantLeaderSlide.
void ZRLecternViewController::addTeamLeaderSlide()
{
    auto slide = std::make_shared<ZRTeamLeaderSlide>();
    slide->setQuestionText(tr("Team Leaders", "default title text"));
    m_services.session->addQuestion(slide);
    // At least one picture is requested: with itemsToDisplay() at 0 the count becomes 1 and the
    // list holds the path of animal1.png. The paths travel to the proxy as one delimited string.
    const QStringList paths = getAnimalURLs(std::max(1, slide->itemsToDisplay()));
    m_services.proxy->insertOrUpdateTeamLeaderSlide(slide, paths.join(kAnimalImageURLDelimiter.toString()));
    refreshTaskPaneLater();
}

// Follows the same steps as addTeamLeaderSlide, with its own slide type and proxy call.
void ZRLecternViewController::addTeamRankingSlide()
{
    auto slide = std::make_shared<ZRTeamRankingSlide>();
    slide->setQuestionText(tr("Team Ranking", "default title text"));
    m_services.session->addQuestion(slide);
    const QStringList paths = getAnimalURLs(std::max(1, slide->itemsToDisplay()));
    m_services.proxy->insertOrUpdateTeamRankingSlide(slide, paths.join(kAnimalImageURLDelimiter.toString()));
    refreshTaskPaneLater();
}

// Returns paths of bundled animal pictures, numbered from 1, and copies those not yet on disk. A
// count of 3 asks for animal1, animal2 and animal3.
QStringList ZRLecternViewController::getAnimalURLs(int count)
{
    m_services.fileSystem->createDirectory(m_services.avatarFolder, true);
    QStringList paths;
    for (int n = 1; n <= count; ++n) {
        const QString name = QStringLiteral("animal") + QString::number(n);
        const QString path = QDir(m_services.avatarFolder).filePath(name + QStringLiteral(".png"));
        if (!QFileInfo::exists(path)) {
            const std::optional<QImage> image = ZRBundleImages::image(name);
            // A picture that is absent or cannot be written is skipped, so the list may be shorter
            // than count and positions in it need not match the numbers in the names.
            if (!image || !writePicture(*image, path))
                continue;
        }
        paths.append(path);
    }
    return paths;
}

// Inserts a slide with a QR code, a phone picture and a channel picture. All three must be
// available and written before the session or PowerPoint is touched. The join details are filled
// in afterwards by updateJoinInfoSlides.
void ZRLecternViewController::addJoinInfoSlide()
{
    auto slide = std::make_shared<ZRJoinInfoSlide>();
    slide->setQuestionText(tr("To join the session", "default title text"));
    slide->setQrCodeImage(ZRJoinInfoImage());
    slide->setPhoneImage(ZRJoinInfoImage());
    // The signed-in check is an optional callback. When it is not set the user counts as signed
    // out and the slide gets no clicker channel.
    const bool signedIn = m_services.signedIn && m_services.signedIn();
    slide->setClickerChannel(signedIn && m_services.settings->softwareSettings().clickerSupportEnabled());
    const std::optional<QImage> qrImage = JoinQRCodeGenerator::generateRegionSpecificQRCodeImage();
    const std::optional<QImage> phoneImage = ZRBundleImages::image(QStringLiteral("join-session-phone-image"));
    const std::optional<QImage> channelImage = ZRBundleImages::image(QStringLiteral("ic_channel_big"));
    if (!qrImage || !phoneImage || !channelImage)
        return;
    m_services.fileSystem->createDirectory(m_services.joinInfoFolder, true);
    const QDir folder(m_services.joinInfoFolder);
    const QString phonePath = folder.filePath(newUUIDText() + QStringLiteral("_phone.png"));
    const QString qrPath = folder.filePath(newUUIDText() + QStringLiteral("_qr_code.png"));
    const QString channelPath = folder.filePath(newUUIDText() + QStringLiteral("_channel.png"));
    if (!writePicture(*qrImage, qrPath) || !writePicture(*phoneImage, phonePath)
        || !writePicture(*channelImage, channelPath))
        return;
    // The slide object stores bare file names, while the macro texts below carry the full paths
    // that PowerPoint has to open.
    slide->qrCodeImage()->fileName = QFileInfo(qrPath).fileName();
    slide->phoneImage()->fileName = QFileInfo(phonePath).fileName();
    slide->setChannelImage(ZRJoinInfoImage{QFileInfo(channelPath).fileName()});
    m_services.session->addQuestion(slide);
    const ZRPowerPointMacros::JoinInfoSlideTexts texts =
        ZRPowerPointMacros::joinInfoSlideTexts(ZRServerURLs::pollingDomain(), qrPath, phonePath, channelPath);
    m_services.proxy->insertJoinInfoSlide(slide, texts);
    // The capture keeps the slide object alive through the delay. The join details are updated
    // after both reporting scripts have been run.
    onMainAfter(kRefreshDelay, [slide](ZRLecternViewController& strip) {
        strip.m_services.proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionRefreshTaskPane));
        strip.m_services.proxy->runScript(ZRPowerPointMacros::sendSelectedSlides());
        strip.updateJoinInfoSlides(slide);
    });
}

// Generates a new QR code picture and sends it with the join code, polling domain and channel text
// to the slide identified by the question's guid. The picture file is kept if the script succeeds
// and deleted otherwise, so failed updates do not pile up files.
void ZRLecternViewController::updateJoinInfoSlides(const std::shared_ptr<ZRQuestion>& question)
{
    onMain([question](ZRLecternViewController& strip) {
        const Services& services = strip.m_services;
        JoinQRCodeGenerator generator(*services.session, services.settings->systemSettings(), *services.fileSystem,
                                      *services.logger, services.joinInfoFolder);
        const JoinQRCodeGenerator::JoinQRCode code = generator.generateJoinInfoQRCodeURL();
        // Stays empty while clicker support is off, so the script gets either nothing, the real
        // channel text or the placeholder.
        QString channelText;
        if (services.settings->softwareSettings().clickerSupportEnabled()) {
            channelText = services.remotePoll->channelText();
            if (channelText.isEmpty())
                channelText = kChannelPlaceholder;
        }
        // Without a picture path there is nothing to send and nothing to delete.
        if (!code.qrCodeUrl)
            return;
        // The script runs only with a non-empty join code. A missing code and a failed script both
        // fall through to the removal below.
        if (code.joinCode && !code.joinCode->isEmpty()
            && services.proxy->runScript(ZRPowerPointMacros::updateJoinInfo(
                question->guid(), *code.qrCodeUrl, *code.joinCode, ZRServerURLs::pollingDomain(), channelText))) {
            JoinQRCodeGenerator::joinInfoQRCodeUsed(*code.qrCodeUrl);
            return;
        }
        // A picture no slide took.
        QFile::remove(*code.qrCodeUrl);
    });
}

void ZRLecternViewController::hideAllLeaders(const QString& guid)
{
    if (!m_services.proxy->runScript(ZRPowerPointMacros::hideAllLeaders(guid)))
        m_services.logger->log(QStringLiteral("Error hide All Leader slide"), kProxySource, ZRLogLevel::error);
}

// Puts the slide back on its first page, since page indexes count from 0.
void ZRLecternViewController::updateResultsIndex(const QString& guid)
{
    m_services.proxy->runScript(ZRPowerPointMacros::updateResultsIndex(guid, 0));
}

// Tries three sources in order: simulated data when the session allows it, a live response already
// held that is not marked unusable, and finally a request to the server. Old leaders are hidden
// first, so they do not stay on the slide while a request is pending or when nothing arrives.
void ZRLecternViewController::loadParticipantLeadersData(const std::shared_ptr<ZRQuestion>& question)
{
    const QString guid = question->guid();
    hideAllLeaders(guid);
    ZRVelaWebServiceProtocol& web = *m_services.webService;
    if (m_services.session->allowSimulated()) {
        std::optional<ZRParticipantLeaderResponse> leaders = web.participantLeaders();
        // With no simulated data the slide stays hidden and the navigation view keeps its present
        // state.
        if (!leaders)
            return;
        leaders = loadParticipantLeadersImage(*leaders);
        web.setParticipantLeaders(leaders);
        updateResultsIndex(guid);
        if (!leaders->participants.isEmpty())
            showResultsNavigationView();
        else
            hideResultsNavigationView();
        return;
    }
    // A usable live response ends the search even when it is empty. In that case the navigation
    // view is hidden and no request is sent.
    if (const std::optional<ZRParticipantLeaderResponse> live = web.participantLeaderResponse();
        live && !live->unusable) {
        if (!live->participants.isEmpty()) {
            updateResultsIndex(guid);
            showResultsNavigationView();
        } else {
            hideResultsNavigationView();
        }
        return;
    }
    web.requestParticipantResults(
        web.currentSessionId(),
        [strip = m_lifetime.handle(this), guid](bool, std::optional<ZRParticipantLeaderResponse> response) {
            const auto held = strip.lock();
            // A failed or empty answer changes neither the stored leaders nor the navigation view.
            if (!held || !response || response->participants.isEmpty())
                return;
            // Avatars are written first, so the stored response already carries the local image
            // paths.
            held->m_services.webService->setParticipantLeaders(held->loadParticipantLeadersImage(*response));
            held->updateResultsIndex(guid);
            held->showResultsNavigationView();
        });
}

// Uses the same order of sources as loadParticipantLeadersData. For live and requested data,
// having teams is not enough: navigation appears when at least one team has members.
void ZRLecternViewController::loadTeamLeadersData(const std::shared_ptr<ZRQuestion>& question)
{
    const QString guid = question->guid();
    hideAllLeaders(guid);
    ZRVelaWebServiceProtocol& web = *m_services.webService;
    // Two teams with no members give false, and so does an empty list. The lambda captures
    // nothing, so it can be copied into the request callback, which may run after this method
    // returns.
    const auto teamsWithMembers = [](const ZRTeamLeaderResponse& response) {
        return std::any_of(response.teams.cbegin(), response.teams.cend(),
                           [](const ZRTeamLeader& team) { return !team.members.isEmpty(); });
    };
    if (m_services.session->allowSimulated()) {
        std::optional<ZRTeamLeaderResponse> teams = web.teamLeaders();
        if (!teams)
            return;
        teams = loadTeamLeadersImage(*teams);
        web.setTeamLeaders(teams);
        // Simulated teams are judged by the list alone, so teams without members still bring up
        // the navigation view here.
        if (!teams->teams.isEmpty()) {
            updateResultsIndex(guid);
            showResultsNavigationView();
        } else {
            hideResultsNavigationView();
        }
        return;
    }
    if (const std::optional<ZRTeamLeaderResponse> live = web.teamLeaderResponse(); live && !live->unusable) {
        if (teamsWithMembers(*live)) {
            updateResultsIndex(guid);
            showResultsNavigationView();
        } else {
            hideResultsNavigationView();
        }
        return;
    }
    web.requestTeamResults(
        web.currentSessionId(),
        [strip = m_lifetime.handle(this), guid, teamsWithMembers](bool, std::optional<ZRTeamLeaderResponse> response) {
            const auto held = strip.lock();
            if (!held || !response || response->teams.isEmpty())
                return;
            // Teams without members are still stored and the index is still reset. Just the
            // navigation view depends on membership.
            const ZRTeamLeaderResponse stored = held->loadTeamLeadersImage(*response);
            held->m_services.webService->setTeamLeaders(stored);
            held->updateResultsIndex(guid);
            if (teamsWithMembers(stored))
                held->showResultsNavigationView();
            else
                held->hideResultsNavigationView();
        });
}

// Works on its own copy of the response and returns it with local avatar paths filled in. Files
// are named after the leader's identifier, while avatars are looked up by email. A leader that is
// skipped stays in the list with imagePath unchanged.
ZRParticipantLeaderResponse ZRLecternViewController::loadParticipantLeadersImage(ZRParticipantLeaderResponse response)
{
    m_services.fileSystem->createDirectory(m_services.avatarFolder, true);
    for (ZRParticipantLeader& leader : response.participants) {
        const std::optional<QString> name = safeFileName(leader.id);
        if (!name) {
            m_services.logger->log(QStringLiteral("Leader without a usable identifier: ") + leader.id, kSource,
                                   ZRLogLevel::error);
            continue;
        }
        if (!m_services.avatars->hasAvatar(leader.email))
            continue;
        const QImage image = m_services.avatars->avatar(leader.email, QString(), QString());
        const QString path = QDir(m_services.avatarFolder).filePath(*name + QStringLiteral(".png"));
        // The path is set after a successful write, so a null image or a full disk does not leave
        // a new path to a file that was not written. An existing file is overwritten, which picks
        // up a changed avatar.
        if (!image.isNull() && writePicture(image, path))
            leader.imagePath = path;
    }
    return response;
}

// Turns the asynchronous image loader into a blocking call for worker threads. Returns nothing on
// the main thread, on a load error, on timeout and when the waits are cancelled before the data
// arrives.
std::optional<QByteArray> ZRLecternViewController::download(const QUrl& url)
{
    // The load is started on the main thread, so blocking there would hold up the work being
    // waited for.
    if (Dispatch::isMainThread())
        return std::nullopt;
    struct Result {
        std::optional<QByteArray> data;
        bool done = false;
    };
    // Shared ownership lets a loader that answers after the timeout write into memory that still
    // exists, although this call has returned.
    auto result = std::make_shared<Result>();
    std::shared_ptr<Waits> waits = m_waits;
    onMain([url, result, waits](ZRLecternViewController& strip) {
        strip.m_services.imageDownloader->loadData(
            url, [result, waits](const std::optional<QByteArray>& data, const std::optional<QString>&) {
                {
                    const std::lock_guard lock(waits->mutex);
                    result->data = data;
                    result->done = true;
                }
                // Downloads share one condition variable, so all waiters are woken and each checks
                // its own result.
                waits->ended.notify_all();
            });
    });
    std::unique_lock lock(waits->mutex);
    // The predicate covers early wake-ups and an answer that came before the wait began. The lock
    // is held again on return, so reading the result below does not race with the callback.
    waits->ended.wait_for(lock, kDownloadWait, [&] { return result->done || waits->cancelled; });
    return result->done ? result->data : std::nullopt;
}

// Replaces remote team picture URLs with paths in the avatar folder, on a copy of the response. A
// team whose picture cannot be fetched, decoded or written keeps its URL. On the main thread
// download returns nothing, so just pictures already on disk are replaced.
ZRTeamLeaderResponse ZRLecternViewController::loadTeamLeadersImage(ZRTeamLeaderResponse response)
{
    m_services.fileSystem->createDirectory(m_services.avatarFolder, true);
    for (ZRTeamLeader& team : response.teams) {
        const QUrl url(team.imageUrl, QUrl::StrictMode);
        // A path such as "/pictures/a.png" has no scheme and counts as relative, so an entry
        // replaced by such a path earlier passes through unchanged.
        if (!url.isValid() || url.isRelative())
            continue;
        const std::optional<QString> name = safeFileName(url.fileName());
        if (!name) {
            m_services.logger->log(QStringLiteral("Team picture without a usable file name: ") + team.imageUrl, kSource,
                                   ZRLogLevel::error);
            continue;
        }
        const QString path = QDir(m_services.avatarFolder).filePath(*name);
        // A file of that name is taken as the picture without another download.
        if (QFileInfo::exists(path)) {
            team.imageUrl = path;
            continue;
        }
        const std::optional<QByteArray> data = download(url);
        const QImage image = data ? QImage::fromData(*data) : QImage();
        if (!image.isNull() && writePicture(image, path))
            team.imageUrl = path;
    }
    return response;
}

// Common final step for custom questions; a null question is ignored. The shared pointer is taken
// by value, so the question outlives the release of the window controller below.
void ZRLecternViewController::insertCustomQuestion(std::shared_ptr<ZRQuestion> question)
{
    if (!question)
        return;
    m_services.analytics->reportCustomQuestionAdded();
    // The default chart type has to be set before insertSlide, which receives the question as it
    // stands.
    question->setChartType(m_services.settings->softwareSettings().defaultChartType());
    m_services.session->addQuestion(question);
    m_services.proxy->insertSlide(question, false);
    m_customQuestionWindowController.reset();
    onMain([](ZRLecternViewController& strip) { strip.updateRecentCustomQuestionMenu(); });
}

// Acts on null alone, by releasing the controller held here. A non-null argument has no effect.
void ZRLecternViewController::setCustomQuestionWindowController(ZRCustomQuestionWindowController* controller)
{
    if (!controller)
        m_customQuestionWindowController.reset();
}

// Turns a stored custom question into the matching question object and inserts it. A choice from
// the recent list also moves to the front of that list.
void ZRLecternViewController::addCustomQuestion(const ZRCustomQuestion& customQuestion)
{
    std::shared_ptr<ZRQuestion> question;
    switch (customQuestion.kind()) {
    case ZRCustomQuestion::kShortAnswerKind:
        question = std::make_shared<ZRShortAnswerQuestion>();
        break;
    case ZRCustomQuestion::kNumericResponseKind:
        question = std::make_shared<ZRNumericResponseQuestion>();
        break;
    // A word cloud is a short answer question with a flag set, not a type of its own.
    case ZRCustomQuestion::kWordCloudKind: {
        auto wordCloud = std::make_shared<ZRShortAnswerQuestion>();
        wordCloud->setIsWordCloud(true);
        question = wordCloud;
        break;
    }
    // Multiple choice also takes any kind not named above. Absent answer texts give a question
    // without answers.
    default: {
        auto choice = std::make_shared<ZRMultipleChoiceQuestion>();
        for (const QString& text : customQuestion.answerTexts().value_or(QStringList()))
            choice->addAnswer(ZRAnswer(text));
        question = choice;
        break;
    }
    }
    // Moves the entry to the front: with A, B, C, picking C stores C, A, B. A question not in the
    // list is not added. The new order must be saved before insertCustomQuestion, which has the
    // menu rebuilt from the settings.
    if (m_customQuestions && m_customQuestions->contains(customQuestion)) {
        m_customQuestions->removeOne(customQuestion);
        m_customQuestions->prepend(customQuestion);
        m_services.settings->softwareSettings().setCustomQuestions(*m_customQuestions);
        m_services.settings->saveSettings();
    }
    question->setQuestionText(customQuestion.questionText());
    insertCustomQuestion(question);
}

// Rebuilds the recent menu from the settings and refreshes m_customQuestions, the copy that
// addCustomQuestion searches and reorders.
void ZRLecternViewController::updateRecentCustomQuestionMenu()
{
    m_recentMenu->clear();
    const QList<ZRCustomQuestion> recent = m_services.settings->softwareSettings().customQuestions();
    m_customQuestions = recent;
    // The menu is already cleared here, so hiding its parent item avoids offering an empty
    // submenu.
    if (recent.isEmpty()) {
        m_menuItemRecent->setVisible(false);
        return;
    }
    m_menuItemRecent->setVisible(true);
    for (const ZRCustomQuestion& question : recent) {
        QAction* item = m_recentMenu->addAction(MenuItemTitle::plain(question.questionText()));
        // The whole question travels with the action, so a handler can read it back without
        // looking it up by title or position.
        item->setData(QVariant::fromValue(question));
    }
}
