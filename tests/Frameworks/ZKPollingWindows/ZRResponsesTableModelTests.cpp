#include "ZKPollingWindows/ZRResponsesTableModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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

    ZRResponsesSnapshot snapshot;
    snapshot.questionCount = 1;
    snapshot.selectedIndex = 0;
    snapshot.responses.insert(u"a"_s, {u"<b>Blue</b>"_s, true});
    snapshot.responses.insert(u"b"_s, {u"Red"_s, false});
    model.setSnapshot(snapshot);
    ASSERT_EQ(model.rowCount(), 4);

    struct Row {
        QString detail;
        QString avatarLastName;
        QString response;
        ZRResponsesTableModel::Status status;
        QString statusText;
    };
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
    snapshot.responses.insert(u"a"_s, {u"Blue"_s, std::nullopt});
    model.setSnapshot(snapshot);
    EXPECT_EQ(model.index(0).data(ZRResponsesTableModel::StatusRole).toInt(), int(ZRResponsesTableModel::Status::none));
    EXPECT_EQ(model.index(0).data(ZRResponsesTableModel::StatusTextRole).toString(), u""_s);
    snapshot.anonymous = true;
    model.setSnapshot(snapshot);
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.index(row).data(ZRResponsesTableModel::ResponseRole).toString(), u"Anonymous"_s);
        EXPECT_EQ(model.index(row).data(ZRResponsesTableModel::StatusRole).toInt(),
                  int(ZRResponsesTableModel::Status::none));
    }
}

} // namespace
