/*
 * Builds and removes slide content for the selection: a first chart, a result slide, word cloud
 * conversions, and the join-information and leader slides. Option setters for those slides edit
 * the slide object and pass the result to an update method, which writes the needed pictures to a
 * folder and then gives their paths to the PowerPoint proxy, so the files must exist before that
 * call. The conversions also move questions between the short-answer and word-cloud lists, which
 * decides the setters that reach them later. The record of join pictures is shared by all
 * instances and guarded by a mutex.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRSlideContentOperations.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <mutex>

namespace {

const QString kQRImageName = QStringLiteral("qr_code");
const QString kPhoneImageName = QStringLiteral("join-session-phone-image");
const QString kChannelImageName = QStringLiteral("ic_channel_big");
// getAnimalURLs builds the same name for its second picture, so both use the file animal2.png in
// the avatar folder.
const QString kParticipantPlaceholderName = QStringLiteral("animal2");

// The pictures each join-information slide was last rebuilt with, by slide: a rebuild
// replaces them, and the slide holds its own copies.
std::mutex joinImagesMutex;
// Returns a reference to the one shared map, so callers must hold joinImagesMutex for as long as
// they use it.
QHash<QString, QStringList>& joinImagesBySlide()
{
    static QHash<QString, QStringList> files;
    return files;
}

// A path with no file behind it is harmless here, as QFile::remove then just returns false.
// Callers can thus pass the full list even if writing stopped at the first picture.
void removeFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        QFile::remove(path);
}

} // namespace

bool ZRSelectedQuestions::writeImage(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    logError(QStringLiteral("Unable to write the picture ") + path);
    return false;
}

// Works on a single selected question and overwrites its chart options with the defaults from the
// settings before drawing.
void ZRSelectedQuestions::addChart()
{
    if (count() != 1)
        return;
    const QuestionPointer& question = m_allQuestions.first();
    const ZRSoftwareSettings& defaults = m_services.settings->softwareSettings();
    bool wordCloud = false;
    const QuestionPointer changed = edit(question, [&](ZRQuestion& q) {
        q.setChartType(defaults.defaultChartType());
        q.setChartValueFormat(defaults.chartValueFormat());
        // Reads back the value format set on the line before, so this order matters.
        q.setChartNumberFormat(q.chartValueFormat() == ZRChartValueFormatType::count ? ZRNumberFormatTag::count
                                                                                     : ZRNumberFormatTag::percent);
        if (auto* choice = dynamic_cast<ZRMultipleChoiceQuestion*>(&q))
            choice->setUseBulletsOnChart(defaults.useBulletsOnChart());
        // The kind is noted inside the callback because it decides which drawing call follows the
        // edit.
        const auto* text = dynamic_cast<const ZRShortAnswerQuestion*>(&q);
        wordCloud = text && text->isWordCloud();
    });
    if (wordCloud)
        m_services.powerPointProxy->updateWordCloud(changed, true, false);
    else
        m_services.powerPointProxy->addInitialChart(changed, true);
}

// Both sizes must be 1: the selection is one question and it is multiple choice. One
// multiple-choice question plus one short answer gives 2 and 1, hence false.
bool ZRSelectedQuestions::selectedQuestionHasResultSlide() const
{
    if (m_allQuestions.size() != 1 || m_multipleChoiceQuestions.size() != 1)
        return false;
    QString guid;
    {
        // The lock covers only the reading of the guid; the session is asked after it has been
        // released.
        const auto lock = lockQuestions();
        guid = m_multipleChoiceQuestions.first()->guid();
    }
    return m_services.session->resultSlide(guid).has_value();
}

// Acts as a toggle: without a result slide it opens the window for adding one, and with one it
// deletes that slide.
void ZRSelectedQuestions::updateResultSlide()
{
    if (m_allQuestions.size() != 1 || m_multipleChoiceQuestions.size() != 1)
        return;
    const auto& question = m_multipleChoiceQuestions.first();
    QString guid;
    {
        const auto lock = lockQuestions();
        guid = question->guid();
    }
    if (!m_services.session->resultSlide(guid)) {
        // The window is made on first use and kept, so later calls only give it the current
        // question and show it again.
        if (!m_addResultSlideWindow)
            m_addResultSlideWindow = m_services.makeAddResultSlideWindow();
        if (!m_addResultSlideWindow)
            return;
        m_addResultSlideWindow->setQuestion(question);
        m_addResultSlideWindow->show();
        return;
    }
    // The slide is deleted first, and the session forgets it only if the script succeeded. After a
    // failure the session still lists it, so the next call tries the deletion again instead of
    // offering to add a second slide.
    if (!m_services.powerPointProxy->runScript(ZRPowerPointMacros::deleteResultSlides({guid}))) {
        logError(QStringLiteral("Unable to delete the result slide of question ") + guid);
        return;
    }
    m_services.session->removeResultSlide(guid);
    // Posted last, so that observers find the session already without the slide.
    m_services.center->post(kUpdateTaskPaneNotification);
}

// The question objects stay the same; only their flag and their list change. Afterwards
// setWordCloudCaseSensitive reaches them and setCaseSensitive no longer does.
void ZRSelectedQuestions::convertToWordCloud()
{
    for (const auto& question : m_shortAnswerQuestions) {
        const QuestionPointer changed = edit(question, [](ZRShortAnswerQuestion& q) { q.setIsWordCloud(true); });
        m_wordCloudQuestions.append(question);
        push(changed);
        m_services.powerPointProxy->updateWordCloud(changed, true, true);
    }
    // Emptied only after the loop, since clearing or removing while iterating would invalidate the
    // range.
    m_shortAnswerQuestions.clear();
}

// Reverses convertToWordCloud, but the slide needs more here: an initial chart in its default
// position and then the tables, which a script adds by guid.
void ZRSelectedQuestions::convertToShortAnswer()
{
    for (const auto& question : m_wordCloudQuestions) {
        const QuestionPointer changed = edit(question, [](ZRShortAnswerQuestion& q) { q.setIsWordCloud(false); });
        m_shortAnswerQuestions.append(question);
        push(changed);
        m_services.powerPointProxy->addInitialChart(changed, true);
        m_services.powerPointProxy->runScript(ZRPowerPointMacros::addTables(changed->guid()));
    }
    m_wordCloudQuestions.clear();
}

// Slide appears only in the body, so callers must name it, while Change is deduced. Each join
// slide is rebuilt in full after its option changes.
template <typename Slide, typename Change>
void ZRSelectedQuestions::setJoinOption(const std::optional<bool>& show, Change change)
{
    if (!show)
        return;
    for (const auto& slide : m_joinInfoSlides)
        updateJoinInfoSlide(edit(slide, [&](Slide& s) { change(s, *show); }));
}

void ZRSelectedQuestions::setJoinCode(std::optional<bool> show)
{
    setJoinOption<ZRJoinInfoSlide>(show, [](ZRJoinInfoSlide& s, bool value) { s.setJoinCode(value); });
}

void ZRSelectedQuestions::setQRCode(std::optional<bool> show)
{
    setJoinOption<ZRJoinInfoSlide>(show, [](ZRJoinInfoSlide& s, bool value) { s.setQRCode(value); });
}

void ZRSelectedQuestions::setClickerChannel(std::optional<bool> show)
{
    setJoinOption<ZRJoinInfoSlide>(show, [](ZRJoinInfoSlide& s, bool value) { s.setClickerChannel(value); });
}

// Rebuilds one join slide. All three pictures must load and be written before the slide is
// touched, so an earlier failure leaves it as it was.
void ZRSelectedQuestions::updateJoinInfoSlide(const QuestionPointer& slide)
{
    if (!slide)
        return;
    const std::optional<QImage> qrImage = m_services.bundleImage(kQRImageName);
    const std::optional<QImage> phoneImage = m_services.bundleImage(kPhoneImageName);
    const std::optional<QImage> channelImage = m_services.bundleImage(kChannelImageName);
    if (!qrImage || !phoneImage || !channelImage) {
        logError(QStringLiteral("A picture of join information slides is missing"));
        return;
    }
    const QString folder = m_services.joinInfoImagesFolder;
    if (!m_services.fileSystem->createDirectory(folder, true)) {
        logError(QStringLiteral("Unable to create the folder ") + folder);
        return;
    }
    const QDir dir(folder);
    // Each rebuild uses new unique names, so it cannot overwrite the files recorded for the
    // previous one, which must survive if the insertion fails.
    const QString phonePath = dir.filePath(stringWithNewUUID() + QStringLiteral("_phone.png"));
    const QString qrPath = dir.filePath(stringWithNewUUID() + QStringLiteral("_qr_code.png"));
    const QString channelPath = dir.filePath(stringWithNewUUID() + QStringLiteral("_channel.png"));
    const QStringList written{phonePath, qrPath, channelPath};
    if (!writeImage(*phoneImage, phonePath) || !writeImage(*qrImage, qrPath)
        || !writeImage(*channelImage, channelPath)) {
        removeFiles(written);
        return;
    }

    const ZRPowerPointMacros::JoinInfoSlideTexts texts =
        ZRPowerPointMacros::joinInfoSlideTexts(ZRServerURLs::pollingDomain(), qrPath, phonePath, channelPath);
    if (!m_services.powerPointProxy->insertJoinInfoSlide(slide, texts)) {
        // The slide keeps the pictures of its previous rebuild.
        removeFiles(written);
        return;
    }
    // Declared outside the locked block so that the old files can be deleted after the mutex is
    // released. On a slide's first rebuild the list is empty and nothing is deleted; on the second
    // it holds the three paths of the first.
    QStringList previous;
    {
        const std::scoped_lock lock(joinImagesMutex);
        previous = joinImagesBySlide().value(slide->guid());
        joinImagesBySlide().insert(slide->guid(), written);
    }
    removeFiles(previous);
}

void ZRSelectedQuestions::setItemsToDisplayParticipantLeaderSlide(std::optional<int> items)
{
    if (!items)
        return;
    for (const auto& slide : m_participantLeaderSlides) {
        if (slide->questionType() == ZRQuestionType::participantLeader)
            updateParticipantLeaderSlide(edit(slide, [&](ZRQuestion& s) { s.setItemsToDisplay(*items); }));
    }
}

void ZRSelectedQuestions::setAnimationEffectParticipantLeaderSlide(std::optional<QMAnimationEffect> effect)
{
    if (!effect)
        return;
    for (const auto& slide : m_participantLeaderSlides) {
        if (slide->questionType() == ZRQuestionType::participantLeader)
            updateParticipantLeaderSlide(edit(slide, [&](ZRQuestion& s) { s.setAnimationEffect(*effect); }));
    }
}

void ZRSelectedQuestions::setItemsToDisplayInTeamLeaderSlide(std::optional<int> /*items*/)
{
}

