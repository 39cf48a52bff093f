#pragma once

#include "LumoraCore/Models/DTOs/User.h"

#include "Platform/Collections/OrderedDictionary.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Lumora {

// A list derived from the users tree, kept from one tree to the next. The list is gathered user
// by user, in stored order, then finished (sorted, say). A change below a user replaces that
// user's handle and leaves every other user the same object, so only the users whose handle
// changed are gathered again; the others' records are taken from the previous gathering as they
// are. When the gathering comes out the same, the published list stays the very same list.
template <class List>
class UsersListMemo {
public:
    using Users = Platform::OrderedDictionary<qint32, User>;

    // gather(userHandle, list) appends one user's records; finish(gathered) gives the list to
    // publish. An equal list keeps the storage the subscribers already hold.
    template <class Gather, class Finish>
    void update(const Users &users, const Gather &gather, const Finish &finish)
    {
        if (m_input && m_input->isSharedWith(users))
            return;

        std::vector<Slice> slices;
        slices.reserve(users.size());
        std::vector<List> fresh;
        qsizetype total = 0;
        // The gathering is the previous one while no user brings new records and the records
        // taken over follow each other as they did.
        bool same = true;
        qsizetype expectedBegin = 0;
        for (const auto &[key, user] : users.sharedEntries()) {
            const Slice *previous = previousSlice(key, slices.size());
            if (previous && previous->user == &user.get()) {
                if (previous->count != 0) {
                    same = same && previous->begin == expectedBegin;
                    expectedBegin += previous->count;
                }
                slices.push_back(*previous);
            } else {
                List records;
                gather(user, records);
                same = same && records.isEmpty();
                slices.push_back(Slice{key, &user.get(), -1, records.size()});
                fresh.push_back(std::move(records));
            }
            total += slices.back().count;
        }
        same = same && expectedBegin == m_gathered.size();
        m_previousIndex.clear();

        if (!same) {
            List gathered;
            gathered.reserve(total);
            auto next = fresh.begin();
            for (Slice &slice : slices) {
                const qsizetype begin = gathered.size();
                if (slice.begin < 0) {
                    gathered.append(std::move(*next++));
                } else {
                    const auto *records = m_gathered.constData() + slice.begin;
                    for (qsizetype i = 0; i < slice.count; ++i)
                        gathered.append(records[i]);
                }
                slice.begin = begin;
            }
            List built = finish(gathered);
            if (!(built == m_output)) {
                m_replaced = std::move(m_output);
                m_output = std::move(built);
            }
            m_gathered = std::move(gathered);
        } else {
            for (Slice &slice : slices)
                slice.begin = std::max<qsizetype>(slice.begin, 0);
        }
        m_slices = std::move(slices);
        // Held for the identity of its users: an address seen again is the same object.
        m_input = users;
    }

    const List &output() const { return m_output; }
    // The list that output() replaced, never equal to it.
    const List &replaced() const { return m_replaced; }

private:
    // One user's records in the gathering.
    struct Slice {
        qint32 key = 0;
        const User *user = nullptr;
        qsizetype begin = 0;
        qsizetype count = 0;
    };

    // The user's slice in the previous gathering: at the same place when the users kept their
    // order, else found by key.
    const Slice *previousSlice(qint32 key, std::size_t index)
    {
        if (index < m_slices.size() && m_slices[index].key == key)
            return &m_slices[index];
        if (m_previousIndex.isEmpty())
            for (std::size_t i = 0; i < m_slices.size(); ++i)
                m_previousIndex.insert(m_slices[i].key, i);
        const auto found = m_previousIndex.constFind(key);
        return found == m_previousIndex.cend() ? nullptr : &m_slices[*found];
    }

    std::optional<Users> m_input;
    std::vector<Slice> m_slices;
    QHash<qint32, std::size_t> m_previousIndex;
    List m_gathered;
    List m_output;
    List m_replaced;
};

} // namespace Lumora
