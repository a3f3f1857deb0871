#pragma once

#include "ZKWebService/ZRVelaParticipant.h"

#include <QList>
#include <QString>

#include <mutex>
#include <vector>

// Sorts participants as ZRResponsesTableModel::sortedByDisplayName does, keeping the order
// between calls: the participants that follow those of the last call unchanged (the ones that
// joined since) are sorted alone and merged in. Safe to call from any thread.
class ZRParticipantSortOrder
{
public:
    QList<ZRVelaParticipant> sorted(const QList<ZRVelaParticipant>& participants);

private:
    struct Entry {
        QString name;
        qsizetype index;
    };

    std::mutex m_mutex;
    QList<ZRVelaParticipant> m_last;
    // m_last's display names in order.
    std::vector<Entry> m_order;
};
