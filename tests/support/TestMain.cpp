#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler g_previousHandler = nullptr;

// QAbstractItemModelTester in its Warning mode reports a broken model as warnings of
// "qt.modeltest" and goes on: each one fails the running test.
void failOnModelTesterWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && context.category && qstrcmp(context.category, "qt.modeltest") == 0)
        ADD_FAILURE() << "QAbstractItemModelTester: " << message.toStdString();
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Every test binary runs with a GUI application (offscreen platform) so widgets, timers and
// queued delivery behave as in the program.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Qt starts helper threads; a forking death test must re-execute the binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_previousHandler = qInstallMessageHandler(&failOnModelTesterWarnings);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
