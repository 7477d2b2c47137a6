/*
 * Drives the program's single window through the title, menu and table screens by hiding and
 * showing child widgets, with screen_ as the record of which one is current. The constructor wires
 * the game session's view, the end-of-game handover and the account to this window. StartUp is
 * scheduled from the first show event; it reads the settings and checks the club files before the
 * menu can appear. The 20 ms timer animates the title or the menu. Leaving or closing the table
 * flushes the step queue before the engine is told to finish or leave, and the settings file is
 * written at close only after a completed start-up.
 */
#include "main_window.h"

#include "main_window_world.h"
#include "menu_extras.h"
#include "about_window.h"
#include "account_session.h"
#include "account_window.h"
#include "profile_window.h"
#include "rated_play.h"
#include "attention_window.h"
#include "asset_package.h"
#include "award_window.h"
#include "background_picture.h"
#include "card_pointer.h"
#include "club_file.h"
#include "club_game_end.h"
#include "club_list.h"
#include "club_members.h"
#include "club_startup.h"
#include "cp1251.h"
#include "deck_pictures.h"
#include "firework_widget.h"
#include "graphics_source.h"
#include "help_window.h"
#include "lan_play.h"
#include "lang.h"
#include "menu_screen.h"
#include "deal_recording.h"
#include "history_window.h"
#include "options_window.h"
#include "passport_window.h"
#include "speed_window.h"
#include "resource_loading.h"
#include "program_folders.h"
#include "score_info_window.h"
#include "sound_player.h"
#include "step_queue.h"
#include "table_colour.h"
#include "table_widget.h"
#include "title_screen.h"
#include "top_ten_window.h"
#include "voice.h"
#include "welcome_window.h"
#include "window_scale.h"
#include "window_look_widget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace pelko {
namespace {

// The animation tick of the title and the menu; the menu's Tick receives this interval as its
// elapsed time.
constexpr int kTitleInterval = 20;

// The club list measures its texts in the menu's list font.
class MenuTextMeasure final : public TextMeasure {
public:
    // The point size is set on a font built from the family name alone, so the width follows the
    // given family and size rather than any widget's font.
    int TextWidth(const QString& text, const QString& fontName, int pointSize) const override {
        QFont f(fontName);
        f.setPointSize(pointSize);
        return QFontMetrics(f).horizontalAdvance(text);
    }
};

// Reports a missing file after the window has come up, so a missing package never
// stops the start-up half way.
class LaterAttention final : public Attention {
public:
    explicit LaterAttention(QWidget* parent) : parent_(parent) {}
    // The lines are captured in the deferred call and shown on a later event-loop turn, so the
    // loading code that reports them carries on at once; with parent as the timer's context, the
    // report is dropped if the window is gone by then.
    void Show(const QStringList& lines) override {
        QWidget* parent = parent_;
        QTimer::singleShot(0, parent, [parent, lines] { AttentionWindowReporter(parent).Show(lines); });
    }

private:
    QWidget* parent_;
};

// With PELKO_STARTUP_TRACE set, the moments the title screen and the menu first show
// are written to stderr as milliseconds since the epoch (bench/app measures them).
void TraceMoment(const char* what) {
    // The static reads the environment once, on the first call.
    static const bool on = qEnvironmentVariableIsSet("PELKO_STARTUP_TRACE");
    if (on) std::fprintf(stderr, "pelko-trace %s %lld\n", what, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

// Passes the view's length explicitly, so a string_view that is not null-terminated converts
// correctly.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace

// Creates the three screen widgets with only the title visible, then connects the session's view,
// the handover, the account and the menus to this window.
MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    // 1-2. The caption; the file names live with the program folder.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Text(GameName()));
    // 4. The title screen fills a client area of 760 x 500.
    setFixedSize(kBaseTableWidth, kBaseTableHeight);
    QPalette pal = palette();
    // The grey window colour shows wherever no screen widget covers the client area.
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    title_ = new TitleScreen(this);
    menu_ = new MenuScreen(this);
    menu_->hide();
    table_ = new TableWidget(this);
    table_->hide();
    extras_ = std::make_unique<MenuExtras>(*menu_, *this);

    session_ = std::make_unique<GameSession>(*table_);
    // The session uses this to learn whether the table screen is the current one.
    session_->AtTable = [this] { return screen_ == ScreenState::Table; };

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTitleInterval);
    connect(timer1_, &QTimer::timeout, this, &MainWindow::TimerTick);
    GameView& view = session_->View();
    // The sound's length in milliseconds, or -1, goes back to the view, which uses it to wait for
    // a sound to finish.
    view.OnSound = [this](std::string_view name) { return PlaySound(Text(name)); };
    view.OnScoreInfo = [this](const TCount& count) { ShowScoreInfo(count); };
    // Save runs before ChooseBack, so the last deal's recording is written before the next deal
    // changes the table's pictures.
    view.OnNewDeal = [this] {
        // A deal that was never settled (the game was summed up early) is kept too.
        recording_->Save();
        ChooseBack();
    };
    // Recording starts only on the table screen and takes the current table scale, background and
    // colour.
    view.OnDealLaidOut = [this] {
        if (screen_ == ScreenState::Table) recording_->Start(settings_, scale_.Table, tableBackground_, tableColour_);
    };
    view.OnDealSettled = [this] {
        // A won deal salutes the player's cards.
        if (GameEngine() && GameEngine()->Table().Seat(3).DealResult > 0) SaluteCards(table_->ImageCards[3]);
        // repaint paints at once, so the results are on screen before the recording is saved.
        table_->repaint();
        recording_->Save();
    };
    recording_ = std::make_unique<DealRecording>(*this, *table_);

    GameEndHandover& handover = session_->Handover();
    handover.OnError = [this](const QString& key) { ShowError(key); };
    handover.OnAward = [this](std::int32_t place, const CycleAwardStep& award) { ShowAward(place, award); };
    handover.OnReturnToMenu = [this] {
        // A rated game ends on the way back to the menu.
        if (account_->State() == AccountRated) account_->SetState(AccountLoggedIn);
        // A window that is closing stays closed.
        if (!closing_) QTimer::singleShot(0, this, &MainWindow::ShowMenuScreen);
    };
    // The counts are posted to the service addresses held in web_.
    handover.OnStatistics = [this](const StatisticsStep& step) { PostGameCounts(web_, step); };

    account_ = new AccountSession(this);
    connect(account_, &AccountSession::StateChanged, this, &MainWindow::AccountStateShown);
    // A rated game starts from the record as it was before its start record.
    handover.OnOnlineRecord = [this]() -> std::optional<OnlineGameRecord> {
        // Reads LocalCopy rather than Game; each count is narrowed to 32 bits and Rating is passed
        // as it is.
        const TKavGame& g = account_->LocalCopy;
        return OnlineGameRecord{int32_t(g.Kon), int32_t(g.Best), g.Rating, int32_t(g.Sessions), int32_t(g.KonL), int32_t(g.Score)};
    };
    // FinishRatedGame may put questions to the player through Ask, with each "\n\r" pair turned
    // into a single line break; an empty result becomes nullopt for the handover.
    handover.OnUpdateOnlineRecord = [this](const TPlayer& player, std::int32_t result) -> std::optional<OnlineGameRecord> {
        const auto g = FinishRatedGame(*account_, result, player.TotalAfter, [this](const QString& text) {
            return Ask(QString(text).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
        });
        if (!g) return std::nullopt;
        return OnlineGameRecord{int32_t(g->Kon), int32_t(g->Best), g->Rating, int32_t(g->Sessions), int32_t(g->KonL), int32_t(g->Score)};
    };
    handover.OnOnlineCycle = [this](std::int32_t totalAfter) {
        // A network game gets no rated award.
        if (!settings_.NetGame) ShowRatedAward(totalAfter);
    };

    SetUpLan();
    // The lambda reads world_ only when it runs, so it can be connected before world_ is created
    // below.
    handover.OnWorldTopTen = [this](std::int32_t totalAfter) { world_->OfferPost(totalAfter); };

    connect(title_, &TitleScreen::Finished, this, &MainWindow::EndTitle);
    // Seats 1 to 3 are the pictures at indexes 0 to 2; the filter routes their context menu,
    // cursor and click events to eventFilter.
    for (int seat = 0; seat < 3; ++seat) table_->ImageCards[size_t(seat)]->installEventFilter(this);

    BuildPopupMenu();
    ConnectMenu();
    SetUpChat();
    world_ = std::make_unique<WorldSide>(*this);
    // The dialogs take their look from these settings and the graphics package; a
    // missing package is reported once, over this window.
    InstallWindowLooks(&settings_, PackageGraphicsSource([this](const QStringList& lines) {
        AttentionWindowReporter(this).Show(lines);
    }));
    // 7. The cursors follow the own-cursor option once the settings are read.
    cursorAnimator_ = new CursorAnimator(this);
    // LoadCursorSet(false) gives the built-in set until the settings have been read.
    cursors_ = LoadCursorSet(false);
    setCursor(cursors_.Normal);
}

MainWindow::~MainWindow() {
    // The looks are removed only while they still point at this window's settings, so looks
    // installed by someone else stay in place.
    if (WindowLookSettings() == &settings_) InstallWindowLooks(nullptr, {});
    timer1_->stop();
    // Stops the computer tick so no deal step fires while the window is being torn down.
    session_->StopTick();
}

GameRecorder* MainWindow::Recorder() const { return recording_->Recorder(); }

void MainWindow::SetPausePercent(int percent) {
    // Kept for rated starts, which are created later and receive it in StartRatedGame; the step
    // queue takes it at once.
    pausePercent_ = percent;
    session_->Steps().SetWaitPercent(percent);
}

void MainWindow::SetTickInterval(int milliseconds) { session_->SetTickInterval(milliseconds); }

Engine* MainWindow::GameEngine() const { return session_->GameEngine(); }

StepQueue* MainWindow::Steps() const { return &session_->Steps(); }

// The actions start with empty text; RelabelPopupMenu fills them in the current language and runs
// again whenever the menu is laid out.
void MainWindow::BuildPopupMenu() {
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    GenCount = popup_->addAction(QString());
    Quit = popup_->addAction(QString());
    ChangeName = popup_->addAction(QString());
    MSpeed = popup_->addAction(QString());
    popup_->addSeparator();
    HelpItem = popup_->addAction(QString());
    AboutItem = popup_->addAction(QString());
    popup_->addSeparator();
    MRadio = popup_->addAction(QString());
    MChat = popup_->addAction(QString());
    const std::pair<QAction*, const char*> names[] = {{GenCount, "GenCount"}, {Quit, "Quit"},
                                                      {ChangeName, "ChangeName"}, {MSpeed, "MSpeed"},
                                                      {HelpItem, "HelpItem"}, {AboutItem, "AboutItem"},
                                                      {MRadio, "MRadio"}, {MChat, "MChat"}};
    // The object names make each action findable by name.
    for (const auto& [action, name] : names) action->setObjectName(QLatin1String(name));
    RelabelPopupMenu();
    // 5. Table-only items, and 8. radio and chat until the title screen ends.
    for (QAction* a : {GenCount, Quit, ChangeName, MRadio, MChat}) a->setEnabled(false);
    connect(GenCount, &QAction::triggered, this, [this] {
        // Checked again when triggered, since the action exists on every screen.
        if (GameEngine() && screen_ == ScreenState::Table) ShowScoreInfo(GameEngine()->ScoreInfo());
    });
    connect(Quit, &QAction::triggered, this, &MainWindow::LeaveToMenu);
    connect(ChangeName, &QAction::triggered, this, &MainWindow::ChangePlayerName);
    connect(MSpeed, &QAction::triggered, this, [this] {
        PlaySound(QStringLiteral("WOpenFo"));
        ShowSpeedWindow(settings_, this);
    });
    connect(MRadio, &QAction::triggered, this, [this] {
        PlaySound(QStringLiteral("WOpenFo"));
        extras_->OpenRadio();
    });
    connect(HelpItem, &QAction::triggered, this, &MainWindow::OpenHelp);
    connect(AboutItem, &QAction::triggered, this, &MainWindow::OpenAbout);
}

void MainWindow::RelabelPopupMenu() {
    GenCount->setText(TrQ("General score"));
    Quit->setText(TrQ("Exit to menu"));
    ChangeName->setText(TrQ("To change a name"));
    MSpeed->setText(TrQ("Speed"));
    HelpItem->setText(TrQ("Help"));
    AboutItem->setText(TrQ("About"));
    MRadio->setText(TrQ("Radio"));
    MChat->setText(TrQ("Chat"));
}

// The salute connections are made before each button's own handler, and Qt calls slots in
// connection order, so the salute starts first.
void MainWindow::ConnectMenu() {
    // Every menu button salutes first (when the salute is on); the salute runs by
    // itself on a timer while the button's own work goes on.
    std::vector<QPushButton*> saluting(menu_->ClubRow.begin(), menu_->ClubRow.end());
    saluting.insert(saluting.end(), {menu_->Button6, menu_->Button9, menu_->Button10, menu_->BHistory});
    for (QPushButton* b : saluting) connect(b, &QPushButton::clicked, this, [b] { SaluteButton(b); });
    // Row k opens the welcome window for club place k + 1; e.g. the third row (k = 2) opens place
    // 3.
    for (int k = 0; k < 5; ++k)
        connect(menu_->ClubRow[size_t(k)], &QPushButton::clicked, this, [this, k] {
            // The fifth row of a logged-in player is the account's: it starts a rated game.
            if (k == 4 && account_->LoggedIn() && !settings_.NetGame) {
                OpenAccount(true);
                return;
            }
            PlaySound(QStringLiteral("WOpenFo"));
            OpenWelcome(k + 1);
        });
    connect(menu_->ImageAcc, &AccountBadge::Clicked, this, [this] { OpenAccount(false); });
    connect(menu_->Button6, &QPushButton::clicked, this, [this] {
        PlaySound(QStringLiteral("WOpenFo"));
        OpenWelcome(PlayerKindNew);
    });
    connect(menu_->Button9, &QPushButton::clicked, this, &MainWindow::OpenTopTen);
    connect(menu_->BMode, &QPushButton::clicked, this, [this] {
        PlaySound(QStringLiteral("WOpenFo"));
        // Flips between modes 2 and 1; any other value becomes 2.
        settings_.ClubListMode = settings_.ClubListMode == 2 ? 1 : 2;
        FillClubList();
    });
    connect(menu_->Button11, &QPushButton::clicked, this, [this] {
        PlaySound(QStringLiteral("WOpenFo"));
        close();
    });
    connect(menu_->Button10, &QPushButton::clicked, this, [this] {
        PlaySound(QStringLiteral("WOpenFo"));
        {
            // The dialog lives in its own block, so it and its connections are gone before the
            // settings are applied below.
            OptionsWindow options(settings_, screen_ == ScreenState::Menu, this);
            // The menu behind follows at once: a new language relabels it, a new size
            // resizes the window, the music and the cursors change as they are ticked.
            connect(&options, &OptionsWindow::LanguageChanged, this, [this] {
                SetLanguage(settings_.Language);
                RefreshMenu();
            });
            // Pictures, fonts, designs and the button look are loaded again at once, so
            // the menu behind shows them and the next deal deals them.
            auto reloadPictures = [this] {
                // A null background_ makes ApplyWindowSize see a change and load the pictures
                // again when RefreshMenu runs.
                background_ = QImage();
                RefreshMenu();
            };
            for (auto changed : {&OptionsWindow::CardFacesChanged, &OptionsWindow::BacksChanged,
                                 &OptionsWindow::FontsChanged, &OptionsWindow::BackgroundChanged,
                                 &OptionsWindow::MenuDesignChanged, &OptionsWindow::TableDesignChanged,
                                 &OptionsWindow::WindowDesignChanged})
                connect(&options, changed, this, reloadPictures);
            connect(&options, &OptionsWindow::WindowSizeChanged, this, reloadPictures);
            connect(&options, &OptionsWindow::ButtonsChanged, this, [this] { RefreshMenu(); });
            connect(&options, &OptionsWindow::MusicChanged, this, [this](bool on) {
                if (screen_ == ScreenState::Menu) extras_->SetMusic(on);
            });
            // The passport window is parented to the options dialog, so it shows over it.
            connect(&options, &OptionsWindow::PassportRequested, &options, [this, &options] {
                PlaySound(QStringLiteral("WOpenFo"));
                ShowPassportWindow(settings_, &options);
            });
            connect(&options, &OptionsWindow::CursorsChanged, this, [this](bool own) {
                cursors_ = LoadCursorSet(own);
                setCursor(cursors_.Normal);
            });
            options.exec();
        }
        // Whatever changed (language, window size, pictures, fonts, cursors, music,
        // club mode) shows when the menu is laid out again from the settings.
        SetLanguage(settings_.Language);
        ApplySalute();
        cursors_ = LoadCursorSet(settings_.OwnCursor);
        setCursor(cursors_.Normal);
        // Cleared again so the next menu layout reloads the pictures even with an unchanged size,
        // e.g. after options opened at the table.
        background_ = QImage();
        if (!settings_.MusicOn) extras_->StopMusic();
        // Outside the menu, the new look waits for the next ShowMenuScreen.
        if (screen_ == ScreenState::Menu) ShowMenuScreen();
    });
    connect(menu_->BHistory, &QPushButton::clicked, this, [this] {
        PlaySound(QStringLiteral("WOpenFo"));
        ShowHistoryWindow(settings_, this);
    });
}

void MainWindow::ApplySalute() {
    // The salute boxes count only while the interface graphics package is there.
    const bool graphics = PackagePresent(kGraphicsPackage);
    SetSalute(graphics && settings_.SaluteButtons, graphics && settings_.SaluteCards);
}

QString MainWindow::ClubPath() const {
    // The club file path depends on whether network play is set.
    return ClubFilePath(ProgramFolder(), settings_.NetGame);
}

bool MainWindow::StartUp() {
    // A second call returns what the first achieved, so a start that ended the program stays
    // failed.
    if (startUpStarted_) return startUpDone_;
    startUpStarted_ = true;
    // 1. Settings.
    const SettingsReadResult read = ReadSettingsFile(ProgramFile(QStringLiteral("Pelko.ini")), TrQ("Mr.X"));
    // ReadComplete is kept for RunOnlineStartUp, which passes it to the reading of the service
    // addresses.
    settings_ = read.Values;
    settingsReadComplete_ = read.ReadComplete;
    SetLanguage(settings_.Language);
    ApplySalute();
    // 2. The first frame of the title screen; its animation runs on the 20 ms timer.
    title_->setGeometry(0, 0, kBaseTableWidth, kBaseTableHeight);
    title_->DrawFirstFrame();
    title_->show();
    // repaint paints synchronously, so the first frame is on screen before the club checks below
    // keep the thread busy.
    title_->repaint();
    TraceMoment("title");
    timer1_->start(kTitleInterval);
    // 3. The club files: a missing or altered one ends the program.
    const ClubStartUp clubs = CheckClubFilesAtStart(ProgramFolder(), ProgramWords());
    // Passed to WriteSettingsFile at close and to the program-start count.
    clubFilesInvalid_ = clubs.SettingsSaveBlocked;
    if (clubs.Russian) {
        SetLanguage(kRussian);
        settings_.Language = kRussian;
    }
    // Warnings are shown one by one, and when the program must end the last message is held back
    // for the critical box; e.g. three messages with EndProgram set give warnings for k = 0 and 1,
    // and message 2 goes to the critical box.
    for (qsizetype k = 0; k < clubs.Messages.size(); ++k) {
        if (clubs.EndProgram && k == clubs.Messages.size() - 1) break;
        QMessageBox::warning(this, Text(GameName()), clubs.Messages[k]);
    }
    if (clubs.EndProgram) {
        timer1_->stop();
        QMessageBox::critical(this, Text(GameName()), clubs.Messages.value(clubs.Messages.size() - 1));
        // Exit code 1 makes closeEvent skip its leave question and Ended report 1; startUpDone_ is
        // still false, so the settings file is not written.
        exitCode_ = 1;
        close();
        return false;
    }
    clubMark_ = clubs.Mark;
    // 4-5. Colours, background, cursors, captions.
    cursors_ = LoadCursorSet(settings_.OwnCursor);
    setCursor(cursors_.Normal);
    // The radio: its files, its state (it plays once the title screen ends).
    extras_->CheckRadio(settings_);
    setWindowTitle(Text(GameName()));
    // 6. The online start-up checks run once the title screen is on the screen, so
    // it never waits for them; a service that is not there answers at once.
    startUpDone_ = true;
    // A zero-delay single shot runs only after StartUp has returned to the event loop.
    QTimer::singleShot(0, this, &MainWindow::RunOnlineStartUp);
    return true;
}

void MainWindow::RunOnlineStartUp() {
    // Once: at the start, or earlier when the player leaves the title screen at once
    // (the menu's news and chat checks need the service's addresses).
    if (onlineStartUpDone_) return;
    onlineStartUpDone_ = true;
    // The chosen base is set before reading, so ReadServiceAddresses starts from that service's
    // addresses.
    if (!serviceBase_.isEmpty()) web_.Endpoints = WebEndpoints::ForBase(serviceBase_);
    ReadServiceAddresses(web_, settings_, settingsReadComplete_);
    if (!serviceBase_.isEmpty()) {
        // The chosen service wins over the addresses of the settings and its page.
        WebEndpoints chosen = WebEndpoints::ForBase(serviceBase_);
        // From the reading, only the two availability flags survive; every address comes from
        // serviceBase_.
        chosen.ChatAvailable = web_.Endpoints.ChatAvailable;
        chosen.TopTenAvailable = web_.Endpoints.TopTenAvailable;
        web_.Endpoints = chosen;
    }
    // The account takes web_ as it now stands, then tries the login stored in the family's user
    // file.
    account_->Web = web_;
    account_->UserFilePath = FamilyFile(QStringLiteral("KavUser.kav"));
    account_->StartupLogin();
    // A copy marked "idd" does not report its starts.
    if (clubMark_ != QStringLiteral("idd"))
        CountProgramStart(web_, settings_, ProgramFile(QStringLiteral("Pelko.ini")), clubFilesInvalid_);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Deferred so the window is on screen before settings are read and the title drawn; StartUp
    // ignores any repeated call.
    if (!startUpStarted_) QTimer::singleShot(0, this, [this] { StartUp(); });
}

void MainWindow::TimerTick() {
    // On the table screen the tick does nothing.
    if (screen_ == ScreenState::Title) {
        title_->Tick();
    } else if (screen_ == ScreenState::Menu) {
        menu_->Tick(timer1_->interval());
    }
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // Any key release ends the title, but only after StartUp has finished, so the menu never shows
    // before the club checks have passed.
    if (screen_ == ScreenState::Title && startUpDone_) {
        EndTitle();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void MainWindow::EndTitle() {
    // Also reached from the title's Finished signal; the guard makes a second call, or a call
    // during start-up, do nothing.
    if (screen_ != ScreenState::Title || !startUpDone_) return;
    timer1_->stop();
    title_->hide();
    // Deleted later because this may run inside the title's own signal; title_ set to null then
    // marks it gone.
    title_->deleteLater();
    title_ = nullptr;
    // The radio and the chat answer from now on.
    MRadio->setEnabled(true);
    MChat->setEnabled(true);
    // Does nothing if the online start-up has already run.
    RunOnlineStartUp();
    ShowMenuScreen();
}

void MainWindow::ApplyWindowSize() {
    QSize client;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The client size stays empty unless full screen is chosen, where it is the whole screen
    // geometry; ScaleFor derives the table size from the setting and this.
    if (settings_.WindowSize == FullScreen && screen) client = screen->geometry().size();
    const TableScale scale = ScaleFor(settings_.WindowSize, client);
    // Pictures load again only for a new table size or after background_ was cleared, e.g. after
    // the options handler clears it with nothing else changed.
    const bool changed = scale.Table != scale_.Table || background_.isNull();
    scale_ = scale;
    setFixedSize(scale.Table);
    if (settings_.WindowSize == FullScreen) {
        if (!isFullScreen()) showFullScreen();
    } else if (screen) {
        // Centred on the screen.
        const QRect avail = screen->availableGeometry();
        // The window's centre is placed at the centre of the screen's available area.
        move(avail.center() - QPoint(scale.Table.width() / 2, scale.Table.height() / 2));
    }
    if (changed) LoadPictures();
    // The popup menu takes the table scale: its small design, times cs.
    if (popup_) popup_->setFont(ScaledFont(QApplication::font(popup_), scale.IsSmall() ? 1.0 : scale.Cs));
}

// Each load that falls back writes the choice it fell back to into the settings, so the options
// show what is in use.
void MainWindow::LoadPictures() {
    PictureSettings ps;
    ps.CardDeck = settings_.CardDeck;
    ps.BackStyle = settings_.BackStyle;
    ps.BackAlwaysOne = settings_.BackAlwaysOne;
    ps.BackgroundPicture = settings_.BackgroundPicture;
    ps.BackgroundColour = settings_.BackgroundColour;
    ps.DecoratedWindows = settings_.DecoratedWindows;
    ps.WindowSize = scale_.WindowSize;
    ps.CardScale = scale_.Cs;
    ps.TableSize = scale_.Table;
    LaterAttention attention(this);
    // The "Purple" designs take BGLilu from the graphics package; without the package
    // the design goes back to the customizable one (reported once by LoadBackground).
    auto load = [&](bool fromPackage, QImage* out) {
        if (fromPackage) {
            ps.BackgroundFromPackage = true;
            if (LoadBackground(ps, true, out, ProgramWords(), &attention)) return true;
            settings_.DecoratedWindows = ps.DecoratedWindows;
            settings_.MenuDesign = 0;
            settings_.TableDesign = 0;
        }
        if (!LoadBackground(ps, false, out, ProgramWords(), &attention)) {
            settings_.BackgroundPicture = uint8_t(ps.BackgroundPicture);
            settings_.BackgroundColour = uint8_t(ps.BackgroundColour);
        }
        return false;
    };
    // Large window sizes stretch the picture to the exact table size, ignoring aspect; small sizes
    // keep it as loaded. The result is RGB32 or null.
    auto fit = [&](QImage image) {
        if (!image.isNull() && image.size() != scale_.Table && !scale_.IsSmall())
            image = image.scaled(scale_.Table, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    };
    QImage menuPicture, tablePicture;
    const bool menuFromPackage = load(settings_.MenuDesign == 1, &menuPicture);
    // The table picture comes from the package when its design asks and that load works; otherwise
    // it is loaded plainly if the menu used the package, or it shares the menu's picture. E.g.
    // MenuDesign 1 with TableDesign 0 gives a package menu and a plainly loaded table.
    const bool tableFromPackage = settings_.TableDesign == 1 && load(true, &tablePicture);
    if (!tableFromPackage) {
        if (menuFromPackage)
            load(false, &tablePicture);
        else
            tablePicture = menuPicture;
    }
    background_ = fit(menuPicture);
    tableBackground_ = fit(tablePicture);
    // Each colour depends on whether its own picture came from the package.
    const QRgb menuColour = TableColour(settings_.BackgroundColour, settings_.BackgroundPicture, menuFromPackage);
    tableColour_ = TableColour(settings_.BackgroundColour, settings_.BackgroundPicture, tableFromPackage);
    menu_->SetBackground(background_, menuColour);
    table_->SetBackground(tableBackground_, tableColour_);
    table_->SetFonts(TableFonts::FromSettingsOrder(settings_.FontNames, settings_.FontScales));
    // The deck loads last, at the scale just settled.
    LoadDeckPictures();
}

void MainWindow::LoadDeckPictures() {
    // The deck and backs chosen in the options, from their packages; what cannot be
    // loaded falls back to the built-in pictures (reported once) and the choice with it.
    PictureSettings ps;
    ps.CardDeck = settings_.CardDeck;
    ps.BackStyle = settings_.BackStyle;
    ps.BackAlwaysOne = settings_.BackAlwaysOne;
    ps.WindowSize = scale_.WindowSize;
    ps.CardScale = scale_.Cs;
    ps.TableSize = scale_.Table;
    LaterAttention attention(this);
    DeckPictures deck;
    LoadDeck(ps, deck, ProgramWords(), &attention);
    // ps returns with the deck and back style actually loaded, which go back into the settings.
    settings_.CardDeck = uint8_t(ps.CardDeck);
    settings_.BackStyle = uint8_t(ps.BackStyle);
    deck_ = std::move(deck);
}

void MainWindow::ChooseBack() {
    // Every new deal takes its back picture.
    PictureSettings ps;
    ps.BackStyle = settings_.BackStyle;
    ps.BackAlwaysOne = settings_.BackAlwaysOne;
    // The choice uses today's date and the session's random source, and the table then takes the
    // deck's current pictures.
    ChooseBackPicture(ps, deck_, QDate::currentDate(), session_->Random());
    table_->SetCardPictures(CardPicturesOf(deck_));
}

void MainWindow::FillClubList() {
    menu_->SetClubHeader(settings_.ClubListMode);
    MenuTextMeasure measure;
    // The texts are measured in the third font name of the settings.
    const ClubListTexts texts = ShowClubList(settings_.ClubListMode, ClubPath(), settings_.FontNames[2], measure);
    for (int k = 0; k < 5; ++k) menu_->ClubRow[size_t(k)]->setText(texts.Members[size_t(k)]);
    for (int k = 0; k < 3; ++k) menu_->Panel[size_t(k)]->setText(texts.BestCycles[size_t(k)]);
    // Logged in outside network play, the fifth row shows the online record.
    menu_->ImageAcc->SetState(account_->State());
    if (account_->LoggedIn() && !settings_.NetGame) {
        const TKavGame& g = account_->Game;
        // Rating mode shows the rating with two decimals right-justified to 10 places, the other
        // mode the score to 6; the nick is padded or cut to 20 and the game count takes 7.
        const QString figure = settings_.ClubListMode == 2 ? QString::number(g.Rating, 'f', 2).rightJustified(10)
                                                           : QString::number(g.Score).rightJustified(6);
        menu_->ClubRow[4]->setText(account_->User.Nick.leftJustified(20, QLatin1Char(' '), true) +
                                   QString::number(g.Kon).rightJustified(7) + QLatin1Char(' ') + figure);
        menu_->ClubRow[4]->SetColorSB(TColorSB::DRed);
    } else if (settings_.MenuDesign != 1) {
        menu_->ClubRow[4]->SetColorSB(TColorSB::DNavy);
    }
}

void MainWindow::AccountStateShown() {
    // The club list reflects the account state only while the menu is shown.
    if (screen_ == ScreenState::Menu) FillClubList();
}

void MainWindow::OpenAccount(bool ratedStart) {
    // The account window opens only from the menu.
    if (screen_ != ScreenState::Menu) return;
    PlaySound(QStringLiteral("WOpenFo"));
    {
        AccountWindow window(*account_, settings_, ratedStart, this);
        window.OpenProfile = [this, &window] {
            ProfileWindow profile(*account_, settings_, &window);
            profile.exec();
        };
        window.exec();
    }
    // The account window's block has closed by now; a rated game follows only if the window left
    // the account in the rated state.
    FillClubList();
    if (ratedStart && account_->State() == AccountRated) StartRatedGame();
}

void MainWindow::StartRatedGame() {
    // The RatedStart is created on the heap and deleted later from its own Finished handler; the
    // menu shows a busy cursor until then.
    auto* start = new RatedStart(*account_, [this](const QString& sound) { PlaySound(sound); }, this);
    start->SetPausePercent(pausePercent_);
    menu_->setCursor(Qt::BusyCursor);
    connect(start, &RatedStart::Finished, this, [this, start](bool ok) {
        start->deleteLater();
        menu_->unsetCursor();
        if (!ok) {
            // A failed connection drops the account back to guest and refreshes the list if the
            // menu still shows.
            account_->SetState(AccountGuest);
            ShowError(QStringLiteral("Could not connect to server!"));
            if (screen_ == ScreenState::Menu) FillClubList();
            return;
        }
        // A success that arrives after the menu was left starts nothing.
        if (screen_ != ScreenState::Menu) return;
        TPlayer player;
        player.Kind = PlayerKindOnline;
        // The nick is padded to 21 characters for the engine.
        player.Name = account_->User.Nick.leftJustified(21).toStdString();
        StartGame(player);
    });
    start->Begin();
}

void MainWindow::ShowRatedAward(std::int32_t totalAfter) {
    const RatedCycleAward award = PostRatedCycle(*account_, totalAfter, [this](const QString& text) {
        return Ask(QString(text).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    });
    // Place 0 means no award to show.
    if (award.Place == 0) return;
    AwardInfo info;
    // The place is clamped to INT32_MAX before it is narrowed.
    info.AwardPlace = std::int32_t(qMin<qint64>(award.Place, INT32_MAX));
    info.AwardScore = totalAfter;
    info.AwardKavs = std::int32_t(award.Kavs);
    info.Play = AwardPlay::OnlineRating;
    AwardWindow window(info, settings_.FontNames[1], [this](const QString& sound) { PlaySound(sound); }, this);
    window.exec();
}

void MainWindow::RefreshMenu() {
    // Unlike ShowMenuScreen, this only lays the menu out again: no timer restart, no flush, and
    // the chat notices are redrawn rather than checked afresh.
    if (screen_ != ScreenState::Menu) return;
    ApplyWindowSize();
    menu_->setGeometry(QRect(QPoint(0, 0), scale_.Table));
    menu_->Arrange(scale_, settings_, Language());
    RelabelPopupMenu();
    FillClubList();
    setWindowTitle(Text(GameName()));
    extras_->Place(scale_);
    chat_->MenuRedrawn(ChatNoticeLayout());
    menu_->update();
}

void MainWindow::ShowMenuScreen() {
    // Pending steps are flushed and the computer tick stopped first, so no deal step runs once the
    // table is hidden; the recording is then saved and stopped with the table's look.
    session_->Steps().Flush();
    session_->StopTick();
    recording_->Save();
    recording_->Stop(tableBackground_, tableColour_);
    menu_->update();
    const bool fromElsewhere = screen_ != ScreenState::Menu;
    screen_ = ScreenState::Menu;
    // 1. Size and centre; 20 ms timer; table-only items off.
    ApplyWindowSize();
    timer1_->start(kTitleInterval);
    // These items act on a game and stay off until StartGame.
    for (QAction* a : {GenCount, Quit, ChangeName}) a->setEnabled(false);
    table_->hide();
    // 2-6. Styles, places, captions, pictures, club list, calendar.
    menu_->setGeometry(QRect(QPoint(0, 0), scale_.Table));
    menu_->Arrange(scale_, settings_, Language());
    RelabelPopupMenu();
    FillClubList();
    menu_->show();
    menu_->raise();
    // 7. The calendar and the music.
    extras_->Show(scale_, settings_);
    // The news and chat notices: checked afresh after the title or a game, else as they stand.
    chat_->SetCursor(cursors_.Hand);
    if (fromElsewhere)
        chat_->MenuShown(ChatNoticeLayout());
    else
        chat_->MenuRedrawn(ChatNoticeLayout());
    // The popup answers right clicks again on the menu.
    popupAttached_ = true;
    setCursor(cursors_.Normal);
    menu_->Button6->setFocus(Qt::OtherFocusReason);
    menu_->repaint();
    TraceMoment("menu");
}

bool MainWindow::OpenWelcome(int kind) {
    // Kinds 1 to 5 open a club member's place; any other kind opens a new player.
    if (screen_ != ScreenState::Menu) return false;
    QString shown;
    if (kind >= 1 && kind <= 5) {
        ClubLines lines;
        // A club file that cannot be read opens nothing.
        if (!ReadClubLines(ClubPath(), lines)) return false;
        const QByteArray& line = lines[size_t(kind - 1)];
        if (line.size() < 33 || line.at(32) == '#') return false;  // a free place opens nothing
        // The member's name is the first 20 bytes of the line, converted from CP1251.
        shown = Text(Cp1251ToUtf8(std::string_view(line.constData(), 20)));
    } else {
        shown = NewPlayerName(settings_.PlayerName);
    }
    WelcomeWindow welcome(kind, shown, ClubPath(), this);
    welcome.setCursor(cursors_.Normal);
    // Network choices are prepared before the dialog, and the typed address is remembered after
    // it, even when it is cancelled.
    PrepareLanWelcome(welcome);
    ScaleDialog(&welcome, scale_.IsSmall() ? 1.0 : scale_.Cs);
    const int answer = welcome.exec();
    RememberLanAddress(welcome);
    if (answer != QDialog::Accepted) return false;
    // The typed name goes to the settings, and the padded name goes to the engine's player.
    settings_.PlayerName = welcome.TypedName();
    TPlayer player;
    player.Kind = kind;
    player.Name = welcome.PaddedName().toStdString();
    player.PasswordCode = welcome.PasswordCode().toStdString();
    StartGame(player);
    return true;
}

void MainWindow::StartGame(const TPlayer& player) {
    extras_->Hide();
    chat_->MenuHidden();
    timer1_->stop();
    menu_->hide();
    // The menu, its extras and the timer stop before the screen becomes the table, which then
    // takes the current scale.
    screen_ = ScreenState::Table;
    table_->SetScale(scale_);
    table_->SetTableDesign(settings_.TableDesign == 1, QColor(200, 175, 50));
    table_->setGeometry(QRect(QPoint(0, 0), scale_.Table));
    table_->show();
    table_->raise();
    for (QAction* a : {GenCount, Quit}) a->setEnabled(true);
    // Renaming is offered only outside network play and never to online or tournament players.
    ChangeName->setEnabled(!settings_.NetGame && player.Kind != PlayerKindOnline && player.Kind != PlayerKindTournament);

    TRuleOptions rules;
    rules.FineBurned = settings_.FineBurned;
    rules.RepeatedPrizes = settings_.RepeatedPrizes;
    rules.ShortGame = settings_.ShortGame;
    session_->NewGame(player, rules);
    StartEngine();
}

void MainWindow::LeaveToMenu() {
    // The sound plays even when the guard below ends the call.
    PlaySound(QStringLiteral("WOpenFo"));
    if (screen_ != ScreenState::Table || !GameEngine()) return;
    session_->Steps().Flush();
    // A summed-up game is handed over with the player's game result, without asking.
    if (GameEngine()->Table().GameFinished) {
        // After the summing-up leaving is the same hand-over as the second button.
        GameEngine()->FinishGame(GameEngine()->Table().Seat(3).GameResult);
        return;
    }
    if (!Ask(TrQ("You want to leave in the main menu?") + QLatin1Char('\n') +
             TrQ("All datas for want of it will be lost!")))
        return;
    // A network game that another machine ended while the question was open is over already.
    if (screen_ != ScreenState::Table || !GameEngine()->Table().TableActive) return;
    // The question's event loop may have queued more steps, so the queue is flushed again before
    // leaving.
    session_->Steps().Flush();
    GameEngine()->LeaveTable();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The question is asked only when CloseNeedsQuestion says so and start-up did not end the
    // program; answering No keeps the window open.
    if (CloseNeedsQuestion() && exitCode_ == 0) {
        PlaySound(QStringLiteral("WOpenFo"));
        if (!Ask(TrQ("You want to leave from game?") + QLatin1Char(' ') + TrQ("All datas for want of it will be lost!"))) {
            event->ignore();
            return;
        }
    }
    // closing_ stops OnReturnToMenu from scheduling the menu while the window closes.
    closing_ = true;
    timer1_->stop();
    session_->StopTick();
    session_->Steps().Flush();
    // Closing at the table leaves the game as "Exit to menu" does: a summed-up game is
    // handed over, a game under way is given up with the club rule of leaving.
    if (Engine* game = GameEngine(); game && screen_ == ScreenState::Table) {
        if (game->Table().GameFinished) game->FinishGame(game->Table().Seat(3).GameResult);
        else if (game->Table().TableActive) game->LeaveTable();
        // Flushes the steps that FinishGame or LeaveTable queued.
        session_->Steps().Flush();
    }
    // The other machines of a network game see the connection end.
    lan_->Close();
    recording_->Save();
    extras_->StopMusic();
    // The settings file is written only after a completed start-up, so a program ended by the club
    // checks leaves it as it was read.
    if (startUpDone_) {
        const SettingsWriteResult r =
            WriteSettingsFile(ProgramFile(QStringLiteral("Pelko.ini")), settings_, clubFilesInvalid_);
        if (r == SettingsWriteResult::Failed) QMessageBox::critical(this, Text(GameName()), TrQ(kCantSaveOptions));
    }
    event->accept();
    // main takes this code as the program's exit code.
    emit Ended(exitCode_);
}

bool MainWindow::Ask(const QString& text) {
    QMessageBox box(QMessageBox::Question, Text(GameName()), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("Question"));
    box.button(QMessageBox::Yes)->setText(TrQ("Yes"));
    box.button(QMessageBox::No)->setText(TrQ("No"));
    // No is both the default and the Escape button, so only an explicit Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::ShowError(const QString& key) {
    // The key is the untranslated text and is translated here.
    QMessageBox::critical(this, Text(GameName()), TrQ(key.toStdString()));
}

// The call goes through even with sound off; PlayResourceSound gets the setting and returns the
// length or -1.
int MainWindow::PlaySound(const QString& name) { return PlayResourceSound(name, settings_.SoundOn); }

void MainWindow::ShowScoreInfo(const TCount& count) {
    const QString name = GameEngine() ? Text(GameEngine()->Player().Name) : QString();
    const int kind = GameEngine() ? GameEngine()->Player().Kind : 0;
    // Network play takes precedence over the player's kind; e.g. a tournament player in a network
    // game counts as Network.
    const CountPlay play = settings_.NetGame                    ? CountPlay::Network
                           : kind == PlayerKindTournament       ? CountPlay::Tournament
                           : kind == PlayerKindOnline           ? CountPlay::OnlineRating
                                                                : CountPlay::Local;
    const AccountLamp lamp = account_->State() == AccountRated     ? AccountLamp::RatingPlay
                             : account_->State() == AccountLoggedIn ? AccountLamp::LoggedIn
                                                                   : AccountLamp::NotLoggedIn;
    ScoreInfoWindow window(count, name, settings_.FontNames[1], lamp, play, this);
    // A summed-up game has its verdict: the player's place and the final scores.
    if (GameEngine() && GameEngine()->Table().GameFinished) window.ShowVerdict(VerdictOf(GameEngine()->Table()));
    // Small window sizes keep the design size; the others scale by cs.
    window.SetTableScale(scale_.IsSmall() ? 1.0 : scale_.Cs);
    window.exec();
}

void MainWindow::ShowAward(std::int32_t place, const CycleAwardStep& award) {
    AwardInfo info;
    info.AwardPlace = place;
    info.AwardScore = award.TotalAfter;
    info.Play = award.NetworkGame       ? AwardPlay::Network
                : account_->LoggedIn() ? AwardPlay::LocalLoggedIn
                                       : AwardPlay::LocalGuest;
    AwardWindow window(info, settings_.FontNames[1], [this](const QString& sound) { PlaySound(sound); }, this);
    ScaleDialog(&window, scale_.IsSmall() ? 1.0 : scale_.Cs);
    window.exec();
}

void MainWindow::OpenTopTen() {
    // Decorated windows open the world viewer instead, without the sound played here.
    if (settings_.DecoratedWindows) return world_->OpenViewer(true);
    PlaySound(QStringLiteral("WOpenFo"));
    TopTenWindow window(ClubPath(), settings_.NetGame, background_, settings_.FontNames[1], this);
    ScaleDialog(&window, scale_.IsSmall() ? 1.0 : scale_.Cs);
    window.exec();
}

void MainWindow::OpenHelp() {
    PlaySound(QStringLiteral("WOpenFo"));
    // The apology for help in another language is due only where the help has no
    // pages of its own; English has its own pages now.
    if (!HasOwnHelp(Language()))
        QMessageBox::information(this, Text(GameName()), Text(kHelpNotInEnglish).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    auto* help = new HelpWindow(Language(), this);
    // Modeless, and deleted when the player closes it.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
}

void MainWindow::OpenAbout() {
    AboutWindow window(this);
    window.exec();
}

void MainWindow::ChangePlayerName() {
    // Renaming works only at the table with a game running.
    if (screen_ != ScreenState::Table || !GameEngine()) return;
    TPlayer player = GameEngine()->Player();
    WelcomeWindow welcome(PlayerKindNew, Text(player.Name).trimmed(), ClubPath(), this);
    ScaleDialog(&welcome, scale_.IsSmall() ? 1.0 : scale_.Cs);
    if (welcome.exec() != QDialog::Accepted) return;
    settings_.PlayerName = welcome.TypedName();
    player.Name = welcome.PaddedName().toStdString();
    player.PasswordCode = welcome.PasswordCode().toStdString();
    // Club members also get their club line rewritten: the name as CP1251 bytes padded or cut to
    // 20, and the password code in place of the 15 bytes from offset 44.
    if (player.Kind >= 1 && player.Kind <= 5) {
        const QString path = ProgramFile(QStringLiteral("Pelko.clb"));
        ClubLines lines;
        if (ReadClubLines(path, lines)) {
            QByteArray line = lines[size_t(player.Kind - 1)];
            const std::string name = Utf8ToCp1251(welcome.PaddedName().toStdString());
            line.replace(0, 20, QByteArray(name.data(), qsizetype(name.size())).leftJustified(20, ' ', true));
            line.replace(44, 15, welcome.PasswordCode());
            // The old line is removed and the new one stored, which may move the member to another
            // place.
            RemoveMember(path, player.Kind);
            StoreMember(path, line, false);
            // The kind follows the line, so a later removal takes this line and no other.
            player.Kind = MemberPlaceOf(path, line);
            // If the new line cannot be found, the player carries on as a new player.
            if (player.Kind == 0) player.Kind = PlayerKindNew;
        }
    }
    GameEngine()->SetPlayer(player);
    QMessageBox::information(this, Text(GameName()),
                             TrQ("Your name and/or the password were successfully changed!\n\rNew name: ")
                                     .replace(QStringLiteral("\n\r"), QStringLiteral("\n")) +
                                 welcome.TypedName());
}

void MainWindow::SpeakCardAt(int seat, int x) {
    if (!GameEngine()) return;
    const TSeat& s = GameEngine()->Table().Seat(seat);
    std::vector<std::string> codes;
    // The two-character codes of cards 1 to Count are collected, bounded by the array size.
    for (int i = 1; i <= s.Count && i < int(s.Cards.size()); ++i)
        codes.emplace_back(s.Cards[size_t(i)].Code.data(), 2);
    // CardToSpeak finds the card under x from the seat's hand-area width and the cell width; an
    // empty code speaks nothing.
    const std::string code = CardToSpeak(seat, GameEngine()->Table().TurnState, codes, table_->Layout().HandArea[size_t(seat - 1)].width(),
                                         table_->Layout().Cell.width(), x);
    if (!code.empty()) SpeakCard(code);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the three card pictures are matched; all other objects go straight to the base filter.
    for (int seat = 1; seat <= 3; ++seat) {
        if (watched != table_->ImageCards[size_t(seat - 1)]) continue;
        switch (event->type()) {
        case QEvent::ContextMenu:
            // Right clicks on the cards open no menu.
            return true;
        case QEvent::Enter:
            // The popup is off while the pointer is over the cards, and the animated hand shows
            // there, with the still hand as one frame when no frames were loaded.
            popupAttached_ = false;
            cursorAnimator_->Show(table_->ImageCards[size_t(seat - 1)],
                                  cursors_.HandFrames.Frames.isEmpty() ? AnimatedCursor{{cursors_.Hand}, {0}} : cursors_.HandFrames);
            break;
        case QEvent::Leave:
            popupAttached_ = true;
            break;
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            // A left release at the table speaks the card under the pointer's x.
            if (me->button() == Qt::LeftButton && screen_ == ScreenState::Table) SpeakCardAt(seat, int(me->position().x()));
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // No popup on the title screen or over the cards.
    if (!popupAttached_ || screen_ == ScreenState::Title) return;
    popup_->exec(event->globalPos());
}

}  // namespace pelko
