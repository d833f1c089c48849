// Prints the text of the X clipboard, as a paste into another program would take it.
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication приложение(argc, argv);
    std::puts(QGuiApplication::clipboard()->text().toUtf8().constData());
    return 0;
}
