// TForm1: the one main window. It shows in turn the animated title screen, the
// main menu and the game table, hosts the popup menu, the keyboard, the cursors
// and the close confirmation, and drives the engine: button clicks, the 200 ms
// computer tick and the game-end hand-over.
#pragma once

#include "startup_checks.h"

#include "cursors_widget.h"
#include "engine.h"
#include "game_session.h"
#include "chat_notices_widget.h"
#include "settings.h"
#include "table_layout.h"
#include "table_paint_cards.h"

#include <QImage>
#include <QWidget>

#include <map>
#include <memory>

class QAction;
class QMenu;
class QTimer;

namespace pelko {

class ChatNotices;

class AccountSession;
class MenuExtras;
class DealRecording;
class GameRecorder;
class LanPlay;
class MenuScreen;
class StepQueue;
class TableWidget;
class TitleScreen;
class WelcomeWindow;
class WorldSide;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    enum class ScreenState { Title, Menu, Table };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up work, done once at the first showing: settings, title screen,
    // club file checks (false ends the program), colours, background, captions.
    bool StartUp();
    bool StartUpDone() const { return startUpDone_; }
    // 0 normally; 1 when the start-up ended the program.
    int ExitCode() const { return exitCode_; }

    // The title screen ends (click or key): the menu at the saved window size.
    void EndTitle();
    // Sizes and centres the window and shows the menu screen.
    void ShowMenuScreen();
    // A new game for `player` (kind 1..5 or 6).
    void StartGame(const TPlayer& player);
    // The popup menu's "Exit to menu".
    void LeaveToMenu();
    // Welcome window for a club place (1..5) or a new player (6); true when a game started.
    bool OpenWelcome(int kind);

    ScreenState Screen() const { return screen_; }
    TSettings& Settings() { return settings_; }
    TableWidget* Table() const { return table_; }
    MenuScreen* Menu() const { return menu_; }
    TitleScreen* Title() const { return title_; }
    Engine* GameEngine() const;
    // The network play of the window (its session, chat strip and waiting window).
    LanPlay* Lan() const { return lan_.get(); }
    GameRecorder* Recorder() const;
    QTimer* Timer1() const { return timer1_; }
    QMenu* PopupMenu1() const { return popup_; }
    // Pauses of the engine in percent of what it asks (tests use 0).
    void SetPausePercent(int percent);
    // The deal flow as the window plays it (busy while a pause or a sound runs).
    StepQueue* Steps() const;
    // The computer tick's interval (200 ms; tests make it shorter).
    void SetTickInterval(int milliseconds);
    // The club account of the run (state, records, requests).
    AccountSession* Account() const { return account_; }
    // The account window; `ratedStart` when opened to start a game on the global
    // rating, which starts when the window closes in state 3.
    void OpenAccount(bool ratedStart);
    // The club chat: its notices and state, and the chat window (main_window_chat.cpp).
    ChatNotices* Chat() const { return chat_; }
    void OpenChat();
    bool ChatWindowOpen() const { return chatWindowOpen_; }
    // Talks to the service at `base` for this run instead of the stored addresses
    // (a private service, or a test's); call before the window is shown.
    void SetServiceBase(const QString& base) { serviceBase_ = base; }
    // Whether closing asks first (outside the title and menu screens).
    bool CloseNeedsQuestion() const { return screen_ == ScreenState::Table; }
    // The world tables, the statistics and the menu clocks (main_window_world.cpp).
    WorldSide* World() const { return world_.get(); }


signals:
    // The window has closed (exit code 0) or the start-up ended the program (1).
    void Ended(int exitCode);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The popup menu's items (object names as here; tests find them by name).
    QAction* GenCount = nullptr;
    QAction* Quit = nullptr;
    QAction* ChangeName = nullptr;
    QAction* MSpeed = nullptr;
    QAction* HelpItem = nullptr;
    QAction* AboutItem = nullptr;
    QAction* MRadio = nullptr;
    QAction* MChat = nullptr;

    void BuildPopupMenu();
    // The popup's captions in the current language.
    void RelabelPopupMenu();
    void ConnectMenu();
    void ApplyWindowSize();
    // Lays the menu out again from the settings (the options window changed them).
    void RefreshMenu();
    void ApplySalute();
    void LoadPictures();
    void LoadDeckPictures();
    void FillClubList();
    void TimerTick();
    // Returns the sound's length in milliseconds, -1 when nothing played.
    int PlaySound(const QString& name);
    void ShowScoreInfo(const TCount& count);
    void ShowAward(std::int32_t place, const CycleAwardStep& award);
    void OpenTopTen();
    void OpenHelp();
    void OpenAbout();
    void ChangePlayerName();
    void ShowError(const QString& key);
    bool Ask(const QString& text);
    void SpeakCardAt(int seat, int x);
    QString ClubPath() const;
    void ChooseBack();

    TSettings settings_;
    bool settingsReadComplete_ = false;
    bool clubFilesInvalid_ = false;
    bool startUpDone_ = false;
    bool startUpStarted_ = false;
    bool closing_ = false;  // the window has said yes to closing
    int exitCode_ = 0;
    ScreenState screen_ = ScreenState::Title;
    TableScale scale_;

    TitleScreen* title_ = nullptr;
    MenuScreen* menu_ = nullptr;
    TableWidget* table_ = nullptr;
    QTimer* timer1_ = nullptr;  // 20 ms title and menu, 200 ms at the table
    QMenu* popup_ = nullptr;
    bool popupAttached_ = true;
    CursorSet cursors_;
    CursorAnimator* cursorAnimator_ = nullptr;

    QImage background_;       // the menu's
    QImage tableBackground_;  // the table's (the designs may differ)
    QRgb tableColour_ = 0;
    DeckPictures deck_;  // the chosen deck and backs at the window's size

    // The game at the table: engine, its view and step queue, tick, hand-over.
    std::unique_ptr<GameSession> session_;
    // The online service: endpoints found at start-up, the account state of the run.
    WebService web_;
    QString serviceBase_;
    bool onlineStartUpDone_ = false;
    AccountSession* account_ = nullptr;
    int pausePercent_ = 100;
    void StartRatedGame();
    void ShowRatedAward(std::int32_t totalAfter);
    void AccountStateShown();
    QString clubMark_;
    void RunOnlineStartUp();
    std::unique_ptr<MenuExtras> extras_;  // calendar, tune, radio item
    ChatNotices* chat_ = nullptr;
    bool chatWindowOpen_ = false;
    void SetUpChat();
    NoticeLayout ChatNoticeLayout() const;
    std::unique_ptr<DealRecording> recording_;
    // Network play (main_window_lan.cpp).
    void SetUpLan();
    void PrepareLanWelcome(WelcomeWindow& welcome);
    void RememberLanAddress(const WelcomeWindow& welcome);
    void StartEngine();
    void LanInterrupted();
    friend class WorldSide;
    std::unique_ptr<WorldSide> world_;
    std::unique_ptr<LanPlay> lan_;  // last: it leaves before the game session it points at
};

}  // namespace pelko
