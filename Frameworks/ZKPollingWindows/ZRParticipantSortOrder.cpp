/*
 * Keeps the last input list and its sorted names, and on each call redoes just the part after the
 * first changed participant. The unchanged prefix keeps its place in m_order, the rest is sorted
 * separately, and one merge joins the two. m_last and m_order must always describe the same list,
 * so the mutex is held for the whole call.
 */
#include "ZKPollingWindows/ZRParticipantSortOrder.h"

#include <algorithm>
#include <iterator>

namespace {

// A cached name is reused while these four fields match, so displayName() must not depend on
// others.
bool sameDisplayName(const ZRVelaParticipant& left, const ZRVelaParticipant& right)
{
    return left.firstName == right.firstName && left.lastName == right.lastName && left.email == right.email
        && left.clickerId == right.clickerId;
}

} // namespace

QList<ZRVelaParticipant> ZRParticipantSortOrder::sorted(const QList<ZRVelaParticipant>& participants)
{
    const std::lock_guard lock(m_mutex);
    const qsizetype common = std::min(m_last.size(), participants.size());
    qsizetype kept = 0;
    while (kept < common && sameDisplayName(m_last.at(kept), participants.at(kept)))
        ++kept;
    // If the second of three participants changed, kept is 1: entries 1 and 2 go and are sorted
    // anew. Erasing leaves the remaining entries in order, as the merge requires.
    if (kept < m_last.size())
        std::erase_if(m_order, [kept](const Entry& entry) { return entry.index >= kept; });

    std::vector<Entry> added;
    added.reserve(static_cast<std::size_t>(participants.size() - kept));
    for (qsizetype index = kept; index < participants.size(); ++index)
        added.push_back({participants.at(index).displayName(), index});
    // Plain string order, case-sensitive; equal names stay in list order, so those sorted
    // before come first.
    const auto byName = [](const Entry& left, const Entry& right) {
        return QString::compare(left.name, right.name, Qt::CaseSensitive) < 0;
    };
    std::stable_sort(added.begin(), added.end(), byName);
    std::vector<Entry> merged;
    merged.reserve(m_order.size() + added.size());
    std::merge(std::make_move_iterator(m_order.begin()), std::make_move_iterator(m_order.end()),
               std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               std::back_inserter(merged), byName);
    m_order = std::move(merged);
    m_last = participants;

    QList<ZRVelaParticipant> result;
    result.reserve(participants.size());
    // Taken from the new list, so changes in fields not compared above still come through.
    for (const Entry& entry : m_order)
        result.append(participants.at(entry.index));
    return result;
}
