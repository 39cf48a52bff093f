/*
 * Checks how the provider derives light or dark from a palette, when it signals a change, and how
 * an override takes precedence. The first test passes palettes straight to appearanceOf(); the
 * others change the application's palette, which is shared by the whole process, and so use a
 * fixture that puts it back. They check right after each change without running an event loop, so
 * the provider has to react before the setter returns.
 */
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Sets only the two roles that the cases vary; the others keep the default palette's values.
QPalette paletteWith(const QColor &window, const QColor &text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// Restores the application palette whatever the test did to it.
class PaletteAppearanceProviderTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a changed palette does not leak into later tests.
    void TearDown() override { QGuiApplication::setPalette(m_original); }

private:
    // Captured when the fixture is constructed, before the test body can change the palette.
    QPalette m_original = QGuiApplication::palette();
};

} // namespace

// Dark is expected only where the text is lighter than the window, as with #c8ccd4 on #2b2f36.
TEST(PaletteAppearanceTest, ThePaletteDecidesTheAppearance)
{
    struct Case {
        QColor window;
        QColor text;
        Appearance expected;
    };
    const Case cases[] = {
        {Qt::white, Qt::black, Appearance::light},
        {QColor("#efefef"), QColor("#1d1d1d"), Appearance::light},
        {QColor("#1e1e1e"), QColor("#f0f0f0"), Appearance::dark},
        {QColor("#2b2f36"), QColor("#c8ccd4"), Appearance::dark},
        // Equal lightness gives no reason to call the theme dark.
        {QColor("#808080"), QColor("#808080"), Appearance::light},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PaletteAppearanceProvider::appearanceOf(paletteWith(c.window, c.text)), c.expected)
            << c.window.name().toStdString() << " / " << c.text.name().toStdString();
}

TEST_F(PaletteAppearanceProviderTest, FollowsApplicationPaletteChangesAndNotifiesOnce)
{
    // Set before the provider and the spy exist, so the starting state is known and adds no signal
    // to the count.
    QGuiApplication::setPalette(paletteWith(Qt::white, Qt::black));
    PaletteAppearanceProvider provider;
    QSignalSpy changes(&provider, &AppearanceProviding::appearanceChanged);
    ASSERT_EQ(provider.appearance(), Appearance::light);

    QGuiApplication::setPalette(paletteWith(QColor("#1e1e1e"), QColor("#f0f0f0")));
    EXPECT_EQ(provider.appearance(), Appearance::dark);
    ASSERT_EQ(changes.size(), 1);
    // First emission, first argument: the signal carries the new appearance.
    EXPECT_EQ(changes.at(0).at(0).value<Appearance>(), Appearance::dark);

    // Another dark palette changes nothing that anyone needs to redraw for.
    QGuiApplication::setPalette(paletteWith(QColor("#101010"), QColor("#ffffff")));
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(PaletteAppearanceProviderTest, TheOverrideWinsUntilItIsCleared)
{
    QGuiApplication::setPalette(paletteWith(Qt::white, Qt::black));
    PaletteAppearanceProvider provider;
    QSignalSpy changes(&provider, &AppearanceProviding::appearanceChanged);

    provider.setOverride(Appearance::dark);
    EXPECT_EQ(provider.appearance(), Appearance::dark);
    // A light palette under a dark override must change neither the appearance nor the signal
    // count.
    QGuiApplication::setPalette(paletteWith(QColor("#f8f8f8"), QColor("#111111")));
    EXPECT_EQ(provider.appearance(), Appearance::dark);
    EXPECT_EQ(changes.size(), 1);

    // Clearing the override returns to the palette in force now. That one is light, so the
    // appearance flips and a second signal is due.
    provider.setOverride(std::nullopt);
    EXPECT_EQ(provider.appearance(), Appearance::light);
    EXPECT_EQ(changes.size(), 2);
}
