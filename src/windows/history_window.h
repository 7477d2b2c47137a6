// TFHistory: the list of valid history files on the left, the games of the chosen
// file in a grid on the right, coloured by the kind of game.
#pragma once

#include "history_file.h"
#include "settings.h"
#include "window_look_widget.h"

#include <QColor>
#include "kav_cards_button_widget.h"

#include <QDialog>

class QListWidget;
class QTableWidget;

namespace pelko {

// The colours of the grid for the plain and the decorated look.
struct HistoryColours {
    QColor HeaderBack, HeaderText, RowBack, CurrentBack;
};
HistoryColours HistoryGridColours(bool decorated);
// The text colour of a row by its type text ("Local", "Net", "Account", "Tourney").
QColor HistoryTypeColour(const QString& type, const QColor& windowText);

// The look of the window and its client height (475, 490, 516; decorated 490).
LookRequest HistoryLook();
int HistoryHeight(LookKind kind);

// Opens the history window over the program folder's History folder, decorated when
// the settings ask for it and the graphics package is there.
void ShowHistoryWindow(const TSettings& settings, QWidget* parent);

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // The look comes from the installed settings and graphics source; without an
    // installation `decorated` alone picks the decorated colours.
    HistoryWindow(const QString& historyFolder, const HistoryFormats& formats, bool decorated,
                  QWidget* parent = nullptr);

    const WindowLook& Look() const { return look_; }
    IconAnimation* Icon = nullptr;

    // Shows the entries of file `number` (checks it again first).
    void ShowFile(int number);
    // The file chosen earlier in this run (0 before the first opening).
    static int RememberedFile();

    QListWidget* ListBox1 = nullptr;
    QTableWidget* SG = nullptr;
    TKavCardsButton* Button1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Recolour();

    QString folder_;
    HistoryFormats formats_;
    WindowLook look_;
    bool decorated_;
    QList<HistoryListItem> files_;
};

}  // namespace pelko
