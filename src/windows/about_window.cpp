/*
 * Shows the about dialog in the look the settings resolve: a fixed 360-pixel-wide window whose
 * height depends on the look kind, an OK button that accepts it, and three centred lines of text
 * painted under the header. The constructor resolves the look once and stores where the text
 * starts, and paintEvent reads both. The animated icon frame is drawn only when the decorated look
 * created an IconAnimation.
 */
#include "about_window.h"

#include "dialog_button_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "program_version.h"

#include <QPainter>
#include <QPushButton>

namespace pelko {

namespace {
constexpr int kWidth = 360;
constexpr int kBody = 190;  // the texts and the button under the header
}  // namespace

LookRequest AboutLook() {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("About");
    r.Caption = TrQ("About");
    r.CapWidth = 280;
    r.Header1 = QStringLiteral("About") + code;
    r.Ribbon = QStringLiteral("GLenta280x090");
    r.Header3 = QStringLiteral("GFormAbout") + code;
    r.Icon = QStringLiteral("GIcon48About");
    return r;
}

// Each kind adds the same 190-pixel body to its header room; Header2, and any kind not listed,
// falls through to 64 + 190 = 254.
int AboutHeight(LookKind kind) {
    switch (kind) {
        case LookKind::Decorated: return 260;
        case LookKind::Header1: return 48 + kBody;
        case LookKind::Header3: return 90 + kBody;
        case LookKind::Header2: break;
    }
    return 64 + kBody;
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(TrQ("About"));
    look_ = WindowLook::Resolve(AboutLook());
    // A decorated window keeps a fixed 64-pixel band for its icon instead of a header picture.
    top_ = look_.Decorated() ? 64 : look_.HeaderHeight();
    setFixedSize(kWidth, AboutHeight(look_.Kind()));
    auto* ok = new TKavCardsButton(TrQ("Ok"), this);
    StyleDialogButton(ok, look_.Decorated());
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(16);
    f.setBold(true);
    ok->setFont(f);
    ok->setDefault(true);
    // Placed after setFixedSize so height() is final: in the decorated look the button's top is
    // 260 - 44 = 216.
    ok->setGeometry(120, height() - 44, 120, 30);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    if (look_.Decorated()) Icon = new IconAnimation(this, QRect(14, 8, 48, 48));
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool decorated = look_.Decorated();
    look_.PaintBackground(p, rect(), QColor(192, 192, 192));
    // Without an animation the icon is painted at frame 1; an undecorated look instead centres its
    // header, 2 pixels down when it is 64 pixels tall or less.
    if (decorated) look_.PaintIcon(p, QPoint(14, 8), Icon ? Icon->Frame() : 1);
    else look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 2);

    const QString name = QString::fromUtf8(GameName().data(), qsizetype(GameName().size()));
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    const int y = top_ + 4;
    DrawShadowedText(p, QRect(0, y, kWidth, 38), Qt::AlignCenter, name + QStringLiteral("  V ") + QLatin1String(kProgramVersion),
                     decorated ? QColor(255, 255, 0) : QColor(0, 100, 100));
    f.setPixelSize(18);
    f.setBold(false);
    p.setFont(f);
    p.setPen(decorated ? QColor(255, 150, 150) : QColor(Qt::red));
    p.drawText(QRect(0, y + 46, kWidth, 28), Qt::AlignCenter, ReleaseDateText(Language()));
    p.setPen(decorated ? QColor(255, 255, 0) : QColor(0, 0, 128));
    p.drawText(QRect(0, y + 78, kWidth, 28), Qt::AlignCenter, TrQ("The card game"));
}

}  // namespace pelko
