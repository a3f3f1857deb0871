#include "ZKDataObjects/ZRAnswer.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKPollingWindows/ZRResponsesSnapshot.h"
#include "ZKPollingWindows/ZRResponsesTableModel.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

// One refresh of the responses window as its rows are rebuilt: the participants sorted, the
// selected question's responses copied (20 polled questions, each answered by everyone) and
// every row's texts read, as a scroll through the whole list would read them.
namespace {

struct Session {
    QList<ZRVelaParticipant> participants;
    QList<std::shared_ptr<ZRQuestion>> polled;
};

Session makeSession(int participantCount)
{
    Session session;
    for (int index = 0; index < participantCount; ++index) {
        ZRVelaParticipant participant;
        participant.id = QStringLiteral("p%1").arg(index);
        // Names in no order: the sort has work to do.
        participant.firstName = QStringLiteral("Name%1").arg((index * 7919) % participantCount);
        participant.lastName = QStringLiteral("Last");
        participant.email = participant.id + QStringLiteral("@example.edu");
        session.participants.append(participant);
    }
    for (int number = 0; number < 20; ++number) {
        auto question = std::make_shared<ZRMultipleChoiceQuestion>();
        for (const char* answer : {"Red", "Green", "Blue", "Yellow"})
            question->addAnswer(ZRAnswer(QString::fromLatin1(answer)));
        question->setCorrect(true, 2);
        for (int index = 0; index < participantCount; ++index) {
            ZRResponse response;
            response.participantId = QStringLiteral("p%1").arg(index);
            response.answerIndexes = {index % 4};
            question->addResponse(response);
        }
        session.polled.append(question);
    }
    return session;
}

void BM_RefreshResponsesWindow(benchmark::State& state)
{
    const Session session = makeSession(static_cast<int>(state.range(0)));
    ZRResponsesTableModel model;
    for (auto _ : state) {
        model.setParticipants(ZRResponsesTableModel::sortedByDisplayName(session.participants));
        model.setSnapshot(ZRResponsesSnapshot::fromPolledQuestions(session.polled, 19));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            benchmark::DoNotOptimize(index.data(Qt::DisplayRole));
            benchmark::DoNotOptimize(index.data(ZRResponsesTableModel::ResponseRole));
            benchmark::DoNotOptimize(index.data(ZRResponsesTableModel::StatusTextRole));
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefreshResponsesWindow)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
