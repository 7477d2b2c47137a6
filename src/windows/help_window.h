// The help window: the program's own HTML help with the rules of the game, shown
// in a browser window, in the current language where a translation exists
// (English otherwise).
#pragma once

#include <QDialog>

class QTextBrowser;

namespace pelko {

// The resource path of the help page for a language (":/help/help_en.html" ...).
QString HelpPage(int language);
// Whether the language has help pages of its own (English and Russian); the others
// are shown the English pages.
bool HasOwnHelp(int language);

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(int language, QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace pelko
