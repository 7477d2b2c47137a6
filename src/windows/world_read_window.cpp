/*
 * Shows one world top-ten table in a dialog built one of two ways. The decorated build is used
 * when decorated windows are wanted, the look is decorated and the title picture exists; it has
 * seven animated table buttons, three kind selectors, and Passport and Close buttons. The plain
 * build has three checkable icons. Choose records the table in RunSelection, marks it, and calls
 * Start. Start reads club files at once, or sends a web or account request through RunRequest; a
 * generation counter drops replies that belong to an earlier choice. Shown stores the view and
 * repaints, and paintEvent draws up to ten rows plus, for web tables, a side panel.
 */
#include "world_read_window.h"

#include "account_session.h"
#include "country_table.h"
#include "dialog_button_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "passport_window.h"
#include "request_runner.h"
#include "settings.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace pelko {

namespace {

constexpr int kDecoratedWidth = 820;
constexpr int kDecoratedHeight = 640;
constexpr int kPlainWidth = 600;
constexpr int kPlainBody = 600;

LookRequest ViewerLook(const TSettings& s) {
    // The language code picks the style-3 picture for the current language ("GFormWorld" followed
    // by the code).
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("World");
    r.Caption = TrQ("World Top Ten");
    r.CapWidth = 430;
    r.Ribbon = QStringLiteral("GLenta380x120");
    r.Header3 = QStringLiteral("GFormWorld") + code;
    r.Icon = QStringLiteral("GIcon48World");
    r.Font = s.FontNames[1];
    return r;
}

// Club titles are shown as their Latin-1 text; every other title is translated in the "World"
// context.
QString TableTitle(const WorldTableInfo& info) {
    // The local club tables keep their fixed English captions.
    if (info.Source == WorldTableSource::LocalClub || info.Source == WorldTableSource::NetClub)
        return QString::fromLatin1(info.Title);
    return TrQIn("World", info.Title);
}

// The pixel size is scaled by the percentage in FontScales[1], never below 8: 17 at 80 gives 13
// (1360 / 100), and 12 at 50 gives 6, raised to 8.
QFont TextFont(const TSettings& s, int pixels, bool bold) {
    QFont f(s.FontNames[1]);
    f.setPixelSize(qMax(8, pixels * s.FontScales[1] / 100));
    f.setBold(bold);
    return f;
}

}  // namespace

WorldTableButton::WorldTableButton(int number, AnimationFrames animation, QWidget* parent)
    : QWidget(parent), number_(number), animation_(std::move(animation)) {
    setObjectName(QStringLiteral("ButtonTable%1").arg(number));
    setCursor(Qt::PointingHandCursor);
    // The tooltip and the painted caption both come from DecoratedTable(number), so number is
    // expected to be 1..7.
    setToolTip(TableTitle(DecoratedTable(number)));
}

void WorldTableButton::SetSelected(bool on) {
    selected_ = on;
    update();
}

void WorldTableButton::Step() {
    // With fewer than two frames there is nothing to step. Otherwise the frame wraps by the frame
    // count, and only the picture strip (x 4..68) is repainted.
    if (animation_.Frames.size() < 2) return;
    frame_ = (frame_ + 1) % int(animation_.Frames.size());
    update(QRect(4, 0, 64, height()));
}

void WorldTableButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fill(0, 0, 0, height());
    // The selected button gets a brighter purple gradient and a thicker gold border.
    fill.setColorAt(0, selected_ ? QColor(120, 60, 150) : QColor(50, 14, 70));
    fill.setColorAt(1, selected_ ? QColor(60, 20, 80) : QColor(20, 4, 30));
    p.setBrush(fill);
    p.setPen(QPen(selected_ ? QColor(255, 220, 90) : QColor(150, 110, 40), selected_ ? 3 : 1.5));
    p.drawRoundedRect(frame, 10, 10);
    if (!animation_.Frames.isEmpty()) {
        const QImage& f = animation_.Frames[frame_];
        // The frame is fitted into 56 by (height - 6) keeping its proportions, then centred
        // vertically at x 6; a 74-pixel button gives a 56x68 box.
        const QSize size = f.size().scaled(QSize(56, height() - 6), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint(6, (height() - size.height()) / 2), size), f);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(selected_ ? QColor(255, 255, 255) : QColor(255, 230, 120));
    p.drawText(QRect(70, 4, width() - 76, height() - 8), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               QString::number(number_) + QStringLiteral(". ") + TableTitle(DecoratedTable(number_)));
}

