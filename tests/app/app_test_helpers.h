// What the main-window tests share: a program folder with the shipped club files,
// and a window brought from its title screen to the menu.
#pragma once

#include "main_window.h"

#include <QAction>
#include <QFile>
#include <QTest>

namespace pelko::testing {

inline void CopyClubFiles(const QString& folder) {
    const QString source = qEnvironmentVariable("PELKO_SOURCE_DIR") + QStringLiteral("/data/");
    for (const char* name : {"Pelko.clb", "Pelko.net"}) {
        QVERIFY(QFile::copy(source + name, folder + "/" + name));
        QFile::setPermissions(folder + "/" + name, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// An item of the window's popup menu by its object name ("Quit", "GenCount", ...).
inline QAction* PopupItem(MainWindow& w, const char* name) {
    QAction* item = w.findChild<QAction*>(QLatin1String(name));
    if (!item) qFatal("no popup item %s", name);
    return item;
}

// No pauses and a 1 ms computer tick; any key ends the title screen.
inline void StartToMenu(MainWindow& w) {
    w.SetPausePercent(0);
    w.SetTickInterval(1);
    w.show();
    QTRY_VERIFY(w.StartUpDone());
    QCOMPARE(w.Screen(), MainWindow::ScreenState::Title);
    QTest::keyClick(&w, Qt::Key_Space);
    QTRY_COMPARE(w.Screen(), MainWindow::ScreenState::Menu);
}

}  // namespace pelko::testing
