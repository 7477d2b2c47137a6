// The news and chat notices of the main menu and the run-time chat state behind
// them: the two background checks (the news page, the board), their results, the
// sirens that call the player, and the news corner of the larger window sizes.
// The checks run on a worker thread; their results come back to the window
// thread, so neither the menu nor the game waits for the service. A service that
// does not answer simply finds nothing.
#pragma once

#include <QCursor>
#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "chat_board.h"

namespace pelko {

// A siren: an animated picture that answers a click.
class SirenWidget : public QWidget {
    Q_OBJECT
public:
    SirenWidget(const QString& gifName, QWidget* parent);
    void SetAnimating(bool on);
    bool Animating() const { return timer_.isActive(); }
    int FrameCount() const { return int(frames_.size()); }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<QImage> frames_;
    QList<int> delays_;
    int frame_ = 0;
    QTimer timer_;
};

// Where the notices go on the menu: the card scale and the edges of the widgets
// around the free area right of the menu buttons.
struct NoticeLayout {
    double Cs = 1.0;
    int Gif2Left = 0;      // left edge of the second menu GIF
    int Button6Right = 0;  // right edge of "New Player"
    int Button5Bottom = 0; // bottom edge of the fifth club row
    int ClientHeight = 500;
};

class ChatNotices : public QObject {
    Q_OBJECT
public:
    // `menu` hosts the notices; `web` gives the service to ask at the moment of asking.
    ChatNotices(QWidget& menu, std::function<WebService()> web, QString familyFolder);
    ~ChatNotices() override;

    // Run-time state.
    qint64 NewsNumber = 0;
    bool NewsUnseen = false;
    qint64 ChatNewest = 0;
    qint64 ChatSeen = 0;
    bool ChatUnseen = false;
    bool LastMessageAtBottom = false;
    bool OpenOnNewMessage = false;

    // The menu screen came after the title or a game: both checks run, then the
    // notices show what they found.
    void MenuShown(const NoticeLayout& layout);
    // The menu was laid out again (a new size): the notices as the flags stand.
    void MenuRedrawn(const NoticeLayout& layout);
    // The table came: the notices go.
    void MenuHidden();
    void ShowNotices(bool news, bool chat);

    // One tick of the calendar timer: the news every third tick while the menu is
    // shown, the board every 90th tick on any screen, until each finds something.
    void CalendarTick(bool menuShown, bool tableActive, bool chatWindowOpen);

    // The news siren's click: remembers the number, opens the page in the browser.
    void OpenNews();
    // Rewrites KavChatKav.ini with the newest message and the two options.
    bool SaveChatState();
    QString ChatStateFile() const;

    // A check is on its way (started and its answer not yet taken in).
    bool ChecksRunning() const;
    void SetCursor(const QCursor& cursor);

    SirenWidget* RxGIFAnNews = nullptr;
    SirenWidget* RxGIFAnChat = nullptr;
    QWidget* ImNews = nullptr;

signals:
    void ChatRequested();          // the chat siren, or a new message during a game
    void Sound(const QString& name);
    void NewsOpened(const QString& address);

private:
    void StartNewsCheck();
    void StartChatCheck(bool fromTick);
    void NewsChecked();
    void ChatChecked();

    QWidget& menu_;
    std::function<WebService()> web_;
    QString family_;
    NoticeLayout layout_;
    bool menuShown_ = false;
    bool tableActive_ = false, chatWindowOpen_ = false;
    bool chatFromTick_ = false;
    bool newsPending_ = false, chatPending_ = false;
    int newsTicks_ = 0, chatTicks_ = 0;
    QFutureWatcher<NewsCheckResult> newsWatch_;
    QFutureWatcher<ChatCheckResult> chatWatch_;
    QString newsAddress_;
};

}  // namespace pelko
