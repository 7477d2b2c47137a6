/*
 * Gives card buttons the dialog colours for the plain or decorated look and creates them with a
 * bold pixel-sized font. StyleDialogButton only sets colours and flags, and NewDialogButton uses
 * it and then sets the font.
 */
#include "dialog_button_widget.h"

namespace pelko {

void StyleDialogButton(TKavCardsButton* button, bool decorated) {
    button->SetColorSB(decorated ? TColorSB::DCards : TColorSB::DRed);
    button->SetFontColor(decorated ? QColor(255, 255, 0) : QColor(Qt::white));
    button->SetColorMouse(decorated ? QColor(Qt::white) : QColor(255, 255, 0));
    button->SetLightFont(true);
    button->SetGrayDis(true);
}

TKavCardsButton* NewDialogButton(const QString& caption, bool decorated, const QString& face, int pixels,
                                 QWidget* parent) {
    auto* button = new TKavCardsButton(caption, parent);
    StyleDialogButton(button, decorated);
    // An empty face falls back to Comic Sans MS.
    QFont f(face.isEmpty() ? QStringLiteral("Comic Sans MS") : face);
    f.setPixelSize(pixels);
    f.setBold(true);
    button->setFont(f);
    return button;
}

}  // namespace pelko
