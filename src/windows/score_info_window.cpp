#include "score_info_window.h"

#include "dialog_button_widget.h"
#include "lang.h"
#include "settings.h"
#include "window_look_widget.h"

#include <QLabel>
#include <QPainter>

namespace pelko {
namespace {

constexpr int kWidth = 420;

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

LookRequest ScoreInfoLook(const QString& smallFont) {
    LookRequest r;
    r.Window = QStringLiteral("Count");
    r.Caption = TrQ("INFO");
    r.CapWidth = 300;
    r.Header1 = QStringLiteral("CountInfo");
    r.Ribbon = QStringLiteral("GLenta200x100");
    r.Header3 = QStringLiteral("GFormCountL");
    r.Icon = QStringLiteral("GIcon48COunt");
    r.Font = smallFont;
    return r;
}

int ScoreInfoHeight(LookKind kind) {
    switch (kind) {
        case LookKind::Header1: return 510;
        case LookKind::Header3: return 560;
        default: return 525;
    }
}

ScoreInfoWindow::ScoreInfoWindow(const TCount& count, const QString& playerName, const QString& smallFont,
                                 AccountLamp lamp, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormCount"));
    setWindowTitle(TrQIn("Network", "Player") + QStringLiteral(":  ") + playerName.leftJustified(20, QLatin1Char(' ')));
    look_ = WindowLook::Resolve(ScoreInfoLook(smallFont));
    const bool decorated = look_.Decorated();
    const int height = ScoreInfoHeight(look_.Kind());
    // The labels start under the header; the decorated title takes the top 64 pixels.
    const int headerHeight = decorated ? 64 : look_.HeaderHeight() - 8;
    const int captionX = decorated ? 55 : 63;
    setFixedSize(kWidth, height);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, decorated ? QColor(Qt::black) : QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    scroll_ = ScrollPicture(315 + 60, 410);
    account_ = BuiltinPicture(QStringLiteral("Account48"));
    lamp_ = BuiltinPicture(lamp == AccountLamp::NotLoggedIn ? QStringLiteral("LampR24")
                           : lamp == AccountLamp::LoggedIn  ? QStringLiteral("LampY24")
                                                            : QStringLiteral("LampG24"));

    Label1 = new QLabel(TrQ("Information about game"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Font(smallFont, 20, true));
    Label1->setStyleSheet(QStringLiteral("color: %1").arg(look_.TextColour(QColor(128, 0, 0)).name()));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(30, headerHeight + 18, kWidth - 60, 30);

    const std::array<std::string, 7> values{count.Count_KonAll, count.Count_KonCur, count.Count_ScoBeg,
                                            count.Count_ScoCur, count.Count_ScoAll, count.Count_ReiBeg,
                                            count.Count_ReiCur};
    for (int i = 0; i < 7; ++i) {
        const int y = headerHeight + 58 + i * 46;
        Captions[i] = new QLabel(TrQ(kCaptionKeys[i]), this);
        Captions[i]->setObjectName(QStringLiteral("Label%1a").arg(i + 1));
        Captions[i]->setFont(Font(smallFont, 14));
        Captions[i]->setWordWrap(true);
        Captions[i]->setGeometry(captionX, y, 200 - captionX - 4, 42);
        if (decorated) Captions[i]->setStyleSheet(QStringLiteral("color: #ffff00"));
        Values[i] = new QLabel(QString::fromStdString(values[i]).trimmed(), this);
        Values[i]->setObjectName(QStringLiteral("Label%1b").arg(i + 1));
        Values[i]->setFont(Font(smallFont, 24, true));
        Values[i]->setStyleSheet(QStringLiteral("color: %1").arg(look_.TextColour(QColor(0, 0, 128)).name()));
        Values[i]->setGeometry(200, y, 150, 42);
    }
    Button1 = NewDialogButton(TrQ("Ok"), decorated, smallFont, 18, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(kWidth / 2 - 60, height - 41, 120, 30);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    if (decorated) {
        Icon = new IconAnimation(this, QRect(14, 8, 48, 48));
        // The two club animations of the kind of play, beside the button.
        const TSettings* settings = WindowLookSettings();
        const bool running = !settings || settings->GifAnimation;
        const bool rating = lamp == AccountLamp::RatingPlay;
        for (int side = 0; side < 2; ++side) {
            const QString name = rating ? (side ? QStringLiteral("GifB") : QStringLiteral("GifA"))
                                        : (side ? QStringLiteral("GifF") : QStringLiteral("GifC"));
            AnimationFrames frames = look_.Animation(name);
            if (frames.Frames.isEmpty()) continue;
            Animations << new AnimationPlayer(std::move(frames), QRect(side ? kWidth - 86 : 26, height - 84, 60, 75),
                                              running, 0, this);
        }
    }
}

void ScoreInfoWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    look_.PaintBackground(p, rect(), QColor(192, 192, 192));
    if (look_.Decorated()) {
        look_.PaintIcon(p, QPoint(14, 8), Icon ? Icon->Frame() : 1);
    } else {
        const int header = look_.HeaderHeight();
        p.drawImage(22, header + 2, scroll_);
        look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2 - 10, header > 64 ? 0 : 4);
    }
    if (!account_.isNull()) {
        p.drawImage(QRect(kWidth - 58, 8, 40, 40), account_);
        if (!lamp_.isNull()) p.drawImage(kWidth - 34, 28, lamp_);
    } else if (!lamp_.isNull()) {
        p.drawImage(kWidth - 44, 18, lamp_);
    }
}

}  // namespace pelko
