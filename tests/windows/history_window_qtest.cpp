/*
 * Exercises the history window against a temporary folder of history files written with the same
 * helpers the program uses. Fixed supplies constant time and date callbacks, so list labels and
 * entry lines come out the same on every run. Add appends one entry through AppendHistoryEntry.
 * FillFirstFile writes file 1 directly with exactly kHistoryEntriesPerFile entries, an end line
 * and a totals line. Each test writes its files before constructing HistoryWindow, which lists
 * them as it opens. The second test also relies on the static HistoryWindow::RememberedFile to
 * carry the chosen file into a second window.
 */
#include "history_file.h"
#include "history_window.h"
#include "lang.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace pelko {

namespace {
// Every callback returns a constant. FileDate ignores the file's timestamp, which is why both list
// labels further down carry the same date.
HistoryFormats Fixed() {
    HistoryFormats f;
    f.CurrentTime = [] { return QStringLiteral("21:07"); };
    f.CurrentDate = [] { return QStringLiteral("12.12.2026"); };
    f.FileDate = [](const QDateTime&) { return QStringLiteral("12.12.2026"); };
    return f;
}
// kind lands in Ac, which the grid shows in its type column; the four appends below pass 0 to 3
// and read back Local, Net, Account and Tourney. A failing QVERIFY here only returns from this
// helper, so the calling test carries on.
void Add(const QString& folder, const QString& name, uint8_t kind, int result) {
    HisStr e;
    e.HName = name;
    e.HRes = result;
    e.HRei = 1.5;
    e.Ac = kind;
    QVERIFY(AppendHistoryEntry(folder, e, Fixed()).Result == HistoryAppendResult::Written);
}
// Fills file 1 to the brim so the next entries go to file 2.
void FillFirstFile(const QString& folder) {
    QList<QByteArray> lines;
    // Exactly kHistoryEntriesPerFile rows, with HRes counting up from 0, so file 1 is full and the
    // next AppendHistoryEntry opens file 2.
    for (int i = 0; i < kHistoryEntriesPerFile; ++i) {
        HisStr e;
        e.HName = "Filler";
        e.HRes = i;
        e.HRei = 1.5;
        lines << HistoryEntryLine(e, "21:07", "12.12.2026");
    }
    // The end line goes into the same list as the entries, so the totals line below is computed
    // over the entries and the end line together.
    lines << HistoryEndLine();
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    bytes += HistoryTotalsLine(lines) + "\r\n";
    // mkpath also succeeds when the folder already exists, as it does for a fresh QTemporaryDir.
    QDir().mkpath(folder);
    QFile file(HistoryFileName(folder, 1));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile is closed by its destructor when the helper returns, before any append opens the
    // folder.
    file.write(bytes);
}
}  // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT
private slots:
    // With no files, the list holds a single disabled notice and the grid keeps its seven headed
    // columns with no rows; the list width stays fixed at 180 even in this case.
    void NoFilesShowsTheNoticeAndAnEmptyGrid() {
        QTemporaryDir dir;
        HistoryWindow w(dir.path(), Fixed(), false);
        QCOMPARE(w.ListBox1->count(), 1);
        QCOMPARE(w.ListBox1->item(0)->text(), QString("No History Files"));
        QVERIFY(!w.ListBox1->isEnabled());
        QCOMPARE(w.SG->rowCount(), 0);
        QCOMPARE(w.SG->columnCount(), 7);
        QCOMPARE(w.SG->horizontalHeaderItem(2)->text(), QString("Player"));
        QCOMPARE(w.ListBox1->width(), 180);
    }

    void ListsOnlyValidFilesAndShowsTheChosenOne() {
        QTemporaryDir dir;
        FillFirstFile(dir.path());
        Add(dir.path(), "Anna", 0, 12);
        Add(dir.path(), "Anna/Boris", 3, -4);
        Add(dir.path(), "Anna", 1, 7);
        Add(dir.path(), "Anna", 2, 30);
        // File 4 exists but was edited by hand: file 3 is missing, so the list stops at 2.
        QFile damaged(HistoryFileName(dir.path(), 4));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Two hundred copies of one letter, with no entry, end or totals lines.
        damaged.write(QByteArray(200, 'x'));
        damaged.close();

        HistoryWindow w(dir.path(), Fixed(), false);
        QCOMPARE(w.ListBox1->count(), 2);
        // Label form: "File I", the number in four digits, then the file date from FileDate.
        QCOMPARE(w.ListBox1->item(0)->text(), QString("File I0001 12.12.2026"));
        QCOMPARE(w.ListBox1->item(1)->text(), QString("File I0002 12.12.2026"));
        // The last file is shown first.
        QCOMPARE(w.SG->rowCount(), 4);
        // Rows follow append order, so row 1 holds the second append with its negative result.
        QCOMPARE(w.SG->item(1, 2)->text(), QString("Anna/Boris"));
        QCOMPARE(w.SG->item(1, 4)->text(), QString("-4"));
        // HRei 1.5 is shown with two decimals and a comma as the separator.
        QCOMPARE(w.SG->item(0, 5)->text(), QString("1,50"));
        const QStringList types{"Local", "Net", "Account", "Tourney"};
        // Kind 0 keeps the palette's text colour; kinds 1, 2 and 3 are green, red and blue.
        const QList<QColor> colours{w.palette().color(QPalette::Text), QColor(0, 128, 0), QColor(255, 0, 0),
                                    QColor(0, 0, 255)};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(w.SG->item(r, 6)->text(), types[r]);
            QCOMPARE(w.SG->item(r, 6)->foreground().color(), colours[r]);
        }
        QVERIFY(w.SG->item(0, 2)->textAlignment() & Qt::AlignLeft);
        QVERIFY(w.SG->item(0, 3)->textAlignment() & Qt::AlignHCenter);
        // The current row starts on the last entry, and only the current row's first cell carries
        // the highlight; moving to row 0 moves the highlight and clears it from row 3.
        QCOMPARE(w.SG->currentRow(), 3);
        QCOMPARE(w.SG->item(3, 0)->background().color(), QColor(255, 204, 204));
        w.SG->setCurrentCell(0, 0);
        QCOMPARE(w.SG->item(0, 0)->background().color(), QColor(255, 204, 204));
        QVERIFY(w.SG->item(3, 0)->background().color() != QColor(255, 204, 204));

        // Clicking the other file shows its games and is remembered for the next opening.
        w.ListBox1->setCurrentRow(0);
        // List row 0 is file 1, which holds exactly kHistoryEntriesPerFile entries.
        QCOMPARE(w.SG->rowCount(), kHistoryEntriesPerFile);
        QCOMPARE(w.SG->columnWidth(2), 190);  // room for the scroll bar
        // The date shows whole in its column, and the window is no wider than the
        // smallest main window, even with the list's scroll bar.
        const QFontMetrics metrics(w.SG->font());
        QVERIFY(metrics.horizontalAdvance(w.SG->item(0, 1)->text()) <= w.SG->columnWidth(1));
        QVERIFY2(w.width() <= 760, qPrintable(QString::number(w.width())));
        // The choice of list row 0 just above is remembered as file 1, so the second window,
        // opened decorated through its third argument, starts on that row. Its date cells take the
        // decorated grid colours.
        QCOMPARE(HistoryWindow::RememberedFile(), 1);
        HistoryWindow again(dir.path(), Fixed(), true);
        QCOMPARE(again.ListBox1->currentRow(), 0);
        const HistoryColours decorated = HistoryGridColours(true);
        QCOMPARE(decorated.HeaderBack, QColor(136, 0, 226));
        QCOMPARE(again.SG->item(0, 1)->background().color(), QColor(227, 185, 255));

        // Screenshots are taken only when PELKO_SHOT_DIR is set; w goes back to file 2, both
        // windows are shown and given 30 ms to paint before the grab.
        const QString shots = qEnvironmentVariable("PELKO_SHOT_DIR");
        if (!shots.isEmpty()) {
            w.ListBox1->setCurrentRow(1);
            w.show();
            again.show();
            QTest::qWait(30);
            w.grab().save(shots + "/history_plain.png");
            again.grab().save(shots + "/history_decorated.png");
        }
    }
};

}  // namespace pelko

QTEST_MAIN(pelko::HistoryWindowTest)
#include "history_window_qtest.moc"
