/*
 * Asks for a player's name and password in a modal "Welcome!" dialog. Kinds 1..5 are treated as
 * club members; every other kind is a new player. The constructor resolves the "Pass" look, builds
 * three label/field pairs and the red error line, styles the buttons by look, and places
 * everything with Arrange. EnableNetwork adds a LanSectionWidget and calls Arrange again to widen
 * and lengthen the window. Ok runs Confirm, which checks the fields and the network section and
 * stores the encoded password; in network play it then calls StartNetwork, and accepts only when
 * that succeeds. Each failure writes to Label4 and focuses the field at fault.
 */
#include "welcome_window.h"

#include "window_scale.h"

#include "club_members.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "window_look_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace pelko {
namespace {

// The plain window size; kNetW replaces the width once a network section exists.
constexpr int kW = 400;
constexpr int kH = 330;
constexpr int kNetW = 520;  // the network section needs the room
constexpr int kNetNameLength = 6;

QFont Font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// maxLength stops typing at that many characters. The secret fields use password echo.
QLineEdit* Field(QWidget* parent, const QString& name, int maxLength, bool secret) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setFont(Font(16, true));
    if (secret) {
        e->setEchoMode(QLineEdit::Password);
        // Every typed character shows as "#".
        e->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));
    }
    return e;
}

}  // namespace

// The length test is made on the untrimmed text. With maxLength 6, "Anna" stays "Anna", while
// "Alexander" and "  Anna  " (8 characters) both become "Mr.X".
QString NewPlayerName(const QString& stored, int maxLength) {
    if (stored.size() <= maxLength) return stored.trimmed();
    return TrQ("Mr.X").trimmed();
}

WelcomeWindow::WelcomeWindow(int kind, const QString& shownName, const QString& clubPath, QWidget* parent)
    : QDialog(parent), kind_(kind), clubPath_(clubPath) {
    setObjectName(QStringLiteral("FormPassword"));
    setWindowTitle(TrQ("Welcome!"));
    setModal(true);
    const bool member = kind >= 1 && kind <= 5;
    LookRequest request;
    request.Window = QStringLiteral("Pass");
    request.Caption = TrQ("Welcome!");
    request.Icon = QStringLiteral("GIcon48Pass");
    look_ = WindowLook::Resolve(request);
    const bool decorated = look_.Decorated();

    Label1 = new QLabel(TrQ("Enter Your name:"), this);
    Label2 = new QLabel(TrQ("Enter Your password:"), this);
    Label3 = new QLabel(TrQ("And once again for check..."), this);
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("color: red"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(Font(14, true));
    Edit1 = Field(this, QStringLiteral("Edit1"), kNameLength, false);
    Edit2 = Field(this, QStringLiteral("Edit2"), kPasswordLength, true);
    Edit3 = Field(this, QStringLiteral("Edit3"), kPasswordLength, true);
    // A member's name is shown trimmed; a new player's stored name is shown as given.
    Edit1->setText(member ? shownName.trimmed() : shownName);

    for (QLabel* label : {Label1, Label2, Label3}) {
        label->setFont(Font(15, true));
        // TextColour gives yellow on the decorated look and navy on the plain one.
        label->setStyleSheet(QStringLiteral("color: %1").arg(look_.TextColour(QColor(0, 0, 128)).name()));
    }
    // On the decorated look, the error line uses a lighter red so it stands out against the black
    // backdrop.
    if (decorated) Label4->setStyleSheet(QStringLiteral("color: #ff6060"));
    // A member types only the password, so the name and repetition rows are disabled.
    if (member) {
        for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label3),
                           static_cast<QWidget*>(Edit3)})
            w->setEnabled(false);
    }

    auto* ok = new TKavCardsButton(TrQ("Ok"), this);
    auto* cancel = new TKavCardsButton(TrQ("Cancel"), this);
    Button1 = ok;
    Button2 = cancel;
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    for (TKavCardsButton* b : {ok, cancel}) {
        b->setFont(Font(16, true));
        b->SetFontColor(Qt::white);
        b->SetColorMouse(Qt::yellow);
        b->SetLightFont(true);
    }
    // Cancel is set to navy first; on the decorated look the loop below overrides both buttons
    // with the card colours.
    cancel->SetColorSB(TColorSB::DNavy);
    if (decorated) {
        for (TKavCardsButton* b : {ok, cancel}) {
            b->SetColorSB(TColorSB::DCards);
            b->SetFontColor(QColor(255, 255, 0));
            b->SetColorMouse(Qt::white);
        }
        icon_ = new IconAnimation(this, QRect(14, 8, 48, 48));
    }
    // Placed before focus is set, once every widget exists.
    Arrange();
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &WelcomeWindow::Ok);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    (member ? Edit2 : Edit1)->setFocus();
}