void ZRSelectedQuestions::setAnimationEffectInTeamLeaderSlide(std::optional<QMAnimationEffect> effect)
{
    if (!effect)
        return;
    for (const auto& slide : m_teamLeaderSlides) {
        // Passing false selects the team leader slide; the ranking setters pass true.
        if (slide->questionType() == ZRQuestionType::teamLeader)
            updateTeamSlide(edit(slide, [&](ZRQuestion& s) { s.setAnimationEffect(*effect); }), false);
    }
}

void ZRSelectedQuestions::setItemsToDisplayInTeamRankingSlide(std::optional<int> items)
{
    if (!items)
        return;
    for (const auto& slide : m_teamRankingSlides) {
        if (slide->questionType() == ZRQuestionType::teamRankingLeader)
            updateTeamSlide(edit(slide, [&](ZRQuestion& s) { s.setItemsToDisplay(*items); }), true);
    }
}

void ZRSelectedQuestions::setAnimationEffectInTeamRankingSlide(std::optional<QMAnimationEffect> effect)
{
    if (!effect)
        return;
    for (const auto& slide : m_teamRankingSlides) {
        if (slide->questionType() == ZRQuestionType::teamRankingLeader)
            updateTeamSlide(edit(slide, [&](ZRQuestion& s) { s.setAnimationEffect(*effect); }), true);
    }
}

