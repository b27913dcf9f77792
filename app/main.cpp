#include "main_window/form1.h"
#include "resource_library/system_faces.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("unario"));
    QApplication::setApplicationVersion(QStringLiteral(UNARIO_VERSION));
    installSystemFaceSubstitutions();

    Form1 panel;
    panel.Form_Load();
    return app.exec();
}
