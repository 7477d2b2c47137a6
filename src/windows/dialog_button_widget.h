// The Ok (and like) buttons of the program's dialogs: the card button in the colours
// of the window's look, its caption lighting up under the pointer.
#pragma once

#include "kav_cards_button_widget.h"

namespace pelko {

// Red with a white caption that turns yellow under the pointer; on a decorated
// window DCards with a yellow caption that turns white.
void StyleDialogButton(TKavCardsButton* button, bool decorated);

// A new dialog button styled so, in `face` (the dialog's font) bold at `pixels`.
TKavCardsButton* NewDialogButton(const QString& caption, bool decorated, const QString& face, int pixels,
                                 QWidget* parent);

}  // namespace pelko
