/*
 * Builds the club account dialog and keeps it in step with an AccountSession it does not own. The
 * constructor resolves the window look and creates six tabs through a table of Build methods, each
 * of which stores its widgets in public members. It then wires the session's StateChanged and
 * BusyChanged signals and fills every tab with the Show methods, which only read the session's
 * fields. StateShown and CheckFields together decide which buttons are enabled, using the login
 * state, the session state number and the lamps of the four edit fields. Message boxes and outside
 * calls go through replaceable std::function members.
 */
#include "account_window.h"

#include "account_fields_widget.h"
#include "account_session.h"
#include "country_chooser_widget.h"
#include "country_table.h"
#include "dialog_button_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace pelko {

namespace {

constexpr int kWidth = 640;
// The tab area is 340 pixels tall; the window adds the header room above it and 60 pixels below
// for the Close button.
constexpr int kTabHeight = 340;

// Captions of the My results rows; their order must match the values array in ShowResults, index
// by index.
const char* const kResultCaptions[9] = {"Game",          "Player",        "Rating",       "Place",        "Played games",
                                        "My best score", "Played cycles", "Current Deal", "Current Score"};

LookRequest AccountLook(const TSettings& s) {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("Acc1");
    r.Caption = TrQ("CLUB \"VELMORA\"");
    r.CapWidth = 550;
    r.Header1 = QStringLiteral("MyAccount") + code;
    r.Ribbon = QStringLiteral("GLenta380x120");
    r.Header3 = QStringLiteral("GFormAcc1") + code;
    r.Icon = QStringLiteral("GIcon48Acc1");
    r.Font = s.FontNames[1];
    return r;
}

// Stored fields use "#" for an empty value; this maps it to an empty string and leaves anything
// else as is, so "#" gives "" and "abc" stays "abc".
QString Plain(const QString& stored) { return stored == QLatin1String("#") ? QString() : stored; }

}  // namespace

