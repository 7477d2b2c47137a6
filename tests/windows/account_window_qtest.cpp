// The account window TFAcc1 and the profile window TFAcc2 against the real
// service: registering (created, nick taken in either case), logging in and out, a
// wrong password, the field lamps and buttons, the user file, the Kavs transfers,
// the profile with Cyrillic text, the photo upload, the club top ten and the
// President, a service that is gone; and the passport window.
#include "account_fields_widget.h"
#include "account_requests.h"
#include "account_session.h"
#include "account_window.h"
#include "country_chooser_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "passport_window.h"
#include "profile_window.h"
#include "service_harness.h"
#include "settings.h"
#include "user_file.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

namespace {

// Types as a keyboard does, one character at a time (Cyrillic too).
void TypeText(QLineEdit* field, const QString& text) {
    // Focusing, selecting everything and pressing one Backspace empties the field first, so each
    // call replaces the old text instead of adding to it.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar c : text) {
        // Key_unknown with the character as the event's text lets any letter, Cyrillic included,
        // reach the field without a matching key code, so the field's input rules see each
        // character as typed.
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Every field a registration needs is filled with plain Latin values, so RegisterAccount can
// return Created for any new nick.
TKavUser Member(const QString& nick, const QString& pw) {
    TKavUser u;
    u.Nick = nick;
    u.Pw = pw;
    u.City = QStringLiteral("Omsk");
    u.Country1 = QStringLiteral("Russia");
    u.Country2 = QStringLiteral("1-001");
    u.EMail = QStringLiteral("m@omsk.ru");
    u.DateR = QStringLiteral("01.02.2026");
    u.R01 = u.R02 = u.R03 = QStringLiteral("xxx");
    return u;
}

// The image is encoded into memory at quality 80; the format argument lets a test write PNG bytes
// under a .jpg name and expect them refused.
QByteArray Jpeg(int width, int height, const char* format = "JPEG") {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 80);
    return bytes;
}

}  // namespace

// Each slot runs against a fresh service started in init and stopped in cleanup, so no slot sees
// another's members, balances or user file.
class AccountWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void registerLogInAndOut();
    void userFileSaveAndDelete();
    void kavsTransfers();
    void profileRoundTripAndPhoto();
    void serviceDown();
    void passportKeepsGoodFieldsOnly();
    void russianCaptions();

private:
    // A window on the current session, its messages and questions recorded.
    std::unique_ptr<AccountWindow> Open(bool ratedStart = false) {
        // The window works on the shared session_ and settings_, so whatever it changes can be
        // read back through session_ after the click.
        auto w = std::make_unique<AccountWindow>(*session_, settings_, ratedStart);
        // The hooks stand in for the message box, the yes/no question and the browser: messages
        // and questions are recorded, every question returns answer_, and every opened address is
        // kept.
        w->ShowMessage = [this](const QString& text) { messages_ << text; };
        w->AskYesNo = [this](const QString& text) {
            questions_ << text;
            return answer_;
        };
        w->OpenAddress = [this](const QUrl& url) { opened_ << url; };
        w->show();
        return w;
    }
    // The window's requests finish asynchronously, so tests wait on this with QTRY_VERIFY before
    // reading results.
    bool Idle() const { return !session_->Busy(); }
    // Registers a member straight through the requests and logs the session in.
    void LogInAs(const QString& nick, const QString& pw) {
        // A failing QCOMPARE or QVERIFY here returns only from this helper, and the slot that
        // called it keeps running.
        QCOMPARE(RegisterAccount(web_, Member(nick, pw)), RegisterResult::Created);
        session_->User.Nick = nick;
        session_->User.Pw = pw;
        QVERIFY(LogIn(web_, session_->User));
        // The balance is taken from the user's R04 after LogIn and the state is set directly, so
        // the window opens on a session that is already signed in.
        session_->Kavs = session_->User.R04;
        session_->SetState(AccountLoggedIn);
    }
    // The operator's credit of a payment, as the service's own command does it.
    void Credit(const QString& nick, int amount) {
        QProcess p;
        // Runs the service binary on the same database and data folder as the running instance
        // with its --credit option and a "nick:amount" argument, for example "Anna:50".
        p.start(QStringLiteral(PELKO_SERVICE_BINARY),
                {QStringLiteral("--db"), QString::fromStdString(service_->Database()), QStringLiteral("--data"),
                 QString::fromStdString(service_->DataDir()), QStringLiteral("--credit"),
                 nick + QLatin1Char(':') + QString::number(amount)});
        // Waits up to 20 seconds; a timeout or a non-zero exit code fails the helper.
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
    }

    // Recreated for each slot; resetting it stops the service, which serviceDown uses to make its
    // port refuse.
    std::unique_ptr<ServiceInstance> service_;
    // Temporary folder for the user file, removed with its contents in cleanup.
    std::unique_ptr<QTemporaryDir> family_;
    std::unique_ptr<AccountSession> session_;
    // Used to call the requests directly, both to set up members and to check what the service
    // stored.
    WebService web_;
    TSettings settings_;
    QStringList messages_, questions_;
    QList<QUrl> opened_;
    // Every AskYesNo call returns this value; a slot sets it to false to decline a question.
    bool answer_ = true;
};

