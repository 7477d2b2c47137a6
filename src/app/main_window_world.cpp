/*
 * Gives the main window its world side: menu clocks over the menu screen, two popup items, the
 * world top-ten viewer, the statistics window and the offer to post a cycle. The constructor wires
 * everything, so the object must be built once the main window has its menu, popup, timer and
 * account. Tick runs on every timeout of the window's Timer1, and eventFilter watches the menu's
 * Hide event. Both share menuShown_ and shownSize_, which decide whether the clocks are placed
 * again, ticked or hidden. Each dialog reads the window's settings and account at the moment it
 * opens.
 */
#include "main_window_world.h"

#include "account_session.h"
#include "attention_window.h"
#include "clock_widget.h"
#include "country_table.h"
#include "game_end_handover.h"
#include "lang.h"
#include "main_window.h"
#include "menu_clocks_widget.h"
#include "menu_screen.h"
#include "program_folders.h"
#include "world_read_window.h"
#include "world_stat_window.h"
#include "world_write_window.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace pelko {

WorldSide::WorldSide(MainWindow& window) : w_(window) {
    clocks_ = new MenuClocks(w_.Menu());
    // The lambda asks the window for its account on every call, so the clocks always see the
    // current session rather than one captured here.
    clocks_->Web = [this] { return w_.Account()->Web; };
    clocks_->AccountNow = [this] {
        const AccountSession* a = w_.Account();
        return MenuClocks::Account{a->LoggedIn(), a->User.Nick};
    };
    clocks_->ImClock2->FlagOf = [](const QString& code) { return CountryFlagOfCode(code); };
    // A click on the world figure opens the world view, not a local table.
    connect(clocks_->ImClock2, &WorldFigureWidget::Clicked, this, [this] { OpenViewer(false); });
    connect(w_.Timer1(), &QTimer::timeout, this, &WorldSide::Tick);
    // The table hides the menu without a tick to tell.
    w_.Menu()->installEventFilter(this);

    QMenu* popup = w_.PopupMenu1();
    popup->addSeparator();
    // The actions start with empty text; Relabel fills it now and again before every popup show,
    // so a change of language reaches the labels.
    MWorld = popup->addAction(QString());
    MWorld->setObjectName(QStringLiteral("MWorld"));
    MStat = popup->addAction(QString());
    MStat->setObjectName(QStringLiteral("MStat"));
    connect(MWorld, &QAction::triggered, this, [this] { OpenViewer(false); });
    connect(MStat, &QAction::triggered, this, &WorldSide::OpenStatistics);
    connect(popup, &QMenu::aboutToShow, this, &WorldSide::Relabel);
    Relabel();
}

bool WorldSide::eventFilter(QObject* watched, QEvent* event) {
    // Clearing menuShown_ here makes the next Tick after the menu reappears place the clocks again
    // rather than just tick them.
    if (watched == w_.Menu() && event->type() == QEvent::Hide && menuShown_) {
        menuShown_ = false;
        clocks_->Hide();
    }
    // The event is passed on, not consumed, so the menu still handles its own Hide.
    return QObject::eventFilter(watched, event);
}

void WorldSide::Relabel() {
    MWorld->setText(TrQ("World Top Ten"));
    MStat->setText(TrQ("WORLD STATS"));
}

void WorldSide::Tick() {
    MenuScreen* menu = w_.Menu();
    // The clocks belong on the screen only while the window is in the Menu state and the menu
    // widget is visible.
    const bool shown = w_.Screen() == MainWindow::ScreenState::Menu && menu->isVisible();
    if (!shown) {
        // Hide is called only on the change from shown to not shown, not on every idle tick.
        if (menuShown_) clocks_->Hide();
        menuShown_ = false;
        return;
    }
    // Shown anew, or laid out at another size: the panels take their places.
    if (!menuShown_ || menu->size() != shownSize_) {
        menuShown_ = true;
        shownSize_ = menu->size();
        // The panels are placed from the menu's own widget geometries, so MenuScreen::Arrange must
        // already have laid them out. On the first shown tick this branch returns without ticking;
        // later ticks at the same size go to clocks_->Tick.
        const TableScale scale = ScaleFor(w_.Settings().WindowSize, w_.size());
        clocks_->Show(scale, menu->ImageSvLeft->geometry(), menu->ImageSvRight->geometry(), menu->Button9->geometry(),
                      menu->Button10->geometry());
        return;
    }
    clocks_->Tick();
}

void WorldSide::OpenViewer(bool localMode) {
    w_.PlaySound(QStringLiteral("WOpenFo"));
    // A paused world top ten (the service's start page says so, or the start-up
    // could not ask) is not opened; the club's own tables always are.
    if (!localMode && !w_.Account()->Web.Endpoints.TopTenAvailable) {
        AttentionWindowReporter(&w_).Show({TrQ("World Top Ten Tournament is temporarily unavailable!")});
        return;
    }
    // World mode starts the viewer at 0; local mode starts at 6, or at 7 when the settings say
    // network game.
    const int first = localMode ? (w_.Settings().NetGame ? 7 : 6) : 0;
    WorldReadWindow window(w_.Settings(), w_.Account()->Web, w_.Account(),
                           {ProgramFile(QStringLiteral("Pelko.clb")), ProgramFile(QStringLiteral("Pelko.net"))}, first,
                           &w_);
    // Modal: the window lives on the stack and is destroyed when exec returns.
    window.exec();
}

void WorldSide::OpenStatistics() {
    w_.PlaySound(QStringLiteral("WOpenFo"));
    WorldStatWindow window(w_.Settings(), w_.Account()->Web,
                           [this] {
                               // The callback writes the settings file each time the statistics
                               // window invokes it; only a Failed result shows the options error.
                               if (WriteSettingsFile(ProgramFile(QStringLiteral("Pelko.ini")), w_.Settings(),
                                                     w_.clubFilesInvalid_) == SettingsWriteResult::Failed)
                                   w_.ShowError(QString::fromLatin1(kCantSaveOptions));
                           },
                           &w_);
    window.exec();
}

void WorldSide::OfferPost(std::int32_t totalAfter) {
    // Only a cycle against the computer: not on the global rating, not in network play.
    if (w_.Settings().NetGame || w_.Account()->State() == AccountRated) return;
    // The offer stays up over the menu without holding the end of the game.
    auto* window = new WorldWriteWindow(w_.Settings(), w_.Account()->Web, totalAfter, &w_);
    // The window is heap-allocated and shown without exec, so WA_DeleteOnClose frees it when the
    // player closes it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

}  // namespace pelko