AccountWindow::AccountWindow(AccountSession& session, TSettings& settings, bool ratedStart, QWidget* parent)
    : QDialog(parent), session_(session), s_(settings), ratedStart_(ratedStart) {
    setObjectName(QStringLiteral("FAcc1"));
    setWindowTitle(TrQ("CLUB \"VELMORA\""));
    look_ = WindowLook::Resolve(AccountLook(s_));
    const bool decorated = look_.Decorated();
    // Example: a decorated window gives top 70 and a fixed height of 70 + 340 + 60 = 470;
    // otherwise the tabs start 8 pixels under the header.
    const int top = decorated ? 70 : look_.HeaderHeight() + 8;
    setFixedSize(kWidth, top + kTabHeight + 60);
    if (decorated) {
        icon_ = DecorateWindow(*this);
    }
    ShowMessage = [this](const QString& text) {
        // The text is copied before "\n\r" pairs are turned into single newlines, so the caller's
        // string is untouched.
        QMessageBox box(QMessageBox::Information, TrQ("Attention"), QString(text).replace(QStringLiteral("\n\r"), QStringLiteral("\n")),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("Message"));
        box.exec();
    };
    AskYesNo = [this](const QString& text) {
        QMessageBox box(QMessageBox::Question, TrQ("Attention"), QString(text).replace(QStringLiteral("\n\r"), QStringLiteral("\n")),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("Question"));
        box.button(QMessageBox::Yes)->setText(TrQ("Yes"));
        box.button(QMessageBox::No)->setText(TrQ("No"));
        // No is the default button, so pressing Enter declines.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    OpenAddress = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(10, top, kWidth - 20, kTabHeight);
    const TLangTable tabs = LangTable("AccountTabs");
    using Build = void (AccountWindow::*)(QWidget*);
    // Index k of this table must match caption k of the AccountTabs table, since the same loop
    // pairs them.
    const Build builders[6] = {&AccountWindow::BuildAccountTab, &AccountWindow::BuildResultsTab,
                               &AccountWindow::BuildTop10Tab,   &AccountWindow::BuildKavsTab,
                               &AccountWindow::BuildAboutTab,   &AccountWindow::BuildPresidentTab};
    for (int k = 0; k < 6; ++k) {
        // Created without a parent; addTab makes the tab widget its owner.
        auto* tab = new QWidget;
        tab->setObjectName(QStringLiteral("TabSheet%1").arg(k + 1));
        (this->*builders[k])(tab);
        PageControl1->addTab(tab, TrQ(tabs, k));
    }
    ButtonClose = Button(TrQ("Close"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setGeometry(kWidth / 2 - 110, top + kTabHeight + 8, 220, 45);
    ButtonClose->SetHeightSB(THeightSB::D45);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);

    // Every session state change redraws the lamp, the login button and the enabled buttons.
    connect(&session_, &AccountSession::StateChanged, this, [this] { StateShown(); });
    connect(&session_, &AccountSession::BusyChanged, this, [this](bool busy) {
        if (busy) setCursor(Qt::BusyCursor);
        else unsetCursor();
    });
    // A request may already be running when the window opens, before the BusyChanged connection
    // existed, so the cursor is set from the current state here.
    if (session_.Busy()) setCursor(Qt::BusyCursor);

    // The Show calls need every Build method to have run first, since they dereference the widget
    // members.
    ShowUser();
    // The box starts unchecked, so this emits toggled and switches the password field to hidden
    // echo through the handler set in BuildAccountTab.
    CheckHidePw->setChecked(true);
    // Save offers itself when a logged-in player has no user file yet.
    ButtonSave->setEnabled(session_.LoggedIn() && !UserFileExists());
    // Delete is offered only while the user file is on disk.
    ButtonDelete->setEnabled(UserFileExists());
    ShowResults();
    ShowTop10();
    ShowKavs();
    ShowOwn();
    ShowPresident();
    StateShown();
    // ReadAll runs last, after every tab already shows the session's current fields.
    ReadAll();
}

AccountWindow::~AccountWindow() = default;

TKavCardsButton* AccountWindow::Button(const QString& caption, QWidget* parent) {
    // The font size is 15 pixels scaled by the first font scale percentage, never below 8: a scale
    // of 100 gives 15, and a scale of 40 gives 6, raised to 8.
    TKavCardsButton* b = NewDialogButton(caption, look_.Decorated(), s_.FontNames[0], qMax(8, 15 * s_.FontScales[0] / 100), parent);
    b->SetHeightSB(THeightSB::D30);
    return b;
}

void AccountWindow::BuildAccountTab(QWidget* tab) {
    auto caption = [tab](const char* word, int x, int y, int w = 85) {
        auto* l = new QLabel(TrQ(word), tab);
        l->setGeometry(x, y, w, 26);
        return l;
    };
    // Each row holds the addresses of the members to fill, so one loop creates the caption, edit
    // and lamp of all four fields and stores them in the window.
    struct Row {
        const char* Word;
        AccountField Field;
        QLineEdit** Edit;
        FieldLampLabel** Lamp;
        int X, Y;
        const char* Name;
    };
    // Two columns of two rows: Nick and Password at y 12, City and E-mail at y 47, with the second
    // column at x 320. The edit sits 88 pixels right of the caption and the lamp 264, just past
    // the edit's 170-pixel width.
    const Row rows[4] = {{"Nick", AccountField::Nick, &EditNick, &LampNick, 10, 12, "EditNick"},
                         {"Password", AccountField::Password, &EditPw, &LampPw, 320, 12, "EditPw"},
                         {"City", AccountField::City, &EditCity, &LampCity, 10, 47, "EditCity"},
                         {"E-mail", AccountField::EMail, &EditEMail, &LampEMail, 320, 47, "EditEMail"}};
    for (const Row& r : rows) {
        caption(r.Word, r.X, r.Y);
        *r.Edit = NewFieldEdit(r.Field, tab);
        (*r.Edit)->setObjectName(QLatin1String(r.Name));
        (*r.Edit)->setGeometry(r.X + 88, r.Y, 170, 26);
        *r.Lamp = new FieldLampLabel(tab);
        (*r.Lamp)->setObjectName(QStringLiteral("Lamp") + QLatin1String(r.Name).mid(4));
        (*r.Lamp)->move(r.X + 264, r.Y + 1);
        // textChanged fires for typing and for setText, so the lamps follow the values ShowUser
        // loads as well as typed ones.
        connect(*r.Edit, &QLineEdit::textChanged, this, [this] { CheckFields(); });
    }
    // textEdited fires only for user edits, so loading the stored nick and password in ShowUser
    // does not enable Save.
    for (QLineEdit* e : {EditNick, EditPw})
        connect(e, &QLineEdit::textEdited, this, [this] {
            // A changed nick or password may be kept in the user file.
            ButtonSave->setEnabled(true);
        });
    EditPw->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));
    caption("Country", 10, 82);
    Country = new CountryChooser(tab);
    Country->setObjectName(QStringLiteral("Country"));
    Country->setGeometry(98, 82, 300, 26);
    // Room for the longer Russian "Male" before "Female".
    caption("Sex", 405, 82, 40);
    RadioMale = new QRadioButton(TrQ("Male"), tab);
    RadioMale->setObjectName(QStringLiteral("RadioMale"));
    RadioMale->setGeometry(445, 82, 88, 26);
    RadioFemale = new QRadioButton(TrQ("Female"), tab);
    RadioFemale->setObjectName(QStringLiteral("RadioFemale"));
    RadioFemale->setGeometry(535, 82, 80, 26);
    auto* group = new QButtonGroup(tab);
    group->addButton(RadioMale);
    // The group makes the two radio buttons exclusive; Male is the starting choice.
    group->addButton(RadioFemale);
    RadioMale->setChecked(true);

    CheckHidePw = new QCheckBox(TrQ("Hide password"), tab);
    CheckHidePw->setObjectName(QStringLiteral("CheckHidePw"));
    CheckHidePw->setGeometry(98, 117, 210, 26);
    connect(CheckHidePw, &QCheckBox::toggled, this,
            [this](bool hide) { EditPw->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal); });
    CheckRating = new QCheckBox(TrQ("Play global rating"), tab);
    CheckRating->setObjectName(QStringLiteral("CheckRating"));
    CheckRating->setGeometry(320, 117, 290, 26);
    connect(CheckRating, &QCheckBox::toggled, this, [this](bool on) {
        // filling_ is set while StateShown ticks the box itself, so only a user's click reaches
        // the session, and a guest's click changes nothing. Ticked asks for state 3, unticked for
        // state 2.
        if (filling_ || !session_.LoggedIn()) return;
        session_.SetState(on ? 3 : 2);
    });

    ButtonCreate = Button(TrQ("Create an account"), tab);
    ButtonCreate->setObjectName(QStringLiteral("ButtonCreate"));
    ButtonCreate->setGeometry(10, 160, 200, 32);
    connect(ButtonCreate, &QPushButton::clicked, this, &AccountWindow::CreateAccount);
    ButtonLogin = Button(TrQ("Login to account"), tab);
    ButtonLogin->setObjectName(QStringLiteral("ButtonLogin"));
    ButtonLogin->setGeometry(218, 160, 200, 32);
    connect(ButtonLogin, &QPushButton::clicked, this, &AccountWindow::LoginOrSignOut);
    ButtonSave = Button(TrQ("Save"), tab);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    ButtonSave->setGeometry(426, 160, 90, 32);
    connect(ButtonSave, &QPushButton::clicked, this, &AccountWindow::SaveUserFile);
    ButtonDelete = Button(TrQ("Delete"), tab);
    ButtonDelete->setObjectName(QStringLiteral("ButtonDelete"));
    ButtonDelete->setGeometry(522, 160, 90, 32);
    connect(ButtonDelete, &QPushButton::clicked, this, &AccountWindow::DeleteUserFile);

    auto* icon = new QLabel(tab);
    icon->setPixmap(QPixmap::fromImage(BuiltinPicture(QStringLiteral("Account48"))));
    icon->setGeometry(10, 215, 48, 48);
    // The state lamp overlaps the lower right corner of the 48-pixel account picture: the picture
    // spans x 10 to 58 and the lamp x 40 to 64.
    LabelState = new QLabel(tab);
    LabelState->setObjectName(QStringLiteral("LabelState"));
    LabelState->setGeometry(40, 245, 24, 24);
    LabelMembers = new QLabel(tab);
    LabelMembers->setObjectName(QStringLiteral("LabelMembers"));
    LabelMembers->setGeometry(80, 230, 400, 26);
    QFont big = LabelMembers->font();
    big.setBold(true);
    LabelMembers->setFont(big);
}

