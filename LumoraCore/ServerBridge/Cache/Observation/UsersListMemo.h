#pragma once

#include "LumoraCore/Models/DTOs/User.h"

#include "Platform/Collections/ChunkedList.h"
#include "Platform/Collections/OrderedDictionary.h"

#include <QHash>
#include <QList>

#include <optional>
#include <utility>
#include <vector>

namespace Lumora {

// A list derived from the users tree, kept from one tree to the next. Each user's records are
// one chunk of the list, gathered in stored order, and the list is then finished (sorted, say).
// A change below a user replaces that user's handle and leaves every other user the same object,
// so only the users whose handle changed are gathered again: the other users' chunks are taken
// over as they are, shared with every list that holds them, their records the very same
// objects. A list may also keep a changed user's chunk when its records still show the same
// (see keeps below). When the gathering comes out the same, the published list stays the very
// same list.
template <class Record>
class UsersListMemo {
public:
    using Users = Platform::OrderedDictionary<qint32, User>;
    using List = Platform::ChunkedList<Record>;
    using Chunk = typename List::Chunk;

    // The default: a changed user is always gathered again.
    static bool gathersAgain(const Platform::Shared<User> &, const Chunk &) { return false; }

    // gather(userHandle, records) appends one user's records; finish(gathered) gives the list to
    // publish. An equal list keeps the storage the subscribers already hold. keeps(userHandle,
    // records), when given, tells whether the records gathered from the user's previous handle
    // stand for the new one too; they are then taken over instead of gathered again.
    template <class Gather, class Finish, class Keeps = decltype(&gathersAgain)>
    void update(const Users &users, const Gather &gather, const Finish &finish, const Keeps &keeps = &gathersAgain)
    {
        if (m_input && m_input->isSharedWith(users))
            return;

        // The slots are rebuilt in the spare vector, which keeps its capacity from update to
        // update; a slot taken over is moved, its key unique to it.
        std::vector<Slot> &slots = m_spareSlots;
        slots.clear();
        slots.reserve(users.size());
        std::vector<Chunk> chunks;
        chunks.reserve(users.size());
        for (const auto &[key, user] : users.sharedEntries()) {
            Slot *previous = previousSlot(key, slots.size());
            if (previous && previous->user == &user.get()) {
                slots.push_back(std::move(*previous));
                // Never matched again, whatever happens to this update.
                previous->user = nullptr;
            } else if (previous && previous->user && keeps(user, previous->records)) {
                slots.push_back(Slot{key, &user.get(), std::move(previous->records)});
                previous->user = nullptr;
            } else {
                Chunk records;
                gather(user, records);
                slots.push_back(Slot{key, &user.get(), std::move(records)});
            }
            if (!slots.back().records.isEmpty())
                chunks.push_back(slots.back().records);
        }
        m_previousIndex.clear();
        m_slots.swap(slots);
        m_spareSlots.clear();
        // Held for the identity of its users: an address seen again is the same object.
        m_input = users;

        if (sameChunks(chunks, m_gathered.chunks()))
            return;
        m_gathered = List(std::move(chunks));
        List built = finish(m_gathered);
        if (!(built == m_output)) {
            m_replaced = std::move(m_output);
            m_output = std::move(built);
        }
    }

    const List &output() const { return m_output; }
    // The list that output() replaced, never equal to it.
    const List &replaced() const { return m_replaced; }

private:
    // One user's records.
    struct Slot {
        qint32 key = 0;
        const User *user = nullptr;
        Chunk records;
    };

    static bool sameChunks(const std::vector<Chunk> &a, const std::vector<Chunk> &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Chunk &x, const Chunk &y) {
            return x.constData() == y.constData() && x.size() == y.size();
        });
    }

    // The user's slot in the previous gathering: at the same place when the users kept their
    // order, else found by key.
    Slot *previousSlot(qint32 key, std::size_t index)
    {
        if (index < m_slots.size() && m_slots[index].key == key)
            return &m_slots[index];
        if (m_previousIndex.isEmpty())
            for (std::size_t i = 0; i < m_slots.size(); ++i)
                m_previousIndex.insert(m_slots[i].key, i);
        const auto found = m_previousIndex.constFind(key);
        return found == m_previousIndex.cend() ? nullptr : &m_slots[*found];
    }

    std::optional<Users> m_input;
    std::vector<Slot> m_slots;
    std::vector<Slot> m_spareSlots;
    QHash<qint32, std::size_t> m_previousIndex;
    List m_gathered;
    List m_output;
    List m_replaced;
};

} // namespace Lumora
