/*
 * Provides ready-made questions and a fixture that connects ZRSelectedQuestions models to a fake
 * PowerPoint. The fixture builds the proxy first and the session on top of it, then lends both to
 * the models it creates, so a model must be gone before the fixture is. What a model does can be
 * read in two places: the macro calls recorded by the fake, and the list of opened windows. Macro
 * calls are counted from a mark that clearCalls() moves forward, so a test can leave out those
 * made during its setup.
 */
#include "SelectedQuestionsFixture.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>

namespace TestQuestions {

std::shared_ptr<ZRMultipleChoiceQuestion> choice(const QString& guid, int answerCount)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setGuid(guid);
    question->setQuestionText(QStringLiteral("Which one?"));
    QList<ZRAnswer> answers;
    // Texts are numbered from 1: a count of 2 gives "Answer 1" and "Answer 2", and a count of 0
    // gives a question without answers.
    for (int i = 0; i < answerCount; ++i)
        answers.append(ZRAnswer(QStringLiteral("Answer %1").arg(i + 1)));
    question->setAnswers(answers);
    return question;
}

std::shared_ptr<ZRShortAnswerQuestion> shortAnswer(const QString& guid, bool wordCloud)
{
    auto question = std::make_shared<ZRShortAnswerQuestion>();
    question->setGuid(guid);
    question->setQuestionText(QStringLiteral("One word?"));
    // Both kinds are the same class, so this flag is the only difference between them.
    question->setIsWordCloud(wordCloud);
    return question;
}

std::shared_ptr<ZRNumericResponseQuestion> numeric(const QString& guid)
{
    auto question = std::make_shared<ZRNumericResponseQuestion>();
    question->setGuid(guid);
    question->setQuestionText(QStringLiteral("How many?"));
    return question;
}

std::shared_ptr<ZRHotSpotQuestion> hotSpot(const QString& guid)
{
    auto question = std::make_shared<ZRHotSpotQuestion>();
    question->setGuid(guid);
    return question;
}

std::shared_ptr<ZRJoinInfoSlide> joinSlide(const QString& guid)
{
    auto slide = std::make_shared<ZRJoinInfoSlide>();
    slide->setGuid(guid);
    slide->setQuestionText(QStringLiteral("Join"));
    return slide;
}

std::shared_ptr<ZRParticipantLeaderSlide> participantLeader(const QString& guid)
{
    auto slide = std::make_shared<ZRParticipantLeaderSlide>();
    slide->setGuid(guid);
    return slide;
}

std::shared_ptr<ZRTeamLeaderSlide> teamLeader(const QString& guid)
{
    auto slide = std::make_shared<ZRTeamLeaderSlide>();
    slide->setGuid(guid);
    return slide;
}

std::shared_ptr<ZRTeamRankingSlide> teamRanking(const QString& guid)
{
    auto slide = std::make_shared<ZRTeamRankingSlide>();
    slide->setGuid(guid);
    return slide;
}

} // namespace TestQuestions

namespace {

// A window that records what the model asks of it.
class RecordingResultSlideWindow final : public ZRAddResultSlideWindowProtocol
{
public:
    explicit RecordingResultSlideWindow(std::shared_ptr<QList<SelectedQuestionsFixture::OpenedWindow>> record)
        : m_record(std::move(record))
    {
        // Taken before the append, so it is the position of the entry added next: 0 for the first
        // window, 1 for the second.
        m_index = m_record->size();
        m_record->append(SelectedQuestionsFixture::OpenedWindow{});
    }

