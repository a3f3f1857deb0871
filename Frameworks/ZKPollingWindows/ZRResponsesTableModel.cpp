#include "ZKPollingWindows/ZRResponsesTableModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

QString translated(const char* text, const char* comment)
{
    return QCoreApplication::translate("ZRResponsesViewController", text, comment);
}

bool isClickerOnly(const ZRVelaParticipant& participant)
{
    return participant.email.isEmpty() && participant.clickerId && !participant.clickerId->isEmpty();
}

} // namespace

QList<ZRVelaParticipant> ZRResponsesTableModel::sortedByDisplayName(QList<ZRVelaParticipant> participants)
{
    std::vector<QString> names;
    names.reserve(participants.size());
    for (const ZRVelaParticipant& participant : participants)
        names.push_back(participant.displayName());
    std::vector<qsizetype> order(participants.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype left, qsizetype right) {
        return QString::compare(names[left], names[right], Qt::CaseSensitive) < 0;
    });
    QList<ZRVelaParticipant> sorted;
    sorted.reserve(participants.size());
    for (const qsizetype index : order)
        sorted.append(std::move(participants[index]));
    return sorted;
}

void ZRResponsesTableModel::setParticipants(QList<ZRVelaParticipant> participants)
{
    beginResetModel();
    m_participants = std::move(participants);
    endResetModel();
}

void ZRResponsesTableModel::setSnapshot(ZRResponsesSnapshot snapshot)
{
    beginResetModel();
    m_snapshot = std::move(snapshot);
    endResetModel();
}

int ZRResponsesTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_snapshot.selectedIndex)
        return 0;
    return static_cast<int>(m_participants.size());
}

QVariant ZRResponsesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ZRVelaParticipant& participant = m_participants.at(index.row());
    const auto response = m_snapshot.responses.constFind(participant.id);
    const bool answered = response != m_snapshot.responses.cend();
    switch (role) {
    case Qt::DisplayRole:
        return participant.displayName();
    case DetailRole:
        return isClickerOnly(participant) ? QStringLiteral("Clicker ID: ") + *participant.clickerId : participant.email;
    case EmailRole:
        return participant.email;
    case FirstNameRole:
        return participant.firstName;
    case AvatarLastNameRole:
        return isClickerOnly(participant) ? QString() : participant.lastName;
    case ResponseRole:
        if (m_snapshot.anonymous)
            return translated("Anonymous", "anonymous label");
        return answered ? translated("Response: %1", "response label").arg(response->text) : QString();
    case StatusRole:
    case StatusTextRole: {
        // An anonymous row shows no status at all.
        Status status = Status::none;
        if (!m_snapshot.anonymous && !answered)
            status = Status::noResponse;
        else if (!m_snapshot.anonymous && response->correct)
            status = *response->correct ? Status::correct : Status::incorrect;
        if (role == StatusRole)
            return static_cast<int>(status);
        switch (status) {
        case Status::correct:
            return translated("Correct", "correct label");
        case Status::incorrect:
            return translated("Incorrect", "incorrect label");
        case Status::noResponse:
            return translated("No Response", "no response value");
        case Status::none:
            return QString();
        }
        return QString();
    }
    default:
        return {};
    }
}