void AccountWindow::BuildResultsTab(QWidget* tab) {
    // Nine caption and value rows, 28 pixels apart; the last one starts at y 10 + 8 * 28 = 234.
    for (int k = 0; k < 9; ++k) {
        auto* c = new QLabel(TrQ(kResultCaptions[k]) + QLatin1Char(':'), tab);
        c->setGeometry(20, 10 + k * 28, 220, 26);
        Results[size_t(k)] = new QLabel(tab);
        Results[size_t(k)]->setObjectName(QStringLiteral("Result%1").arg(k + 1));
        Results[size_t(k)]->setGeometry(250, 10 + k * 28, 300, 26);
        QFont f = Results[size_t(k)]->font();
        f.setBold(true);
        Results[size_t(k)]->setFont(f);
    }
    ButtonRefreshResults = Button(TrQ("Refresh"), tab);
    ButtonRefreshResults->setObjectName(QStringLiteral("ButtonRefreshResults"));
    ButtonRefreshResults->setGeometry(480, 270, 130, 32);
    connect(ButtonRefreshResults, &QPushButton::clicked, this, &AccountWindow::RefreshResults);
}

void AccountWindow::BuildTop10Tab(QWidget* tab) {
    auto* title = new QLabel(TrQ("Top 10 best rated players"), tab);
    title->setGeometry(10, 4, 460, 24);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    // Ten rows and six columns: rank, flag, sex picture, nick, city and rating; only the last
    // three columns have header captions.
    GridTop10 = new QTableWidget(10, 6, tab);
    GridTop10->setObjectName(QStringLiteral("GridTop10"));
    GridTop10->setGeometry(10, 30, 600, 272);
    GridTop10->setHorizontalHeaderLabels({QString(), QString(), QString(), TrQ("Nick"), TrQ("City"), TrQ("Rating")});
    GridTop10->verticalHeader()->hide();
    GridTop10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridTop10->setSelectionMode(QAbstractItemView::NoSelection);
    GridTop10->setIconSize(QSize(16, 16));
    // The widths add up to 576, inside the table's 600 pixels.
    const int widths[6] = {30, 28, 28, 170, 190, 130};
    for (int c = 0; c < 6; ++c) GridTop10->setColumnWidth(c, widths[c]);
    for (int r = 0; r < 10; ++r) GridTop10->setRowHeight(r, 24);
    ButtonRefreshTop10 = Button(TrQ("Refresh"), tab);
    ButtonRefreshTop10->setObjectName(QStringLiteral("ButtonRefreshTop10"));
    ButtonRefreshTop10->setGeometry(480, 0, 130, 28);
    connect(ButtonRefreshTop10, &QPushButton::clicked, this, &AccountWindow::RefreshTop10);
}

