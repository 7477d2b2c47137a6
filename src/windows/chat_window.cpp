/*
 * Runs the chat dialog: it draws a board image of chat messages, sends the text typed in the
 * message field and keeps the two chat options in ChatNotices. Board reads go from DrawChatBoard
 * to a pool thread running ReadChatBoard, and come back through readWatch_ into BoardRead, which
 * repaints board_ and shows it in Image2. Posts go from PostChatMessage through postWatch_ into
 * Posted, which on success records the message as newest and seen and asks for a new read. Timer1
 * fires every 15 seconds and re-arms whatever a click or post disabled: the refresh button, the
 * message field and the order option. The destructor waits for both futures, and done marks
 * everything drawn as seen.
 */
#include "chat_window.h"

#include "chat_notices_widget.h"
#include "country_table.h"
#include "dialog_button_widget.h"
#include "field_checks.h"
#include "firework_widget.h"
#include "lang.h"
#include "passport_window.h"
#include "settings.h"
#include "sound_player.h"
#include "table_fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

namespace pelko {

namespace {

constexpr int kWidth = 710;

// The tops of the board, the message field, the send button, the options and the
// buttons; the client height; the refresh button; the red rule.
struct ChatGeometry {
    // Each value is a y coordinate except Height, which is the fixed client height; in Header1,
    // for example, the red rule sits at 60, just above the board at 70, and the window is 660
    // high.
    int Board, Field, Send, Options, Buttons, Height;
    QPoint Refresh;
    int Rule;
};

ChatGeometry GeometryFor(LookKind kind) {
    switch (kind) {
        case LookKind::Header1: return {70, 575, 574, 605, 625, 660, {647, 8}, 60};
        case LookKind::Header2: return {85, 590, 589, 620, 640, 675, {647, 16}, 75};
        case LookKind::Header3: return {135, 640, 639, 670, 690, 725, {637, 40}, 125};
        // The decorated look falls through to the default below, which shares Header3's rows but
        // moves the refresh button to (586, 28).
        case LookKind::Decorated: break;
    }
    return {135, 640, 639, 670, 690, 725, {586, 28}, 125};
}

LookRequest ChatLook(const QString& smallFont) {
    LookRequest r;
    r.Window = QStringLiteral("Chat");
    r.Caption = TrQIn("Chat", "Kav Games Chat");
    r.CapWidth = 550;
    r.Header1 = QStringLiteral("KavGamesChat") + LookLanguageCode();
    r.Ribbon = QStringLiteral("GLenta380x120");
    r.Header3 = QStringLiteral("GFormChatL");
    r.Icon = QStringLiteral("GIcon48Chat");
    r.Font = smallFont;
    return r;
}

// An empty face falls back to Comic Sans MS; the size is in pixels, so it does not follow the
// screen's DPI.
QFont Font(const QString& face, int pixels, bool bold) {
    QFont f(face.isEmpty() ? QStringLiteral("Comic Sans MS") : face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The send glyph: a small paper plane.
QIcon SendGlyph() {
    QImage glyph(24, 24, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(22, 12), QPointF(2, 20), QPointF(6, 12)}));
    p.drawLine(QPointF(6, 12), QPointF(22, 12));
    return QIcon(QPixmap::fromImage(glyph));
}

}  // namespace

ChatWindow::ChatWindow(ChatNotices& chat, TSettings& settings, std::function<WebService()> web, QWidget* parent)
    : QDialog(parent), chat_(chat), s_(settings), web_(std::move(web)) {
    setObjectName(QStringLiteral("FormChat"));
    setWindowTitle(TrQIn("Chat", "Kav Games Chat"));
    setModal(true);
    // FontNames[1] is the small font and FontNames[0], used for the buttons further down, is the
    // large one.
    const QString smallFont = s_.FontNames[1];
    look_ = WindowLook::Resolve(ChatLook(smallFont));
    const bool decorated = look_.Decorated();
    const ChatGeometry g = GeometryFor(look_.Kind());
    setFixedSize(kWidth, g.Height);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, decorated ? QColor(Qt::black) : QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    const TableFonts fonts = TableFonts::FromSettingsOrder(s_.FontNames, s_.FontScales);
    // Sizes come from TableFonts, so the user's font scales apply; callers derive smaller sizes
    // from these, as in the 3/4 factors below.
    const auto small = [&](int n) { return fonts.FontSize(n, FontRole::Serif); };
    setFont(Font(smallFont, small(16), false));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(5, 5, 48, 48);
    Image1->setPixmap(QPixmap::fromImage(BuiltinPicture(QStringLiteral("GChat048"))));
    Image0 = new QLabel(this);  // the header is painted by the window
    Image0->setObjectName(QStringLiteral("Image0"));
    Image0->setGeometry(75, 5, 550, 48);
    Image0->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, g.Rule, 700, 6);
    Panel1->setStyleSheet(QStringLiteral("background: red"));
    // In the decorated look the window paints its own header and icon, so the plain header labels
    // and the red rule are hidden.
    for (QWidget* w : {static_cast<QWidget*>(Image0), static_cast<QWidget*>(Image1), Panel1}) w->setVisible(!decorated);