void ZRSelectedQuestions::updateParticipantLeaderSlide(const QuestionPointer& slide)
{
    if (!slide)
        return;
    const std::optional<QImage> placeholder = m_services.bundleImage(kParticipantPlaceholderName);
    if (!placeholder) {
        logError(QStringLiteral("The picture ") + kParticipantPlaceholderName + QStringLiteral(" is missing"));
        return;
    }
    const QString folder = m_services.avatarFolder;
    if (!m_services.fileSystem->createDirectory(folder, true)) {
        logError(QStringLiteral("Unable to create the folder ") + folder);
        return;
    }
    // The name is fixed, so each update writes the picture again over the same file.
    const QString path = QDir(folder).filePath(kParticipantPlaceholderName + QStringLiteral(".png"));
    if (!writeImage(*placeholder, path))
        return;
    m_services.powerPointProxy->insertOrUpdateParticipantLeaderSlide(slide, path);
}

void ZRSelectedQuestions::updateTeamSlide(const QuestionPointer& slide, bool ranking)
{
    if (!slide)
        return;
    // The number of items to display also sets the number of pictures; the paths travel as one
    // delimited string.
    const QString urls = getAnimalURLs(slide->itemsToDisplay()).join(kAnimalImageURLDelimiter);
    if (ranking)
        m_services.powerPointProxy->insertOrUpdateTeamRankingSlide(slide, urls);
    else
        m_services.powerPointProxy->insertOrUpdateTeamLeaderSlide(slide, urls);
}

// Gives one path per number from 1 to count, so 3 yields animal1.png, animal2.png and animal3.png,
// and 0 or less yields an empty list. A file that already exists is reused without loading its
// picture again.
QStringList ZRSelectedQuestions::getAnimalURLs(int count)
{
    const QString folder = m_services.avatarFolder;
    if (!m_services.fileSystem->createDirectory(folder, true))
        logError(QStringLiteral("Unable to create the folder ") + folder);
    QStringList paths;
    for (int n = 1; n <= count; ++n) {
        const QString name = QStringLiteral("animal") + QString::number(n);
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        if (!QFile::exists(path)) {
            if (const std::optional<QImage> image = m_services.bundleImage(name))
                writeImage(*image, path);
        }
        // Added whether or not a picture could be written, so the list keeps count entries and the
        // entry at index n - 1 stays that of picture n.
        paths << path;
    }
    return paths;
}
