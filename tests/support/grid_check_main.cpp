// mirvak_grid_check PICTURE WIDTH HEIGHT: whether a screenshot of a new classic board of
// WIDTH × HEIGHT cells shows every grid line between its cells. Prints the lines missing and
// exits 1; 0 when all are there, 2 when the picture or the board cannot be read.
#include "tests/support/grid_check.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const QImage снимок(QString::fromLocal8Bit(argv[1]));
    const int ширина = std::atoi(argv[2]), высота = std::atoi(argv[3]);
    if (снимок.isNull() || ширина < 1 || высота < 1) {
        std::fprintf(stderr, "%s: cannot read %s or the board %s × %s\n", argv[0], argv[1], argv[2],
                     argv[3]);
        return 2;
    }
    const QRect доска = НайтиДоску(снимок);
    if (доска.isEmpty()) {
        std::fprintf(stderr, "%s: no dark-blue board in %s\n", argv[0], argv[1]);
        return 2;
    }
    const QStringList нет = ПропущенныеЛинии(снимок, доска, ширина, высота);
    for (const QString& линия : нет)
        std::printf("missing: %s\n", линия.toUtf8().constData());
    std::printf("board at %d,%d %d×%d px: %lld of %d lines missing\n", доска.x(), доска.y(),
                доска.width(), доска.height(), static_cast<long long>(нет.size()),
                ширина + высота - 2);
    return нет.isEmpty() ? 0 : 1;
}
