// A third reference: the same 41 controls as Orthavel's window (ten Read buttons, ten
// answers, ten result fields, ten corrections, a finish button; the score line as the
// 42nd is left out with the corrections hidden) as plain Qt widgets, in the same places
// and fonts' sizes, with no styling, custom painting, palette or icon. What any window of
// these controls costs.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    window.resize(539, 412);
    for (int i = 0; i < 10; ++i) {
        const int top = 24 + 32 * i;
        auto* read = new QPushButton(QStringLiteral("Read  %1").arg(i + 1), &window);
        read->setGeometry(16, top, 65, 25);
        (new QLineEdit(&window))->setGeometry(96, top - 1, 145, 27);
        auto* result = new QLineEdit(&window);
        result->setGeometry(248, top, 24, 24);
        result->hide();
        auto* correction = new QLineEdit(&window);
        correction->setGeometry(280, top - 1, 153, 27);
        correction->hide();
    }
    (new QPushButton(QStringLiteral("I'm Done!"), &window))->setGeometry(16, 360, 113, 25);
    window.show();
    return QApplication::exec();
}