// sectionTop is 62 + 198 + 20 = 280. Without Lan the window is 400 x 330 with the buttons at y 282
// and x 60 and 220. With a section 150 high it becomes 520 x 486. Rows start at y 62, 128 and 194,
// and Label4 lands at y 254.
void WelcomeWindow::Arrange() {
    // The member part on top; in network play the network section under it.
    const int w = Lan ? kNetW : kW;
    const int sectionTop = 62 + 3 * 66 + 20;  // under the red line
    const int sectionHeight = Lan ? Lan->sizeHint().height() : 0;
    const int h = Lan ? sectionTop + sectionHeight + 56 : kH;
    setFixedSize(w, h);
    int y = 62;
    for (auto [label, edit] : {std::pair{Label1, Edit1}, std::pair{Label2, Edit2}, std::pair{Label3, Edit3}}) {
        label->setGeometry(30, y, w - 60, 22);
        edit->setGeometry(30, y + 24, w - 60, 30);
        y += 66;
    }
    Label4->setGeometry(20, y - 6, w - 40, 22);
    if (Lan) Lan->setGeometry(16, sectionTop, w - 32, sectionHeight);
    Button1->setGeometry(w / 2 - 140, h - 48, 120, 34);
    Button2->setGeometry(w / 2 + 20, h - 48, 120, 34);
}

void WelcomeWindow::EnableNetwork(const QString& rememberedAddress, const QString& rememberedPort) {
    // A second call does nothing, so the section is never created twice.
    if (Lan) return;
    Lan = new LanSectionWidget(this);
    // The section's errors show on the window's own red line.
    Lan->UseErrorLine(Label4);
    Lan->Open(rememberedAddress, rememberedPort);
    // The network name is six characters; a longer stored name gives way to "Mr.X".
    if (Edit1->isEnabled()) {
        if (Edit1->text().size() > kNetNameLength) Edit1->setText(NewPlayerName(Edit1->text(), kNetNameLength));
        Edit1->setMaxLength(kNetNameLength);
    }
    // On the decorated look the section's words are yellow like the rest.
    if (look_.Decorated())
        Lan->setStyleSheet(QStringLiteral("QLabel, QRadioButton, QCheckBox, QGroupBox { color: #ffff00; }"));
    // Arrange reads the section's sizeHint, so it must run after the section exists.
    Arrange();
    Lan->show();
}

void WelcomeWindow::Ok() {
    if (!Confirm()) return;
    // Confirm has already set lanChoice_ whenever Lan exists, so the dereference has a value.
    if (Lan && StartNetwork && !StartNetwork(*lanChoice_)) return;  // the player may try again
    accept();
}

QString WelcomeWindow::TypedName() const { return Edit1->text().trimmed(); }

// Padded with spaces, or cut, to exactly 20 characters: "Ivan" becomes "Ivan" followed by 16
// spaces.
QString WelcomeWindow::PaddedName() const { return TypedName().leftJustified(kNameLength, QLatin1Char(' '), true); }

// Selecting the text lets the player retype over it at once.
void WelcomeWindow::Fail(const char* key, QLineEdit* field) {
    Label4->setText(TrQ(key));
    field->setFocus();
    field->selectAll();
}

// The checks run in this order: name, then repetition (new player only), then the stored password
// (member only), then the network section. The password is padded or cut to 5 characters, so "ab"
// compares as "ab   ". The repetition compares the raw texts. Label4 is cleared before the network
// check, so the section can write its own error there. passwordCode_ is set only when every check
// passes.
bool WelcomeWindow::Confirm() {
    const bool member = kind_ >= 1 && kind_ <= 5;
    if (TypedName().isEmpty()) {
        Fail("Incorrect name!", Edit1);
        return false;
    }
    const QString password = Edit2->text().leftJustified(kPasswordLength, QLatin1Char(' '), true);
    if (!member && Edit2->text() != Edit3->text()) {
        Fail("The passwords do not coincide!", Edit3);
        return false;
    }
    if (member) {
        const std::optional<QString> stored = DecodePassword(clubPath_, kind_);
        if (!stored || *stored != password) {
            Fail("The incorrect password!", Edit2);
            return false;
        }
    }
    Label4->clear();
    if (Lan) {
        lanChoice_ = Lan->Confirm();
        if (!lanChoice_) return false;
    }
    passwordCode_ = EncodePassword(password);
    return true;
}

// The decorated look paints its backdrop and the icon's current frame (1 when no icon exists). The
// plain look paints grey with the style-2 caption spanning the width less 80.
void WelcomeWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(DialogScale(this), DialogScale(this));  // the design's pixels at the table scale
    const QRect rect = DesignRect(this);
    const int width = rect.width();
    if (look_.Decorated()) {
        look_.PaintBackground(p, rect, QColor(192, 192, 192));
        look_.PaintIcon(p, QPoint(14, 8), icon_ ? icon_->Frame() : 1);
        return;
    }
    p.fillRect(rect, QColor(192, 192, 192));
    PaintHeaderStyle2(p, QRect(40, 8, width - 80, 44), TrQ("Welcome!"));
}

}  // namespace pelko
