/*
 * Checks the attention dialog built from a list of text lines: each line goes to its own label,
 * labels past the list's length stay hidden, a line holding an address becomes a link, and both
 * the Ok button and Escape close the dialog.
 */
#include "attention.h"
#include "attention_window.h"
#include "words.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace pelko {

class AttentionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsTheLinesAndTheLink() {
        const EnglishWords words;
        AttentionWindow window({CantFindTheFile(words, "KavBackG03.dll"), "Second", "https://example.org/get"});
        QCOMPARE(window.windowTitle(), QString("Attention"));
        // The English words fill the file name into the message, keeping the backtick in "Can`t".
        QCOMPARE(window.Line(0)->text(), QString("Can`t find the file KavBackG03.dll"));
        QCOMPARE(window.Line(1)->text(), QString("Second"));
        QVERIFY(window.Line(2)->text().contains("href=\"https://example.org/get\""));
        QCOMPARE(window.OkButton()->text(), QString("Ok"));
    }
    void OneLineHidesTheOthers() {
        AttentionWindow window({"Only"});
        // Visibility only means something once the window is shown, so the one-line window is
        // shown before its labels are checked.
        window.show();
        QVERIFY(window.Line(0)->isVisible());
        QVERIFY(!window.Line(1)->isVisible());
        QVERIFY(!window.Line(2)->isVisible());
    }
    void OkAndEscapeClose() {
        AttentionWindow ok({"A"});
        ok.show();
        // Waiting until the window is exposed lets the mouse click and the key press reach a
        // window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&ok));
        QTest::mouseClick(ok.OkButton(), Qt::LeftButton);
        QVERIFY(!ok.isVisible());
        QCOMPARE(ok.result(), int(QDialog::Accepted));
        AttentionWindow escape({"B"});
        escape.show();
        QVERIFY(QTest::qWaitForWindowExposed(&escape));
        QTest::keyClick(&escape, Qt::Key_Escape);
        QVERIFY(!escape.isVisible());
    }
};

}  // namespace pelko

QTEST_MAIN(pelko::AttentionWindowTest)
#include "attention_window_qtest.moc"
