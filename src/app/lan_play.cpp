#include "lan_play.h"

#include "engine.h"
#include "lan_chat_widget.h"
#include "lang.h"
#include "seating.h"
#include "step_queue.h"
#include "table_paint.h"
#include "table_widget.h"
#include "wait_window.h"

#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace pelko {

void LanPlay::PacedAnnouncer::SendState(int toRole, std::string_view message) {
    steps_.Run([this, toRole, text = std::string(message)] { session_.SendState(toRole, text); });
}

void LanPlay::PacedAnnouncer::SendDeal(int toRole, std::string_view message) {
    steps_.Run([this, toRole, text = std::string(message)] { session_.SendDeal(toRole, text); });
}

LanPlay::LanPlay(TableWidget& table, StepQueue& steps, QWidget* window)
    : table_(table), steps_(steps), window_(window) {
    session_.SetAnnouncerFront(&announcer_);
    session_.EngineBusy = [this] { return steps_.Busy(); };
    QObject::connect(&steps_, &StepQueue::Drained, window_, [this] { session_.DeliverHeld(); });
    chat_ = std::make_unique<LanChatStrip>(table_);
    chat_->Send = [this](const QString& text) { return session_.SendChat(text); };
    chat_->OnToggleOpenCards = [this] {
        if (engine_) engine_->ToggleOpenCards();
    };
    session_.OnChat = [this](int digit, const QString& text) { chat_->Show(digit, text); };
    session_.OnSound = [this](std::string_view name) {
        if (OnSound) OnSound(name);
    };
    session_.OnDealReceived = [this] { DealArrived(); };
    session_.OnInterrupted = [this] {
        // The connection is gone: nothing more can be said at this table.
        chat_->SetEnabled(false);
        if (OnInterrupted) OnInterrupted();
    };
    table_.SetChatVisible(false);
}

LanPlay::~LanPlay() { session_.SetEngine(nullptr); }

bool LanPlay::Open(const LanChoice& choice, const QString& ownName) {
    pending_ = false;
    session_.SetEngine(nullptr);  // the game's engine is made when it starts
    session_.SetOwnName(ownName);
    if (choice.Role == 1) {
        QString error;
        if (!session_.Listen(choice.Port, &error)) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Pelko"),
                            TrQ("The port can not be opened!") + QLatin1Char('\n') + error, QMessageBox::Ok, window_);
            box.setObjectName(QStringLiteral("PortError"));
            box.exec();
            return false;
        }
    } else {
        session_.Connect(choice.Address, choice.Port);
    }
    pending_ = TFormWait::Run(session_, window_);
    if (!pending_) session_.Cancel();
    return pending_;
}

void LanPlay::Attach(Engine& engine) {
    engine_ = &engine;
    session_.ConfigureEngine(engine);
    noticeSeat_ = 0;
    table_.SetChatVisible(true);
    // A client talks once the server's first deal has come.
    chat_->SetEnabled(!session_.FirstDealPending());
}

void LanPlay::Started(Engine& engine) {
    // The table has its places now: the memo gets its frame even before a line comes.
    table_.SetChatVisible(true);
    if (engine.Network().Role >= 2 && session_.FirstDealPending())
        ShowWaitingNotice(SeatOfRole(1, engine.Network().Role));
    session_.DeliverHeld();
}

void LanPlay::Close() {
    session_.Close();
    session_.SetEngine(nullptr);
    engine_ = nullptr;
    pending_ = false;
    noticeSeat_ = 0;
    chat_->SetEnabled(false);
    table_.SetChatVisible(false);
}

void LanPlay::NewDeal() {
    if (!engine_) return;
    // The table forgets the chat lines with everything else of the last deal; the
    // memo's frame is drawn again once the new deal is laid out.
    table_.ClearTable();
    QTimer::singleShot(0, window_, [this] {
        if (engine_) table_.SetChatVisible(true);
    });
}

void LanPlay::DealArrived() {
    noticeSeat_ = 0;
    chat_->SetEnabled(true);
}

void LanPlay::ShowWaitingNotice(int seat) {
    // Both opponents' hands are erased; the notice stands where the server's cards will lie.
    for (int s = 1; s <= 2; ++s) {
        table_.SetHand(s, {});
        table_.DrawHand(s, false);
    }
    if (seat < 1 || seat > 2) return;
    noticeSeat_ = seat;
    TablePictureWidget* w = table_.ImageCards[size_t(seat - 1)];
    if (w->Surface.isNull()) return;
    const TablePaintContext& ctx = table_.PaintContext();
    QPainter p(&w->Surface);
    p.setRenderHint(QPainter::Antialiasing);
    const QString text = TrQ("Expectation of the server...");
    QFont font = CellFont(ctx.Fonts.FaceOf(FontRole::Decor), qMax(14, int(w->height() / 4)), true);
    // The notice fits the hand area at every window size.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > w->width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    const QRect area(0, 0, w->width(), w->height());
    QPainterPath path;
    const QFontMetrics fm(font);
    const int x = (area.width() - fm.horizontalAdvance(text)) / 2;
    const int y = (area.height() + fm.ascent() - fm.descent()) / 2;
    path.addText(x, y, font, text);
    p.setPen(QPen(QColor(0, 0, 0, 200), 3));
    p.drawPath(path);
    p.fillPath(path, QColor(255, 255, 0));
    w->Refresh();
}

}  // namespace pelko
