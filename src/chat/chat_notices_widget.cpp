/*
 * Runs the main menu's news and chat notices. ChatNotices puts a news corner and two sirens on the
 * menu widget, starts the news and board checks on a worker thread with QtConcurrent, and takes
 * their results back through two future watchers on the window thread. MenuShown and CalendarTick
 * start the checks. NewsChecked and ChatChecked store the results in the public state and redraw
 * through ShowNotices, which picks either sirens alone or the news corner from the card scale. A
 * pending flag per check allows only one of each at a time, and the destructor waits for both.
 */
#include "chat_notices_widget.h"

#include "lang.h"
#include "resource_loading.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace pelko {

namespace {

// std::lround rounds halves away from zero: 383.5 gives 384 and -2.5 gives -3.
int Round(double v) { return int(std::lround(v)); }

QImage Picture(const QString& name) {
    QImage image;
    // The load result is not checked, so the picture is whatever LoadPngFrom left in the image,
    // which is a null QImage if nothing was written to it.
    LoadPngFrom(name, QString(), &image);
    return image;
}

// The news corner: the shelf with the newspaper and the speech bubbles, over the
// menu's own background (the widget paints nothing else).
class NewsCorner : public QWidget {
public:
    explicit NewsCorner(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ImNews"));
        // Clicks pass through to the menu underneath. The sirens are separate widgets raised above
        // this corner, so they still receive their own clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        shelf_ = Picture(QStringLiteral("GPolkaNw"));
        news_ = Picture(QStringLiteral("GNews072"));
        chat_ = Picture(QStringLiteral("GChat072"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Offsets inside the 220 x 125 box that ShowNotices gives this widget: the shelf lower
        // down, the newspaper and chat bubble above it.
        p.drawImage(QPoint(0, 71), shelf_);
        p.drawImage(QPoint(30, 20), news_);
        p.drawImage(QPoint(107, 22), chat_);
    }

private:
    QImage shelf_, news_, chat_;
};

}  // namespace

SirenWidget::SirenWidget(const QString& gifName, QWidget* parent) : QWidget(parent) {
    // Only "GSirenaB" takes the news name; any other GIF name takes the chat name.
    setObjectName(gifName == QLatin1String("GSirenaB") ? QStringLiteral("RxGIFAnNews") : QStringLiteral("RxGIFAnChat"));
    GifAnimation animation;
    if (LoadGifFrom(gifName, QString(), &animation))
        for (const GifFrame& f : animation.Frames) {
            frames_ << f.Image;
            // Delays under 40 ms become 40, so a GIF with zero delays plays at 25 frames per
            // second instead of firing the timer without pause.
            delays_ << std::max(f.DelayMs, 40);
        }
    // Each timeout steps to the next frame, wraps to 0 after the last, and sets the interval to
    // that frame's own delay before repainting.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (frames_.isEmpty()) return;
        frame_ = (frame_ + 1) % int(frames_.size());
        timer_.setInterval(delays_.value(frame_, 100));
        update();
    });
    // The same 30 x 33 that ShowNotices gives every siren.
    resize(30, 33);
}

void SirenWidget::SetAnimating(bool on) {
    // A call with the state already in force does nothing, so ShowNotices can call this on every
    // redraw without restarting the animation at frame 0.
    if (on == timer_.isActive()) return;
    frame_ = 0;
    // With no frames loaded the timer stays stopped even when asked to animate, so Animating()
    // then reports false.
    if (on && !frames_.isEmpty())
        timer_.start(delays_.value(0, 100));
    else
        timer_.stop();
    update();
}

