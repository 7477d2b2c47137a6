/*
 * Shows the modal card flight speed dialog: each public constructor picks a graphics source, and
 * the last one resolves the look and calls Build, which lays out the labels, the 1..6 slider and
 * Ok, and starts a single-shot timer. Each Tick advances the file-wide icon frame, repaints the
 * icon's area and restarts the timer at the interval of the current speed, so moving the slider
 * changes the pace from the next tick on. The slider writes FlightSpeed into the settings as it
 * moves, so the choice stays however the window is closed.
 */
#include "speed_window.h"

#include "dialog_button_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "settings.h"

#include <QLabel>
#include <QPainter>
#include <QLinearGradient>
#include <QSlider>

#include <cmath>

namespace pelko {

namespace {
constexpr int kWidth = 340, kHeight = 280;
// One counter for every speed window, so the pace carries on across openings; Tick cycles it
// 1..10, wrapping 10 back to 1.
int iconFrame = 1;

// The picture of the plain look: a card flying to the right, trailing speed lines.
QImage PlainSpeedPicture() {
    // A transparent 128 x 128 image: four speed lines, each starting 6 pixels further right and 16
    // lower than the last, then a card rotated 12 degrees about (84, 64) with a heart and an A.
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(6 + 6 * i, 38 + 16 * i), QPointF(46 + 4 * i, 38 + 16 * i));
    p.translate(84, 64);
    p.rotate(12);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-27, -38, 54, 76), 6, 6);
    QFont f;
    f.setBold(true);
    f.setPixelSize(34);
    p.setFont(f);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QRectF(-27, -38, 54, 76), Qt::AlignCenter, QString::fromUtf8("\u2665"));
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(QRectF(-23, -36, 20, 18), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A"));
    return image;
}
LookRequest SpeedLook(const TSettings& s) {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("Speed");
    r.Caption = TrQ("Speed");
    r.CapWidth = 300;
    r.Header1 = QStringLiteral("Speed") + code;
    r.Ribbon = QStringLiteral("GLenta280x090");
    r.Header3 = QStringLiteral("GFormSpeed") + code;
    r.Icon = QStringLiteral("GIcon48Speed");
    r.Font = s.FontNames[1];
    return r;
}

// A source serving the decorated pictures the caller loaded itself; the header
// pictures of styles 1 and 3 come from the installed source, if any.
GraphicsSource PictureSource(const SpeedWindowPictures& pictures, bool decorated) {
    // The plain look keeps the installed source so header styles 1 and 3 still find their
    // pictures; decorated, the lambdas hold their own copies of the pictures, and any other name
    // yields a null image.
    if (!decorated) return WindowLookSource();
    GraphicsSource source;
    source.Jpeg = [pictures](const QString& name) {
        return name.compare(QLatin1String("GFormSpeed"), Qt::CaseInsensitive) == 0 ? pictures.Backdrop : QImage();
    };
    source.Png = [pictures](const QString& name) {
        if (name.compare(QLatin1String("GIcon48Speed"), Qt::CaseInsensitive) == 0) return pictures.IconStrip;
        // Any name beginning with GFormSpeed, such as the one with a language code appended, gets
        // the title.
        if (name.startsWith(QLatin1String("GFormSpeed"), Qt::CaseInsensitive)) return pictures.Title;
        return QImage();
    };
    return source;
}
}  // namespace

int SpeedTimerInterval(int speed) {
    switch (speed) {
        case 1: return 110;
        case 2: return 95;
        case 3: return 80;
        case 4: return 65;
        case 5: return 40;
        default: return 25;
    }
}

int SpeedWindow::IconFrame() { return iconFrame; }

SpeedWindow::SpeedWindow(TSettings& settings, QWidget* parent)
    : SpeedWindow(settings, WindowLookSource(), parent) {}

SpeedWindow::SpeedWindow(TSettings& settings, const SpeedWindowPictures& pictures, QWidget* parent)
    : SpeedWindow(settings, PictureSource(pictures, settings.DecoratedWindows), parent) {}

// Both other constructors end here; Build needs look_ resolved first, since it asks whether the
// look is decorated.
SpeedWindow::SpeedWindow(TSettings& settings, const GraphicsSource& source, QWidget* parent)
    : QDialog(parent), s_(settings) {
    look_ = WindowLook::Resolve(SpeedLook(s_), &s_, source, Language());
    Build();
}

