/*
 * Builds the end-of-game award window. AwardTextsFor chooses the sound, the four lines and whether
 * a medal shows, based on the place and the kind of play. DrawAward paints these onto a fixed 450
 * x 570 picture with a header and a scroll. AwardWindow keeps that picture, paints it above an Ok
 * button and plays the chosen sound once, when the window is first shown.
 */
#include "award_window.h"

#include "lang.h"
#include "window_look_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>

namespace pelko {
namespace {

constexpr int kW = 450;
constexpr int kH = 570;
// Height of the header band; every text y below is shifted down by it.
constexpr int kHeader = 50;

QFont Font(const QString& face, int pixels, bool bold = true) {
    QFont f(face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The medal with the place number, drawn when the program has no medal picture.
void DrawMedal(QPainter& p, QPoint at, int place) {
    const QImage medal = BuiltinPicture(QStringLiteral("GMedal"));
    // The number picture is named with two digits, so place 3 gives "GPlace03".
    const QImage number = BuiltinPicture(QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')));
    // With the medal picture present, the number is laid over it at the same point; a missing
    // number picture leaves a bare medal.
    if (!medal.isNull()) {
        p.drawImage(at, medal);
        if (!number.isNull()) p.drawImage(at, number);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ribbon(at.x() + 30, at.y(), 44, 60);
    QPainterPath band;
    band.moveTo(ribbon.topLeft());
    band.lineTo(ribbon.topRight());
    band.lineTo(ribbon.center().x() + 10, ribbon.bottom());
    band.lineTo(ribbon.center().x() - 10, ribbon.bottom());
    band.closeSubpath();
    p.fillPath(band, QColor(180, 20, 30));
    const QRectF disc(at.x() + 12, at.y() + 40, 80, 80);
    QRadialGradient g(disc.center() - QPointF(12, 12), 60);
    // Place 1 is gold, places 2..3 silver and any other place bronze. DrawAward calls this only
    // when Medal is set, which means places 1..10.
    const QColor metal = place == 1 ? QColor(255, 215, 60) : place <= 3 ? QColor(215, 215, 225) : QColor(205, 127, 50);
    g.setColorAt(0, metal.lighter(150));
    g.setColorAt(1, metal.darker(140));
    p.setBrush(g);
    p.setPen(QPen(metal.darker(180), 2));
    p.drawEllipse(disc);
    p.setFont(Font(QStringLiteral("Arial"), 34));
    p.setPen(QColor(90, 40, 0));
    p.drawText(disc, Qt::AlignCenter, QString::number(place));
    p.restore();
}

}  // namespace

AwardTexts AwardTextsFor(const AwardInfo& info) {
    AwardTexts t;
    const QString result = TrQ("Result: ") + QString::number(info.AwardScore);
    // Place 1 gets a fourth line chosen by the kind of play. A logged-in local game gets none, and
    // DrawAward skips empty lines.
    if (info.AwardPlace == 1) {
        t.Sound = QStringLiteral("WFiBest");
        t.Line1 = TrQ("CONGRATULATIONS!!!");
        t.Line2 = TrQ("Your result - the best!");
        t.Line3 = result;
        switch (info.Play) {
        case AwardPlay::OnlineRating: t.Line4 = TrQ("You become the Vice-President of the order!"); break;
        case AwardPlay::LocalGuest: t.Line4 = TrQ("You become a Master of the Order!"); break;
        case AwardPlay::Network: t.Line4 = TrQ("You become a Bachelor of the Order!"); break;
        case AwardPlay::LocalLoggedIn: break;
        }
        t.Medal = true;
    } else if (info.AwardPlace >= 2 && info.AwardPlace <= 10) {
        t.Sound = QStringLiteral("WFiGood");
        t.Line1 = TrQ("CONGRATULATIONS!!!");
        t.Line2 = TrQ("Good result!");
        t.Line3 = result;
        t.Line4 = TrQ("You have hitted in top ten players!");
        t.Medal = true;
    } else {
        t.Sound = QStringLiteral("WFiBads");
        t.Line1 = TrQ("Our regrets...");
        t.Line2 = TrQ("Your result keeps to wish best");
        // A place is added only when it is above 10; a place of 0 or less shows only the score.
        t.Line3 = info.AwardPlace > 10 ? result + QStringLiteral(" ; ") + TrQ("Place: ") + QString::number(info.AwardPlace)
                                       : result;
        t.Line4 = TrQ("You have not hitted in ten best players...");
    }
    return t;
}

QImage DrawAward(const AwardInfo& info, const QString& smallFont) {
    const AwardTexts t = AwardTextsFor(info);
    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintHeaderStyle2(p, QRect(20, 4, kW - 40, kHeader - 8), TrQ("The completion of game").toUpper());
    p.drawImage(0, kHeader, ScrollPicture(kW, kH - kHeader));

    const bool kavs = info.AwardKavs > 0;
    // With Kavs to show, the four lines sit 40 apart starting at 80, leaving room below for the
    // medal and the Kavs text. Without Kavs they sit 75 apart: 100, 175, 250, 325.
    const int ys[4] = {kavs ? 80 : 100, kavs ? 120 : 175, kavs ? 160 : 250, kavs ? 200 : 325};
    QColor main;
    int size2 = 28, size4 = 22;
    if (info.AwardPlace == 1) {
        main = QColor(128, 0, 128);
    } else if (t.Medal) {
        main = QColor(128, 0, 0);
    } else {
        main = QColor(0, 0, 128);
        size2 = 20;
        size4 = 20;
    }
    auto line = [&](int y, const QColor& c, int size, const QString& text) {
        if (text.isEmpty()) return;
        QFont f = Font(smallFont, size);
        // Long lines shrink to stay within the scroll.
        while (size > 10 && QFontMetrics(f).horizontalAdvance(text) > 380) f.setPixelSize(--size);
        p.setFont(f);
        p.setPen(c);
        // Each line gets a box 50 high starting 20 above its y, shifted down by the header.
        p.drawText(QRect(35, y + kHeader - 20, 380, 50), Qt::AlignCenter, text);
    };
    line(ys[0], main, 32, t.Line1);
    line(ys[1], main, size2, t.Line2);
    line(ys[2], QColor(0, 128, 0), 28, t.Line3);
    line(ys[3], main, size4, t.Line4);
    // The medal moves up with the lines when Kavs are shown: its top is at 240 + 50 - 30 = 260,
    // otherwise at 390.
    if (t.Medal) DrawMedal(p, QPoint(173, (kavs ? 240 : 370) + kHeader - 30), info.AwardPlace);
    if (kavs) {
        p.setFont(Font(smallFont, 20));
        p.setPen(QColor(255, 0, 0));
        p.drawText(QRect(0, 360 + kHeader - 15, kW, 30), Qt::AlignCenter,
                   TrQ("You get") + QLatin1Char(' ') + QString::number(info.AwardKavs) + QLatin1Char(' ') + TrQ("Kavs") +
                       QStringLiteral("!!!"));
        p.setFont(Font(smallFont, 44));
        p.setPen(Qt::yellow);
        // The box starting at x 161 and 128 wide is centred on the 450-wide picture (161 + 64 =
        // 225).
        p.drawText(QRect(161, 410 + kHeader - 25, 128, 60), Qt::AlignCenter, QString::number(info.AwardKavs));
    }
    return image;
}

AwardWindow::AwardWindow(const AwardInfo& info, const QString& smallFont,
                         std::function<void(const QString&)> playSound, QWidget* parent)
    : QDialog(parent), playSound_(std::move(playSound)) {
    setObjectName(QStringLiteral("FormEndGame"));
    setWindowTitle(TrQ("The completion of game"));
    setModal(true);
    texts_ = AwardTextsFor(info);
    image_ = DrawAward(info, smallFont);
    // The extra 50 pixels below the picture hold the Ok button, placed 9 below the picture and
    // centred at x 225 - 60 = 165.
    setFixedSize(kW, kH + 50);
    Button1 = new QPushButton(TrQ("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(Font(smallFont, 18));
    Button1->setDefault(true);
    Button1->setGeometry(kW / 2 - 60, kH + 9, 120, 32);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void AwardWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // played_ limits the sound to the first show, even if the dialog is hidden and shown again.
    if (!played_ && playSound_) {
        played_ = true;
        playSound_(texts_.Sound);
    }
}

void AwardWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The grey fill covers the button strip below the picture.
    p.fillRect(rect(), QColor(192, 192, 192));
    p.drawImage(0, 0, image_);
}

}  // namespace pelko
