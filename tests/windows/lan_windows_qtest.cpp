// The network section of the player window, the waiting window on real loopback
// sockets, and the table's chat strip.
#include "lan_chat_widget.h"
#include "lan_section_widget.h"
#include "lan_session.h"
#include "table_widget.h"
#include "wait_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace pelko;

// Covers LanSectionWidget's role, address and port handling, TFormWait on both ends of a real
// loopback connection between LanSession objects, and LanChatStrip attached to a TableWidget.
class LanWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Open starts in the server role, where the address box is disabled and empty and SpinEdit1 is
    // disabled at 1. Switching to the client role (Role 2) enables the box and fills it with the
    // address handed to Open.
    void SectionOpensAsServer() {
        LanSectionWidget section;
        section.Open(QStringLiteral("10.0.0.7"), QStringLiteral("25777"));
        QVERIFY(section.RadioServer->isChecked());
        QVERIFY(!section.Edit4->isEnabled());
        QVERIFY(section.Edit4->text().isEmpty());
        QCOMPARE(section.Edit5->text(), QStringLiteral("25777"));
        QVERIFY(!section.SpinEdit1->isEnabled());
        QCOMPARE(section.SpinEdit1->value(), 1);
        section.RadioClient->setChecked(true);
        QCOMPARE(section.Role(), 2);
        QVERIFY(section.Edit4->isEnabled());
        QCOMPARE(section.Edit4->text(), QStringLiteral("10.0.0.7"));
    }

    void FieldsKeepOnlyTheirCharacters() {
        LanSectionWidget section;
        section.Open(QStringLiteral("127.0.0.1"), QStringLiteral("25666"));
        section.RadioClient->setChecked(true);
        section.Edit4->clear();
        // The letter in the middle is dropped as it is typed, and RememberedAddress follows the
        // box.
        QTest::keyClicks(section.Edit4, QStringLiteral("192.x168"));
        QCOMPARE(section.Edit4->text(), QStringLiteral("192.168"));
        QCOMPARE(section.RememberedAddress(), QStringLiteral("192.168"));
        section.Edit5->setFocus();
        // end(false) puts the cursor after the last digit without selecting, so the typed letter
        // would be appended if it were accepted.
        section.Edit5->end(false);
        QTest::keyClicks(section.Edit5, QStringLiteral("a"));
        QCOMPARE(section.Edit5->text(), QStringLiteral("25666"));
        section.Edit5->selectAll();
        QTest::keyClick(section.Edit5, Qt::Key_Backspace);
        QCOMPARE(section.Edit5->text(), QString());
        // Clearing the box leaves it empty, while RememberedPort keeps the last non-empty value.
        QCOMPARE(section.RememberedPort(), QStringLiteral("25666"));  // never an empty port
    }

    void ConfirmChecksAddressAndPort() {
        // One row per check: the role to pick, the address and port to type, and the Label4 text
        // expected afterwards.
        const struct {
            int Role;
            const char* Address;
            const char* Port;
            const char* Error;  // null: accepted
        } cases[] = {
            {2, "192.168.0.1", "25666", nullptr},
            {2, "192.168..1", "25666", "Incorrect IP-address!"},
            {2, "1.2.3.4.", "25666", "Incorrect IP-address!"},
            {2, "999.1.1.1", "", "Incorrect Port!"},
            {1, "", "70000", "Incorrect Port!"},
            {1, "", "25666", nullptr},
        };
        for (const auto& c : cases) {
            // A fresh section per row, so neither the typed text nor an earlier error in Label4
            // carries over.
            LanSectionWidget section;
            section.Open(QStringLiteral("127.0.0.1"), QStringLiteral("25666"));
            if (c.Role == 2) section.RadioClient->setChecked(true);
            section.Edit4->setText(QString::fromLatin1(c.Address));
            section.Edit5->setText(QString::fromLatin1(c.Port));
            const std::optional<LanChoice> choice = section.Confirm();
            // Confirm returns a choice exactly when no error is expected, and Label4 is then
            // empty. The fourth row expects the port error when the port box is empty. A server
            // row with an empty address is accepted, and 70000 does not fit a port.
            QCOMPARE(choice.has_value(), c.Error == nullptr);
            QCOMPARE(section.Label4->text(), c.Error ? QString::fromLatin1(c.Error) : QString());
            if (choice) {
                QCOMPARE(choice->Role, c.Role);
                // Every accepted row types the same port, so the choice must carry it as a
                // quint16.
                QCOMPARE(choice->Port, quint16(25666));
            }
        }
    }

    void AddressBoxesEndWithTheLoop() {
        LanSectionWidget section;
        // The stub pads its answer with a space and a line break; the box shows the trimmed text.
        section.PublicAddress = [] { return QStringLiteral(" 203.0.113.9\n"); };
        section.PublicAddressHint = QStringLiteral("http://127.0.0.1:8650/");
        section.Button3Click();
        int last = -1;
        // Scans the six EditIP boxes for the highest one that is not hidden.
        for (int i = 0; i < 6; ++i)
            if (!section.EditIP[static_cast<std::size_t>(i)]->isHidden()) last = i;
        // The last visible box holds the loopback address with the tooltip "Loop", and the box
        // before it holds the public address with PublicAddressHint as its tooltip; at least two
        // boxes are needed for that.
        QVERIFY(last >= 1);
        QCOMPARE(section.EditIP[static_cast<std::size_t>(last)]->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(section.EditIP[static_cast<std::size_t>(last)]->toolTip(), QStringLiteral("Loop"));
        QCOMPARE(section.EditIP[static_cast<std::size_t>(last - 1)]->text(), QStringLiteral("203.0.113.9"));
        QCOMPARE(section.EditIP[static_cast<std::size_t>(last - 1)]->toolTip(), section.PublicAddressHint);
    }

    void WaitingWindowsOnBothSides() {
        LanSession server, client;
        server.SetOwnName(QStringLiteral("Host"));
        client.SetOwnName(QStringLiteral("Guest"));
        // Listening on port 0 lets the system pick a free port, read back later with
        // ListeningPort.
        QVERIFY(server.Listen(0));
        TFormWait serverWait(server);
        // While the server waits, Button1 is disabled, Button2 is enabled, Label2 is hidden and
        // the animation runs.
        serverWait.show();
        QCOMPARE(serverWait.Label1->text(), QStringLiteral("Expectation of connection of other players..."));
        QVERIFY(!serverWait.Button1->isEnabled());
        QVERIFY(serverWait.Button2->isEnabled());
        QVERIFY(serverWait.Label2->isHidden());
        QVERIFY(serverWait.Animation->Running());

        client.Connect(QStringLiteral("127.0.0.1"), server.ListeningPort());
        TFormWait clientWait(client);
        clientWait.show();
        QCOMPARE(clientWait.Label1->text(), QStringLiteral("Expectation of game..."));
        // Once connected, the client's waiting window closes on its own within five seconds,
        // accepted and with GameStart set.
        QTRY_VERIFY_WITH_TIMEOUT(!clientWait.isVisible(), 5000);
        QVERIFY(clientWait.GameStart());
        QCOMPARE(clientWait.result(), int(QDialog::Accepted));
        // When a client joins, the server side shows Label2, enables Button1 and disables Button2.
        QTRY_VERIFY(!serverWait.Label2->isHidden());
        QVERIFY(serverWait.Label3->isHidden());
        QVERIFY(serverWait.Button1->isEnabled());
        QVERIFY(!serverWait.Button2->isEnabled());
        client.Close();  // the client leaves before the game: nobody waits any more
        // After the client leaves, the server's window returns to the plain waiting state.
        QTRY_VERIFY(serverWait.Label2->isHidden());
        QVERIFY(!serverWait.Button1->isEnabled());
        QVERIFY(serverWait.Button2->isEnabled());
        // A new client enables Button1 again; clicking it starts the game and stops the animation.
        LanSession again;
        again.Connect(QStringLiteral("127.0.0.1"), server.ListeningPort());
        QTRY_VERIFY(serverWait.Button1->isEnabled());
        serverWait.Button1->click();
        QVERIFY(serverWait.GameStart());
        QVERIFY(!serverWait.Animation->Running());
    }

    void ClientWithoutServerSeesNoGamesAndCancels() {
        quint16 port = 0;
        {
            // The probe is destroyed at the end of this block, so the test relies on nothing
            // listening on that port afterwards.
            LanSession probe;
            QVERIFY(probe.Listen(0));
            port = probe.ListeningPort();
        }
        LanSession client;
        client.Connect(QStringLiteral("127.0.0.1"), port);
        TFormWait wait(client);
        wait.show();
        // Called directly instead of waiting a second; one tick without a server is enough to show
        // the no-games text.
        wait.Timer1Timer();  // the once-a-second tick
        QCOMPARE(wait.Label1->text(), QStringLiteral("There are no accessible games"));
        // Button2 cancels: GameStart stays false and the session ends up with LinkState 0.
        wait.Button2->click();
        QVERIFY(!wait.GameStart());
        QCOMPARE(client.LinkState(), 0);
    }

    void ChatStripSendsShowsAndOpensCards() {
        TableWidget table;
        table.SetChatVisible(true);
        LanChatStrip chat(table);
        QStringList sent;
        // The stub records each text and returns 2; that return value becomes the seat of the chat
        // line added to the table.
        chat.Send = [&](const QString& text) {
            sent << text;
            return 2;
        };
        int flips = 0;
        chat.OnToggleOpenCards = [&] { ++flips; };
        table.Edit1->setText(QStringLiteral("hello"));
        // Return sends the line, clears the edit, and the table's chat gains the line under the
        // seat Send returned.
        QTest::keyClick(table.Edit1, Qt::Key_Return);
        QCOMPARE(sent, QStringList{QStringLiteral("hello")});
        QVERIFY(table.Edit1->text().isEmpty());
        QCOMPARE(table.Chat()[0].Seat, 2);
        QCOMPARE(table.Chat()[0].Text, QStringLiteral("hello"));
        table.BitBtn1->click();  // an empty line goes nowhere
        QCOMPARE(sent.size(), 1);
        // Show adds a line under the given seat without going through Send, so sent keeps one
        // entry.
        chat.Show(1, QStringLiteral("from the server"));
        QCOMPARE(table.Chat()[1].Seat, 1);
        QCOMPARE(table.Chat()[1].Text, QStringLiteral("from the server"));

        // Digits typed on BitBtn1 collect in TypedDigits; these four alone trigger nothing, and
        // the fifth completes the sequence, calls OnToggleOpenCards once and empties the buffer.
        QTest::keyClicks(table.BitBtn1, QStringLiteral("6179"));
        QCOMPARE(flips, 0);
        QTest::keyClicks(table.BitBtn1, QStringLiteral("4"));
        QCOMPARE(flips, 1);
        QVERIFY(chat.TypedDigits().isEmpty());
        QTest::keyClicks(table.BitBtn1, QStringLiteral("061794"));  // read as a number: 61794
        QCOMPARE(flips, 2);
        // Turning the strip off disables both the edit and the send button.
        chat.SetEnabled(false);
        QVERIFY(!table.Edit1->isEnabled() && !table.BitBtn1->isEnabled());
    }
};

QTEST_MAIN(LanWindowsTest)
#include "lan_windows_qtest.moc"
