/*
 * Checks the table model behind the responses list: how participants are sorted, and what text and
 * status a row gives for its participant's response. The model gets the participants and the
 * snapshot of the question separately and has no rows until a question is selected. The rows are
 * read through the model's data roles, as a view would read them. The last test joins
 * ZRParticipantSortOrder and the model and compares them with a plain stable sort.
 */
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPollingWindows/ZRParticipantSortOrder.h"
#include "ZKPollingWindows/ZRResponsesSnapshot.h"
#include "ZKPollingWindows/ZRResponsesTableModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An unset and an empty clicker id are different inputs; the row test below passes both.
ZRVelaParticipant person(const QString& id, const QString& first, const QString& last, const QString& email = {},
                         std::optional<QString> clickerId = std::nullopt)
{
    ZRVelaParticipant participant;
    participant.id = id;
    participant.firstName = first;
    participant.lastName = last;
    participant.email = email;
    participant.clickerId = std::move(clickerId);
    return participant;
}

ZRResponse typed(const QString& participantId, const QString& text)
{
    return {participantId, {}, text, std::nullopt, {}};
}

QStringList names(const QList<ZRVelaParticipant>& participants)
{
    QStringList result;
    for (const ZRVelaParticipant& participant : participants)
        result.append(participant.displayName());
    return result;
}

TEST(ZRResponsesTableModel, SortsByDisplayNameCaseSensitivelyKeepingTies)
{
    const QList<ZRVelaParticipant> sorted = ZRResponsesTableModel::sortedByDisplayName({
        person(u"1"_s, u"bob"_s, u""_s),
        person(u"2"_s, u"Alice"_s, u""_s),
        person(u"3"_s, u"Carol"_s, u""_s),
        person(u"4"_s, u"Alice"_s, u""_s, u"first@example.edu"_s),
    });
    // Upper case sorts before lower case, so bob comes after Carol. The two Alices compare equal
    // and keep their input order, 2 before 4.
    EXPECT_EQ(names(sorted), (QStringList{u"Alice"_s, u"Alice"_s, u"Carol"_s, u"bob"_s}));
    EXPECT_EQ(sorted.at(0).id, u"2"_s);
    EXPECT_EQ(sorted.at(1).id, u"4"_s);
}

TEST(ZRResponsesTableModel, RowsShowTheResponseAndItsStatus)
{
    ZRResponsesTableModel model;
    model.setParticipants({
        person(u"a"_s, u"Ana"_s, u"Silva"_s, u"ana@example.edu"_s),
        person(u"b"_s, u""_s, u""_s, u""_s, u"12AB34"_s),
        person(u"c"_s, u"Cy"_s, u"Ode"_s, u""_s, u""_s),
        person(u"d"_s, u"Dee"_s, u"Lee"_s, u"dee@example.edu"_s),
    });
    EXPECT_EQ(model.rowCount(), 0) << "no question selected";

    // "<b>Blue</b>" is the correct answer.
    auto question = std::make_shared<ZRShortAnswerQuestion>();
    question->setKeywords({u"<b>Blue</b>"_s});
    // Filled by hand: a answers with the keyword, b with something else, and c and d have no
    // response at all.
    ZRResponsesSnapshot snapshot;
    snapshot.questionCount = 1;
    snapshot.selectedIndex = 0;
    snapshot.question = question;
    snapshot.hasCorrectAnswer = true;
    snapshot.responses.insert(u"a"_s, typed(u"a"_s, u"<b>Blue</b>"_s));
    snapshot.responses.insert(u"b"_s, typed(u"b"_s, u"Red"_s));
    model.setSnapshot(snapshot);
    ASSERT_EQ(model.rowCount(), 4);

    struct Row {
        QString detail;
        QString avatarLastName;
        QString response;
        ZRResponsesTableModel::Status status;
        QString statusText;
    };
    // Markup in an answer is shown as typed. b has no email, so the clicker id takes its place; c
    // has an empty clicker id, which counts as none and leaves the detail blank.
    const QList<Row> expected = {
        {u"ana@example.edu"_s, u"Silva"_s, u"Response: <b>Blue</b>"_s, ZRResponsesTableModel::Status::correct,
         u"Correct"_s},
        {u"Clicker ID: 12AB34"_s, u""_s, u"Response: Red"_s, ZRResponsesTableModel::Status::incorrect, u"Incorrect"_s},
        {u""_s, u"Ode"_s, u""_s, ZRResponsesTableModel::Status::noResponse, u"No Response"_s},
        {u"dee@example.edu"_s, u"Lee"_s, u""_s, ZRResponsesTableModel::Status::noResponse, u"No Response"_s},
    };
    for (int row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(row);
        const QModelIndex index = model.index(row);
        EXPECT_EQ(index.data(ZRResponsesTableModel::DetailRole).toString(), expected[row].detail);
        EXPECT_EQ(index.data(ZRResponsesTableModel::AvatarLastNameRole).toString(), expected[row].avatarLastName);
        EXPECT_EQ(index.data(ZRResponsesTableModel::ResponseRole).toString(), expected[row].response);
        EXPECT_EQ(index.data(ZRResponsesTableModel::StatusRole).toInt(), int(expected[row].status));
        EXPECT_EQ(index.data(ZRResponsesTableModel::StatusTextRole).toString(), expected[row].statusText);
    }

    // Without correct answers a response has no status; an anonymous question shows only that.
    snapshot.hasCorrectAnswer = false;
    // The question still has its keyword, so it is the snapshot's flag alone that takes the status
    // away.
    snapshot.responses.insert(u"a"_s, typed(u"a"_s, u"Blue"_s));
    model.setSnapshot(snapshot);
    EXPECT_EQ(model.index(0).data(ZRResponsesTableModel::StatusRole).toInt(), int(ZRResponsesTableModel::Status::none));
    EXPECT_EQ(model.index(0).data(ZRResponsesTableModel::StatusTextRole).toString(), u""_s);
    snapshot.anonymous = true;
    model.setSnapshot(snapshot);
    // c and d did not respond, yet they read Anonymous as well, and no status tells them apart
    // from a and b.
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.index(row).data(ZRResponsesTableModel::ResponseRole).toString(), u"Anonymous"_s);
        EXPECT_EQ(model.index(row).data(ZRResponsesTableModel::StatusRole).toInt(),
                  int(ZRResponsesTableModel::Status::none));
    }
}