    // Looks the entry up by index each time, because a later window's append may move the list's
    // elements and would leave a stored pointer dangling.
    void setQuestion(const std::shared_ptr<ZRQuestion>& question) override { (*m_record)[m_index].question = question; }
    void show() override { ++(*m_record)[m_index].shows; }

private:
    // Shared with the fixture, so the record can still be read after the window has been
    // destroyed.
    std::shared_ptr<QList<SelectedQuestionsFixture::OpenedWindow>> m_record;
    qsizetype m_index = 0;
};

// A small picture of one colour per name, so each file can be told apart.
std::optional<QImage> testImage(const QString& name)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    // The remainder lies between 0 and 359, which is the range fromHsv() accepts for a hue. The
    // same name gives the same colour, and an image is returned for every name.
    image.fill(QColor::fromHsv(static_cast<int>(qHash(name) % 360), 200, 200));
    return image;
}

} // namespace

SelectedQuestionsFixture::SelectedQuestionsFixture()
{
    // Set before the proxy exists, so PowerPoint already counts as running when the proxy is
    // created.
    fake.updateState({{QStringLiteral("running"), true}});
    ZRPowerPointProxy::Services services = proxyServices(runner);
    services.wordCloudFolder = folder.filePath(QStringLiteral("WordCloudImages"));
    proxy = std::make_unique<ZRPowerPointProxy>(services);
    session = std::make_unique<ZRPowerPointPollingSession>(sessionServices(*proxy), simulated, clock);
}

SelectedQuestionsFixture::~SelectedQuestionsFixture()
{
    // The session was built on the proxy, so it has to go first.
    session.reset();
    proxy.reset();
}

ZRSelectedQuestions::Services SelectedQuestionsFixture::modelServices()
{
    ZRSelectedQuestions::Services services;
    // The model gets plain pointers here and owns none of these objects.
    services.powerPointProxy = proxy.get();
    services.session = session.get();
    services.settings = &settings;
    services.fileSystem = fileSystem.get();
    services.center = &center;
    services.logger = &logger;
    services.bundleImage = testImage;
    services.joinInfoImagesFolder = joinImagesFolder();
    services.avatarFolder = avatarFolder();
    // Captures the fixture, so the function must not be called after the fixture is destroyed.
    // Each call adds one to windowsMade and one entry to openedWindows.
    services.makeAddResultSlideWindow = [this] {
        ++windowsMade;
        return std::make_unique<RecordingResultSlideWindow>(openedWindows);
    };
    return services;
}

std::unique_ptr<ZRSelectedQuestions>
SelectedQuestionsFixture::select(const QList<std::shared_ptr<ZRQuestion>>& questions)
{
    auto model = std::make_unique<ZRSelectedQuestions>(modelServices());
    for (const auto& question : questions) {
        // The session learns of the question before the model does, so the model is not given one
        // the session lacks. Both receive the same object, in the order of the list.
        session->addQuestion(question);
        model->addQuestion(question);
    }
    return model;
}

QList<QJsonObject> SelectedQuestionsFixture::macroCalls() const
{
    // Skips the calls made before the mark: with five recorded and a mark of 3, the last two are
    // returned.
    return fake.calls(QStringLiteral("macro")).mid(m_callsSeen);
}

QStringList SelectedQuestionsFixture::macroNames() const
{
    QStringList names;
    for (const QJsonObject& call : macroCalls())
        names << call.value(QStringLiteral("name")).toString();
    return names;
}

void SelectedQuestionsFixture::clearCalls()
{
    // Only moves the mark; the fake keeps its full record.
    m_callsSeen = fake.calls(QStringLiteral("macro")).size();
}

void SelectedQuestionsFixture::failMacro(const QString& name)
{
    // Starts from the names already listed, so several macros can be made to fail one after
    // another. A missing entry reads as an empty array.
    QJsonArray failing = fake.state().value(QStringLiteral("failingMacros")).toArray();
    failing.append(name);
    fake.updateState({{QStringLiteral("failingMacros"), failing}});
}

QString SelectedQuestionsFixture::joinImagesFolder() const
{
    // Only puts the path together; the folder is not created here.
    return folder.filePath(QStringLiteral("JoinInfoImportImages"));
}

QString SelectedQuestionsFixture::avatarFolder() const
{
    return folder.filePath(QStringLiteral("Avatars"));
}
