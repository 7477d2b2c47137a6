// TFormWait: the waiting window of a LAN game. The server waits here for its
// clients and starts the game with "Ok"; a client waits for its seat, and the
// window closes by itself when the server's reply arrives.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace pelko {

class LanSession;
class TKavCardsButton;

// The moving cards that show the program is waiting.
class WaitAnimationWidget : public QWidget {
public:
    explicit WaitAnimationWidget(QWidget* parent = nullptr);
    void Start();
    void Stop();
    bool Running() const;
    int Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer_ = nullptr;
    int frame_ = 0;
};

class TFormWait : public QDialog {
public:
    // Wires the window to `session` (whose Listen or Connect has just run) for as
    // long as the window lives.
    explicit TFormWait(LanSession& session, QWidget* parent = nullptr);
    ~TFormWait() override;

    // Shows the window modally; true when the game is to start ("Ok" on the
    // server, the seat reply on a client).
    static bool Run(LanSession& session, QWidget* parent = nullptr);

    bool GameStart() const { return gameStart_; }

    QLabel* Label1 = nullptr;  // the status line
    QLabel* Label2 = nullptr;  // "The second player was connected..."
    QLabel* Label3 = nullptr;  // "The third player was connected..."
    QLabel* Label4 = nullptr;  // "The fourth player was connected..." (never shown)
    WaitAnimationWidget* Animation = nullptr;
    TKavCardsButton* Button1 = nullptr;  // "Ok"
    TKavCardsButton* Button2 = nullptr;  // "Cancel"
    QTimer* Timer1 = nullptr;            // once a second

    void Button1Click();
    void Button2Click();
    void Timer1Timer();

private:
    void ClientJoined(int secondClient);
    void ClientLeft(int secondClient);
    void SeatAssigned();

    LanSession& session_;
    bool gameStart_ = false;
};

}  // namespace pelko
