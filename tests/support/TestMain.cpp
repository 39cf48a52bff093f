#include <gtest/gtest.h>

#include <QApplication>

// Every test binary runs with a GUI application (offscreen platform) so widgets, timers and
// queued delivery behave as in the program.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Qt starts helper threads; a forking death test must re-execute the binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