void AccountWindowTest::init() {
    service_ = std::make_unique<ServiceInstance>(Backend::Sqlite);
    QVERIFY2(service_->Ok(), service_->Failure().c_str());
    family_ = std::make_unique<QTemporaryDir>();
    web_.Endpoints = WebEndpoints::ForBase(service_->BaseUrl());
    session_ = std::make_unique<AccountSession>();
    // The session takes a copy of web_ only after the endpoints are set, so both talk to this
    // slot's service.
    session_->Web = web_;
    session_->UserFilePath = family_->filePath(QString::fromLatin1(UserFileName));
    // Settings go back to defaults, the recorded lists are emptied and answer_ returns to true, so
    // each slot starts from the same state.
    settings_ = TSettings{};
    messages_.clear();
    questions_.clear();
    opened_.clear();
    answer_ = true;
}

void AccountWindowTest::cleanup() {
    // Teardown runs in the reverse order of init: session, then the folder, then the service.
    session_.reset();
    family_.reset();
    service_.reset();
}

void AccountWindowTest::registerLogInAndOut() {
    auto w = Open();
    // With one read done and nothing in flight, the first refresh has arrived, so the member count
    // shows the fresh database's 0.
    QTRY_VERIFY(w->ReadsDone() == 1 && Idle());
    QCOMPARE(w->LabelMembers->text(), QStringLiteral("Club members: 0"));
    QVERIFY(w->CheckHidePw->isChecked());
    QCOMPARE(w->EditPw->echoMode(), QLineEdit::Password);
    // Each click on the hide box switches the password between hidden and plain text.
    w->CheckHidePw->click();
    QCOMPARE(w->EditPw->echoMode(), QLineEdit::Normal);
    w->CheckHidePw->click();
    QCOMPARE(w->EditPw->echoMode(), QLineEdit::Password);
    // The rating tick stays disabled because Open defaults ratedStart to false.
    QVERIFY(!w->CheckRating->isEnabled());

    // A Russian letter: red in the nick and blocking, yellow in the city and not.
    TypeText(w->EditNick, QStringLiteral("Olgа"));  // the last letter is Cyrillic
    TypeText(w->EditPw, QStringLiteral("pass12"));
    TypeText(w->EditCity, QStringLiteral("Тверь"));
    TypeText(w->EditEMail, QStringLiteral("o@tver.ru"));
    // Red in the nick keeps Create and Login disabled, while the yellow city alone would not, as
    // the later Latin nick shows.
    QCOMPARE(w->LampNick->Lamp(), FieldLamp::Red);
    QCOMPARE(w->LampCity->Lamp(), FieldLamp::Yellow);
    QCOMPARE(w->LampPw->Lamp(), FieldLamp::Green);
    QCOMPARE(w->LampEMail->Lamp(), FieldLamp::Green);
    QVERIFY(!w->ButtonCreate->isEnabled());
    QVERIFY(!w->ButtonLogin->isEnabled());
    // Keys outside every class never enter; the password takes no Russian letter.
    TypeText(w->EditPw, QStringLiteral("ab cЖ$12"));
    // The space, the Cyrillic letter and the dollar sign are dropped as they are typed, so "ab
    // cЖ$12" leaves "abc12".
    QCOMPARE(w->EditPw->text(), QStringLiteral("abc12"));
    TypeText(w->EditPw, QStringLiteral("pass12"));
    TypeText(w->EditNick, QStringLiteral("Olga"));
    QVERIFY(w->ButtonCreate->isEnabled());
    // The country code alone is set; after creation the session holds both the code and the
    // country name, Ukraine.
    w->Country->SetCode(QStringLiteral("1-046"));
    w->RadioFemale->setChecked(true);

    w->ButtonCreate->click();
    // A successful create is followed by another read, so ReadsDone reaching 2 marks the refresh
    // after registration.
    QTRY_VERIFY(Idle() && w->ReadsDone() == 2);
    QCOMPARE(messages_, QStringList{QStringLiteral("Your account has been successfully created!")});
    QCOMPARE(session_->State(), AccountLoggedIn);
    QCOMPARE(session_->User.City, QStringLiteral("Тверь"));
    QCOMPARE(session_->User.Country2, QStringLiteral("1-046"));
    QCOMPARE(session_->User.Country1, QStringLiteral("Ukraine"));
    // The female radio button is stored as 'W'.
    QCOMPARE(session_->User.Sex, QLatin1Char('W'));
    QCOMPARE(w->LabelMembers->text(), QStringLiteral("Club members: 1"));
    QCOMPARE(w->ButtonLogin->text(), QStringLiteral("Sign out"));
    QVERIFY(!w->ButtonCreate->isEnabled());
    QCOMPARE(w->Results[1]->text(), QStringLiteral("Olga"));
    QCOMPARE(w->Results[4]->text(), QStringLiteral("0"));

    // Signing out: a guest again, the balance cleared.
    w->ButtonLogin->click();
    // Signing out needs no wait: state and balance change as soon as the click returns.
    QCOMPARE(session_->State(), AccountGuest);
    // The balance optional is empty after sign-out, not merely zero.
    QVERIFY(!session_->Kavs);
    QCOMPARE(w->ButtonLogin->text(), QStringLiteral("Login to account"));
    QCOMPARE(w->Results[1]->text(), QString());

    // The same nick again, in either case: taken, still a guest.
    for (const QString& nick : {QStringLiteral("Olga"), QStringLiteral("OLGA")}) {
        messages_.clear();
        TypeText(w->EditNick, nick);
        QVERIFY(w->ButtonCreate->isEnabled());
        w->ButtonCreate->click();
        QTRY_VERIFY(Idle() && !messages_.isEmpty());
        QCOMPARE(messages_, QStringList{QStringLiteral("The club already has a player with the same Nick!")});
        QCOMPARE(session_->State(), AccountGuest);
        // The date of registration stays at its placeholder, so the failed create left no
        // registration in the session.
        QCOMPARE(session_->User.DateR, QStringLiteral("00.00.0000"));
    }

    // A wrong password: refused, a guest.
    messages_.clear();
    TypeText(w->EditNick, QStringLiteral("Olga"));
    TypeText(w->EditPw, QStringLiteral("pass13"));
    w->ButtonLogin->click();
    QTRY_VERIFY(Idle() && !messages_.isEmpty());
    QCOMPARE(messages_, QStringList{QStringLiteral("Login failed!")});
    QCOMPARE(session_->State(), AccountGuest);

    // The right one: the fields come from the service.
    messages_.clear();
    TypeText(w->EditPw, QStringLiteral("pass12"));
    // The city is changed before logging in, so the check below shows the login replaced it with
    // the stored value.
    TypeText(w->EditCity, QStringLiteral("Elsewhere"));
    // A successful login adds exactly one read, which the wait below counts on.
    const int reads = w->ReadsDone();
    w->ButtonLogin->click();
    QTRY_VERIFY(Idle() && w->ReadsDone() == reads + 1);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(session_->State(), AccountLoggedIn);
    QCOMPARE(w->EditCity->text(), QStringLiteral("Тверь"));
    QCOMPARE(w->Country->Code(), QStringLiteral("1-046"));
    QVERIFY(w->RadioFemale->isChecked());
    // The window was not opened for a rated game: no global rating play.
    QVERIFY(!w->CheckRating->isEnabled());
    // The first window is destroyed before another opens on the same session.
    w.reset();

    // Opened to start a rated game, the tick sets state 3 and back.
    auto rated = Open(true);
    QTRY_VERIFY(rated->ReadsDone() == 1 && Idle());
    QVERIFY(rated->CheckRating->isEnabled());
    // Each click on the rating tick flips the state between AccountRated and AccountLoggedIn.
    rated->CheckRating->click();
    QCOMPARE(session_->State(), AccountRated);
    rated->CheckRating->click();
    QCOMPARE(session_->State(), AccountLoggedIn);
}

