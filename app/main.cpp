#include "app/installed_data.h"
#include "app/simulator.h"
#include "resource_library/system_faces.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("unario"));
    QApplication::setApplicationVersion(QStringLiteral(UNARIO_VERSION));
    installSystemFaceSubstitutions();
    // Qt's own dialogs (colours, files) speak Japanese like the rest of the panel.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QDir::setCurrent(InstalledData(QCoreApplication::applicationDirPath(),
                                   QStringLiteral(UNARIO_DATA_FROM_EXECUTABLE))
                         .startFolder(QDir::currentPath()));

    Simulator simulator;
    simulator.start();
    return app.exec();
}
