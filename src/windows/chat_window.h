// TFormChat: the club chat board shared by the games of the family. The ten newest
// messages (new ones marked), the message field, the two chat options, "Close" and
// "Passport". The board is read and messages are posted on a worker thread; the
// window shows the wait cursor meanwhile and never freezes.
#pragma once

#include "window_look_widget.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QTimer>

#include <functional>

#include "chat_board.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelko {

class ChatNotices;
class TKavCardsButton;
struct TSettings;

class ChatWindow : public QDialog {
    Q_OBJECT
public:
    ChatWindow(ChatNotices& chat, TSettings& settings, std::function<WebService()> web, QWidget* parent = nullptr);
    ~ChatWindow() override;

    const WindowLook& Look() const { return look_; }
    // Reads and draws the board.
    void DrawChatBoard();
    // Sends the text of the message field.
    void PostChatMessage();
    // A read or a post is on its way (started, its answer not yet taken in).
    bool Busy() const { return readPending_ || postPending_; }
    const QImage& Board() const { return board_; }
    const ChatBoardRead& LastRead() const { return lastRead_; }

    QLabel* Image0 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;  // the board
    QPushButton* Image3 = nullptr;  // the refresh button
    QWidget* Panel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    TKavCardsButton* Button1 = nullptr;
    TKavCardsButton* Button2 = nullptr;
    QTimer Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void ApplyPassportRule();
    void BoardRead();
    void Posted();
    void Timer1Tick();
    void ShowWaiting();
    void Sound(const QString& name);

    ChatNotices& chat_;
    TSettings& s_;
    std::function<WebService()> web_;
    WindowLook look_;
    IconAnimation* icon_ = nullptr;
    QImage board_;
    ChatBoardRead lastRead_;
    QFutureWatcher<ChatBoardRead> readWatch_;
    QFutureWatcher<qint64> postWatch_;
    bool readAgain_ = false;
    bool readPending_ = false, postPending_ = false;
};

}  // namespace pelko
