// The club chat on the real main window against the real service: the sirens of
// the menu, the chat window from the siren and from the popup, posting, the new
// marks, the two options saved at once, the news page, a chat the first start
// cannot open, and the passport the board needs, entered from the options window.
#include "app_test_helpers.h"
#include "attention_window.h"
#include "chat_board.h"
#include "chat_notices_widget.h"
#include "chat_window.h"
#include "kav_cards_button_widget.h"
#include "options_window.h"
#include "menu_screen.h"
#include "passport_window.h"
#include "program_folders.h"
#include "service_harness.h"
#include "settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::CopyClubFiles;
using pelko::testing::PopupItem;
using pelko::testing::ServiceInstance;
using pelko::testing::StartToMenu;

namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `act` on the first modal window of type T that comes up, then lets it be.
template <class T>
void WhenModal(std::function<void(T&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (T* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*window);
            // A check that failed inside returned early: the window must not stay.
            if (window->isVisible()) window->reject();
        }
    });
    timer->start();
}

// Types as a keyboard does, one character at a time (Cyrillic too).
void TypeText(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Catches the browser call of the news siren.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Open(const QUrl& url) { Urls << url; }
};

}  // namespace

class ChatTest : public QObject {
    Q_OBJECT
private slots:
    void theBoardIsReadPostedAndMarked();
    void theNewsSirenOpensThePageOnce();
    void aFirstStartCannotOpenTheChat_data();
    void aFirstStartCannotOpenTheChat();
    void aNewMessageOpensTheChatOnlyDuringAGame();
    void theOptionsPassportOpensThePassportWindow();

private:
    // A family folder with the program folder "Pelko" in it; `passport` fills the
    // nick and city the board needs.
    QString Prepare(QTemporaryDir& family, bool settingsFile, bool passport) {
        const QString folder = family.path() + "/Pelko";
        if (!QDir().mkpath(folder)) return {};
        CopyClubFiles(folder);
        if (settingsFile) {
            TSettings s;
            SetWorldTopTenDefaults(s);
            s.SoundOn = s.MusicOn = false;
            s.ShortGame = true;
            if (passport) {
                s.Nick = QStringLiteral("Tester");
                s.City = QStringLiteral("Tver");
                s.CountryCode = QStringLiteral("1-001");
                s.Sex = QStringLiteral("M");
            }
            QFile ini(folder + "/Pelko.ini");
            if (!ini.open(QIODevice::WriteOnly)) return {};
            ini.write(EncodeSettings(s));
        }
        SetProgramFolder(folder);
        return folder;
    }
};

