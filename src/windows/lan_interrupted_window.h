// The error box of a LAN game that a player left mid-game.
#pragma once

class QWidget;

namespace pelko {

// Shows LanInterruptedMessage() in a modal box with an OK button.
void ShowLanInterrupted(QWidget* parent);

}  // namespace pelko