void AccountWindowTest::userFileSaveAndDelete() {
    // LogInAs goes around the window, so no user file exists yet when the window opens.
    LogInAs(QStringLiteral("Saver"), QStringLiteral("pw1234"));
    const QString path = session_->UserFilePath;
    auto w = Open();
    QTRY_VERIFY(w->ReadsDone() == 1 && Idle());
    // Logged in with no user file: Save offers itself, Delete does not.
    QVERIFY(w->ButtonSave->isEnabled());
    QVERIFY(!w->ButtonDelete->isEnabled());
    w->ButtonSave->click();
    // The file holds the nick and a scrambled password that UnscramblePassword turns back into the
    // typed one; value_or gives an empty string to compare if it cannot.
    const auto entry = ReadUserFile(path);
    QVERIFY(entry.has_value());
    QCOMPARE(entry->Nick, QStringLiteral("Saver"));
    QCOMPARE(UnscramblePassword(entry->PwC).value_or(QString()), QStringLiteral("pw1234"));
    // After saving, Save turns off and Delete turns on.
    QVERIFY(!w->ButtonSave->isEnabled());
    QVERIFY(w->ButtonDelete->isEnabled());
    w.reset();

    // With the file present Save waits for an edit of the nick or the password.
    w = Open();
    QTRY_VERIFY(w->ReadsDone() == 1 && Idle());
    QVERIFY(!w->ButtonSave->isEnabled());
    QVERIFY(w->ButtonDelete->isEnabled());
    // Changing the password enables Save again even though the file exists.
    TypeText(w->EditPw, QStringLiteral("pw1235"));
    QVERIFY(w->ButtonSave->isEnabled());
    // Delete removes the file synchronously, before the next check runs.
    w->ButtonDelete->click();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!w->ButtonDelete->isEnabled());
}

