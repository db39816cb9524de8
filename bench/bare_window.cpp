// The floor: a bare Qt 6 window the size of Orthavel's, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(539, 412);
    window.show();
    return QApplication::exec();
}
