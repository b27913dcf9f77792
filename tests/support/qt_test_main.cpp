#include <QTemporaryDir>

#include <gtest/gtest.h>

// The logic tests run under a bare QCoreApplication, the drawing tests under a
// QGuiApplication, the window tests under a QApplication: each gets only what it needs.
#if defined(UNARIO_TEST_WIDGETS)
#include "resource_library/system_faces.h"
#include <QApplication>
using TestApplication = QApplication;
#elif defined(UNARIO_TEST_GUI)
#include "resource_library/system_faces.h"
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs the tests start speak English, whatever the locale of whoever runs them; a
    // test of another language says so.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        qunsetenv(name);
    qputenv("LANG", "C.UTF-8");
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    TestApplication app(argc, argv);
#if defined(UNARIO_TEST_WIDGETS) || defined(UNARIO_TEST_GUI)
    installSystemFaceSubstitutions();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
