// The help window shows the rules in English and in Russian (other languages fall
// back to English), and Escape closes it.
#include "help_window.h"

#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace pelko;

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a language, the resource page HelpPage must pick and a phrase the browser
    // must contain; German (2) falls back to the English page and is checked with a different
    // phrase.
    void rulesInTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("English") << 0 << ":/help/help_en.html" << "Picture Gallery";
        QTest::newRow("Russian") << 1 << ":/help/help_ru.html" << QString::fromUtf8("Картинная галерея");
        QTest::newRow("German falls back to English") << 2 << ":/help/help_en.html" << "Moscow";
    }
    void rulesInTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, phrase);
        // QTEST compares HelpPage with the row's "page" column.
        QTEST(HelpPage(language), "page");
        HelpWindow w(language);
        QVERIFY(w.Browser()->toPlainText().contains(phrase));
        // exec blocks, so Escape is queued on a zero timer; it fires inside the dialog's own event
        // loop and closes it as rejected.
        QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Escape); });
        QCOMPARE(w.exec(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_qtest.moc"