void AccountWindow::BuildKavsTab(QWidget* tab) {
    auto* coin = new QLabel(tab);
    coin->setPixmap(QPixmap::fromImage(BuiltinPicture(QStringLiteral("GKavsT128")).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    coin->setGeometry(20, 10, 64, 64);
    LabelKavs = new QLabel(tab);
    LabelKavs->setObjectName(QStringLiteral("LabelKavs"));
    LabelKavs->setGeometry(100, 20, 360, 40);
    QFont f = LabelKavs->font();
    f.setBold(true);
    f.setPixelSize(24);
    LabelKavs->setFont(f);
    ButtonRefreshKavs = Button(TrQ("Refresh"), tab);
    ButtonRefreshKavs->setObjectName(QStringLiteral("ButtonRefreshKavs"));
    ButtonRefreshKavs->setGeometry(480, 24, 130, 32);
    connect(ButtonRefreshKavs, &QPushButton::clicked, this, &AccountWindow::RefreshKavs);
    ButtonAddKavs = Button(TrQ("Add Kavs to Your account"), tab);
    ButtonAddKavs->setObjectName(QStringLiteral("ButtonAddKavs"));
    ButtonAddKavs->setGeometry(20, 90, 590, 36);
    connect(ButtonAddKavs, &QPushButton::clicked, this, &AccountWindow::AddKavs);
    auto* transfer = new QLabel(TrQ("Transfer Kavs"), tab);
    transfer->setGeometry(20, 140, 400, 24);
    QFont header = f;
    header.setPixelSize(16);
    transfer->setFont(header);
    auto* amount = new QLabel(TrQ("Transfer amount"), tab);
    amount->setGeometry(20, 172, 250, 26);
    SpinAmount = new QSpinBox(tab);
    SpinAmount->setObjectName(QStringLiteral("SpinAmount"));
    SpinAmount->setRange(0, 1000000);
    SpinAmount->setGeometry(280, 172, 120, 26);
    auto* to = new QLabel(TrQ("Nick of the club member you want to transfer to"), tab);
    to->setGeometry(20, 204, 590, 26);
    // The recipient field takes the same keys and length limit as the nick field.
    EditRecipient = NewFieldEdit(AccountField::Nick, tab);
    EditRecipient->setObjectName(QStringLiteral("EditRecipient"));
    EditRecipient->setGeometry(20, 234, 250, 26);
    ButtonTransfer = Button(TrQ("Transfer Kavs"), tab);
    ButtonTransfer->setObjectName(QStringLiteral("ButtonTransfer"));
    ButtonTransfer->setGeometry(280, 230, 200, 34);
    connect(ButtonTransfer, &QPushButton::clicked, this, &AccountWindow::TransferKavs);
}

void AccountWindow::BuildAboutTab(QWidget* tab) {
    ImageOwnPhoto = new QLabel(tab);
    ImageOwnPhoto->setObjectName(QStringLiteral("ImageOwnPhoto"));
    ImageOwnPhoto->setGeometry(10, 10, 200, 250);
    ImageOwnPhoto->setFrameShape(QFrame::Box);
    ImageOwnPhoto->setAlignment(Qt::AlignCenter);
    LabelOwnInfo = new QLabel(tab);
    LabelOwnInfo->setObjectName(QStringLiteral("LabelOwnInfo"));
    LabelOwnInfo->setGeometry(222, 10, 390, 250);
    LabelOwnInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelOwnInfo->setWordWrap(true);
    // The button's caption is entry 4 of the tab captions, which is the caption of this tab
    // itself.
    ButtonProfile = Button(TrQ(LangTable("AccountTabs"), 4), tab);
    ButtonProfile->setObjectName(QStringLiteral("ButtonProfile"));
    ButtonProfile->setGeometry(222, 268, 200, 34);
    // When OpenProfile is unset only the redraw happens; otherwise ShowOwn runs after the hook
    // returns.
    connect(ButtonProfile, &QPushButton::clicked, this, [this] {
        if (OpenProfile) OpenProfile();
        ShowOwn();
    });
}

void AccountWindow::BuildPresidentTab(QWidget* tab) {
    LabelPresident = new QLabel(tab);
    LabelPresident->setObjectName(QStringLiteral("LabelPresident"));
    LabelPresident->setGeometry(222, 10, 390, 28);
    QFont f = LabelPresident->font();
    f.setBold(true);
    f.setPixelSize(18);
    LabelPresident->setFont(f);
    ImagePresidentPhoto = new QLabel(tab);
    ImagePresidentPhoto->setObjectName(QStringLiteral("ImagePresidentPhoto"));
    ImagePresidentPhoto->setGeometry(10, 10, 200, 250);
    ImagePresidentPhoto->setFrameShape(QFrame::Box);
    ImagePresidentPhoto->setAlignment(Qt::AlignCenter);
    LabelPresidentInfo = new QLabel(tab);
    LabelPresidentInfo->setObjectName(QStringLiteral("LabelPresidentInfo"));
    LabelPresidentInfo->setGeometry(222, 44, 390, 250);
    LabelPresidentInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelPresidentInfo->setWordWrap(true);
}

// Sets each lamp from CheckField. Create needs a guest and all four fields passing. Login is
// enabled whenever someone is logged in, where it acts as Sign out, or when nick and password both
// pass.
void AccountWindow::CheckFields() {
    LampNick->SetLamp(CheckField(AccountField::Nick, EditNick->text()));
    LampPw->SetLamp(CheckField(AccountField::Password, EditPw->text()));
    LampCity->SetLamp(CheckField(AccountField::City, EditCity->text()));
    LampEMail->SetLamp(CheckField(AccountField::EMail, EditEMail->text()));
    const bool guest = !session_.LoggedIn();
    const bool nickPw = Passes(LampNick->Lamp()) && Passes(LampPw->Lamp());
    ButtonCreate->setEnabled(guest && nickPw && Passes(LampCity->Lamp()) && Passes(LampEMail->Lamp()));
    ButtonLogin->setEnabled(!guest || nickPw);
}

void AccountWindow::StateShown() {
    const int state = session_.State();
    // State 3 shows green, state 2 yellow, and any other value red.
    LabelState->setPixmap(QPixmap::fromImage(BuiltinPicture(state == 3   ? QStringLiteral("LampG24")
                                                            : state == 2 ? QStringLiteral("LampY24")
                                                                         : QStringLiteral("LampR24"))));
    ButtonLogin->setText(session_.LoggedIn() ? TrQ("Sign out") : TrQ("Login to account"));
    // filling_ stops the programmatic setChecked below from calling SetState back through the
    // toggled handler.
    filling_ = true;
    // Rated play may be chosen only when the window was opened for a rated start and a player is
    // logged in.
    CheckRating->setEnabled(ratedStart_ && session_.LoggedIn());
    CheckRating->setChecked(state == 3);
    filling_ = false;
    const bool in = session_.LoggedIn();
    // These buttons need a logged-in player.
    for (QWidget* w : {static_cast<QWidget*>(ButtonRefreshResults), static_cast<QWidget*>(ButtonRefreshKavs),
                       static_cast<QWidget*>(ButtonAddKavs), static_cast<QWidget*>(ButtonTransfer),
                       static_cast<QWidget*>(ButtonProfile)})
        w->setEnabled(in);
    // Run last because the login state it reads may have just changed.
    CheckFields();
}

void AccountWindow::ShowUser() {
    const TKavUser& u = session_.User;
    // A guest with no stored nick keeps the edits empty but still gets the lamps and buttons set.
    if (!session_.LoggedIn() && u.Nick.isEmpty()) {
        CheckFields();
        return;
    }
    EditNick->setText(u.Nick);
    EditPw->setText(u.Pw);
    EditCity->setText(Plain(u.City));
    EditEMail->setText(Plain(u.EMail));
    Country->SetCode(u.Country2);
    (u.Sex == QLatin1Char('M') ? RadioMale : RadioFemale)->setChecked(true);
    CheckFields();
}

void AccountWindow::ShowResults() {
    const bool in = session_.LoggedIn();
    const TKavGame& g = session_.Game;
    // When logged out, every row except the game name is empty. The place appears only when above
    // 0, and the rating keeps two decimals, so 1234.5 shows as 1234.50.
    const QString values[9] = {QString::fromUtf8(GameName().data(), qsizetype(GameName().size())),
                               in ? session_.User.Nick : QString(),
                               in ? QString::number(g.Rating, 'f', 2) : QString(),
                               in && g.Place > 0 ? QString::number(g.Place) : QString(),
                               in ? QString::number(g.Kon) : QString(),
                               in ? QString::number(g.Best) : QString(),
                               in ? QString::number(g.Sessions) : QString(),
                               in ? QString::number(g.KonL) : QString(),
                               in ? QString::number(g.Score) : QString()};
    for (int k = 0; k < 9; ++k) Results[size_t(k)]->setText(values[k]);
}

void AccountWindow::ShowTop10() {
    const QImage man = BuiltinPicture(QStringLiteral("FaceMan16"));
    const QImage woman = BuiltinPicture(QStringLiteral("FaceWoman16"));
    // Each pass replaces all six items of a row with new ones; setItem deletes the item it
    // replaces.
    for (int r = 0; r < 10; ++r) {
        const TKavTop10& e = session_.Top10[size_t(r)];
        // An empty nick or "#" marks an unused place, which keeps only its rank.
        const bool filled = e.Nick != QLatin1String("#") && !e.Nick.isEmpty();
        auto set = [&](int c, const QString& text, const QImage& icon = {}) {
            auto* item = new QTableWidgetItem(text);
            if (!icon.isNull()) item->setIcon(QPixmap::fromImage(icon));
            GridTop10->setItem(r, c, item);
        };
        set(0, QString::number(r + 1));
        if (!filled) {
            for (int c = 1; c < 6; ++c) set(c, QString());
            continue;
        }
        QImage flag = CountryFlagOfCode(e.Country);
        // When the code gives no flag, every continent from 1 to ContinentCount is searched for a
        // country whose short code matches. The break leaves the country loop, and the outer loop
        // stops once a flag is found.
        if (flag.isNull())
            for (int k = 1; k <= ContinentCount && flag.isNull(); ++k)
                for (const TCountry& c : CountriesOf(k))
                    if (c.Short == e.Country) {
                        flag = CountryFlag(c.Continent, c.Index);
                        break;
                    }
        // With no match at all, the flag of country 0 of continent 1 is shown.
        if (flag.isNull()) flag = CountryFlag(1, 0);
        set(1, QString(), flag);
        set(2, QString(), e.Sex == QLatin1Char('M') ? man : woman);
        set(3, e.Nick);
        set(4, Plain(e.City));
        set(5, QString::number(e.Rating, 'f', 2));
    }
}

void AccountWindow::ShowKavs() {
    // A dash is shown when logged out or when the session holds no Kavs value.
    LabelKavs->setText(TrQ("Kavs") + QStringLiteral(": ") +
                       (session_.LoggedIn() && session_.Kavs ? QString::number(*session_.Kavs) : QStringLiteral("-")));
}

namespace {

// Builds one "caption: value" line for each of the 14 profile fields that is neither empty nor
// "#", in the order of the Profile captions, joined by newlines. If all fields are empty, the
// result is an empty string.
QString InfoText(const TInfo14& i) {
    const TLangTable captions = LangTable("Profile");
    const QString* values[14] = {&i.Name1,  &i.Name2, &i.About, &i.Telephone, &i.EMailO,   &i.WebSite,    &i.Skype,
                                 &i.OK,     &i.VK,    &i.Telegram, &i.FaceBook, &i.Twitter, &i.Instagramm, &i.YouTube};
    QStringList lines;
    for (int k = 0; k < 14; ++k)
        if (!Plain(*values[k]).isEmpty()) lines << TrQ(captions, k) + QStringLiteral(": ") + *values[k];
    return lines.join(QLatin1Char('\n'));
}

QPixmap PhotoPixmap(const QByteArray& jpeg) {
    QImage image;
    // Empty or undecodable data gives a null pixmap, which clears the label; otherwise the picture
    // is fitted into the label's 200 by 250 pixels.
    if (jpeg.isEmpty() || !image.loadFromData(jpeg, "JPEG")) return {};
    return QPixmap::fromImage(image.scaled(200, 250, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

void AccountWindow::ShowOwn() {
    const bool in = session_.LoggedIn();
    ImageOwnPhoto->setPixmap(in ? PhotoPixmap(session_.OwnPhoto) : QPixmap());
    LabelOwnInfo->setText(in ? InfoText(session_.User.Info) : QString());
}

void AccountWindow::ShowPresident() {
    // The first Top 10 entry is shown as the president; an unused first place clears the whole
    // tab.
    const TKavTop10& p = session_.Top10[0];
    const bool known = p.Nick != QLatin1String("#") && !p.Nick.isEmpty();
    LabelPresident->setText(known ? p.Nick : QString());
    ImagePresidentPhoto->setPixmap(known ? PhotoPixmap(session_.PresidentPhoto) : QPixmap());
    LabelPresidentInfo->setText(known ? InfoText(session_.PresidentInfo) : QString());
}

// An empty path counts as no file without asking the file system.
bool AccountWindow::UserFileExists() const { return !session_.UserFilePath.isEmpty() && QFile::exists(session_.UserFilePath); }

void AccountWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    look_.PaintBackground(p, rect(), QColor(192, 192, 192));
    // A decorated window paints only its icon, at frame 1 when there is no animation; otherwise
    // the header is centred, 4 pixels down when it is 64 pixels tall or less.
    if (look_.Decorated()) {
        look_.PaintIcon(p, QPoint(14, 8), icon_ ? icon_->Frame() : 1);
        return;
    }
    look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 4);
}

}  // namespace pelko
