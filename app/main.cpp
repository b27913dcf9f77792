#include "main_window/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("unario"));
    QApplication::setApplicationVersion(QStringLiteral(UNARIO_VERSION));

    Form1 panel;
    panel.Form_Load();
    return app.exec();
}
