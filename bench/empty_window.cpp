// The yardstick for the game's start-up: a bare Qt main window with a menu bar and nothing
// else, its drawing area of the size given as WIDTHxHEIGHT (logical pixels). Ctrl+Q ends it.
// With MIRVAK_REPORT_FIRST_FRAME set it reports its first paint as the game does.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <chrono>
#include <cstdio>

namespace {

class Area final : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0, 0, 128));
        static bool reported = false;
        if (!reported && qEnvironmentVariableIsSet("MIRVAK_REPORT_FIRST_FRAME")) {
            reported = true;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
            std::fprintf(stderr, "first-frame %lld\n", static_cast<long long>(ns));
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int width = 199, height = 221;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    auto* game = window.menuBar()->addMenu(QStringLiteral("&Игра      "));
    auto* quit = game->addAction(QStringLiteral("&Выход"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(quit, &QAction::triggered, &app, &QApplication::quit);
    window.addAction(quit);
    window.menuBar()->addMenu(QStringLiteral("&Справка"));
    auto* area = new Area;
    area->setFixedSize(width, height);
    window.setCentralWidget(area);
    window.show();
    return app.exec();
}
