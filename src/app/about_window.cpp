/*
 * Builds a fixed-size dialog with one Ok button that accepts it. The painting draws the header,
 * version, release date and tagline in fixed rows from the top: the header at y 10, the version at
 * 75, the date at 120 and the tagline at 152. The button sits below them at y 200.
 */
#include "about_window.h"

#include "kav_cards_button_widget.h"
#include "lang.h"
#include "title_screen.h"
#include "window_look_widget.h"

#include <QPainter>
#include <QPushButton>

namespace pelko {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(TrQ("About"));
    // The 360 x 250 size matches the 360-wide text rows and the button's place at x 120 to 240,
    // which centres it.
    setFixedSize(360, 250);
    auto* ok = new TKavCardsButton(TrQ("Ok"), this);
    ok->SetFontColor(Qt::white);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(16);
    f.setBold(true);
    ok->setFont(f);
    ok->setDefault(true);
    ok->setGeometry(120, 200, 120, 32);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(192, 192, 192));
    // GameName() gives UTF-8 bytes with an explicit length, so the conversion does not depend on a
    // terminating zero.
    const QString name = QString::fromUtf8(GameName().data(), qsizetype(GameName().size()));
    PaintHeaderStyle2(p, QRect(40, 10, 280, 48), name);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 100, 100));
    p.drawText(QRect(0, 75, 360, 40), Qt::AlignCenter, QStringLiteral("V ") + QLatin1String(kProgramVersion));
    f.setPixelSize(18);
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::red);
    // The release date text is chosen for the current interface language.
    p.drawText(QRect(0, 120, 360, 30), Qt::AlignCenter, ReleaseDateText(Language()));
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 152, 360, 30), Qt::AlignCenter, TrQ("The card game"));
}

}  // namespace pelko