// 20,000 participants, names in no order with ties, most of them answering: the order kept
// between refreshes (participants joining, one renamed) and the texts made on demand show what
// a full sort and the question's own texts give.
TEST(ZRResponsesTableModel, TwentyThousandParticipantsShowTheSortedRowsAndTheirTexts)
{
    constexpr int count = 20000;
    QList<ZRVelaParticipant> participants;
    // 7919 shares no factor with 10,000, so the numbers 0 to 9,999 come up in mixed order and
    // twice each: participants 0 and 10,000 are both Name0. These pairs are the ties.
    for (int index = 0; index < count; ++index)
        participants.append(person(QString::number(index), u"Name%1"_s.arg((index * 7919) % (count / 2)), u"Last"_s,
                                   u"p%1@example.edu"_s.arg(index)));
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    for (const char16_t* answer : {u"Red", u"Green", u"Blue", u"Yellow"})
        question->addAnswer(ZRAnswer(QString::fromUtf16(answer)));
    question->setCorrect(true, 2);
    // Every third participant answers, 6,667 in all, with its number modulo 4 as the choice.
    // Participant 6 picks 2, Blue, which is correct; participant 3 picks 3, Yellow, which is not.
    for (int index = 0; index < count; index += 3)
        question->addResponse({QString::number(index), {index % 4}, {}, std::nullopt, {}});

    ZRParticipantSortOrder order;
    // The results are not used: the two calls leave an order behind for 19,000 and then 19,990
    // participants, which the later call has to extend to 20,000.
    order.sorted(participants.mid(0, count - 1000));
    order.sorted(participants.mid(0, count - 10));
    // Participant 500 was sorted before as Name9500 and now belongs at the top, so its kept
    // position no longer holds.
    participants[500].firstName = u"Aaron"_s;
    ZRResponsesTableModel model;
    model.setParticipants(order.sorted(participants));
    model.setSnapshot(ZRResponsesSnapshot::fromPolledQuestions({question}, 0));

    QList<ZRVelaParticipant> expected = participants;
    // The expected rows come from a full sort from scratch, where ties stay in input order.
    std::stable_sort(expected.begin(), expected.end(), [](const ZRVelaParticipant& left, const ZRVelaParticipant& right) {
        return QString::compare(left.displayName(), right.displayName(), Qt::CaseSensitive) < 0;
    });
    ASSERT_EQ(model.rowCount(), count);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = model.index(row);
        const ZRVelaParticipant& participant = expected.at(row);
        ASSERT_EQ(index.data(Qt::DisplayRole).toString(), participant.displayName()) << row;
        // The names in a tie are equal, so only the id shows that the two kept their order.
        ASSERT_EQ(model.participants().at(row).id, participant.id) << row;
        const int number = participant.id.toInt();
        const bool answered = number % 3 == 0;
        // Rebuilt from the number just as it was added above, so that the question's own text can
        // be compared with the model's.
        const ZRResponse response{participant.id, {number % 4}, {}, std::nullopt, {}};
        ASSERT_EQ(index.data(ZRResponsesTableModel::ResponseRole).toString(),
                  answered ? u"Response: "_s + question->responseText(response) : QString())
            << row;
        ASSERT_EQ(index.data(ZRResponsesTableModel::StatusTextRole).toString(),
                  !answered ? u"No Response"_s : (number % 4 == 2 ? u"Correct"_s : u"Incorrect"_s))
            << row;
    }
}

} // namespace
