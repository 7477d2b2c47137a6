/*
 * Picks the help page from the compiled-in resources for a language and shows it in a text browser
 * with an Ok button. HelpPage registers the resources on its first call, returns the Russian page
 * for Russian when that page exists, and returns the English page otherwise. HasOwnHelp compares
 * against the English path.
 */
#include "help_window.h"

#include "dialog_button_widget.h"
#include "lang.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help pages are compiled into the app library; a static library needs its
// resources registered by hand.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace pelko {

QString HelpPage(int language) {
    // A function-local static is initialised once, so the resources are registered on the first
    // call only.
    static const bool registered = (InitHelpResources(), true);
    (void)registered;
    const QString own = language == kRussian ? QStringLiteral(":/help/help_ru.html") : QString();
    if (!own.isEmpty() && QFile::exists(own)) return own;
    return QStringLiteral(":/help/help_en.html");
}

// English always counts as having its own help; any other language only when its page differs from
// the English one.
bool HasOwnHelp(int language) { return language == kEnglish || HelpPage(language) != HelpPage(kEnglish); }

HelpWindow::HelpWindow(int language, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(TrQ("Help") + QStringLiteral(" - ") + QString::fromUtf8(GameName(language).data()));
    resize(640, 560);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    // The resource path ":/help/..." becomes the URL "qrc:/help/...", so the browser resolves
    // relative links inside the resources.
    browser_->setSource(QUrl(QStringLiteral("qrc") + HelpPage(language)));
    auto* ok = NewDialogButton(TrQ("Ok"), false, QString(), 18, this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    ok->setFixedSize(120, 30);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace pelko
