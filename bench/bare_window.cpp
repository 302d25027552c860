// The yardstick of the start-up bench: a bare Qt Widgets program up to its
// first window, as the program is timed up to its splash screen.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(480, 300);
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
