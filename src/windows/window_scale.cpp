/*
 * Multiplies a finished dialog by one factor and remembers it. ScaleDialog caps the factor so the
 * dialog fits within 95% of its parent window. It stores the factor in the "pelkoTableScale"
 * property, then scales fonts, fixed sizes, the geometry of widgets no layout places, and layout
 * margins and spacing. DialogScale reads the property back, and DesignRect divides the current
 * size by it. Because the property is checked first, a second ScaleDialog call does nothing.
 */
#include "window_scale.h"

#include "table_fonts.h"

#include <QLayout>
#include <QList>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pelko {

namespace {

int Times(int v, double k) { return int(std::lround(v * k)); }

// Scales the edges rather than the size, so neighbouring rectangles stay touching: left 10 and
// right 19 (width 10) at 1.5 become left 15 and edge 30, width 15.
QRect Times(const QRect& r, double k) {
    const int left = Times(r.left(), k), top = Times(r.top(), k);
    return QRect(left, top, Times(r.right() + 1, k) - left, Times(r.bottom() + 1, k) - top);
}

void ScaleLayout(QLayout* layout, double k) {
    if (!layout) return;
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(Times(m.left(), k), Times(m.top(), k), Times(m.right(), k), Times(m.bottom(), k));
    // Only a positive spacing is multiplied; zero or a negative value is left as it is.
    if (layout->spacing() > 0) layout->setSpacing(Times(layout->spacing(), k));
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout()) ScaleLayout(inner, k);
}

// True only when w is a direct item of its parent's own layout; such widgets are placed by that
// layout and keep their geometry here.
bool InLayout(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

}  // namespace

// An unset property reads as 0 and a null dialog gives 0, so both report 1.
double DialogScale(const QWidget* dialog) {
    const double k = dialog ? dialog->property("pelkoTableScale").toDouble() : 0.0;
    return k > 1.0 ? k : 1.0;
}

// Rounds up so the design rectangle covers the whole widget: 901 pixels wide at 1.5 gives 601.
// Unlike DialogScale, this needs a non-null dialog.
QRect DesignRect(const QWidget* dialog) {
    const double k = DialogScale(dialog);
    return QRect(0, 0, int(std::ceil(dialog->width() / k)), int(std::ceil(dialog->height() / k)));
}

void ScaleDialog(QWidget* dialog, double k) {
    // A dialog already carrying a factor above 1 is skipped, so repeated calls never compound.
    if (!dialog || k <= 1.0 || DialogScale(dialog) > 1.0) return;
    // A dialog never outgrows the window it belongs to: a tall one takes less.
    if (const QWidget* parent = dialog->parentWidget(); parent && !dialog->size().isEmpty()) {
        const QSize room = parent->window()->size();
        // For k = 2, a parent of 1000x800 and a dialog of 400x500, the limits are 2.375 and 1.52,
        // so k becomes 1.52.
        k = std::min({k, 0.95 * room.width() / dialog->width(), 0.95 * room.height() / dialog->height()});
        if (k <= 1.0) return;
    }
    dialog->setProperty("pelkoTableScale", k);
    // Fonts: those set on a control by hand, and the dialog's own for the others.
    const QList<QWidget*> children = dialog->findChildren<QWidget*>();
    QList<QPair<QWidget*, QFont>> ownFonts;
    // Hand-set fonts are collected before the dialog's font changes, because that change reaches
    // only children without their own font; each collected font is then scaled from its own value.
    for (QWidget* w : children)
        if (w->testAttribute(Qt::WA_SetFont)) ownFonts.append({w, w->font()});
    dialog->setFont(ScaledFont(dialog->font(), k));
    for (const auto& [w, font] : ownFonts) w->setFont(ScaledFont(font, k));
    // Places and sizes of the controls that no layout places.
    for (QWidget* w : children) {
        if (w->isWindow()) continue;
        // A fixed-size control stays fixed, at the multiplied size; otherwise its old constraint
        // would hold it at the design size.
        if (w->minimumSize() == w->maximumSize() && !w->minimumSize().isEmpty())
            w->setFixedSize(Times(w->width(), k), Times(w->height(), k));
        if (!InLayout(w)) w->setGeometry(Times(w->geometry(), k));
        ScaleLayout(w->layout(), k);
    }
    ScaleLayout(dialog->layout(), k);
    // The dialog itself follows the same rule: fixed dialogs get a new fixed size, and others are
    // just resized.
    if (dialog->minimumSize() == dialog->maximumSize() && !dialog->minimumSize().isEmpty())
        dialog->setFixedSize(Times(dialog->width(), k), Times(dialog->height(), k));
    else
        dialog->resize(Times(dialog->width(), k), Times(dialog->height(), k));
}

}  // namespace pelko