void SirenWidget::paintEvent(QPaintEvent*) {
    if (frames_.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The frame is scaled to the widget's rectangle, with smooth filtering.
    p.drawImage(rect(), frames_[frame_]);
}

void SirenWidget::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // Only a left release inside the siren counts, so pressing on it and dragging off cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

ChatNotices::ChatNotices(QWidget& menu, std::function<WebService()> web, QString familyFolder)
    : menu_(menu), web_(std::move(web)), family_(std::move(familyFolder)) {
    // All three widgets are children of the menu and stay hidden until the first ShowNotices.
    ImNews = new NewsCorner(&menu);
    ImNews->hide();
    RxGIFAnNews = new SirenWidget(QStringLiteral("GSirenaB"), &menu);
    RxGIFAnChat = new SirenWidget(QStringLiteral("GSirenaR"), &menu);
    RxGIFAnNews->hide();
    RxGIFAnChat->hide();
    connect(RxGIFAnNews, &SirenWidget::Clicked, this, &ChatNotices::OpenNews);
    connect(RxGIFAnChat, &SirenWidget::Clicked, this, &ChatNotices::ChatRequested);
    // The finished signals arrive on the window thread, so NewsChecked and ChatChecked may touch
    // widgets and state directly.
    connect(&newsWatch_, &QFutureWatcherBase::finished, this, &ChatNotices::NewsChecked);
    connect(&chatWatch_, &QFutureWatcherBase::finished, this, &ChatNotices::ChatChecked);
}

ChatNotices::~ChatNotices() {
    // A check still on its way is waited for: it holds nothing of ours but copies.
    newsWatch_.waitForFinished();
    chatWatch_.waitForFinished();
}

QString ChatNotices::ChatStateFile() const { return ChatStatePath(family_); }

bool ChatNotices::ChecksRunning() const { return newsPending_ || chatPending_; }

void ChatNotices::SetCursor(const QCursor& cursor) {
    RxGIFAnNews->setCursor(cursor);
    RxGIFAnChat->setCursor(cursor);
}

// The notices first show the flags left by earlier checks, then both checks refresh them. The chat
// check passes false, so its answer neither plays a sound nor opens the chat.
void ChatNotices::MenuShown(const NoticeLayout& layout) {
    layout_ = layout;
    menuShown_ = true;
    tableActive_ = false;
    ShowNotices(NewsUnseen, ChatUnseen);
    StartNewsCheck();
    StartChatCheck(false);
}

void ChatNotices::MenuRedrawn(const NoticeLayout& layout) {
    layout_ = layout;
    if (menuShown_) ShowNotices(NewsUnseen, ChatUnseen);
}

void ChatNotices::MenuHidden() {
    menuShown_ = false;
    for (QWidget* w : {static_cast<QWidget*>(RxGIFAnNews), static_cast<QWidget*>(RxGIFAnChat), ImNews}) w->hide();
    RxGIFAnNews->SetAnimating(false);
    RxGIFAnChat->SetAnimating(false);
}

void ChatNotices::ShowNotices(bool news, bool chat) {
    // The centre of the free area lies halfway between the second GIF's left edge and the button's
    // right edge, and halfway between the fifth row's bottom and the window's height. For example,
    // Gif2Left 600, Button6Right 400, ClientHeight 500 and Button5Bottom 300 give mx 500 and my
    // 400.
    const double mx = (layout_.Gif2Left + layout_.Button6Right) / 2.0;
    const double my = (layout_.ClientHeight + layout_.Button5Bottom) / 2.0;
    RxGIFAnNews->setToolTip(TrQ("Kav News!"));
    RxGIFAnChat->setToolTip(TrQ("Kav Chat!"));
    if (layout_.Cs < 1.6) {
        // Sirens only, each shown while it has something to say.
        ImNews->hide();
        // With mx 500 and my 400: Round(485) - 25 puts news at x 460 and + 15 puts chat at x 500,
        // a 10-pixel gap. Both are at y Round(383.5) = 384.
        RxGIFAnNews->setGeometry(Round(mx - 15) - 25, Round(my - 16.5), 30, 33);
        RxGIFAnChat->setGeometry(Round(mx - 15) + 15, Round(my - 16.5), 30, 33);
        RxGIFAnNews->SetAnimating(news);
        RxGIFAnChat->SetAnimating(chat);
        RxGIFAnNews->setVisible(news);
        RxGIFAnChat->setVisible(chat);
    } else {
        // The news corner: both sirens always there, animating when they call.
        const int left = Round(mx - 110), top = Round(my - 62.5);
        // A 220 x 125 corner centred on the same point, with its two sirens on the shelf 50 and
        // 140 pixels in.
        ImNews->setGeometry(left, top, 220, 125);
        ImNews->show();
        RxGIFAnNews->setGeometry(left + 50, top + 55, 30, 33);
        RxGIFAnChat->setGeometry(left + 140, top + 55, 30, 33);
        RxGIFAnNews->SetAnimating(news);
        RxGIFAnChat->SetAnimating(chat);
        RxGIFAnNews->show();
        RxGIFAnChat->show();
    }
    // The raise order leaves the sirens above the corner, and all three above the menu's other
    // children.
    ImNews->raise();
    RxGIFAnNews->raise();
    RxGIFAnChat->raise();
}

void ChatNotices::CalendarTick(bool menuShown, bool tableActive, bool chatWindowOpen) {
    menuShown_ = menuShown;
    tableActive_ = tableActive;
    chatWindowOpen_ = chatWindowOpen;
    // Since the counter is raised after the test, the first check comes on the fourth tick and
    // then on every third. While the news is unseen or the menu is hidden, the counter keeps
    // growing, so a check runs on the first tick after that changes.
    if (!NewsUnseen && menuShown && newsTicks_ > 2) {
        StartNewsCheck();
        newsTicks_ = 0;
    }
    ++newsTicks_;
    // The board check ignores the menu. Its tick flag lets the answer play a sound or open the
    // chat.
    if (!ChatUnseen && chatTicks_ > 89) {
        StartChatCheck(true);
        chatTicks_ = 0;
    }
    ++chatTicks_;
}

void ChatNotices::StartNewsCheck() {
    if (newsPending_) return;
    newsPending_ = true;
    // The service is asked for at each check, so a changed service applies from the next one. Its
    // news address is kept for OpenNews.
    const WebService web = web_();
    newsAddress_ = web.Endpoints.Address(ServiceEndpoint::News);
    // QtConcurrent::run copies the service and path into the task, so the worker shares no state
    // with this object.
    newsWatch_.setFuture(QtConcurrent::run(CheckNews, web, NewsStatePath(family_)));
}

void ChatNotices::StartChatCheck(bool fromTick) {
    if (chatPending_) return;
    chatPending_ = true;
    // Kept for ChatChecked, which acts on the answer only when a tick started the check.
    chatFromTick_ = fromTick;
    chatWatch_.setFuture(QtConcurrent::run(CheckChat, web_(), ChatStatePath(family_)));
}

void ChatNotices::NewsChecked() {
    newsPending_ = false;
    const NewsCheckResult r = newsWatch_.result();
    NewsNumber = r.PageNumber;
    NewsUnseen = r.Unseen();
    if (menuShown_) ShowNotices(NewsUnseen, ChatUnseen);
}

void ChatNotices::ChatChecked() {
    chatPending_ = false;
    const ChatCheckResult r = chatWatch_.result();
    LastMessageAtBottom = r.File.LastMessageAtBottom;
    OpenOnNewMessage = r.File.OpenOnNewMessage;
    ChatNewest = r.Newest;
    ChatSeen = r.File.Seen;
    ChatUnseen = r.Unseen();
    if (menuShown_) ShowNotices(NewsUnseen, ChatUnseen);
    // A check started from MenuShown ends here, after updating the notices only.
    if (!chatFromTick_) return;
    if (ChatUnseen) emit Sound(QStringLiteral("WToMenK"));
    // During a game a new message opens the chat by itself when the player asked for it.
    if (tableActive_ && OpenOnNewMessage && ChatUnseen && !chatWindowOpen_) emit ChatRequested();
}

void ChatNotices::OpenNews() {
    // The number goes into the news file shared by the family before the page opens.
    WriteNewsState(NewsStatePath(family_), NewsNumber);
    emit Sound(QStringLiteral("WOpenFo"));
    // Before any news check has stored an address, the current service's address is used.
    const QString address = newsAddress_.isEmpty() ? web_().Endpoints.Address(ServiceEndpoint::News) : newsAddress_;
    emit NewsOpened(address);
    QDesktopServices::openUrl(QUrl(address));
    // The news siren stops, and at small scales it also hides. The flag is cleared afterwards,
    // which lets CalendarTick start news checks again.
    ShowNotices(false, ChatUnseen);
    NewsUnseen = false;
}

bool ChatNotices::SaveChatState() {
    // ChatNewest is written as the seen number, so the newest message known now counts as read.
    return WriteChatState(ChatStatePath(family_), {ChatNewest, LastMessageAtBottom, OpenOnNewMessage});
}

}  // namespace pelko
