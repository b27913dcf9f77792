// The floor of bench/startup.sh: a Qt window with nothing in it, shown as soon as it can be.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    const QApplication app(argc, argv);
    QWidget window;
    window.resize(690, 307);
    window.show();
    return QApplication::exec();
}
