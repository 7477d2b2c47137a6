/*
 * Builds the dialog that offers to post a finished cycle's score, with score, nick, country, city
 * and place labels and the buttons Send, Passport and Close. When the window opens, Send follows
 * the looser nick and city rule; after each passport edit it follows the stricter one, which also
 * needs no earlier successful post. Send posts a copy of the settings with the score and blocks
 * Send and Passport while sending_ is set. On success it shows the place, and sent_ keeps Send
 * off. On failure it enables Send again and opens a warning that does not block. Both outcomes
 * emit Answered.
 */
#include "world_write_window.h"

#include "country_table.h"
#include "dialog_button_widget.h"
#include "field_checks.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "passport_window.h"
#include "request_runner.h"
#include "settings.h"
#include "world_posts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

namespace pelko {

namespace {

// Fixed width. The two lower buttons each take half of it minus margins, and the decorated title
// is fitted into kWidth - 90.
constexpr int kWidth = 420;

// Builds the picture request for WindowLook::Resolve. The header picture is chosen per language by
// the code suffix.
LookRequest WriteLook(const TSettings& s) {
    const QString code = LookLanguageCode();
    LookRequest r;
    // The viewer's pictures: the post goes to the same world top ten.
    r.Window = QStringLiteral("World");
    r.Caption = TrQ("World Top Ten");
    r.CapWidth = 300;
    r.Ribbon = QStringLiteral("GLenta380x120");
    r.Header3 = QStringLiteral("GFormWorld") + code;
    r.Icon = QStringLiteral("GIcon48World");
    r.Font = s.FontNames[1];
    return r;
}

// The picture without its clear margins.
QImage Trimmed(const QImage& image) {
    // A null picture, or one without an alpha channel, has no clear margin to find, so it is
    // returned unchanged.
    if (image.isNull() || !image.hasAlphaChannel()) return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    // Unites one-pixel rects of every pixel whose alpha is above 16, so faint fringe pixels do not
    // widen the box. For example, opaque pixels spanning x 10..89 and y 4..35 give an 80x32 box at
    // (10,4).
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) > 16) box |= QRect(x, y, 1, 1);
    }
    // A fully clear picture leaves the box invalid, and then the original is returned instead of
    // an empty copy.
    return box.isValid() ? argb.copy(box) : image;
}

}  // namespace

// Passes admits any lamp it counts as allowed, not only Green, so this rule is looser than the one
// used after the passport window.
bool SendEnabledOnOpen(const QString& nick, const QString& city) {
    return Passes(CheckField(AccountField::PassportNick, nick)) && Passes(CheckField(AccountField::PassportCity, city));
}

// The nick lamp must be exactly Green, and once a result has been sent, Send stays off.
bool SendEnabledAfterPassport(const QString& nick, const QString& city, bool sent) {
    return !sent && CheckField(AccountField::PassportNick, nick) == FieldLamp::Green &&
           Passes(CheckField(AccountField::PassportCity, city));
}

