#include "platform/qt/ProgramIcon.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// Build tool: writes the program's icon as a PNG of the given size, for the
// desktop entry. icon-tool <file.png> <size>
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s file.png size\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) return 2;
    return tukan::ProgramPixmap(size).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