void AccountWindowTest::kavsTransfers() {
    // Boris is registered straight through the requests and never logs in; he only receives the
    // transfer.
    QCOMPARE(RegisterAccount(web_, Member(QStringLiteral("Boris"), QStringLiteral("bpass1"))), RegisterResult::Created);
    LogInAs(QStringLiteral("Anna"), QStringLiteral("apass1"));
    // The credit happens on the service, so the window shows 50 only after its Kavs refresh.
    Credit(QStringLiteral("Anna"), 50);
    auto w = Open();
    QTRY_VERIFY(w->ReadsDone() == 1 && Idle());
    // The Kavs refresh is clicked with the fourth tab, index 3, current.
    w->PageControl1->setCurrentIndex(3);
    w->ButtonRefreshKavs->click();
    QTRY_VERIFY(Idle() && session_->Kavs == 50);
    QCOMPARE(w->LabelKavs->text(), QStringLiteral("Kavs: 50"));

    // More than the balance: the refusal, no question, no request.
    w->SpinAmount->setValue(51);
    TypeText(w->EditRecipient, QStringLiteral("Boris"));
    w->ButtonTransfer->click();
    QVERIFY(!session_->Busy());
    QCOMPARE(messages_, QStringList{QStringLiteral("You do not have enough Kavs to transfer!")});
    QVERIFY(questions_.isEmpty());
    messages_.clear();
    // A zero amount is refused locally with a message of its own.
    w->SpinAmount->setValue(0);
    w->ButtonTransfer->click();
    QVERIFY(!session_->Busy());
    QCOMPARE(messages_, QStringList{QStringLiteral("I can not make an empty transfer!")});
    messages_.clear();

    // The player says No: nothing moves.
    w->SpinAmount->setValue(20);
    answer_ = false;
    w->ButtonTransfer->click();
    QVERIFY(!session_->Busy());
    QCOMPARE(questions_, QStringList{QStringLiteral("Do you really want to transfer to a club member \"Boris\" 20 Kavs?")});
    QVERIFY(messages_.isEmpty());
    answer_ = true;

    // An unknown nick: the message, nothing taken from the player.
    TypeText(w->EditRecipient, QStringLiteral("Nobody"));
    // The service refuses an unknown nick, and both the service and the session still hold 50.
    w->ButtonTransfer->click();
    QTRY_VERIFY(Idle() && !messages_.isEmpty());
    QCOMPARE(messages_, QStringList{QStringLiteral("There is no club member with that nick!")});
    QCOMPARE(ReadKavs(web_, QStringLiteral("Anna")), std::optional<qint64>(50));
    QCOMPARE(session_->Kavs, std::optional<qint64>(50));
    messages_.clear();

    // A good transfer.
    TypeText(w->EditRecipient, QStringLiteral("boris"));
    w->ButtonTransfer->click();
    QTRY_VERIFY(Idle() && !messages_.isEmpty());
    QCOMPARE(messages_, QStringList{QStringLiteral("Transfer is successful!")});
    QCOMPARE(ReadKavs(web_, QStringLiteral("Anna")), std::optional<qint64>(30));
    QCOMPARE(ReadKavs(web_, QStringLiteral("Boris")), std::optional<qint64>(20));
    QCOMPARE(w->LabelKavs->text(), QStringLiteral("Kavs: 30"));

    // "Add Kavs": the comment on the clipboard, the two sentences, the payment page.
    messages_.clear();
    // The clipboard gets the nick followed by "#Refill", and exactly one message and one address
    // come out of the click.
    w->ButtonAddKavs->click();
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].startsWith(QStringLiteral("Add a comment when you pay, simply by inserting it from the clipboard!")));
    QVERIFY(messages_[0].endsWith(QStringLiteral("In case of payment, Kavs will be credited to the account within 24 hours.")));
    QCOMPARE(opened_.size(), 1);
    QCOMPARE(opened_[0].path(), QStringLiteral("/pelko/pay.html"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Anna#Refill"));
}

void AccountWindowTest::profileRoundTripAndPhoto() {
    LogInAs(QStringLiteral("Vera"), QStringLiteral("vpass1"));
    // The profile window has its own message hook, recorded here in a local list.
    ProfileWindow p(*session_, settings_);
    QStringList shown;
    p.ShowMessage = [&shown](const QString& text) { shown << text; };
    p.show();
    // Edits 0, 2 and 9 come back as Name1, About and Telegram; Name2, never typed, comes back as
    // "#".
    TypeText(p.Edits[0], QStringLiteral("Вера"));
    TypeText(p.Edits[2], QStringLiteral("Люблю карты, Pelko и чай"));
    TypeText(p.Edits[9], QStringLiteral("@vera_t"));
    p.ButtonUpdate->click();
    // Answers counts the service's replies; one reply follows Update.
    QTRY_VERIFY(p.Answers() == 1 && Idle());
    TInfo14 back;
    QVERIFY(ReadProfile(web_, QStringLiteral("Vera"), back));
    QCOMPARE(back.Name1, QStringLiteral("Вера"));
    QCOMPARE(back.About, QStringLiteral("Люблю карты, Pelko и чай"));
    QCOMPARE(back.Telegram, QStringLiteral("@vera_t"));
    QCOMPARE(back.Name2, QStringLiteral("#"));

    // Photos: a wrong size and a PNG are refused; a JPEG of 200 x 250 goes up.
    QTemporaryDir files;
    const QString good = files.filePath(QStringLiteral("good.jpg"));
    const QString wide = files.filePath(QStringLiteral("wide.jpg"));
    // Named .jpg but filled with PNG bytes below.
    const QString png = files.filePath(QStringLiteral("photo.jpg"));
    for (const auto& [path, bytes] : {std::pair{good, Jpeg(200, 250)}, std::pair{wide, Jpeg(201, 250)},
                                      std::pair{png, Jpeg(200, 250, "PNG")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The 201-pixel width and the PNG content are refused with the same message, and the upload
    // button stays disabled.
    for (const QString& bad : {wide, png}) {
        shown.clear();
        QVERIFY(!p.TakePhotoFile(bad));
        QCOMPARE(shown, QStringList{QStringLiteral("The photo must be in jpg format 200x250 pixels in size!")});
        QVERIFY(!p.ButtonPhoto->isEnabled());
    }
    shown.clear();
    // ChooseFile stands in for the file dialog, so clicking the picture takes the good file and
    // enables upload without a message.
    p.ChooseFile = [good] { return good; };
    QTest::mouseClick(p.ImagePhoto, Qt::LeftButton);
    QVERIFY(shown.isEmpty());
    QVERIFY(p.ButtonPhoto->isEnabled());
    p.ButtonPhoto->click();
    // The upload is the window's second reply.
    QTRY_VERIFY(p.Answers() == 2 && Idle());
    QVERIFY(shown.isEmpty());
    QVERIFY(!session_->OwnPhoto.isEmpty());
    // The photo fetched back from the service equals the bytes kept in OwnPhoto, which decode as a
    // 200 x 250 JPEG.
    QCOMPARE(FetchPhoto(web_, QStringLiteral("Vera")).value_or(QByteArray()), session_->OwnPhoto);
    QImage stored;
    QVERIFY(stored.loadFromData(session_->OwnPhoto, "JPEG"));
    QCOMPARE(stored.size(), QSize(200, 250));
    QVERIFY(!p.ImagePhoto->pixmap().isNull());

    // The account window shows the profile and the photo on "About me"; with the
    // best rating of the club Vera is its President, shown with her flag and sex.
    TKavGame g;
    // Written straight to the service, this record makes Vera, the only member with a game, the
    // best-rated member of the club.
    g.Kon = 3;
    g.Rating = 12.5;
    g.KonL = 3;
    QVERIFY(WriteGameRecord(web_, QStringLiteral("Vera"), QStringLiteral("vpass1"), g));
    session_->User.Sex = QLatin1Char('W');
    auto w = Open();
    QTRY_VERIFY(w->ReadsDone() == 1 && Idle());
    QVERIFY(w->LabelOwnInfo->text().contains(QStringLiteral("Вера")));
    QVERIFY(!w->ImageOwnPhoto->pixmap().isNull());
    QCOMPARE(w->GridTop10->item(0, 3)->text(), QStringLiteral("Vera"));
    // The rating 12.5 is shown with two decimals.
    QCOMPARE(w->GridTop10->item(0, 5)->text(), QStringLiteral("12.50"));
    QVERIFY(!w->GridTop10->item(0, 1)->icon().isNull());
    QVERIFY(!w->GridTop10->item(0, 2)->icon().isNull());
    // With a single rated member, the second row of the top ten is empty.
    QCOMPARE(w->GridTop10->item(1, 3)->text(), QString());
    QCOMPARE(w->LabelPresident->text(), QStringLiteral("Vera"));
    QVERIFY(w->LabelPresidentInfo->text().contains(QStringLiteral("Люблю карты")));
    QVERIFY(!w->ImagePresidentPhoto->pixmap().isNull());
    // Results show the rating as 12.50 along with the values 1 and 3.
    QCOMPARE(w->Results[2]->text(), QStringLiteral("12.50"));
    QCOMPARE(w->Results[3]->text(), QStringLiteral("1"));
    QCOMPARE(w->Results[7]->text(), QStringLiteral("3"));
}

void AccountWindowTest::serviceDown() {
    LogInAs(QStringLiteral("Gleb"), QStringLiteral("gpass1"));
    Credit(QStringLiteral("Gleb"), 10);
    // Set by hand because LogInAs read the balance before the credit.
    session_->Kavs = 10;
    service_.reset();  // the service is gone; its port refuses

    // The profile: "Update info" fails silently and keeps the old profile; the
    // photo upload says it failed.
    {
        ProfileWindow p(*session_, settings_);
        QStringList shown;
        p.ShowMessage = [&shown](const QString& text) { shown << text; };
        p.show();
        TypeText(p.Edits[0], QStringLiteral("Глеб"));
        p.ButtonUpdate->click();
        // The failed update still counts as a reply, shows nothing and leaves Name1 at its
        // default.
        QTRY_VERIFY(p.Answers() == 1 && Idle());
        QVERIFY(shown.isEmpty());
        QCOMPARE(session_->User.Info.Name1, TInfo14{}.Name1);
        QTemporaryDir files;
        const QString good = files.filePath(QStringLiteral("good.jpg"));
        QFile f(good);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Jpeg(200, 250));
        f.close();
        // The file checks pass without the service; only the upload fails.
        QVERIFY(p.TakePhotoFile(good));
        p.ButtonPhoto->click();
        QTRY_VERIFY(p.Answers() == 2 && Idle());
        QCOMPARE(shown, QStringList{QStringLiteral("Failed to upload photo to server!")});
    }

    auto w = Open();
    QTRY_VERIFY(w->ReadsDone() == 1 && Idle());
    QCOMPARE(session_->State(), AccountLoggedIn);
    // A failed read shows "-" in place of the member count.
    QCOMPARE(w->LabelMembers->text(), QStringLiteral("Club members: -"));

    w->SpinAmount->setValue(5);
    TypeText(w->EditRecipient, QStringLiteral("Anyone"));
    w->ButtonTransfer->click();
    QTRY_VERIFY(Idle() && !messages_.isEmpty());
    QCOMPARE(messages_, QStringList{QStringLiteral("No Connect!")});
    // With no connection the balance stays at 10.
    QCOMPARE(session_->Kavs, std::optional<qint64>(10));

    // Signed out, the login and a new account fail with their messages.
    w->ButtonLogin->click();
    QCOMPARE(session_->State(), AccountGuest);
    messages_.clear();
    w->ButtonLogin->click();
    QTRY_VERIFY(Idle() && !messages_.isEmpty());
    QCOMPARE(messages_, QStringList{QStringLiteral("Login failed!")});
    QCOMPARE(session_->State(), AccountGuest);
    messages_.clear();
    TypeText(w->EditNick, QStringLiteral("Newbie"));
    TypeText(w->EditCity, QStringLiteral("Perm"));
    TypeText(w->EditEMail, QStringLiteral("n@perm.ru"));
    // The filled fields enable Create, and it stays enabled after the failure so the player can
    // retry.
    QVERIFY(w->ButtonCreate->isEnabled());
    w->ButtonCreate->click();
    QTRY_VERIFY(Idle() && !messages_.isEmpty());
    QCOMPARE(messages_, QStringList{QStringLiteral("Could not create account!")});
    QCOMPARE(session_->State(), AccountGuest);
    QCOMPARE(session_->User.DateR, QStringLiteral("00.00.0000"));
    QVERIFY(w->ButtonCreate->isEnabled());
    // Nothing was written locally.
    QVERIFY(!QFile::exists(session_->UserFilePath));
}

void AccountWindowTest::passportKeepsGoodFieldsOnly() {
    SetWorldTopTenDefaults(settings_);  // a settings file the program wrote
    settings_.Nick = QStringLiteral("Mr.X");
    // An empty city is red and the nick "Mr.X" green, so Button1 stays disabled.
    settings_.City = QString();
    settings_.CountryCode = QStringLiteral("1-001");
    settings_.Sex = QStringLiteral("M");
    PassportWindow p(settings_);
    p.show();
    QCOMPARE(p.LampNick->Lamp(), FieldLamp::Green);
    QCOMPARE(p.LampCity->Lamp(), FieldLamp::Red);
    QVERIFY(!p.Button1->isEnabled());
    // A red field keeps the window open and takes the focus.
    p.reject();
    QVERIFY(p.isVisible());
    // QTRY_VERIFY waits because the focus reaches the city field only after later events.
    QTRY_VERIFY(p.EditCity->hasFocus());
    QCOMPARE(settings_.City, QString());
    // Russian letters are yellow and good in both fields.
    TypeText(p.EditNick, QStringLiteral("Иван_1234567890"));  // cut at 12
    TypeText(p.EditCity, QStringLiteral("Тверь"));
    // "Иван_1234567" is the first 12 characters of what was typed.
    QCOMPARE(p.EditNick->text(), QStringLiteral("Иван_1234567"));
    QCOMPARE(p.LampNick->Lamp(), FieldLamp::Yellow);
    QCOMPARE(p.LampCity->Lamp(), FieldLamp::Yellow);
    QVERIFY(p.Button1->isEnabled());
    p.Country->SetCode(QStringLiteral("2-010"));
    p.RadioFemale->setChecked(true);
    // Button1 closes the window and writes the fields into settings_, the female choice as "W".
    p.Button1->click();
    QVERIFY(!p.isVisible());
    QCOMPARE(settings_.Nick, QStringLiteral("Иван_1234567"));
    QCOMPARE(settings_.City, QStringLiteral("Тверь"));
    QCOMPARE(settings_.CountryCode, QStringLiteral("2-010"));
    QCOMPARE(settings_.Sex, QStringLiteral("W"));
    // The settings file keeps them.
    const TSettings back = DecodeSettings(EncodeSettings(settings_)).Values;
    QCOMPARE(back.Nick, settings_.Nick);
    QCOMPARE(back.City, settings_.City);
    QCOMPARE(back.CountryCode, settings_.CountryCode);
    QCOMPARE(back.Sex, settings_.Sex);
}

void AccountWindowTest::russianCaptions() {
    // Language 1 gives the Russian captions checked below.
    SetLanguage(1);
    auto w = Open();
    QTRY_VERIFY(w->ReadsDone() == 1 && Idle());
    // The pattern needs a single Cyrillic letter anywhere in the text.
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-я]"));
    for (int k = 0; k < 6; ++k) QVERIFY2(w->PageControl1->tabText(k).contains(cyrillic), qPrintable(w->PageControl1->tabText(k)));
    // Buttons and check boxes are cast to QWidget so one list can hold them, and their captions
    // are read through the "text" property.
    for (QWidget* b : {static_cast<QWidget*>(w->ButtonCreate), static_cast<QWidget*>(w->ButtonLogin),
                       static_cast<QWidget*>(w->ButtonTransfer), static_cast<QWidget*>(w->CheckRating),
                       static_cast<QWidget*>(w->CheckHidePw)})
        QVERIFY2(b->property("text").toString().contains(cyrillic), qPrintable(b->property("text").toString()));
    QVERIFY(w->LabelMembers->text().contains(cyrillic));
    // The window draws in Russian without trouble.
    QVERIFY(!w->grab().isNull());
    // Screenshots are saved only when PELKO_SHOTS names a folder, one per tab, acc1_ru_1.png to
    // acc1_ru_6.png.
    if (!qEnvironmentVariableIsEmpty("PELKO_SHOTS")) {
        for (int k = 0; k < 6; ++k) {
            w->PageControl1->setCurrentIndex(k);
            w->grab().save(qEnvironmentVariable("PELKO_SHOTS") + QStringLiteral("/acc1_ru_%1.png").arg(k + 1));
        }
    }
    ProfileWindow p(*session_, settings_);
    QVERIFY(!p.grab().isNull());
    PassportWindow pass(settings_);
    QVERIFY(!pass.grab().isNull());
    // The language is global state, so it goes back to English before the next slot runs.
    SetLanguage(0);
}

// QTEST_MAIN builds the QApplication that the widgets and the clipboard need; the moc include is
// there because the Q_OBJECT class lives in this file.
QTEST_MAIN(AccountWindowTest)
#include "account_window_qtest.moc"
