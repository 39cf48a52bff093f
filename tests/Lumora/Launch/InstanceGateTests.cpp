/*
 * Checks which launches of the program may go on running and what the others hand over. The first
 * test covers finding a callback address among the arguments; the other two admit several launches
 * against one runtime directory. The admission that wins holds the instance, and later launches
 * reach it as signals, so it must stay alive while they are made.
 */
#include "Lumora/Launch/InstanceGate.h"
#include "Platform/Process/SingleInstance.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using Lumora::InstanceGate;

TEST(InstanceGateTest, FindsTheFirstLumoraUrlAfterTheProgramName)
{
    // The first match wins, so "lumora:x" is taken and "lumora:y" ignored. The upper-case scheme
    // is found as well and compares equal because a QUrl stores its scheme in lower case. The
    // entry at index 0 is skipped even if it looks like an address.
    const struct {
        const char *name;
        QStringList arguments;
        std::optional<QUrl> url;
    } cases[] = {
        {"none", {"lumora"}, std::nullopt},
        {"launch arguments", {"lumora", "--settings", "--synthesis"}, std::nullopt},
        {"callback", {"lumora", "lumora://auth-desktop?code=c&state=s"}, QUrl("lumora://auth-desktop?code=c&state=s")},
        {"upper-case scheme", {"lumora", "LUMORA://auth-desktop"}, QUrl("lumora://auth-desktop")},
        {"after an option", {"lumora", "--settings", "lumora:x", "lumora:y"}, QUrl("lumora:x")},
        {"other schemes", {"lumora", "https://lumora.example", "file:///tmp/x"}, std::nullopt},
        {"the program name is no url", {"lumora://x"}, std::nullopt},
        {"plain words", {"lumora", "lumora"}, std::nullopt},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(InstanceGate::launchUrl(entry.arguments), entry.url) << entry.name;
}

TEST(InstanceGateTest, OnlyTheFirstPlainLaunchProceeds)
{
    QTemporaryDir root;
    const QString dir = root.path() + "/run";

    // Made before an instance exists, and still in scope when the plain launch below succeeds, so
    // it must not keep a claim of its own.
    InstanceGate::Admission urlFirst = InstanceGate::admit({"lumora", "lumora://auth-desktop"}, dir, "app");
    EXPECT_FALSE(urlFirst.proceed) << "a URL launch never starts the program";
    EXPECT_EQ(urlFirst.instance, nullptr);

    InstanceGate::Admission first = InstanceGate::admit({"lumora"}, dir, "app");
    ASSERT_TRUE(first.proceed);
    ASSERT_NE(first.instance, nullptr);
    int raises = 0;
    std::vector<QUrl> urls;
    QObject::connect(first.instance.get(), &Platform::SingleInstance::raiseRequested, [&] { ++raises; });
    QObject::connect(first.instance.get(), &Platform::SingleInstance::urlReceived,
                     [&](const QUrl &url) { urls.push_back(url); });

    // Both launches are turned away while the first holds the instance, but each leaves something
    // behind: the plain one a request to raise the window, the other its address.
    EXPECT_FALSE(InstanceGate::admit({"lumora", "--settings"}, dir, "app").proceed);
    EXPECT_FALSE(InstanceGate::admit({"lumora", "lumora://auth-desktop?code=c"}, dir, "app").proceed);
    // The signals arrive through the event loop, so they have to be awaited.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return raises == 1 && urls.size() == 1; }));
    EXPECT_EQ(urls.front(), QUrl("lumora://auth-desktop?code=c"));
}

TEST(InstanceGateTest, AnUnusableRuntimeDirectoryLetsOnlyAPlainLaunchGoOn)
{
    QTemporaryDir root;
    QFile(root.path() + "/file").open(QIODevice::WriteOnly);
    const QString unusable = root.path() + "/file";
    const InstanceGate::Admission plain = InstanceGate::admit({"lumora"}, unusable, "app");
    EXPECT_TRUE(plain.proceed);
    // Going on does not imply an instance: here the launch proceeds with a null one, so a caller
    // has to test the pointer before using it.
    EXPECT_EQ(plain.instance, nullptr);
    EXPECT_FALSE(InstanceGate::admit({"lumora", "lumora://x"}, unusable, "app").proceed);
}
