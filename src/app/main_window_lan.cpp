// The main window's part in network play: the player window's network section,
// the start of a LAN game's engine, and the way back to the menu when another
// machine leaves.
#include "main_window.h"

#include "lan_interrupted_window.h"
#include "lan_play.h"
#include "game_session.h"
#include "welcome_window.h"
#include "world_requests.h"

#include <QTimer>
#include <QUrl>

namespace pelko {

void MainWindow::SetUpLan() {
    lan_ = std::make_unique<LanPlay>(*table_, session_->Steps(), this);
    lan_->OnSound = [this](std::string_view name) { PlaySound(QString::fromUtf8(name.data(), qsizetype(name.size()))); };
    // The box waits for the socket event that brought the news to end first.
    lan_->OnInterrupted = [this] { QTimer::singleShot(0, this, &MainWindow::LanInterrupted); };
    session_->Handover().OnCloseConnections = [this] { lan_->Close(); };
    GameView& view = session_->View();
    auto beforeDeal = view.OnNewDeal;
    view.OnNewDeal = [this, beforeDeal] {
        if (beforeDeal) beforeDeal();
        lan_->NewDeal();
    };
}

void MainWindow::PrepareLanWelcome(WelcomeWindow& welcome) {
    if (!settings_.NetGame) return;
    welcome.EnableNetwork(settings_.ServerIP, settings_.ServerPort);
    LanSectionWidget& section = *welcome.Lan;
    section.PublicAddress = [this] { return ReadPublicAddress(web_); };
    const QUrl service(web_.Endpoints.Address(ServiceEndpoint::PublicAddress));
    section.PublicAddressHint = service.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString();
    section.OpenRouterHelp = [this] { OpenHelp(); };
    welcome.StartNetwork = [this, &welcome](const LanChoice& choice) {
        RememberLanAddress(welcome);
        return lan_->Open(choice, welcome.TypedName());
    };
}

void MainWindow::RememberLanAddress(const WelcomeWindow& welcome) {
    if (!welcome.Lan) return;
    settings_.ServerIP = welcome.Lan->RememberedAddress();
    // An empty port would leave a hole in the settings file.
    if (!welcome.Lan->RememberedPort().isEmpty()) settings_.ServerPort = welcome.Lan->RememberedPort();
}

void MainWindow::StartEngine() {
    if (!lan_->Pending()) {
        lan_->Close();  // no chat strip at a table against the computer
        GameEngine()->StartGame();
        return;
    }
    lan_->Attach(*GameEngine());
    GameEngine()->StartGame();
    lan_->Started(*GameEngine());
}

void MainWindow::LanInterrupted() {
    if (screen_ != ScreenState::Table) {
        lan_->Close();
        return;
    }
    ShowLanInterrupted(this);
    // The game ends for nobody's fault here: the player keeps the club place.
    session_->Steps().Flush();
    if (GameEngine()) GameEngine()->AbandonNetworkGame();
    lan_->Close();
    ShowMenuScreen();
}

}  // namespace pelko
