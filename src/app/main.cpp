// Program entry.
#include "table_demo_window.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelko"));
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--demo-table") == 0) {
            const int size = std::atoi(argv[i + 1]);
            if (size < 1 || size > 5) {
                std::fprintf(stderr, "pelko: the window size of --demo-table is 1..5\n");
                return 2;
            }
            return pelko::RunTableDemo(size);
        }
    }
    std::fprintf(stderr, "usage: pelko --demo-table N   (N = window size 1..5)\n");
    return 2;
}
