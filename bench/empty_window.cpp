// The yardstick for the game's start-up: a bare Qt main window with a menu bar and nothing
// else, its drawing area of the size given as WIDTHxHEIGHT (logical pixels). Ctrl+Q ends it.
// With MIRVAK_REPORT_FIRST_FRAME set it reports its first paint as the game does.
// With a second argument it is the yardstick of a press as well: "cell" repaints, in another
// colour, the 16 × 16 square under a press, "area" all of the drawing area.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

class Area final : public QWidget {
  public:
    enum class Press { None, Cell, Whole };
    Press press = Press::None;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (press == Press::None) return;
        if (press == Press::Whole) {
            whole_ = !whole_;
            update();
            return;
        }
        const QPoint p = e->position().toPoint();
        cell_ = QRect(p.x() / 16 * 16, p.y() / 16 * 16, 16, 16);
        ++presses_;
        update(cell_);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), whole_ ? QColor(192, 192, 192) : QColor(0, 0, 128));
        if (!cell_.isNull())
            painter.fillRect(cell_, presses_ % 2 ? QColor(192, 192, 192) : QColor(0, 0, 128));
        static bool reported = false;
        if (!reported && qEnvironmentVariableIsSet("MIRVAK_REPORT_FIRST_FRAME")) {
            reported = true;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
            std::fprintf(stderr, "first-frame %lld\n", static_cast<long long>(ns));
        }
    }

  private:
    bool whole_ = false;
    QRect cell_;
    int presses_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int width = 199, height = 221;
    const bool pressArg = argc > 2 && (std::strcmp(argv[2], "cell") == 0 ||
                                       std::strcmp(argv[2], "area") == 0);
    if ((argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) ||
        (argc > 2 && !pressArg) || argc > 3) {
        std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT [cell|area]]\n", argv[0]);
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
    if (pressArg)
        area->press = std::strcmp(argv[2], "cell") == 0 ? Area::Press::Cell : Area::Press::Whole;
    area->setFixedSize(width, height);
    window.setCentralWidget(area);
    window.show();
    return app.exec();
}
