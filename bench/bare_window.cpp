// The least that a Qt program with a window full of keys costs: the reference for the start-up benchmark.

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>

int main(int argc, char** argv) {
    constexpr int side = 10;
    const QApplication application(argc, argv);
    QWidget window;
    auto* grid = new QGridLayout(&window);
    for (int key = 0; key < side * side; ++key)
        grid->addWidget(new QPushButton(QString::number(key)), key / side, key % side);
    window.show();
    return QApplication::exec();
}
