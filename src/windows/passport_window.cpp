/*
 * Builds the modal passport dialog, which edits four values of the settings. The constructor
 * resolves a look, lays out the nick and city edits (each with a lamp), a country chooser, a
 * male/female pair and Ok, then fills them from the settings. Every text change reruns Check,
 * which rates both fields and enables Ok only when both pass. done is the single exit: it keeps
 * the dialog open, focusing the failing edit, while a lamp does not pass, and otherwise writes
 * nick, city, country and sex back into the settings before closing.
 */
#include "passport_window.h"

#include "account_fields_widget.h"
#include "country_chooser_widget.h"
#include "dialog_button_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "settings.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace pelko {

namespace {

constexpr int kWidth = 400;

LookRequest PassportLook(const TSettings& s) {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("Pass");
    r.Caption = TrQ("Passport");
    r.CapWidth = 300;
    r.Header1 = QStringLiteral("Passport") + code;
    r.Ribbon = QStringLiteral("GLenta280x090");
    r.Header3 = QStringLiteral("GFormPass") + code;
    r.Icon = QStringLiteral("GIcon48Pass");
    r.Font = s.FontNames[1];
    return r;
}

}  // namespace

PassportWindow::PassportWindow(TSettings& settings, QWidget* parent) : QDialog(parent), s_(settings) {
    setObjectName(QStringLiteral("FormServerInfo"));
    setWindowTitle(TrQ("Passport"));
    look_ = WindowLook::Resolve(PassportLook(s_));
    const bool decorated = look_.Decorated();
    // Decorated windows start the rows at 70; otherwise they start 14 below the header. The fixed
    // height adds 250 for the rows and the button, so a 64-pixel header gives top 78 and height
    // 328.
    const int top = decorated ? 70 : look_.HeaderHeight() + 14;
    setFixedSize(kWidth, top + 250);
    if (decorated) {
        icon_ = DecorateWindow(*this);
    }
    const QString colour = QStringLiteral("color: %1").arg(look_.TextColour(QColor(Qt::black)).name());
    QFont labelFont(s_.FontNames[1]);
    // Scales 16 pixels by the percentage in FontScales[1] with integer division, floored at 8: a
    // scale of 150 gives 24, and a scale of 40 gives 6, raised to 8.
    labelFont.setPixelSize(qMax(8, 16 * s_.FontScales[1] / 100));
    labelFont.setBold(true);
    // Each caption sits at x 20 beside its row. Rows are 40 pixels apart, starting at top.
    auto caption = [&](const char* word, int y) {
        auto* l = new QLabel(TrQ(word), this);
        l->setGeometry(20, y, 105, 26);
        l->setFont(labelFont);
        l->setStyleSheet(colour);
        return l;
    };
    caption("Nick", top);
    EditNick = NewFieldEdit(AccountField::PassportNick, this);
    EditNick->setObjectName(QStringLiteral("EditNick"));
    EditNick->setGeometry(130, top, 200, 26);
    LampNick = new FieldLampLabel(this);
    LampNick->setObjectName(QStringLiteral("LampNick"));
    LampNick->move(345, top + 1);
    caption("City", top + 40);
    EditCity = NewFieldEdit(AccountField::PassportCity, this);
    EditCity->setObjectName(QStringLiteral("EditCity"));
    EditCity->setGeometry(130, top + 40, 200, 26);
    LampCity = new FieldLampLabel(this);
    LampCity->setObjectName(QStringLiteral("LampCity"));
    LampCity->move(345, top + 41);
    caption("Country", top + 80);
    Country = new CountryChooser(this);
    Country->setObjectName(QStringLiteral("Country"));
    Country->setGeometry(130, top + 80, 250, 26);
    caption("Sex", top + 120);
    RadioMale = new QRadioButton(TrQ("Male"), this);
    RadioMale->setObjectName(QStringLiteral("RadioMale"));
    RadioMale->setGeometry(130, top + 120, 120, 26);
    RadioFemale = new QRadioButton(TrQ("Female"), this);
    RadioFemale->setObjectName(QStringLiteral("RadioFemale"));
    RadioFemale->setGeometry(255, top + 120, 125, 26);
    for (QRadioButton* r : {RadioMale, RadioFemale}) r->setStyleSheet(colour);
    auto* group = new QButtonGroup(this);
    group->addButton(RadioMale);
    group->addButton(RadioFemale);

    Button1 = new TKavCardsButton(TrQ("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(10, top + 190, kWidth - 20, 45);
    Button1->SetHeightSB(THeightSB::D45);
    StyleDialogButton(Button1, decorated);
    QFont buttonFont(s_.FontNames[0]);
    buttonFont.setPixelSize(qMax(8, 20 * s_.FontScales[0] / 100));
    buttonFont.setBold(true);
    Button1->setFont(buttonFont);
    // accept ends in the overridden done, so Ok passes the same lamp checks as closing the window.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Stored values are cut on load to 12 and 15 characters: a 14-character nick shows its first
    // 12.
    EditNick->setText(s_.Nick.left(12));
    EditCity->setText(s_.City.left(15));
    Country->SetCode(s_.CountryCode);
    (s_.Sex == QLatin1String("W") ? RadioFemale : RadioMale)->setChecked(true);
    // These are connected after the edits are filled, so filling them does not run Check. The
    // explicit call at the end sets the lamps and Ok once.
    connect(EditNick, &QLineEdit::textChanged, this, &PassportWindow::Check);
    connect(EditCity, &QLineEdit::textChanged, this, &PassportWindow::Check);
    setCursor(s_.OwnCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Check();
}

void PassportWindow::Check() {
    const FieldLamp nick = CheckField(AccountField::PassportNick, EditNick->text());
    const FieldLamp city = CheckField(AccountField::PassportCity, EditCity->text());
    LampNick->SetLamp(nick);
    LampCity->SetLamp(city);
    // Ok follows both lamps, so one failing field disables it.
    Button1->setEnabled(Passes(nick) && Passes(city));
}

void PassportWindow::done(int result) {
    // Neither Ok nor closing leaves a bad field behind.
    if (!Passes(LampNick->Lamp())) {
        EditNick->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!Passes(LampCity->Lamp())) {
        EditCity->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached only when both lamps pass. Because QDialog's reject also ends in done, closing the
    // window stores the values just as Ok does.
    s_.Nick = EditNick->text();
    s_.City = EditCity->text();
    s_.CountryCode = Country->Code();
    // Any stored Sex other than "W" shows as male and is written back as "M".
    s_.Sex = RadioFemale->isChecked() ? QStringLiteral("W") : QStringLiteral("M");
    QDialog::done(result);
}

void PassportWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    look_.PaintBackground(p, rect(), QColor(192, 192, 192));
    if (look_.Decorated()) {
        // The icon's current animation frame is used when there is an animation; otherwise frame
        // 1.
        look_.PaintIcon(p, QPoint(14, 8), icon_ ? icon_->Frame() : 1);
        return;
    }
    // Centres the header horizontally. A header taller than 64 touches the top edge; a shorter one
    // sits 4 pixels down.
    look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 4);
}

void ShowPassportWindow(TSettings& settings, QWidget* parent) {
    // The window lives on the stack and exec blocks, so the settings already hold the result when
    // this returns.
    PassportWindow window(settings, parent);
    window.exec();
}

}  // namespace pelko