    Image3 = new QPushButton(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFlat(true);
    Image3->setGeometry(QRect(g.Refresh, QSize(51, 51)));
    Image3->setIconSize(QSize(51, 51));
    Image3->setIcon(QPixmap::fromImage(BuiltinPicture(QStringLiteral("AdvButR"))));
    Image3->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // The event filter swaps the refresh picture on hover and press.
    Image3->installEventFilter(this);
    // A manual refresh hides the button until the next Timer1 tick shows it again, so reads can be
    // asked for at most about once per tick.
    connect(Image3, &QPushButton::clicked, this, [this] {
        DrawChatBoard();
        Image3->hide();
    });

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(5, g.Board, kChatBoardWidth, kChatBoardHeight);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(5, g.Field, 660, 28);
    Edit1->setMaxLength(80);
    // For example, if small(20) is 20 pixels, the field text is bold at 15 pixels.
    Edit1->setFont(Font(smallFont, small(20) * 3 / 4, true));
    Edit1->setStyleSheet(decorated ? QStringLiteral("QLineEdit { background: #1a0b2e; color: yellow; }")
                                   : QStringLiteral("QLineEdit { background: white; color: red; }"));
    Edit1->installEventFilter(this);
    // Enter in the field and the send button both lead to PostChatMessage, whose own guards decide
    // whether anything is sent.
    connect(Edit1, &QLineEdit::returnPressed, this, &ChatWindow::PostChatMessage);

    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(675, g.Send, 30, 30);
    Button3->setIcon(SendGlyph());
    Button3->setToolTip(TrQIn("World", "Send"));
    connect(Button3, &QPushButton::clicked, this, &ChatWindow::PostChatMessage);

    // In the decorated look the options stand on the light end of the backdrop's ramp.
    const QColor optionColour = decorated ? QColor(70, 0, 110) : look_.TextColour(Qt::black);
    CheckBox1 = new QCheckBox(TrQIn("Chat", "Last message at the bottom"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(TrQIn("Chat", "Open this window when a new message"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox1->setGeometry(5, g.Options, 355, 19);
    CheckBox2->setGeometry(365, g.Options, 340, 19);
    for (QCheckBox* c : {CheckBox1, CheckBox2}) {
        c->setFont(Font(smallFont, small(16) * 3 / 4 + 1, true));
        c->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(optionColour.name()));
    }
    CheckBox1->setChecked(chat_.LastMessageAtBottom);
    CheckBox2->setChecked(chat_.OpenOnNewMessage);
    // Changing the order saves the option and rereads the board in the new order; the box then
    // stays disabled until Timer1Tick enables it again.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        chat_.LastMessageAtBottom = on;
        chat_.SaveChatState();
        DrawChatBoard();
        CheckBox1->setEnabled(false);
    });
    // This option does not change what the board shows, so it is only saved.
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) {
        chat_.OpenOnNewMessage = on;
        chat_.SaveChatState();
    });

