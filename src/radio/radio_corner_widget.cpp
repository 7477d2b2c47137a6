/*
 * Paints the radio's corner picture as a shelf, the radio set and a lamp whose colour reflects
 * availability and playing, and turns mouse releases into LeftClicked and RightClicked signals.
 * Refresh runs on every Changed from the Radio, updating the tooltip, the accessible name and the
 * drawing. ShownAt and Place are static helpers that let the window decide when and where the 220
 * x 125 widget appears.
 */
#include "radio_corner_widget.h"

#include "lang.h"
#include "radio.h"
#include "resource_loading.h"
#include "table_layout.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace pelko {

namespace {

// The load result is ignored, so a missing picture leaves a null image and drawImage then draws
// nothing for it.
QImage Builtin(const char* name) {
    QImage image;
    LoadPngFrom(QString::fromLatin1(name), QString(), &image);
    return image;
}

}  // namespace

RadioCorner::RadioCorner(Radio& radio, QWidget* parent) : QWidget(parent), radio_(radio) {
    setObjectName(QStringLiteral("ImRadio"));
    setFixedSize(220, 125);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    // The right click is the corner's own: no popup menu from the window behind.
    setContextMenuPolicy(Qt::PreventContextMenu);
    shelf_ = Builtin("GPolkaNw");
    set_ = Builtin("GRadioA");
    lampB_ = Builtin("GRadioB");
    lampR_ = Builtin("GRadioR");
    lampG_ = Builtin("GRadioG");
    connect(&radio_, &Radio::Changed, this, &RadioCorner::Refresh);
    Refresh();
}

// The 1e-9 tolerance lets a computed 1.5999999999 count as 1.6.
bool RadioCorner::ShownAt(const TableScale& scale) { return scale.Sx >= 1.6 - 1e-9; }

QPoint RadioCorner::Place(const QRect& animation1, const QRect& button6, const QRect& button5, int clientHeight) {
    // The widget is centred between the right edge of animation1 and the left edge of button6. For
    // example, with edges at 300 and 500 the centre is 400 and left is 290.
    const double left = (animation1.x() + animation1.width() + button6.x()) / 2.0 - 110;
    // The widget is centred vertically between the bottom of button5 and the client height.
    const double top = (clientHeight + button5.y() + button5.height()) / 2.0 - 62.5;
    return {int(std::lround(left)), int(std::lround(top))};
}

QString RadioCorner::LampName() const {
    // The lamp is blue while the radio is unavailable, green while it plays and red while it is
    // available but off.
    if (!radio_.RadioAvailable()) return QStringLiteral("GRadioB");
    return radio_.Playing() ? QStringLiteral("GRadioG") : QStringLiteral("GRadioR");
}

void RadioCorner::Refresh() {
    const QString title = TrQIn("Radio", "Kav Internet-Radio");
    // The station name is escaped because the tooltip is rich text.
    setToolTip(QStringLiteral("<b>%1:</b><br>%2").arg(title.toHtmlEscaped(), radio_.State().StationName.toHtmlEscaped()));
    setAccessibleName(title + QStringLiteral(": ") + radio_.State().StationName);
    update();
}

void RadioCorner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 71, shelf_);
    p.drawImage(37, 6, set_);
    const QString lamp = LampName();
    // The lamp picture is drawn over the set at the same position.
    p.drawImage(37, 6, lamp == QLatin1String("GRadioB") ? lampB_ : lamp == QLatin1String("GRadioR") ? lampR_ : lampG_);
}

void RadioCorner::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the widget is ignored, so dragging off the corner cancels the click.
    if (!rect().contains(event->position().toPoint())) return;
    if (event->button() == Qt::LeftButton) emit LeftClicked();
    if (event->button() == Qt::RightButton) emit RightClicked();
}

}  // namespace pelko