void SpeedWindow::Build() {
    setObjectName("FormSpeed");
    setWindowTitle(TrQ("Choice of speed"));
    setFixedSize(kWidth, kHeight);
    const bool decorated = look_.Decorated();
    const QColor text = decorated ? QColor(255, 255, 0) : QColor(Qt::black);
    if (decorated) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
    } else {
        speedPicture_ = PlainSpeedPicture();
    }

    QFont labelFont(s_.FontNames[0]);
    // The label size is 20 pixels times the second font scale with integer division, never below
    // 8: a scale of 150 gives 30, and the prompt three quarters of that, 22.
    labelFont.setPixelSize(qMax(8, 20 * s_.FontScales[1] / 100));
    labelFont.setBold(true);
    Label0 = new QLabel(TrQ("Select a flight speed of cards:"), this);
    Label0->setObjectName("Label0");
    Label0->setGeometry(159, 112, 170, 50);
    Label0->setWordWrap(true);
    QFont promptFont = labelFont;
    promptFont.setPixelSize(qMax(8, labelFont.pixelSize() * 3 / 4));
    Label0->setFont(promptFont);
    const int xs[6] = {162, 187, 212, 236, 260, 285};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(QString::number(i + 1), this);
        l->setGeometry(xs[i], 195, 20, 20);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(labelFont);
        ScaleLabels[static_cast<size_t>(i)] = l;
    }
    for (QLabel* l : ScaleLabels) l->setStyleSheet(QStringLiteral("color: %1").arg(text.name()));
    Label0->setStyleSheet(QStringLiteral("color: %1").arg(text.name()));

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setGeometry(158, 164, 150, 30);
    TrackBar1->setRange(1, 6);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(qBound(1, int(s_.FlightSpeed), 6));
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) { s_.FlightSpeed = static_cast<uint8_t>(v); });

    Button1 = new TKavCardsButton(TrQ("Ok"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(10, 225, 320, 45);
    Button1->SetHeightSB(THeightSB::D45);
    StyleDialogButton(Button1, decorated);
    QFont buttonFont(s_.FontNames[0]);
    // The Ok font uses the first font scale, unlike the labels.
    buttonFont.setPixelSize(qMax(8, 20 * s_.FontScales[0] / 100));
    buttonFont.setBold(true);
    Button1->setFont(buttonFont);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    const Qt::CursorShape shape = s_.OwnCursor ? Qt::PointingHandCursor : Qt::ArrowCursor;
    setCursor(shape);
    connect(&Timer48, &QTimer::timeout, this, &SpeedWindow::Tick);
    Timer48.setSingleShot(true);
    // Single-shot and restarted by Tick, so each tick uses the speed current at that moment.
    Timer48.start(SpeedTimerInterval(s_.FlightSpeed));
}

void SpeedWindow::Tick() {
    iconFrame = iconFrame >= 10 ? 1 : iconFrame + 1;
    // Only the icon's area is repainted: the 48 x 48 frame in the decorated look, the picture's
    // spot in the plain one.
    if (look_.Decorated()) update(QRect(55, 138, 48, 48));
    else update(QRect(25, 90, 128, 128));
    Timer48.start(SpeedTimerInterval(s_.FlightSpeed));
}

void SpeedWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (look_.Decorated()) {
        look_.PaintBackground(p, rect(), Qt::black);
        look_.PaintIcon(p, QPoint(55, 138), iconFrame);
        return;
    }
    p.fillRect(5, 55, 330, 6, QColor(200, 0, 0));
    look_.PaintHeader(p, 20, 5);
    // The plain picture bobs with the icon frame, so the chosen pace shows.
    const double phase = (iconFrame - 1) / 10.0 * 2 * 3.14159265;
    // Frame 1 gives phase 0 and frame 6 half a turn, so the picture swings 6 pixels either side of
    // x 25 once every ten ticks, for example every 1.1 s at speed 1 and every 0.25 s at speed 6.
    p.drawImage(QPointF(25 + 6 * std::sin(phase), 90), speedPicture_);
}

void ShowSpeedWindow(TSettings& settings, const SpeedWindowPictures& pictures, QWidget* parent) {
    // The window lives on the stack and exec blocks until it closes; by then the speed is already
    // in the settings.
    SpeedWindow window(settings, pictures, parent);
    window.exec();
}

void ShowSpeedWindow(TSettings& settings, QWidget* parent) {
    SpeedWindow window(settings, parent);
    window.exec();
}

}  // namespace pelko
