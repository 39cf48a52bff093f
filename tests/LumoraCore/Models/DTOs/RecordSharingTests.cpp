/*
 * Runs one typed test over the record types, from a single node up to a dictionary of users. For
 * each type, a Sample specialization builds a filled record, tells whether two records share
 * storage, and lists writes to try. The test copies a record, checks the sharing, applies one
 * write to the copy and compares the original with a newly built record. Bigger samples are built
 * from smaller ones, so the ids chosen in make() must match those looked up in writes().
 */
#include "LumoraCore/Models/DTOs/User.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Lumora;
using namespace LumoraTest;

namespace {

// Every mirrored record copies in O(1): its copy shares every string and dictionary with the
// original, and a write to the copy, however deep, never shows in the original.
template <class T>
struct Write {
    const char *name;
    // Must change the value it is given, since the test also expects the written copy to differ
    // from the original.
    std::function<void(T &)> apply;
};

// Declared without a definition, so a type added to Records without its own specialization fails
// to compile instead of going untested.
template <class T>
struct Sample;

template <class K, class V>
bool shares(const Platform::OrderedDictionary<K, V> &a, const Platform::OrderedDictionary<K, V> &b)
{
    // Two empty dictionaries would prove nothing about sharing, so an empty one counts as a
    // failure and forces make() to fill it.
    return !a.isEmpty() && a.isSharedWith(b);
}

template <>
struct Sample<SynchroNode> {
    static SynchroNode make() { return makeNode(1, QDateTime::fromSecsSinceEpoch(1'700'000'000)); }
    static bool sharesStorage(const SynchroNode &a, const SynchroNode &b) { return a.path.isSharedWith(b.path); }
    static std::vector<Write<SynchroNode>> writes()
    {
        return {{"scalar", [](SynchroNode &n) { n.progress = 42; }},
                {"string", [](SynchroNode &n) { n.path.append(u'x'); }}};
    }
};

template <>
struct Sample<ErrorInfo> {
    static ErrorInfo make()
    {
        ErrorInfo error = makeError(7, 1000);
        error.path = QStringLiteral("/a/%1").arg(error.dbId); // on the heap: a literal is never shared
        return error;
    }
    static bool sharesStorage(const ErrorInfo &a, const ErrorInfo &b) { return a.path.isSharedWith(b.path); }
    static std::vector<Write<ErrorInfo>> writes()
    {
        // Indexing a non-const QString detaches it first, so this covers a write in place next to
        // the appends used by other samples. It needs a path that is not empty.
        return {{"scalar", [](ErrorInfo &e) { e.autoResolved = true; }},
                {"string", [](ErrorInfo &e) { e.path[0] = u'!'; }}};
    }
};

template <>
struct Sample<AvailableDrive> {
    static AvailableDrive make() { return makeAvailableDrive(5, 1); }
    static bool sharesStorage(const AvailableDrive &a, const AvailableDrive &b) { return a.name.isSharedWith(b.name); }
    static std::vector<Write<AvailableDrive>> writes()
    {
        return {{"scalar", [](AvailableDrive &d) { d.userId = 9; }},
                {"string", [](AvailableDrive &d) { d.name.append(u'x'); }}};
    }
};

template <>
struct Sample<Synchro> {
    static Synchro make()
    {
        Synchro synchro = makeSynchro(1000, 100);
        // Keys 1 and 7 are the ones the "node" and "error" writes look up; find() is dereferenced
        // there without a check.
        synchro.synchNodes.set(1, Sample<SynchroNode>::make());
        synchro.errors.set(7, Sample<ErrorInfo>::make());
        return synchro;
    }
    static bool sharesStorage(const Synchro &a, const Synchro &b)
    {
        return a.localPath.isSharedWith(b.localPath) && shares(a.synchNodes, b.synchNodes) &&
               shares(a.errors, b.errors);
    }
    static std::vector<Write<Synchro>> writes()
    {
        return {{"scalar", [](Synchro &s) { s.supportVfs = true; }},
                {"string", [](Synchro &s) { s.localPath.append(u'x'); }},
                {"node", [](Synchro &s) { s.synchNodes.find(1)->path.append(u'x'); }},
                {"error", [](Synchro &s) { s.errors.find(7)->path[0] = u'!'; }}};
    }
};

template <>
struct Sample<Drive> {
    static Drive make()
    {
        // The first synchro is the filled sample, which gives the deep write a node to reach; the
        // second is a plain sibling.
        return withSynchros(makeDrive(100, 10, 1), {Sample<Synchro>::make(), makeSynchro(1001, 100)});
    }
    static bool sharesStorage(const Drive &a, const Drive &b)
    {
        return a.name.isSharedWith(b.name) && shares(a.synchros, b.synchros);
    }
    static std::vector<Write<Drive>> writes()
    {
        // Goes from drive to synchro 1000 to its node 1, so both nested dictionaries have to
        // separate from the original's.
        return {{"scalar", [](Drive &d) { d.locked = true; }},
                {"string", [](Drive &d) { d.name.append(u'x'); }},
                {"two levels down", [](Drive &d) { d.synchros.find(1000)->synchNodes.find(1)->progress = 3; }}};
    }
};

template <>
struct Sample<Account> {
    // Drive 100 brings synchros 1000 and 1001 with it, and the deep write below uses 1001. Drive
    // 101 is the one the User sample renames.
    static Account make() { return withDrives(makeAccount(10, 1), {Sample<Drive>::make(), makeDrive(101, 10, 1)}); }
    static bool sharesStorage(const Account &a, const Account &b)
    {
        return a.name.isSharedWith(b.name) && shares(a.drives, b.drives);
    }
    static std::vector<Write<Account>> writes()
    {
        return {
            {"scalar", [](Account &a) { a.accountId = 1; }},
            {"string", [](Account &a) { a.name.append(u'x'); }},
            {"two levels down", [](Account &a) { a.drives.find(100)->synchros.find(1001)->localPath.append(u'x'); }}};
    }
};

template <>
struct Sample<User> {
    static User make()
    {
        // The avatar and the available drive added below are required: sharesStorage()
        // dereferences the avatar and rejects empty dictionaries.
        User user = withAccounts(makeUser(1), {Sample<Account>::make()});
        user.availableDrives.set(5, makeAvailableDrive(5, 1));
        user.avatar = QByteArray("avatar bytes");
        return user;
    }
    static bool sharesStorage(const User &a, const User &b)
    {
        return a.name.isSharedWith(b.name) && a.avatar->isSharedWith(*b.avatar) && shares(a.accounts, b.accounts) &&
               shares(a.availableDrives, b.availableDrives);
    }
    static std::vector<Write<User>> writes()
    {
        return {{"scalar", [](User &u) { u.isStaff = true; }},
                {"string", [](User &u) { u.email = QStringLiteral("me@example.org"); }},
                {"bytes", [](User &u) { u.avatar->append('x'); }},
                {"two levels down", [](User &u) { u.accounts.find(10)->drives.find(101)->name.append(u'x'); }},
                {"available drive", [](User &u) { u.availableDrives.find(5)->name.append(u'x'); }}};
    }
};

using Users = Platform::OrderedDictionary<qint32, User>;

// Here the dictionary is itself the record, so the writes also cover removing an entry, which
// changes the container and not a value inside it.
template <>
struct Sample<Users> {
    static Users make()
    {
        Users users;
        users.set(1, Sample<User>::make());
        users.set(2, makeUser(2));
        return users;
    }
    static bool sharesStorage(const Users &a, const Users &b) { return shares(a, b); }
    static std::vector<Write<Users>> writes()
    {
        return {{"entry", [](Users &u) { u.find(2)->isConnected = false; }},
                {"two levels down", [](Users &u) { u.find(1)->accounts.find(10)->drives.find(100)->locked = true; }},
                {"removal", [](Users &u) { u.remove(1); }}};
    }
};

template <class T>
class RecordSharingTest : public testing::Test {
};

using Records = testing::Types<SynchroNode, ErrorInfo, AvailableDrive, Synchro, Drive, Account, User, Users>;
TYPED_TEST_SUITE(RecordSharingTest, Records);

TYPED_TEST(RecordSharingTest, ACopySharesStorageAndAWriteToItNeverReachesTheOriginal)
{
    using S = Sample<TypeParam>;
    // The original and the copy are rebuilt for each write, so one write cannot hide or cause the
    // failure of the next.
    for (const Write<TypeParam> &write : S::writes()) {
        SCOPED_TRACE(write.name);
        const TypeParam original = S::make();
        TypeParam copy = original;
        // Has to come before the write, which is expected to end the sharing.
        EXPECT_TRUE(S::sharesStorage(copy, original));

        write.apply(copy);
        // Compared with a new record and not with a saved copy: a copy would share the same
        // storage and change along with the original, hiding the very leak being tested. This
        // needs make() to return equal values on each call.
        EXPECT_EQ(original, S::make());
        // Guards against a write that does nothing, which would otherwise pass the check above.
        EXPECT_NE(copy, original);
    }
}

} // namespace
