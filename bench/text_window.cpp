// A second reference: the bare window with one line edit holding a word, so the font
// library is loaded as it must be for any window that shows text.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text"));
    window.resize(539, 412);
    auto* field = new QLineEdit(QStringLiteral("because"), &window);
    field->setGeometry(96, 24, 145, 27);
    window.show();
    return QApplication::exec();
}