WorldWriteWindow::WorldWriteWindow(TSettings& settings, const WebService& web, qint64 score, QWidget* parent)
    : QDialog(parent), s_(settings), web_(web), score_(score) {
    setObjectName(QStringLiteral("FormServerWrite"));
    setWindowTitle(TrQ("World Top Ten"));
    look_ = WindowLook::Resolve(WriteLook(s_));
    const bool decorated = look_.Decorated();
    // Content starts at 76 under the decorated strip, or 16 below the plain header. The 300 pixels
    // below it hold the labels and buttons, so a decorated window is 376 pixels high.
    const int top = decorated ? 76 : look_.HeaderHeight() + 16;
    setFixedSize(kWidth, top + 300);
    if (decorated) {
        icon_ = DecorateWindow(*this);
    }
    // One colour string, from the look with black as the fallback passed in, is shared by every
    // label. The score and place labels override it afterwards.
    const QString colour = QStringLiteral("color: %1").arg(look_.TextColour(QColor(Qt::black)).name());
    QFont big(s_.FontNames[1]);
    big.setPixelSize(qMax(8, 24 * s_.FontScales[1] / 100));
    big.setBold(true);
    QFont font(s_.FontNames[1]);
    font.setPixelSize(qMax(8, 17 * s_.FontScales[1] / 100));
    font.setBold(true);
    auto label = [&](const QString& text, const QRect& place, const QFont& f, const char* name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        l->setFont(f);
        l->setStyleSheet(colour);
        return l;
    };
    label(TrQ("Your score") + QLatin1Char(':'), QRect(20, top, 200, 32), big, "CaptionScore");
    LabelScore = label(QString::number(score_), QRect(220, top, 180, 32), big, "LabelScore");
    LabelScore->setStyleSheet(QStringLiteral("color: %1").arg(decorated ? "#00ff00" : "#008000"));
    label(TrQIn("Account", "Nick") + QLatin1Char(':'), QRect(20, top + 46, 110, 26), font, "CaptionNick");
    LabelNick = label(QString(), QRect(140, top + 46, 260, 26), font, "LabelNick");
    label(TrQIn("Account", "Country") + QLatin1Char(':'), QRect(20, top + 78, 110, 26), font, "CaptionCountry");
    // The country label starts 24 pixels further right than nick and city, which leaves room for
    // the flag paintEvent draws at its left edge minus 24.
    LabelCountry = label(QString(), QRect(164, top + 78, 236, 26), font, "LabelCountry");
    label(TrQIn("Account", "City") + QLatin1Char(':'), QRect(20, top + 110, 110, 26), font, "CaptionCity");
    LabelCity = label(QString(), QRect(140, top + 110, 260, 26), font, "LabelCity");
    LabelPlace = label(QString(), QRect(20, top + 146, kWidth - 40, 30), big, "LabelPlace");
    LabelPlace->setAlignment(Qt::AlignCenter);
    LabelPlace->setStyleSheet(QStringLiteral("color: %1").arg(decorated ? "#ffd700" : "#800080"));

    ButtonSend = NewDialogButton(TrQ("Send"), decorated, s_.FontNames[0], 18, this);
    ButtonSend->setObjectName(QStringLiteral("ButtonSend"));
    ButtonSend->setGeometry(10, top + 190, kWidth - 20, 45);
    ButtonPassport = NewDialogButton(TrQ("Passport"), decorated, s_.FontNames[0], 16, this);
    ButtonPassport->setObjectName(QStringLiteral("ButtonPassport"));
    ButtonPassport->setGeometry(10, top + 244, kWidth / 2 - 15, 40);
    ButtonClose = NewDialogButton(TrQIn("Account", "Close"), decorated, s_.FontNames[0], 16, this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setGeometry(kWidth / 2 + 5, top + 244, kWidth / 2 - 15, 40);
    connect(ButtonSend, &QPushButton::clicked, this, &WorldWriteWindow::Send);
    connect(ButtonPassport, &QPushButton::clicked, this, &WorldWriteWindow::OpenPassport);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);

    // Fills the labels before Send's state is decided. Both read the same settings.
    ShowPassport();
    ButtonSend->setEnabled(SendEnabledOnOpen(s_.Nick, s_.City));
    setCursor(s_.OwnCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A player without a passport is asked for one at once.
    if (s_.Nick == QLatin1String("Incognito")) QTimer::singleShot(0, this, &WorldWriteWindow::OpenPassport);
}

void WorldWriteWindow::ShowPassport() {
    LabelNick->setText(s_.Nick);
    LabelCity->setText(s_.City);
    // An unknown country code is shown as the raw code instead of a name.
    const auto country = CountryOfCode(s_.CountryCode);
    LabelCountry->setText(country ? CountryName(*country, Language()) : s_.CountryCode);
    // Repaints so that paintEvent redraws the flag for a possibly changed country code.
    update();
}

void WorldWriteWindow::OpenPassport() {
    // No passport window opens while a post is in flight, or while one passport window is already
    // a child.
    if (sending_ || findChild<PassportWindow*>()) return;
    // Modal to this window only, and without a nested event loop: the menu behind
    // keeps running while the player fills the passport in.
    auto* passport = new PassportWindow(s_, this);
    passport->setAttribute(Qt::WA_DeleteOnClose);
    connect(passport, &QDialog::finished, this, [this] {
        ShowPassport();
        // Uses the stricter rule together with sent_, so reopening the passport after a successful
        // post cannot enable Send again.
        ButtonSend->setEnabled(SendEnabledAfterPassport(s_.Nick, s_.City, sent_));
        emit PassportClosed();
    });
    passport->open();
}

void WorldWriteWindow::Send() {
    // One post per opening: clicks are ignored while sending or after a success.
    if (sending_ || sent_) return;
    sending_ = true;
    ButtonSend->setEnabled(false);
    ButtonPassport->setEnabled(false);
    // The worker gets its own copy of the settings, so it never reads s_ while the window thread
    // owns it.
    const TSettings passport = s_;
    RunRequest(this, [web = web_, passport, score = score_] { return PostCycleResult(web, passport, score); },
               [this](const std::optional<qint64>& place) {
                   sending_ = false;
                   // Passport comes back after both outcomes, but Send comes back only on failure.
                   ButtonPassport->setEnabled(true);
                   if (place) {
                       sent_ = true;
                       LabelPlace->setText(TrQ("Your place") + QStringLiteral(": ") + QString::number(*place));
                   } else {
                       ButtonSend->setEnabled(true);
                       // The message stays up without holding the window.
                       auto* box = new QMessageBox(QMessageBox::Warning, TrQ("World Top Ten"),
                                                   TrQ("Unable to write the result of the game!"), QMessageBox::Ok, this);
                       box->setObjectName(QStringLiteral("WriteFailed"));
                       box->setAttribute(Qt::WA_DeleteOnClose);
                       box->open();
                   }
                   // Listeners get place 0 when the post failed.
                   emit Answered(place.value_or(0));
               });
}

void WorldWriteWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (look_.Decorated()) {
        // The viewer's title is drawn for its wider window: it is fitted beside the icon.
        p.fillRect(rect(), Qt::black);
        p.drawImage(rect(), look_.Backdrop());
        const QImage title = Trimmed(look_.Title());
        if (!title.isNull()) {
            // Scales the title to fit a 330x56 box, keeping its aspect ratio, and centres it
            // there. For example, a 600x60 title becomes 330x33 at x = 70, y = 8 + 11 = 19.
            const QSize fit = title.size().scaled(QSize(kWidth - 90, 56), Qt::KeepAspectRatio);
            p.drawImage(QRect(QPoint(70 + (kWidth - 90 - fit.width()) / 2, 8 + (56 - fit.height()) / 2), fit), title);
        }
        look_.PaintIcon(p, QPoint(14, 8), icon_ ? icon_->Frame() : 1);
    } else {
        look_.PaintBackground(p, rect(), QColor(192, 192, 192));
        look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 4);
    }
    // The flag is vertically centred on the country label. Nothing is drawn when no flag exists
    // for the code.
    const QImage flag = CountryFlagOfCode(s_.CountryCode);
    if (!flag.isNull() && LabelCountry) {
        const QRect r = LabelCountry->geometry();
        p.drawImage(r.left() - 24, r.top() + (r.height() - flag.height()) / 2, flag);
    }
}

}  // namespace pelko
