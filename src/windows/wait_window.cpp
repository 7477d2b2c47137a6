/*
 * Runs the modal waiting window of a LAN session and a small widget of fanning cards. TFormWait
 * sets three callbacks on the LanSession in its constructor and clears them in its destructor, so
 * the session reaches the window only while it exists. Join and leave events show or hide the
 * player lines and swap which of Ok and Cancel is enabled; a seat assignment closes the window as
 * a start. Run builds the dialog on the stack, runs exec and returns gameStart_, which only
 * Button1Click and SeatAssigned set. A one-second timer polls the session and reports when no
 * games are available.
 */
#include "wait_window.h"

#include "kav_cards_button_widget.h"
#include "lang.h"
#include "lan_session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace pelko {

// The timer is created stopped; Start must be called. At 120 ms over 24 frames, one cycle of the
// fan lasts 2.88 s.
WaitAnimationWidget::WaitAnimationWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(64, 48);
    timer_ = new QTimer(this);
    timer_->setInterval(120);
    QObject::connect(timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % 24;
        update();
    });
}

void WaitAnimationWidget::Start() { timer_->start(); }
void WaitAnimationWidget::Stop() { timer_->stop(); }
bool WaitAnimationWidget::Running() const { return timer_->isActive(); }

void WaitAnimationWidget::paintEvent(QPaintEvent*) {
    // Three small cards fan out and close again, one after the other.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF pivot(width() / 2.0, height() - 6.0);
    const QColor backs[3] = {QColor(128, 0, 0), QColor(0, 0, 128), QColor(0, 128, 0)};
    for (int i = 0; i < 3; ++i) {
        // Sine with a period of 24 frames, each card 4 frames behind the previous one. The middle
        // card (i = 1) never turns; the outer ones swing between 8.8 degrees (phase 0) and 22
        // degrees (phase ±1) to either side of the pivot near the bottom centre.
        const double phase = std::sin((frame_ + i * 4) * 3.14159265 / 12.0);
        const double angle = (i - 1) * 22.0 * (0.4 + 0.6 * std::fabs(phase));
        p.save();
        p.translate(pivot);
        p.rotate(angle);
        const QRectF card(-10, -36, 20, 30);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(backs[i]);
        p.drawRoundedRect(card, 3, 3);
        p.setPen(QPen(QColor(255, 255, 255, 140), 1));
        p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 2, 2);
        p.restore();
    }
}

TFormWait::TFormWait(LanSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FormWait"));
    setWindowTitle(TrQ("Please, wait..."));
    setModal(true);
    setFixedWidth(540);
    setMinimumHeight(70);

    Label1 = new QLabel(this);
    // Role 1 shows the text for waiting on other players; any other role shows the text for
    // waiting on a game.
    Label1->setText(session.Role() == 1 ? TrQ("Expectation of connection of other players...") : TrQ("Expectation of game..."));
    Label2 = new QLabel(TrQ("The second player was connected..."), this);
    Label3 = new QLabel(TrQ("The third player was connected..."), this);
    Label4 = new QLabel(TrQ("The fourth player was connected..."), this);
    for (QLabel* l : {Label2, Label3, Label4}) {
        l->setStyleSheet(QStringLiteral("color: #000080"));
        l->hide();
    }
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Animation = new WaitAnimationWidget(this);
    Button1 = new TKavCardsButton(QStringLiteral("Ok"), this);
    Button2 = new TKavCardsButton(TrQ("Cancel"), this);
    for (TKavCardsButton* b : {Button1, Button2}) {
        b->setFixedSize(100, 28);
        b->SetFontColor(Qt::white);
        b->SetColorMouse(Qt::yellow);
        b->SetLightFont(true);
    }
    // Ok stays disabled until a client joins, so a game cannot start alone.
    Button1->setEnabled(false);
    Button2->setEnabled(true);

    auto* lines = new QVBoxLayout;
    lines->addWidget(Label1);
    lines->addWidget(Label2);
    lines->addWidget(Label3);
    lines->addWidget(Label4);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* row = new QHBoxLayout(this);
    row->addWidget(Animation, 0, Qt::AlignVCenter);
    row->addLayout(lines, 1);
    row->addLayout(buttons);

    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    QObject::connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    // Hooked up only after every widget exists, because the session may call these at once.
    session_.OnClientJoined = [this](int n) { ClientJoined(n); };
    session_.OnSeatAssigned = [this] { SeatAssigned(); };
    session_.OnClientLeft = [this](int n) { ClientLeft(n); };
    Animation->Start();
}

TFormWait::~TFormWait() {
    session_.OnClientJoined = nullptr;
    session_.OnSeatAssigned = nullptr;
    session_.OnClientLeft = nullptr;
}

// The destructor runs when Run returns, which unhooks the callbacks before the session outlives
// the window.
bool TFormWait::Run(LanSession& session, QWidget* parent) {
    TFormWait window(session, parent);
    window.exec();
    return window.GameStart();
}

void TFormWait::Button1Click() {
    gameStart_ = true;
    Animation->Stop();
    accept();
}

void TFormWait::Button2Click() {
    // The session is cancelled before the dialog closes; gameStart_ stays false, so Run returns
    // false.
    session_.Cancel();
    Animation->Stop();
    reject();
}

void TFormWait::Timer1Timer() {
    // Rewritten every second while the session reports no games; nothing puts the earlier text
    // back.
    if (session_.NoGames()) Label1->setText(TrQ("There are no accessible games"));
}

// Any join shows the second-player line, enables Ok and disables Cancel. A value of 1 also shows
// the third-player line. adjustSize grows the window to fit the newly shown lines.
void TFormWait::ClientJoined(int secondClient) {
    Label2->show();
    if (secondClient == 1) Label3->show();
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    adjustSize();
}

// Traces: -1 hides both lines, disables Ok and enables Cancel; 0 keeps only the second line; 1
// keeps both lines. Ok is enabled for 0 and 1.
void TFormWait::ClientLeft(int secondClient) {
    Label3->setVisible(secondClient == 1);
    Label2->setVisible(secondClient >= 0);
    Button1->setEnabled(secondClient >= 0);
    Button2->setEnabled(secondClient < 0);
}

void TFormWait::SeatAssigned() {
    gameStart_ = true;
    Animation->Stop();
    accept();
}

}  // namespace pelko