    const QString largeFont = s_.FontNames[0];
    const int buttonPixels = fonts.FontSize(20, FontRole::Decor);
    Button1 = NewDialogButton(TrQ("Close"), decorated, largeFont, buttonPixels, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = NewDialogButton(TrQIn("World", "Passport"), decorated, largeFont, buttonPixels, this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setGeometry(5, g.Buttons, 340, 30);
    Button2->setGeometry(365, g.Buttons, 340, 30);
    for (TKavCardsButton* b : {Button1, Button2}) {
        // The plain look replaces the colours set by NewDialogButton: DRed with a yellow caption
        // that turns white under the pointer.
        if (!decorated) {
            b->SetColorSB(TColorSB::DRed);
            b->SetFontColor(QColor(255, 255, 0));
            b->SetColorMouse(Qt::white);
        }
        b->SetSmooth(s_.NewButtons);
    }
    connect(Button1, &QPushButton::clicked, this, [this] {
        SaluteButton(Button1);
        close();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Sound(QStringLiteral("WOpenFo"));
        SaluteButton(Button2);
        ShowPassportWindow(s_, this);
        // The passport dialog can change the nick or city, so the field's enabled state is worked
        // out again.
        ApplyPassportRule();
    });

    // The animated icon exists only in the decorated look; paintEvent draws its current frame.
    if (decorated) icon_ = new IconAnimation(this, QRect(75, 27, 48, 48), 100);
    Timer1.setInterval(15000);
    connect(&Timer1, &QTimer::timeout, this, &ChatWindow::Timer1Tick);
    Timer1.start();
    // The watchers emit finished on this object's thread, so BoardRead and Posted touch the
    // widgets on the GUI thread.
    connect(&readWatch_, &QFutureWatcherBase::finished, this, &ChatWindow::BoardRead);
    connect(&postWatch_, &QFutureWatcherBase::finished, this, &ChatWindow::Posted);

    // An empty board until the first read answers.
    board_ = QImage(kChatBoardWidth, kChatBoardHeight, QImage::Format_RGB32);
    board_.fill(Qt::white);
    {
        QPainter p(&board_);
        ChatBoardRead empty;
        empty.Ok = true;
        PaintChatBoard(p, Font(smallFont, small(16), true), empty, false, 0, {}, QString());
    }
    Image2->setPixmap(QPixmap::fromImage(board_));
    // The passport rule runs before focusing, because a disabled field cannot take focus.
    ApplyPassportRule();
    // Whoever opens the chat may start typing at once.
    if (Edit1->isEnabled()) Edit1->setFocus(Qt::OtherFocusReason);
    DrawChatBoard();
}

ChatWindow::~ChatWindow() {
    // Blocks until any read or post still running on the pool has finished, before the watchers
    // and the settings they use go away.
    readWatch_.waitForFinished();
    postWatch_.waitForFinished();
}

void ChatWindow::Sound(const QString& name) { PlayResourceSound(name, s_.SoundOn); }

// The message field is enabled only when both the nick and the city pass their passport checks;
// Timer1Tick and the passport button run this again.
void ChatWindow::ApplyPassportRule() {
    // The sender must have a passport fit for the board.
    const bool ok = Passes(CheckField(AccountField::PassportNick, s_.Nick)) &&
                    Passes(CheckField(AccountField::PassportCity, s_.City));
    Edit1->setEnabled(ok);
}

void ChatWindow::ShowWaiting() {
    // The cursor follows Busy, so it is updated after each start and each finish of a read or
    // post.
    if (Busy())
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ChatWindow::DrawChatBoard() {
    // A request made while a read is running is only remembered; any number of such requests
    // collapse into one further read, started from BoardRead.
    if (readPending_) {
        readAgain_ = true;
        return;
    }
    readPending_ = true;
    // web_ is called here, on the GUI thread, and the WebService it returns is handed to
    // ReadChatBoard on a pool thread.
    readWatch_.setFuture(QtConcurrent::run(ReadChatBoard, web_()));
    ShowWaiting();
}

void ChatWindow::BoardRead() {
    // The pending flag is cleared first, so the reread below can start.
    readPending_ = false;
    lastRead_ = readWatch_.result();
    const TableFonts fonts = TableFonts::FromSettingsOrder(s_.FontNames, s_.FontScales);
    ChatBoardPictures pictures;
    pictures.Flag = [](const QString& code) { return CountryFlagOfCode(code); };
    pictures.Man = BuiltinPicture(QStringLiteral("FaceMan16"));
    pictures.Woman = BuiltinPicture(QStringLiteral("FaceWoman16"));
    pictures.NewMark = BuiltinPicture(QStringLiteral("GNew"));
    board_ = QImage(kChatBoardWidth, kChatBoardHeight, QImage::Format_RGB32);
    board_.fill(Qt::white);
    {
        QPainter p(&board_);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The board is drawn in the order chosen by LastMessageAtBottom; ChatSeen is passed so
        // messages newer than it can carry the new mark, along with the text used when there is no
        // connection.
        PaintChatBoard(p, Font(s_.FontNames[1], fonts.FontSize(16, FontRole::Serif), true), lastRead_,
                       chat_.LastMessageAtBottom, chat_.ChatSeen, pictures, TrQIn("World", "No Connect"));
    }
    Image2->setPixmap(QPixmap::fromImage(board_));
    // Only a successful read moves ChatNewest, taking the Score of the first record.
    if (lastRead_.Ok) chat_.ChatNewest = lastRead_.Records[0].Score;
    if (readAgain_) {
        readAgain_ = false;
        DrawChatBoard();
    }
    ShowWaiting();
}

void ChatWindow::PostChatMessage() {
    // Nothing is sent when the field is empty or disabled, or while another post is still waiting
    // for its answer.
    if (Edit1->text().isEmpty() || !Edit1->isEnabled() || postPending_) return;
    const QString text = ChatPostText(Edit1->text());
    const QString stamp = ChatStamp(QDateTime::currentDateTime());
    const ChatSender sender{s_.Nick, s_.City, s_.CountryCode, s_.Sex};
    postPending_ = true;
    postWatch_.setFuture(QtConcurrent::run(pelko::PostChatMessage, web_(), sender, text, stamp));
    // The send button stays disabled until Posted; Enter is stopped by postPending_ meanwhile.
    Button3->setEnabled(false);
    ShowWaiting();
}

void ChatWindow::Posted() {
    postPending_ = false;
    const qint64 number = postWatch_.result();
    Button3->setEnabled(true);
    ShowWaiting();
    // A number of zero or less means the post failed; the text stays in the field so it can be
    // sent again.
    if (number <= 0) {
        QMessageBox::warning(this, windowTitle(), TrQIn("Chat", "Unable to send a message!"));
        return;
    }
    Edit1->clear();
    // After a successful post the field stays disabled until the next Timer1 tick, which is
    // between 0 and 15 seconds away.
    Edit1->setEnabled(false);
    Image3->hide();
    // The sender's own message becomes both newest and seen, so it is not marked new on the
    // reread.
    chat_.ChatNewest = number;
    chat_.ChatSeen = number;
    chat_.SaveChatState();
    DrawChatBoard();
}

// Re-arms the controls that refreshes, posts and order changes disabled.
void ChatWindow::Timer1Tick() {
    Image3->show();
    ApplyPassportRule();
    CheckBox1->setEnabled(true);
}

// done runs for accept, reject and close alike, so the seen count and the timers are dealt with on
// every way out.
void ChatWindow::done(int result) {
    // Every message drawn so far counts as seen.
    chat_.ChatSeen = chat_.ChatNewest;
    if (icon_) icon_->Timer48.stop();
    Timer1.stop();
    QDialog::done(result);
}

void ChatWindow::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the message field; Escape closes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        // Keys outside the board's characters are refused; the blank is let in and
        // travels as "_" like every other separator.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only printable characters are checked: empty text, such as arrows or Backspace, and
        // control characters pass, and so does the blank.
        if (!text.isEmpty() && text.at(0).isPrint() && text != QLatin1String(" ") && !ChatCharAllowed(text.at(0)))
            return true;
    }
    // Green on hover or press, red on leave or release; other events leave the picture alone.
    if (watched == Image3) {
        const char* name = nullptr;
        switch (event->type()) {
            case QEvent::Enter:
            case QEvent::MouseButtonPress: name = "AdvButG"; break;
            case QEvent::Leave:
            case QEvent::MouseButtonRelease: name = "AdvButR"; break;
            default: break;
        }
        if (name) {
            Image3->setIcon(QPixmap::fromImage(BuiltinPicture(QLatin1String(name))));
            // Pressed, the picture sits one pixel down and right.
            Image3->setStyleSheet(event->type() == QEvent::MouseButtonPress
                                      ? QStringLiteral("QPushButton { border: none; background: transparent; "
                                                       "padding-left: 2px; padding-top: 2px; }")
                                      : QStringLiteral("QPushButton { border: none; background: transparent; }"));
        }
    }
    // Events pass on to the base class, so only refused keys are swallowed.
    return QDialog::eventFilter(watched, event);
}

void ChatWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    look_.PaintBackground(p, rect(), QColor(192, 192, 192));
    if (look_.Decorated()) {
        // Two colour ramps across the lower part of the backdrop.
        for (int y = 500; y < 690; ++y) {
            const double t = (y - 500) / 189.0;
            p.setPen(QColor(int(230 * t), int(192 * t), int(250 * t)));
            p.drawLine(0, y, 709, y);
        }
        // The second ramp falls back to black from y = 690 down to 799, clipped to the window
        // height.
        for (int y = 690; y < 800 && y < height(); ++y) {
            const double t = 1.0 - (y - 690) / 109.0;
            p.setPen(QColor(int(230 * t), int(192 * t), int(250 * t)));
            p.drawLine(0, y, 709, y);
        }
        if (icon_) look_.PaintIcon(p, QPoint(75, 27), icon_->Frame());
        return;
    }
    // The plain header is drawn at x = 85 in the Header3 look and at x = 75 otherwise.
    look_.PaintHeader(p, look_.Kind() == LookKind::Header3 ? 85 : 75, look_.Kind() == LookKind::Header3 ? 5 : 5);
}

}  // namespace pelko
