// The stand-in's activity: the rows a front end gets with the synchronisations' list when the
// stand-in is started with --activity-rows, and the kinds of row the activity tick goes round.
#include "StandinFixture.h"

#include <QFileInfo>

#include <algorithm>

namespace EndToEnd {
namespace {

using namespace Lumora;

constexpr qint32 kFirstSynchro = 1;
// Seeded rows take consecutive ids from this base: the row with index 12 is looked up as 1000012.
constexpr qint32 kSeededIds = 1000000;

// A node's fields as one line, for comparing kinds of row.
QString kindOf(const SynchroNode &node)
{
    // The part after '>' is the new path and stays empty for a row without one. The cast on the
    // size is there because %lld takes a long long.
    return node.path + u'>' + node.newPath +
           QString::asprintf(" t%d d%d i%d s%d p%d %lldB", int(node.type), int(rawValue(node.direction)),
                             int(rawValue(node.instruction)), int(rawValue(node.status)), int(node.progress),
                             static_cast<long long>(node.size));
}

// The order counts for the seeded rows: row n must match entry n % 10, so row 10 is the first kind
// again and row 24 is the fifth. The tick test only asks that each entry be present.
const QStringList kRowKinds{
    QStringLiteral("Demo/file-1.txt> t1 d1 i1 s2 p100 4096B"),
    QStringLiteral("Demo/file-2.txt> t1 d2 i5 s2 p100 4096B"),
    QStringLiteral("Demo/file-3.txt> t1 d1 i6 s6 p42 4096B"),
    QStringLiteral("Demo/file-4.txt> t1 d2 i5 s6 p-1 4096B"),
    QStringLiteral("Demo/file-5.txt> t1 d1 i6 s1 p0 4096B"),
    QStringLiteral("Demo/file-6.txt>Demo/file-6 renamed.txt t1 d1 i4 s2 p100 4096B"),
    QStringLiteral("Demo/file-7.txt> t1 d2 i3 s2 p100 4096B"),
    QStringLiteral("Demo/Folder 8> t2 d2 i5 s2 p100 0B"),
    QStringLiteral("file-9.txt> t1 d1 i1 s2 p100 4096B"),
    QStringLiteral("Demo/file-10.txt> t1 d1 i1 s2 p100 0B"),
};

} // namespace

TEST_F(StandinTest, ActivityRowsSeedTheFirstSynchronisationWithEveryKindOfRowOnFilesThatExist)
{
    const QString root = temporary.filePath(QStringLiteral("synchronised"));
    // With the interval at 0 no paced rows join the seeded ones, so the count can settle at
    // exactly 25, two and a half rounds of the ten kinds.
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/SyncRoot.json"),
                      QStringLiteral("--sync-root"), root, QStringLiteral("--activity-interval"), QStringLiteral("0"),
                      QStringLiteral("--activity-rows"), QStringLiteral("25")});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(waitUntil([&] { return core->synchro(kFirstSynchro)->synchNodes.size() == 25; }));

    const Synchro &synchro = *core->synchro(kFirstSynchro);
    for (qint32 index = 0; index < 25; ++index) {
        SCOPED_TRACE(index);
        const auto node = synchro.getSynchNode(kSeededIds + index);
        ASSERT_TRUE(node);
        EXPECT_EQ(kindOf(*node), kRowKinds.at(index % kRowKinds.size()));
    }
    // The sixth file is looked for under its new name, the one after '>' in its row.
    for (const char *path : {"Demo/file-1.txt", "Demo/file-6 renamed.txt", "file-9.txt", "Demo/file-10.txt"})
        EXPECT_TRUE(QFileInfo(synchro.localPath + u'/' + QString::fromLatin1(path)).isFile()) << path;
    EXPECT_TRUE(QFileInfo(synchro.localPath + QStringLiteral("/Demo/Folder 8")).isDir());
}

TEST_F(StandinTest, TheActivityTickGoesRoundTheKindsOfRow)
{
    startStandin({}, {QStringLiteral("--activity-interval"), QStringLiteral("20")});
    ASSERT_TRUE(connect());
    QStringList seen;
    // The list is rebuilt at each poll from the rows held at that moment, so all the kinds must be
    // present together; having passed by earlier is not enough. Further kinds do no harm. On a
    // timeout the message prints the kinds last seen, which shows the missing one.
    ASSERT_TRUE(waitUntil([&] {
        seen.clear();
        for (const auto &[id, node] : core->synchro(kFirstSynchro)->synchNodes.sharedEntries())
            if (!seen.contains(kindOf(node)))
                seen << kindOf(node);
        return std::all_of(kRowKinds.begin(), kRowKinds.end(),
                           [&](const QString &kind) { return seen.contains(kind); });
    })) << seen.join(u'\n').toStdString();
}

} // namespace EndToEnd
