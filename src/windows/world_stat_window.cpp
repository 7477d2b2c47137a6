/*
 * Builds the world statistics dialog: ten caption and value label rows, a note, a like button and
 * a close button, all placed from a top offset that depends on whether the resolved look is
 * decorated. The constructor starts the statistics read at once; its reply either fills all ten
 * values from StatValues or shows "No Connect" in red in the first row, and then emits Read. Like
 * first needs a nick other than "Incognito", and then posts it. A counted like sets the Liked
 * flag, raises the shown like count if the read succeeded, and calls save_.
 */
#include "world_stat_window.h"

#include "dialog_button_widget.h"
#include "field_checks.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "request_runner.h"
#include "settings.h"
#include "world_posts.h"

#include <QInputDialog>
#include <QLabel>
#include <QPainter>

namespace pelko {

namespace {

// Fixed dialog width. The value column and the centred close button are both placed from it.
constexpr int kWidth = 640;

// The header picture name ends with the language code, so each language can have its own header.
LookRequest StatLook(const TSettings& s) {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("Stat");
    r.Caption = TrQ("WORLD STATS");
    r.CapWidth = 430;
    r.Ribbon = QStringLiteral("GLenta380x120");
    r.Header3 = QStringLiteral("GFormStat") + code;
    r.Icon = QStringLiteral("GIcon48Stat");
    r.Font = s.FontNames[1];
    return r;
}

// Default for AskNick. It returns an empty optional on Cancel and otherwise the text exactly as
// typed; Like trims it through LikeNick.
std::optional<QString> AskNickBox(QWidget* parent, const QString& current) {
    bool ok = false;
    QInputDialog box(parent);
    box.setObjectName(QStringLiteral("AskNick"));
    box.setWindowTitle(TrQIn("Account", "Nick"));
    box.setLabelText(TrQIn("Account", "Nick"));
    box.setTextValue(current);
    ok = box.exec() == QDialog::Accepted;
    if (!ok) return std::nullopt;
    return box.textValue();
}

}  // namespace

WorldStatWindow::WorldStatWindow(TSettings& settings, const WebService& web, std::function<void()> save,
                                 QWidget* parent)
    : QDialog(parent), s_(settings), web_(web), save_(std::move(save)) {
    setObjectName(QStringLiteral("FStat"));
    setWindowTitle(TrQ("WORLD STATS"));
    // AskNick is public, so it can be replaced after construction, and Like calls whatever it
    // holds at that moment.
    AskNick = [this](const QString& current) { return AskNickBox(this, current); };
    look_ = WindowLook::Resolve(StatLook(s_));
    const bool decorated = look_.Decorated();
    // Height is top, plus ten rows of 28 pixels, plus 150 for the note and buttons; for example,
    // decorated gives 80 + 280 + 150 = 510.
    const int top = decorated ? 80 : look_.HeaderHeight() + 16;
    setFixedSize(kWidth, top + 10 * 28 + 150);
    if (decorated) {
        icon_ = DecorateWindow(*this);
    }
    const QColor textColour = look_.TextColour(QColor(0, 0, 128));
    QFont font(s_.FontNames[1]);
    // FontScales is a percentage: a scale of 75 gives 16*75/100 = 12 pixels. The size never drops
    // below 8.
    font.setPixelSize(qMax(8, 16 * s_.FontScales[1] / 100));
    font.setBold(true);
    for (int i = 0; i < 10; ++i) {
        // kStatCaptions has ten entries, and the i-th caption pairs with the i-th string of
        // StatValues.
        auto* caption = new QLabel(TrQIn("WorldStats", kStatCaptions[size_t(i)]) + QLatin1Char(':'), this);
        caption->setGeometry(20, top + i * 28, 440, 26);
        caption->setFont(font);
        caption->setStyleSheet(QStringLiteral("color: %1").arg(textColour.name()));
        auto* value = new QLabel(QString(), this);
        value->setObjectName(QStringLiteral("Value%1").arg(i + 1));
        value->setGeometry(460, top + i * 28, kWidth - 480, 26);
        value->setFont(font);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setStyleSheet(QStringLiteral("color: %1").arg(decorated ? "#00ff00" : "#800000"));
        Values[size_t(i)] = value;
    }
    auto* note = new QLabel(TrQ("This statistic is maintained since version 5.2"), this);
    note->setObjectName(QStringLiteral("LabelNote"));
    note->setGeometry(20, top + 10 * 28 + 6, kWidth - 40, 22);
    QFont small = font;
    small.setBold(false);
    small.setItalic(true);
    small.setPixelSize(qMax(8, 13 * s_.FontScales[1] / 100));
    note->setFont(small);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: %1").arg(textColour.name()));

    ButtonLike = NewDialogButton(TrQ("I like this game!"), decorated, s_.FontNames[0], 18, this);
    ButtonLike->setObjectName(QStringLiteral("ButtonLike"));
    ButtonLike->setGeometry(10, top + 10 * 28 + 38, kWidth - 20, 45);
    // A like already recorded in the settings keeps the button disabled.
    ButtonLike->setEnabled(!s_.Liked);
    connect(ButtonLike, &QPushButton::clicked, this, &WorldStatWindow::Like);
    ButtonClose = NewDialogButton(TrQIn("Account", "Close"), decorated, s_.FontNames[0], 16, this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setGeometry(kWidth / 2 - 100, top + 10 * 28 + 92, 200, 40);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    setCursor(s_.OwnCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // Reading() stays true until the reply arrives, and "..." marks the first row as pending.
    reading_ = true;
    Values[0]->setText(QStringLiteral("..."));
    RunRequest(this,
               [web = web_]() -> std::optional<TKavStat> {
                   TKavStat stat;
                   if (!ReadStatistics(web, 2, stat)) return std::nullopt;
                   return stat;
               },
               [this](const std::optional<TKavStat>& stat) {
                   // read_ is set only on success, and it gates the like-count update in Like.
                   reading_ = false;
                   if (!stat) {
                       Values[0]->setText(TrQIn("World", "No Connect"));
                       Values[0]->setStyleSheet(QStringLiteral("color: red"));
                   } else {
                       read_ = true;
                       // Stat3 is the "Likes" row. Keeping it lets a counted like show the new
                       // total without a second read.
                       likes_ = stat->Stat3;
                       const QStringList values = StatValues(*stat);
                       for (int i = 0; i < 10; ++i) Values[size_t(i)]->setText(values[i]);
                   }
                   emit Read();
               });
}

void WorldStatWindow::Like() {
    // Blocks a second click while a post is in flight, and blocks a second like.
    if (posting_ || s_.Liked) return;
    if (s_.Nick == QLatin1String("Incognito")) {
        QString typed = s_.Nick;
        // Asks repeatedly, offering the last cleaned nick, until it passes the passport nick
        // check. A null AskNick counts as Cancel.
        for (;;) {
            const std::optional<QString> answer = AskNick ? AskNick(typed) : std::nullopt;
            if (!answer) return;  // Cancel posts nothing
            typed = LikeNick(*answer);
            if (Passes(CheckField(AccountField::PassportNick, typed))) break;
        }
        // The nick is stored in the settings before the post, but it reaches the settings file
        // only through save_ after a counted like.
        s_.Nick = typed;
    }
    posting_ = true;
    ButtonLike->setEnabled(false);
    RunRequest(this, [web = web_, nick = s_.Nick] { return PostLike(web, 2, nick); }, [this](bool counted) {
        posting_ = false;
        if (counted) {
            s_.Liked = true;
            // Rows 2 and 3 ("Likes" and "Last Like") are touched only if the first read filled
            // them.
            if (read_) {
                Values[2]->setText(QString::number(++likes_));
                Values[3]->setText(s_.Nick);
            }
            if (save_) save_();
        } else {
            // A failed post enables the button again for a retry. LikeAnswered reports both
            // outcomes.
            ButtonLike->setEnabled(true);
        }
        emit LikeAnswered(counted);
    });
}

void WorldStatWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    look_.PaintBackground(p, rect(), QColor(192, 192, 192));
    if (look_.Decorated()) {
        look_.PaintIcon(p, QPoint(14, 8), icon_ ? icon_->Frame() : 1);
        return;
    }
    // The plain header is centred. Headers taller than 64 pixels start at the top; others start 4
    // pixels down.
    look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 4);
}

}  // namespace pelko