void ChatTest::theBoardIsReadPostedAndMarked() {
    ServiceInstance service(Backend::Sqlite);
    QVERIFY2(service.Ok(), service.Failure().c_str());
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service.BaseUrl());
    // Two messages of someone else are waiting.
    const ChatSender other{QStringLiteral("Olga"), QStringLiteral("Kiev"), QStringLiteral("1-002"), QStringLiteral("W")};
    QCOMPARE(PostChatMessage(web, other, QStringLiteral("Privet"), ChatStamp(QDateTime::currentDateTime())), 1);
    QCOMPARE(PostChatMessage(web, other, QStringLiteral("Anyone_here"), ChatStamp(QDateTime::currentDateTime())), 2);

    QTemporaryDir family;
    QVERIFY(!Prepare(family, true, true).isEmpty());
    const QString stateFile = family.path() + "/KavChatKav.ini";
    MainWindow w;
    w.SetServiceBase(service.BaseUrl());
    StartToMenu(w);
    ChatNotices* chat = w.Chat();
    QVERIFY(chat);
    // The first check creates the state file ("1") and finds message 2 unseen.
    QTRY_VERIFY(!chat->ChecksRunning() && chat->ChatUnseen);
    QCOMPARE(FileBytes(stateFile), QByteArray("1\r\n0\r\n0\r\n"));
    QVERIFY(chat->RxGIFAnChat->isVisible());
    QVERIFY(chat->RxGIFAnChat->Animating());
    QVERIFY(!chat->RxGIFAnNews->Animating());

    // The siren opens the window: message 2 is new, message 1 is not.
    bool looked = false;
    WhenModal<ChatWindow>([&](ChatWindow& window) {
        QTRY_VERIFY(window.LastRead().Ok && !window.Busy());
        const QList<ChatBoardRow> rows = ChatBoardRows(window.LastRead().Records, false, chat->ChatSeen);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows[0].New);
        QVERIFY(!rows[1].New);
        QCOMPARE(rows[1].Text, QStringLiteral("Privet"));
        // Posting: the text under the character rule, the field cleared, the
        // number remembered at once.
        QVERIFY(window.Edit1->isEnabled());
        TypeText(window.Edit1, QStringLiteral("Hi Olga, Привет!"));
        QTest::keyClick(window.Edit1, Qt::Key_Return);
        QTRY_VERIFY(window.Edit1->text().isEmpty() && !window.Busy());
        QCOMPARE(FileBytes(stateFile), QByteArray("3\r\n0\r\n0\r\n"));
        QCOMPARE(window.LastRead().Records[0].R10, QStringLiteral("Hi_Olga,_Привет!"));
        QCOMPARE(window.LastRead().Records[0].Nick, QStringLiteral("Tester"));
        QVERIFY(!window.Edit1->isEnabled());  // until the next tick of the timer
        // The options are saved as they change.
        window.CheckBox1->click();
        QCOMPARE(FileBytes(stateFile), QByteArray("3\r\n1\r\n0\r\n"));
        window.CheckBox2->click();
        QCOMPARE(FileBytes(stateFile), QByteArray("3\r\n1\r\n1\r\n"));
        QTRY_VERIFY(!window.Busy());
        looked = true;
        window.Button1->click();
    });
    chat->RxGIFAnChat->Clicked();
    QVERIFY(looked);
    QVERIFY(!w.ChatWindowOpen());
    QVERIFY(!chat->ChatUnseen);
    QCOMPARE(chat->ChatSeen, qint64(3));

    // Reopened from the popup at once: nothing is marked new.
    looked = false;
    WhenModal<ChatWindow>([&](ChatWindow& window) {
        QTRY_VERIFY(window.LastRead().Ok && !window.Busy());
        for (const ChatBoardRow& row : ChatBoardRows(window.LastRead().Records, true, chat->ChatSeen))
            QVERIFY(!row.New);
        QVERIFY(window.CheckBox1->isChecked());
        looked = true;
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    PopupItem(w, "MChat")->trigger();
    QVERIFY(looked);
    QVERIFY(!chat->RxGIFAnChat->Animating());
}

void ChatTest::theNewsSirenOpensThePageOnce() {
    ServiceInstance service(Backend::Sqlite);
    QVERIFY2(service.Ok(), service.Failure().c_str());
    {
        QFile page(QString::fromStdString(service.DataDir()) + "/news.html");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>What is new<!-- KavNews00003 --></body></html>");
    }
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Open");
    QTemporaryDir family;
    QVERIFY(!Prepare(family, true, false).isEmpty());
    MainWindow w;
    w.SetServiceBase(service.BaseUrl());
    StartToMenu(w);
    ChatNotices* chat = w.Chat();
    QTRY_VERIFY(!chat->ChecksRunning() && chat->NewsUnseen);
    QCOMPARE(chat->NewsNumber, qint64(3));
    QVERIFY(chat->RxGIFAnNews->isVisible() && chat->RxGIFAnNews->Animating());

    chat->RxGIFAnNews->Clicked();
    QCOMPARE(catcher.Urls.size(), 1);
    QVERIFY(catcher.Urls[0].toString().endsWith(QStringLiteral("/pelko/news.html")));
    QCOMPARE(FileBytes(family.path() + "/KavNewsKav.ini"), QByteArray("3\r\n"));
    QVERIFY(!chat->NewsUnseen);
    QVERIFY(!chat->RxGIFAnNews->Animating());
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

// A run that started without a settings file never asked the service's start
// page, and a service that pauses them says so there: neither the chat nor the
// world top ten opens, each says why.
void ChatTest::aFirstStartCannotOpenTheChat_data() {
    QTest::addColumn<bool>("settingsFile");
    QTest::addColumn<bool>("paused");
    QTest::newRow("first start") << false << false;
    QTest::newRow("paused by the service") << true << true;
}

void ChatTest::aFirstStartCannotOpenTheChat() {
    QFETCH(bool, settingsFile);
    QFETCH(bool, paused);
    std::vector<std::string> pauses;
    if (paused) pauses = {"--pause-chat", "--pause-top-ten"};
    ServiceInstance service(Backend::Sqlite, pauses);
    QVERIFY2(service.Ok(), service.Failure().c_str());
    QTemporaryDir family;
    QVERIFY(!Prepare(family, settingsFile, false).isEmpty());
    MainWindow w;
    w.SetServiceBase(service.BaseUrl());
    StartToMenu(w);
    for (const auto& [item, words] : {std::pair{"MChat", "Chat is temporarily unavailable!"},
                                      std::pair{"MWorld", "World Top Ten Tournament is temporarily unavailable!"}}) {
        QString said;
        WhenModal<AttentionWindow>([&](AttentionWindow& window) {
            said = window.Line(0)->text() + window.Line(1)->text() + window.Line(2)->text();
            window.OkButton()->click();
        });
        PopupItem(w, item)->trigger();
        QCOMPARE(said, QString::fromUtf8(words));
    }
    QVERIFY(!w.ChatWindowOpen());
}

// The board is looked up every 90th calendar tick: on the menu a new message only
// starts the siren; during a game, with "Open this window when a new message" on,
// it opens the chat window by itself.
void ChatTest::aNewMessageOpensTheChatOnlyDuringAGame() {
    ServiceInstance service(Backend::Sqlite);
    QVERIFY2(service.Ok(), service.Failure().c_str());
    WebService web;
    web.Endpoints = WebEndpoints::ForBase(service.BaseUrl());
    QTemporaryDir family;
    QVERIFY(!Prepare(family, true, true).isEmpty());
    QFile state(family.path() + "/KavChatKav.ini");
    QVERIFY(state.open(QIODevice::WriteOnly));
    state.write("0\r\n0\r\n1\r\n");
    state.close();
    MainWindow w;
    w.SetServiceBase(service.BaseUrl());
    StartToMenu(w);
    ChatNotices* chat = w.Chat();
    QTRY_VERIFY(!chat->ChecksRunning());
    QVERIFY(!chat->ChatUnseen);  // an empty board
    QVERIFY(chat->OpenOnNewMessage);

    const ChatSender other{QStringLiteral("Olga"), QStringLiteral("Kiev"), QStringLiteral("1-002"), QStringLiteral("W")};
    QCOMPARE(PostChatMessage(web, other, QStringLiteral("Hello"), ChatStamp(QDateTime::currentDateTime())), 1);
    auto tickUntilChecked = [&](bool menuShown, bool tableActive) {
        for (int tick = 0; tick < 91; ++tick) chat->CalendarTick(menuShown, tableActive, w.ChatWindowOpen());
    };
    // On the menu: the siren, no window.
    tickUntilChecked(true, false);
    QTRY_VERIFY(!chat->ChecksRunning() && chat->ChatUnseen);
    QVERIFY(chat->RxGIFAnChat->Animating());
    QVERIFY(!w.ChatWindowOpen());

    // At the table (as the game reports it to the checks): the window opens.
    QCOMPARE(PostChatMessage(web, other, QStringLiteral("Again"), ChatStamp(QDateTime::currentDateTime())), 2);
    chat->ChatUnseen = false;
    bool opened = false;
    WhenModal<ChatWindow>([&](ChatWindow& window) {
        opened = true;
        QTRY_VERIFY(!window.Busy());
        window.reject();
    });
    tickUntilChecked(false, true);
    QTRY_VERIFY(opened);
    QTRY_VERIFY(!w.ChatWindowOpen());
    QVERIFY(!chat->ChatUnseen);
}

// "Passport" of the options window opens the passport window; what is entered there
// reaches the settings file, and the chat's message field is open with it.
void ChatTest::theOptionsPassportOpensThePassportWindow() {
    QTemporaryDir family;
    const QString folder = Prepare(family, true, false);
    QVERIFY(!folder.isEmpty());
    MainWindow w;
    w.SetServiceBase(QStringLiteral("http://127.0.0.1:9"));
    StartToMenu(w);
    bool passportSeen = false;
    WhenModal<OptionsWindow>([&](OptionsWindow& options) {
        WhenModal<PassportWindow>([&](PassportWindow& passport) {
            passport.EditNick->setText(QStringLiteral("Вася"));
            passport.EditCity->setText(QStringLiteral("Tver"));
            QVERIFY(passport.Button1->isEnabled());
            passportSeen = true;
            passport.Button1->click();
        });
        options.Button4->click();
        options.Button1->click();
    });
    w.findChild<MenuScreen*>()->Button10->click();
    QVERIFY(passportSeen);
    w.close();
    const TSettings saved = ReadSettingsFile(folder + "/Pelko.ini").Values;
    QCOMPARE(saved.Nick, QStringLiteral("Вася"));
    QCOMPARE(saved.City, QStringLiteral("Tver"));
}

QTEST_MAIN(ChatTest)
#include "chat_qtest.moc"
