/*
 * Holds a user record together with the bit set that steers a partial update of it. A caller joins
 * options into one 64-bit integer and passes the set to updated(), which asks contains() for each
 * replaceable field whether the arriving or the stored value goes into the new User. The set
 * operations are bitwise arithmetic on that integer, and being constexpr they can also run at
 * compile time.
 */
#pragma once

#include "LumoraCore/Models/DTOs/Account.h"
#include "LumoraCore/Models/DTOs/AvailableDrive.h"

#include "Platform/Collections/OrderedDictionary.h"

#include <QByteArray>

#include <initializer_list>
#include <optional>

namespace Lumora {

// One signed-in cloud user with its accounts and the drives it could still add.
struct User {
    // Which fields updated() takes from the newer value; dbId is never replaced.
    class UpdateOptions {
    public:
        // Only declared here: a class is incomplete inside its own body and cannot hold constexpr
        // members of its own type. The values follow below the struct.
        static const UpdateOptions userId;
        static const UpdateOptions name;
        static const UpdateOptions firstName;
        static const UpdateOptions email;
        static const UpdateOptions avatar;
        static const UpdateOptions isConnected;
        static const UpdateOptions isStaff;
        static const UpdateOptions accounts;
        static const UpdateOptions availableDrives;
        // What a user signal carries: everything but the accounts and available drives.
        static const UpdateOptions updateSignal;
        static const UpdateOptions all;

        constexpr UpdateOptions() = default;
        constexpr explicit UpdateOptions(qint64 rawValue) : m_rawValue(rawValue) {}
        // Order and repeats make no difference, as the bits are ored: {userId, email} gives 1 | 8
        // = 9.
        constexpr UpdateOptions(std::initializer_list<UpdateOptions> options)
        {
            for (UpdateOptions option : options)
                m_rawValue |= option.m_rawValue;
        }

        constexpr qint64 rawValue() const { return m_rawValue; }
        constexpr bool isEmpty() const { return m_rawValue == 0; }
        constexpr bool contains(UpdateOptions other) const
        {
            // Every bit of `other` must be present: 9 contains 8 but not 12, since 9 & 12 is 8. An
            // empty `other` is contained in any set.
            return (m_rawValue & other.m_rawValue) == other.m_rawValue;
        }
        constexpr bool isSubset(UpdateOptions of) const { return of.contains(*this); }
        constexpr bool isSuperset(UpdateOptions of) const { return contains(of); }

        constexpr UpdateOptions united(UpdateOptions other) const
        {
            return UpdateOptions(m_rawValue | other.m_rawValue);
        }
        constexpr UpdateOptions intersected(UpdateOptions other) const
        {
            return UpdateOptions(m_rawValue & other.m_rawValue);
        }
        constexpr UpdateOptions symmetricDifference(UpdateOptions other) const
        {
            // Keeps the bits found in exactly one of the two sets: 9 ^ 12 = 5.
            return UpdateOptions(m_rawValue ^ other.m_rawValue);
        }
        constexpr UpdateOptions subtracting(UpdateOptions other) const
        {
            // Bits of `other` that are not set here have no effect: 9 & ~12 = 1.
            return UpdateOptions(m_rawValue & ~other.m_rawValue);
        }
        constexpr void insert(UpdateOptions other) { m_rawValue |= other.m_rawValue; }
        constexpr void remove(UpdateOptions other) { m_rawValue &= ~other.m_rawValue; }

        constexpr bool operator==(const UpdateOptions &) const = default;

    private:
        qint64 m_rawValue = 0;
    };

    // updated() fills the fields from here on by position, so a change of order must be made there
    // too.
    qint32 dbId = 0;
    qint32 userId = 0;
    QString name;
    QString firstName;
    QString email;
    Platform::OrderedDictionary<qint32, Account> accounts;               // by Account::dbId
    Platform::OrderedDictionary<qint32, AvailableDrive> availableDrives; // by AvailableDrive::driveId
    std::optional<QByteArray> avatar;                                    // encoded image bytes
    bool isConnected = false;
    bool isStaff = false;

    qint32 id() const { return dbId; }

    // This stored user with the fields selected by `updateOptions` taken from `newer`, or
    // nothing when `newer` is another user. Empty values in `newer` replace too.
    std::optional<User> updated(const User &newer, UpdateOptions updateOptions) const;

    bool operator==(const User &) const = default;
};

// Each field has its own power of two, so joined options never overlap. A bit for a further field
// would be 512, and `all` would have to grow with it.
inline constexpr User::UpdateOptions User::UpdateOptions::userId(1);
inline constexpr User::UpdateOptions User::UpdateOptions::name(2);
inline constexpr User::UpdateOptions User::UpdateOptions::firstName(4);
inline constexpr User::UpdateOptions User::UpdateOptions::email(8);
inline constexpr User::UpdateOptions User::UpdateOptions::avatar(16);
inline constexpr User::UpdateOptions User::UpdateOptions::isConnected(32);
inline constexpr User::UpdateOptions User::UpdateOptions::isStaff(64);
inline constexpr User::UpdateOptions User::UpdateOptions::accounts(128);
inline constexpr User::UpdateOptions User::UpdateOptions::availableDrives(256);
// 1 + 2 + 4 + 8 + 16 + 32 + 64, so bits 128 and 256 stay clear.
inline constexpr User::UpdateOptions User::UpdateOptions::updateSignal(127);
// 127 + 128 + 256, the nine field bits together.
inline constexpr User::UpdateOptions User::UpdateOptions::all(511);

size_t qHash(const User &user, size_t seed = 0);

} // namespace Lumora
