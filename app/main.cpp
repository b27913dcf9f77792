#include "app/installed_data.h"
#include "app/simulator.h"
#include "app/simulator_command_line.h"
#include "platform/utf8_characters.h"
#include "resource_library/japanese_interface.h"
#include "resource_library/system_faces.h"
#include "settings_file/settings_file_place.h"
#include "translations/message_catalogue.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <optional>

int main(int argc, char *argv[])
{
    // Read before the application connects to the display, so that --help, --version and a
    // misuse answer where there is none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    const SimulatorCommandLine commandLine(arguments);
    if (commandLine.action() != SimulatorCommandLine::Action::Run) {
        // Said in the user's language, which takes an application; the arguments are read again
        // under it, so a start that goes on pays nothing for it.
        const QCoreApplication core(argc, argv);
        MessageCatalogue::installFor(QLocale::system());
        const SimulatorCommandLine told(arguments);
        const bool printed = told.action() == SimulatorCommandLine::Action::Print;
        std::fputs(told.text().toUtf8().constData(), printed ? stdout : stderr);
        return printed ? 0 : 2;
    }
    // A settings file grown past the user's size limit is a failed save that the user is told
    // of, and not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Qt reads the system's font configuration when it lays out the first text; read on a worker
    // while the application connects to the display, it is there by then.
    const std::future<FcBool> fontConfiguration = std::async(std::launch::async, &FcInit);
    // Without a session's runtime folder (no login session, as through su) Qt warns on standard
    // error and makes one in /tmp; a private one serves as well and says nothing.
    std::optional<QTemporaryDir> runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeFolder.emplace();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    }
    QApplication app(argc, argv);
    useUtf8Characters();
    QApplication::setApplicationName(QStringLiteral("unario"));
    QApplication::setApplicationVersion(QStringLiteral(UNARIO_VERSION));
    installSystemFaceSubstitutions();
    MessageCatalogue::installFor(QLocale::system());
    MessageCatalogue::installForWindows();
    // Qt's own dialogs (colours, files, dates) speak Japanese like the rest of the panel.
    const JapaneseInterface japanese;

    // A feed given as the desktop gives an opened file; found where the program was started.
    const QString feed = commandLine.feed();
    const QString feedPath = feed.isEmpty() ? QString() : QFileInfo(feed).absoluteFilePath();

    const InstalledData installed(QCoreApplication::applicationDirPath(),
                                  QStringLiteral(UNARIO_DATA_FROM_EXECUTABLE));
    QDir::setCurrent(installed.startFolder(QDir::currentPath()));

    Simulator simulator;
    simulator.useSettingsFile(SettingsFilePlace::ofThisProgram(!installed.samplesFolder().isEmpty()));
    if (!feedPath.isEmpty())
        simulator.openFeedAtStart(feedPath);
    return simulator.run();
}
