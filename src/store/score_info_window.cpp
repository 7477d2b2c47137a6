/*
 * Builds a fixed-size modal dialog that shows a player's seven game counters as caption and value
 * label pairs under a header. The constructor creates every child widget with absolute geometry
 * and loads the scroll, account and lamp pictures once. paintEvent only draws the grey background,
 * the header and those pictures, and the child labels paint over them. The Ok button closes the
 * dialog through accept.
 */
#include "score_info_window.h"

#include "lang.h"
#include "window_look_widget.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace pelko {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 525;  // client height of header style 2
constexpr int kHeaderHeight = 56;

// Caption keys in the same order as the counter values gathered in the constructor, so index i
// pairs caption i with value i.
const char* const kCaptionKeys[7] = {"General number of game:", "Number of round in a current cycle:",
                                     "The initial score:",      "The current score:",
                                     "The general score:",      "The initial rating:",
                                     "The current rating:"};

QFont Font(const QString& face, int pixels, bool bold = false) {
    QFont f(face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace

ScoreInfoWindow::ScoreInfoWindow(const TCount& count, const QString& playerName, const QString& smallFont,
                                 AccountLamp lamp, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormCount"));
    // leftJustified pads short names with spaces to 20 characters but does not cut longer ones.
    setWindowTitle(TrQIn("Network", "Player") + QStringLiteral(":  ") + playerName.leftJustified(20, QLatin1Char(' ')));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    // A 375 by 410 scroll drawn at (22, 66) in paintEvent, so it reaches x=397 and y=476 behind
    // the seven rows.
    scroll_ = ScrollPicture(315 + 60, 410);
    account_ = BuiltinPicture(QStringLiteral("Account48"));
    lamp_ = BuiltinPicture(lamp == AccountLamp::NotLoggedIn ? QStringLiteral("LampR24")
                           : lamp == AccountLamp::LoggedIn  ? QStringLiteral("LampY24")
                                                            : QStringLiteral("LampG24"));

    Label1 = new QLabel(TrQ("Information about game"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Font(smallFont, 20, true));
    Label1->setStyleSheet(QStringLiteral("color: rgb(128,0,0)"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(30, kHeaderHeight + 18, kWidth - 60, 30);

    const std::array<std::string, 7> values{count.Count_KonAll, count.Count_KonCur, count.Count_ScoBeg,
                                            count.Count_ScoCur, count.Count_ScoAll, count.Count_ReiBeg,
                                            count.Count_ReiCur};
    for (int i = 0; i < 7; ++i) {
        // Rows sit 46 pixels apart from 58 below the header: row 0 at y=114, row 6 at y=390, and
        // its 42-pixel labels end at 432, above the button.
        const int y = kHeaderHeight + 58 + i * 46;
        Captions[i] = new QLabel(TrQ(kCaptionKeys[i]), this);
        Captions[i]->setObjectName(QStringLiteral("Label%1a").arg(i + 1));
        Captions[i]->setFont(Font(smallFont, 14));
        Captions[i]->setWordWrap(true);
        Captions[i]->setGeometry(63, y, 132, 42);
        // trimmed drops any whitespace around the stored counter text before it is shown.
        Values[i] = new QLabel(QString::fromStdString(values[i]).trimmed(), this);
        Values[i]->setObjectName(QStringLiteral("Label%1b").arg(i + 1));
        Values[i]->setFont(Font(smallFont, 24, true));
        Values[i]->setStyleSheet(QStringLiteral("color: rgb(0,0,128)"));
        Values[i]->setGeometry(200, y, 150, 42);
    }
    Button1 = new QPushButton(TrQ("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(Font(smallFont, 18, true));
    Button1->setDefault(true);
    // Centred: 420/2-60=150, and with a height of 32 it ends at 525-42+32=515, 10 pixels above the
    // bottom.
    Button1->setGeometry(kWidth / 2 - 60, kHeight - 42, 120, 32);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void ScoreInfoWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    PaintHeaderStyle2(p, QRect(10, 6, kWidth - 20, kHeaderHeight - 10), QStringLiteral("INFO"));
    p.drawImage(22, kHeaderHeight + 10, scroll_);
    // With the account picture, the lamp is drawn over its lower-right corner (x 386..410, y
    // 28..52). Without it, the lamp alone is drawn nearer the top-right corner.
    if (!account_.isNull()) {
        p.drawImage(QRect(kWidth - 58, 8, 40, 40), account_);
        if (!lamp_.isNull()) p.drawImage(kWidth - 34, 28, lamp_);
    } else if (!lamp_.isNull()) {
        p.drawImage(kWidth - 44, 18, lamp_);
    }
}

}  // namespace pelko