void WorldTableButton::mouseReleaseEvent(QMouseEvent* event) {
    // Clicked fires only when the left button is released inside the button, so dragging out
    // before release cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked(number_);
    QWidget::mouseReleaseEvent(event);
}

WorldReadWindow::WorldReadWindow(TSettings& settings, const WebService& web, const AccountSession* account,
                                 const WorldReadPlaces& places, int firstTable, QWidget* parent)
    : QDialog(parent), s_(settings), web_(web), account_(account), places_(places) {
    setObjectName(QStringLiteral("FormServerRead"));
    setWindowTitle(TrQ("World Top Ten"));
    const bool wantDecorated = s_.DecoratedWindows;
    look_ = WindowLook::Resolve(ViewerLook(s_));
    // Without the window's pictures the decorated look falls back to the plain one.
    title_ = WindowLookSource().Png ? WindowLookSource().Png(QStringLiteral("WorldTopTen1")) : QImage();
    decorated_ = wantDecorated && look_.Decorated() && !title_.isNull();
    man_ = BuiltinPicture(QStringLiteral("FaceMan16"));
    woman_ = BuiltinPicture(QStringLiteral("FaceWoman16"));
    if (decorated_) {
        // A firstTable of 1..7 is used as given; any other value takes the table remembered by
        // TableOnOpen from the run's last decorated choice.
        table_ = firstTable >= 1 && firstTable <= 7 ? firstTable : TableOnOpen(RunSelection().Decorated);
        BuildDecorated();
    } else {
        // PlainTable turns the remembered value into one of its table entries, and that entry's
        // Gid becomes the starting table.
        table_ = PlainTable(RunSelection().PlainGid).Gid;
        BuildPlain();
    }
    setCursor(s_.OwnCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Choose must come after the build, because it marks the buttons, selectors or icons the build
    // created; it also starts the first read.
    Choose(table_);
}

const WorldTableInfo& WorldReadWindow::Info() const {
    return decorated_ ? DecoratedTable(table_) : PlainTable(table_);
}

void WorldReadWindow::BuildDecorated() {
    setFixedSize(kDecoratedWidth, kDecoratedHeight);
    icon_ = DecorateWindow(*this);
    animation_ = new QTimer(this);
    animation_->setInterval(90);
    // Buttons stack 78 pixels apart from y 74, so the seventh spans 542..616, clear of the bottom
    // buttons, which start at x 270.
    for (int i = 0; i < 7; ++i) {
        // The seven buttons take the package animations GifA to GifG, in order.
        auto* b = new WorldTableButton(i + 1, look_.Animation(QStringLiteral("Gif") + QChar('A' + i)), this);
        b->setGeometry(14, 74 + i * 78, 236, 74);
        connect(b, &WorldTableButton::Clicked, this, &WorldReadWindow::Choose);
        // One 90 ms timer steps all seven buttons, and only when the Gif-animation setting is on;
        // otherwise the timer never starts and each button stays on its first frame.
        if (s_.GifAnimation) connect(animation_, &QTimer::timeout, b, &WorldTableButton::Step);
        TableButtons[size_t(i)] = b;
    }
    if (s_.GifAnimation) animation_->start();
    // Each pair is a translation context and key for TrQIn.
    const char* words[3][2] = {{"World", "Score"}, {"Account", "Rating"}, {"World", "Games"}};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(TrQIn(words[i][0], words[i][1]), this);
        r->setObjectName(QStringLiteral("Selector%1").arg(i + 1));
        r->setGeometry(664, 108 + i * 24, 140, 22);
        r->setStyleSheet(QStringLiteral("color: yellow"));
        r->setFont(TextFont(s_, 14, true));
        // Group ids 0..2 match the index that Choose reads from info.Selector.
        group->addButton(r, i);
        Selector[size_t(i)] = r;
    }
    ButtonPassport = NewDialogButton(TrQ("Passport"), true, s_.FontNames[0], 18, this);
    ButtonPassport->setObjectName(QStringLiteral("ButtonPassport"));
    ButtonPassport->setGeometry(270, 584, 260, 45);
    // When the passport window returns, the current table is read again.
    connect(ButtonPassport, &QPushButton::clicked, this, [this] {
        ShowPassportWindow(s_, this);
        Start();
    });
    ButtonClose = NewDialogButton(TrQIn("Account", "Close"), true, s_.FontNames[0], 18, this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setGeometry(546, 584, 260, 45);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

void WorldReadWindow::BuildPlain() {
    const int top = look_.HeaderHeight() + 10;
    // The plain window is the header height plus 10, plus a 600-pixel body.
    setFixedSize(kPlainWidth, top + kPlainBody);
    const int gids[3] = {WorldTableWindows, WorldTableAndroid, WorldTableAccount};
    for (int i = 0; i < 3; ++i) {
        const WorldTableInfo& info = PlainTable(gids[i]);
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Icon%1").arg(i + 1));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(QIcon(QPixmap::fromImage(BuiltinPicture(QString::fromLatin1(info.Icon)))));
        b->setIconSize(QSize(40, 40));
        // The three icons sit at x 20, 80 and 140, just under the header.
        b->setGeometry(20 + i * 60, top, 52, 52);
        b->setToolTip(TableTitle(info));
        const int gid = gids[i];
        // The gid is captured by value, so each icon chooses its own table.
        connect(b, &QToolButton::clicked, this, [this, gid] { Choose(gid); });
        Icons[size_t(i)] = b;
    }
    ButtonClose = NewDialogButton(TrQIn("Account", "Close"), false, s_.FontNames[0], 18, this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    // Close sits in the bottom-right corner: x 410, and 55 pixels above the window's bottom edge.
    ButtonClose->setGeometry(kPlainWidth - 190, top + kPlainBody - 55, 170, 45);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

void WorldReadWindow::Choose(int table) {
    if (decorated_) {
        // Any value outside 1..7 falls back to table 3.
        if (table < 1 || table > 7) table = 3;
        RunSelection().Decorated = table;
        for (WorldTableButton* b : TableButtons) b->SetSelected(b->Number() == table);
        const WorldTableInfo& info = DecoratedTable(table);
        Selector[size_t(info.Selector)]->setChecked(true);
        // The kind of the tournament top ten is the only one to choose.
        for (QRadioButton* r : Selector) r->setEnabled(table == 5);
    } else {
        // The value is replaced by its PlainTable entry's Gid, so the remembered choice, the
        // checked icon and table_ share one value.
        table = PlainTable(table).Gid;
        RunSelection().PlainGid = table;
        const int gids[3] = {WorldTableWindows, WorldTableAndroid, WorldTableAccount};
        for (int i = 0; i < 3; ++i) Icons[size_t(i)]->setChecked(gids[i] == table);
    }
    table_ = table;
    // The source icon is loaded once per choice for PaintRows to draw.
    sourceIcon_ = BuiltinPicture(QString::fromLatin1(Info().Icon));
    Start();
}

void WorldReadWindow::Start() {
    // Holds a copy of the table's information for the rest of the method.
    const WorldTableInfo info = Info();
    // Every Start advances the generation, including the synchronous reads below; so a pending web
    // reply for an older choice finds a newer generation and is dropped.
    const int generation = ++generation_;
    // Clears the view and marks the window as reading, so the next paint shows "..." until Shown
    // runs.
    view_ = WorldView{};
    reading_ = true;
    update();
    auto done = [this, generation](const WorldView& view) {
        if (generation != generation_) return;  // another table was chosen meanwhile
        Shown(view);
    };
    switch (info.Source) {
    case WorldTableSource::LocalClub:
        // Club tables are read from files and shown straight away, before Start returns.
        return Shown(ReadClubTable(places_.ClubPath));
    case WorldTableSource::NetClub:
        return Shown(ReadClubTable(places_.NetPath));
    case WorldTableSource::Tournament:
        // The tournament top ten is not served to this window yet: it reads as a
        // failed read.
        return Shown(WorldView{});
    case WorldTableSource::AccountTopTen:
        // The init-capture copies the web service into the request, so the worker does not use the
        // dialog's member.
        RunRequest(this, [web = web_] { return ReadAccountTable(web); }, done);
        return;
    case WorldTableSource::Web: {
        QString nick = s_.Nick, city = s_.City;
        // Tables ranked by account use the logged-in account's nick and city, and empty ones when
        // no one is logged in; other tables use those in the settings.
        if (info.ByAccount) {
            nick = account_ && account_->LoggedIn() ? account_->User.Nick : QString();
            city = account_ && account_->LoggedIn() ? account_->User.City : QString();
        }
        RunRequest(this, [web = web_, gid = info.Gid, nick, city] { return ReadWebTable(web, gid, nick, city); },
                   done);
        return;
    }
    }
}

void WorldReadWindow::Shown(const WorldView& view) {
    view_ = view;
    reading_ = false;
    update();
    // Read is emitted after every finished read, whether synchronous or a network reply.
    emit Read();
}

QStringList WorldReadWindow::RowTexts() const {
    QStringList rows;
    for (const WorldRow& r : view_.Rows)
        rows << QStringList{QString::number(r.Place), r.Country, r.Sex, r.Nick, r.Score}.join(QLatin1Char('|'));
    return rows;
}

QString WorldReadWindow::StatusText() const {
    // Reading wins over a failed read, which wins over a known game count; a connected view
    // without a count gives an empty text.
    if (reading_) return QStringLiteral("...");
    if (!view_.Connected) return TrQIn("World", "No Connect");
    if (view_.Size) return TrQIn("World", "Number of games") + QStringLiteral(": ") + QString::number(*view_.Size);
    return QString();
}

QImage WorldReadWindow::FlagOf(const QString& code) const { return CountryFlagOfCode(code); }

void WorldReadWindow::PaintRows(QPainter& p, const QRect& area, const QColor& text, const QColor& accent) {
    const WorldTableInfo& info = Info();
    // Country flags and sex faces are drawn only for web and account tables.
    const bool web = info.Source == WorldTableSource::Web || info.Source == WorldTableSource::AccountTopTen;
    p.setFont(TextFont(s_, 17, true));
    p.setPen(accent);
    p.drawText(QRect(area.left(), area.top(), area.width() - 44, 30), Qt::AlignLeft | Qt::AlignVCenter,
               TableTitle(info));
    p.drawImage(QRect(area.right() - 36, area.top() - 2, 34, 34), sourceIcon_);
    const int rowTop = area.top() + 44;
    const int rowHeight = 34;
    // While reading or after a failed read, one centred message fills the height of four rows
    // instead of the rows.
    if (reading_ || !view_.Connected) {
        p.setFont(TextFont(s_, 22, true));
        p.setPen(reading_ ? text : QColor(230, 40, 40));
        p.drawText(QRect(area.left(), rowTop, area.width(), rowHeight * 4), Qt::AlignCenter,
                   reading_ ? QStringLiteral("...") : TrQIn("World", "No Connect"));
        return;
    }
    const QFont rowFont = TextFont(s_, 17, false);
    const int scoreRight = area.right() - 8;
    // At most ten rows are drawn: even rows are shaded, and the first three take the accent
    // colour.
    for (int i = 0; i < view_.Rows.size() && i < 10; ++i) {
        const WorldRow& r = view_.Rows[i];
        const int y = rowTop + i * rowHeight;
        if (i % 2 == 0) p.fillRect(QRect(area.left(), y, area.width(), rowHeight - 2), QColor(255, 255, 255, 28));
        p.setFont(rowFont);
        p.setPen(i < 3 ? accent : text);
        p.drawText(QRect(area.left() + 4, y, 40, rowHeight - 2), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(r.Place) + QLatin1Char('.'));
        int x = area.left() + 54;
        if (web) {
            const QImage flag = FlagOf(r.Country);
            // A code with no flag draws nothing; a flag is centred in its row.
            if (!flag.isNull()) p.drawImage(x, y + (rowHeight - flag.height()) / 2 - 1, flag);
            // Any sex other than "M" draws the woman's face.
            p.drawImage(x + 22, y + (rowHeight - 16) / 2 - 1, r.Sex == QLatin1String("M") ? man_ : woman_);
            x += 46;
        }
        // The nick's box ends 90 pixels before the score's right edge, while the score's box is
        // 100 wide, so the last 10 pixels of the nick may meet the score.
        p.drawText(QRect(x, y, scoreRight - x - 90, rowHeight - 2), Qt::AlignLeft | Qt::AlignVCenter, r.Nick);
        p.drawText(QRect(scoreRight - 100, y, 100, rowHeight - 2), Qt::AlignRight | Qt::AlignVCenter, r.Score);
    }
}

void WorldReadWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const WorldTableInfo& info = Info();
    // Only Web tables get the side panel with the game count and the player's own rows; account
    // top tens do not.
    const bool hasOwn = info.Source == WorldTableSource::Web;
    QColor text, accent;
    QRect rows, side;
    if (decorated_) {
        look_.PaintBackground(p, rect(), Qt::black);
        // The title picture sits at the top right, 12 pixels in from the edge.
        p.drawImage(width() - title_.width() - 12, 4, title_);
        // Without an icon animation the strip stands on frame 1.
        look_.PaintIcon(p, QPoint(14, 8), icon_ ? icon_->Frame() : 1);
        text = QColor(255, 255, 210);
        accent = QColor(255, 215, 0);
        // The rows area is 44 pixels for the title line plus 10 rows of 34, which is 384.
        rows = QRect(266, 74, 380, 44 + 34 * 10);
        side = QRect(662, 190, 144, 380);
    } else {
        look_.PaintBackground(p, rect(), QColor(192, 192, 192));
        // A header taller than 64 pixels (style 3) starts at the top edge; the others start 4
        // pixels down.
        look_.PaintHeader(p, (width() - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 4);
        const int top = look_.HeaderHeight() + 10;
        text = QColor(0, 0, 128);
        accent = QColor(128, 0, 0);
        // A cream panel starts 4 pixels above the rows area and ends 4 pixels below it.
        p.fillRect(QRect(12, top + 60, width() - 24, 44 + 34 * 10 + 8), QColor(255, 255, 240));
        rows = QRect(20, top + 64, width() - 40, 44 + 34 * 10);
        // The plain side panel starts 14 pixels below the rows area and leaves 230 pixels free at
        // the right.
        side = QRect(20, top + 64 + 44 + 34 * 10 + 14, width() - 230, 120);
    }
    PaintRows(p, rows, text, accent);
    if (!hasOwn) return;
    // The table's size and the player's own results in it.
    p.setFont(TextFont(s_, 15, true));
    p.setPen(accent);
    QString status = StatusText();
    // A connected view without a count shows "Number of games: 0" rather than nothing.
    if (view_.Connected && !view_.Size) status = TrQIn("World", "Number of games") + QStringLiteral(": 0");
    // The size may take two lines in the narrow side panel.
    const int statusHeight = decorated_ ? 44 : 22;
    // The status is drawn only after a successful read.
    if (!reading_ && view_.Connected)
        p.drawText(QRect(side.left(), side.top(), side.width(), statusHeight), Qt::AlignLeft | Qt::TextWordWrap, status);
    p.setFont(TextFont(s_, 14, false));
    p.setPen(text);
    const int lineHeight = decorated_ ? 22 : 18;
    // Up to five of the player's own rows follow the status, 22 pixels apart when decorated and 18
    // when plain.
    for (int i = 0; i < view_.Own.size() && i < 5; ++i) {
        const WorldRow& r = view_.Own[i];
        const int y = side.top() + statusHeight + 4 + i * lineHeight;
        p.drawText(QRect(side.left(), y, side.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(r.Place) + QStringLiteral(". ") + r.Nick + QStringLiteral("  ") + r.Score);
    }
}

}  // namespace pelko
