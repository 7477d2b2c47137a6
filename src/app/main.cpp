// Program entry.
#include "main_window.h"
#include "program_faces.h"
#include "program_folders.h"
#include "table_demo_window.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

// Sets up the application, then runs either the table demo or the main window; the demo returns
// before the program folder is set up.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelko"));
    pelko::UseProgramFaces();
    // A flag counts only when a value follows it, so i + 1 < argc keeps argv[i + 1] in range and a
    // trailing --demo-table starts the normal window.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--demo-table") == 0) {
            // atoi gives 0 for text that is not a number, and the range check then rejects it with
            // exit code 2.
            const int size = std::atoi(argv[i + 1]);
            if (size < 1 || size > 5) {
                std::fprintf(stderr, "pelko: the window size of --demo-table is 1..5\n");
                return 2;
            }
            return pelko::RunTableDemo(size);
        }
    }
    pelko::InitProgramFolder(QApplication::arguments());
    pelko::MainWindow window;
    int exitCode = 0;
    QObject::connect(&window, &pelko::MainWindow::Ended, &app, [&exitCode](int code) {
        exitCode = code;
        QCoreApplication::exit(code);
    });
    window.show();
    const int loop = QApplication::exec();
    // A nonzero code from Ended wins; otherwise the event loop's own result is returned, e.g. 0
    // after an ordinary quit.
    return exitCode != 0 ? exitCode : loop;
}
