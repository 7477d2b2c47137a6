/*
 * Shows the interrupted-game message in a modal critical box titled Pelko and blocks until OK is
 * pressed.
 */
#include "lan_interrupted_window.h"

#include "lan_session.h"

#include <QMessageBox>

namespace pelko {

void ShowLanInterrupted(QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Pelko"), LanInterruptedMessage(), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace pelko
