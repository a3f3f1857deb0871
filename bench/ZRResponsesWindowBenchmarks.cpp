#include "BenchmarkRatioReporter.h"
#include "ZKDataObjects/ZRAnswer.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKPollingWindows/ZRParticipantSortOrder.h"
#include "ZKPollingWindows/ZRResponsesSnapshot.h"
#include "ZKPollingWindows/ZRResponsesTableModel.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>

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

// The window's refresh at 20,000 participants: the order kept since the last refresh (ten
// participants joined or left since), the responses copied, and the texts of the rows a window
// shows read. Beside it, the same refresh reading every row after a full sort.
void BM_RefreshShownRows(benchmark::State& state)
{
    const Session session = makeSession(static_cast<int>(state.range(0)));
    const QList<ZRVelaParticipant> fewer = session.participants.mid(0, session.participants.size() - 10);
    ZRParticipantSortOrder order;
    order.sorted(fewer);
    ZRResponsesTableModel model;
    bool all = true;
    for (auto _ : state) {
        model.setParticipants(order.sorted(all ? session.participants : fewer));
        model.setSnapshot(ZRResponsesSnapshot::fromPolledQuestions(session.polled, 19));
        for (int row = 0; row < std::min(model.rowCount(), 30); ++row) {
            const QModelIndex index = model.index(row);
            benchmark::DoNotOptimize(index.data(Qt::DisplayRole));
            benchmark::DoNotOptimize(index.data(ZRResponsesTableModel::ResponseRole));
            benchmark::DoNotOptimize(index.data(ZRResponsesTableModel::StatusTextRole));
        }
        all = !all;
    }
}
BENCHMARK(BM_RefreshShownRows)->Arg(20000)->Unit(benchmark::kMillisecond)->Apply(BenchmarkRatioReporter::withSpread);
BENCHMARK(BM_RefreshResponsesWindow)
    ->Name("BM_RefreshEveryRow")
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(BenchmarkRatioReporter::withSpread);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchmarkRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio(std::cout, "Responses window refresh", "BM_RefreshShownRows", "BM_RefreshEveryRow");
    return 0;
}
