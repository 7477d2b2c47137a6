/*
 * Builds the modal window of a game's figures: the constructor resolves the look, sizes the window
 * by its kind, lays out a title, seven caption and value rows taken from TCount, the Ok button and
 * a column of animations, and records in rowsBottom_ where the rows end. ShowVerdict then places a
 * GameVerdict, built by VerdictOf and worded by VerdictText and VerdictLines, under the rows,
 * growing the window and moving the button down. paintEvent draws the background, the scroll or
 * icon, and the account picture with its lamp in design pixels.
 */
#include "score_info_window.h"

#include "firework_widget.h"

#include "dialog_button_widget.h"
#include "lang.h"
#include "settings.h"
#include "table_fonts.h"
#include "window_look_widget.h"
#include "window_scale.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pelko {
namespace {

constexpr int kWidth = 470;
// The scroll behind the labels.
constexpr int kScrollX = 22;
constexpr int kScrollW = 315;

// Translation keys of the seven captions; their order must match the values array the constructor
// builds from TCount, since row i pairs kCaptionKeys[i] with values[i].
const char* const kCaptionKeys[7] = {"General number of game:", "Number of round in a current cycle:",
                                     "The initial score:",      "The current score:",
                                     "The general score:",      "The initial rating:",
                                     "The current rating:"};

QFont Font(const QString& face, int pixels, bool bold = false) {
    QFont f(face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Only positive values get a sign: 120 becomes "+120", while 0 and -85 stay "0" and "-85".
QString Signed(std::int32_t v) { return v > 0 ? QStringLiteral("+%1").arg(v) : QString::number(v); }

}  // namespace

// The stable sort by result, highest first, keeps seat 3, which starts the array, ahead of any
// seat with an equal result. A place counts only strictly better seats, so ties share the better
// place: results 40, 40 and -20 for seats 1, 2 and 3 give lines for seats 1, 2, 3 with places 1, 1
// and 3, and Place 3.
GameVerdict VerdictOf(const TTable& table) {
    GameVerdict v;
    std::array<int, 3> seats{3, 1, 2};  // the player first among equals
    std::stable_sort(seats.begin(), seats.end(),
                     [&](int a, int b) { return table.Seat(a).GameResult > table.Seat(b).GameResult; });
    for (size_t i = 0; i < 3; ++i) {
        const TSeat& seat = table.Seat(seats[i]);
        GameVerdict::Line& line = v.Lines[i];
        line.Place = 1 + int(std::count_if(seats.begin(), seats.end(),
                                           [&](int other) { return table.Seat(other).GameResult > seat.GameResult; }));
        line.Name = QString::fromStdString(seat.Name).trimmed();
        line.Score = seat.GameResult;
        line.Player = seats[i] == 3;
        if (line.Player) v.Place = line.Place;
    }
    return v;
}

QString VerdictText(const GameVerdict& verdict) {
    // A place outside 1..3 gives an empty text; if the translated place list is too short,
    // QStringList::value gives an empty string, so only the prefix and a space remain.
    if (verdict.Place < 1 || verdict.Place > 3) return {};
    return TrQIn("Verdict", "Your place in the game:") + QLatin1Char(' ') +
           TrQList(LangTable("VerdictPlaces")).value(verdict.Place - 1);
}

QStringList VerdictLines(const GameVerdict& verdict) {
    QStringList lines;
    // Without a verdict there are no lines; otherwise there are exactly three, in the sorted seat
    // order, each place taken from the same translated list as VerdictText.
    if (verdict.Place < 1) return lines;
    const QStringList places = TrQList(LangTable("VerdictPlaces"));
    for (const GameVerdict::Line& line : verdict.Lines)
        lines << places.value(line.Place - 1) + QStringLiteral("  ") + line.Name + QStringLiteral("  ") +
                     Signed(line.Score);
    return lines;
}

LookRequest ScoreInfoLook(const QString& smallFont) {
    LookRequest r;
    r.Window = QStringLiteral("Count");
    r.Caption = TrQ("INFO");
    r.CapWidth = 300;
    r.Header1 = QStringLiteral("CountInfo");
    r.Ribbon = QStringLiteral("GLenta200x100");
    r.Header3 = QStringLiteral("GFormCountL");
    r.Icon = QStringLiteral("GIcon48COunt");
    r.Font = smallFont;
    return r;
}

// The client height per header style: 510 for style 1, 560 for style 3, and 525 for every other
// kind.
int ScoreInfoHeight(LookKind kind) {
    switch (kind) {
        case LookKind::Header1: return 510;
        case LookKind::Header3: return 560;
        default: return 525;
    }
}

// Online rating play gets A and B, a tournament E, network play G, and local play or any other
// value C and F; for example, a decorated tournament gives the single name "GifE".
QStringList ScoreInfoClubAnimations(CountPlay play, bool decorated) {
    const QString prefix = decorated ? QStringLiteral("Gif") : QStringLiteral("GClub");
    switch (play) {
        case CountPlay::OnlineRating: return {prefix + 'A', prefix + 'B'};
        case CountPlay::Tournament: return {prefix + 'E'};
        case CountPlay::Network: return {prefix + 'G'};
        case CountPlay::Local: break;
    }
    return {prefix + 'C', prefix + 'F'};
}

ScoreInfoWindow::ScoreInfoWindow(const TCount& count, const QString& playerName, const QString& smallFont,
                                 AccountLamp lamp, CountPlay play, QWidget* parent)
    : QDialog(parent), smallFont_(smallFont) {
    setObjectName(QStringLiteral("FormCount"));
    setWindowTitle(TrQIn("Network", "Player") + QStringLiteral(":  ") + playerName.leftJustified(20, QLatin1Char(' ')));
    look_ = WindowLook::Resolve(ScoreInfoLook(smallFont));
    const bool decorated = look_.Decorated();
    const int height = ScoreInfoHeight(look_.Kind());
    // The labels start under the header; the decorated title takes the top 64 pixels.
    const int headerHeight = decorated ? 64 : look_.HeaderHeight() - 8;
    const int captionX = decorated ? 55 : 63;
    setFixedSize(kWidth, height);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, decorated ? QColor(Qt::black) : QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    scroll_ = ScrollPicture(315, 400);
    account_ = BuiltinPicture(QStringLiteral("Account48"));
    lamp_ = BuiltinPicture(lamp == AccountLamp::NotLoggedIn ? QStringLiteral("LampR24")
                           : lamp == AccountLamp::LoggedIn  ? QStringLiteral("LampY24")
                                                            : QStringLiteral("LampG24"));

    // Sizes go through the font scales: the small font for the labels, the large one for "Ok".
    const TSettings* settings = WindowLookSettings();
    // Without installed settings the default fonts are used, and the Ok button falls back to the
    // small font face.
    const TableFonts fonts = settings ? TableFonts::FromSettingsOrder(settings->FontNames, settings->FontScales)
                                      : TableFonts{};
    const QString largeFont = settings ? settings->FontNames[0] : smallFont;
    const auto small = [&](int n) { return fonts.FontSize(n, FontRole::Serif); };

    Label1 = new QLabel(TrQ("Information about game"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Font(smallFont, small(20), true));
    Label1->setStyleSheet(QStringLiteral("color: %1").arg(look_.TextColour(QColor(128, 0, 0)).name()));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(kScrollX, headerHeight + 18, kScrollW, 30);

    const std::array<std::string, 7> values{count.Count_KonAll, count.Count_KonCur, count.Count_ScoBeg,
                                            count.Count_ScoCur, count.Count_ScoAll, count.Count_ReiBeg,
                                            count.Count_ReiCur};
    for (int i = 0; i < 7; ++i) {
        // Rows are 46 pixels apart: in the decorated look, with a 64-pixel header, row 1 sits at
        // 120 and row 7 at 396, so rowsBottom_ ends at 442.
        const int y = headerHeight + 56 + i * 46;
        Captions[i] = new QLabel(TrQ(kCaptionKeys[i]), this);
        Captions[i]->setObjectName(QStringLiteral("Label%1a").arg(i + 1));
        Captions[i]->setFont(Font(smallFont, small(16)));
        Captions[i]->setWordWrap(true);
        Captions[i]->setGeometry(captionX, y, 200 - captionX - 4, 46);
        if (decorated) Captions[i]->setStyleSheet(QStringLiteral("color: #ffff00"));
        Values[i] = new QLabel(QString::fromStdString(values[i]).trimmed(), this);
        Values[i]->setObjectName(QStringLiteral("Label%1b").arg(i + 1));
        Values[i]->setFont(Font(smallFont, small(24), true));
        Values[i]->setStyleSheet(QStringLiteral("color: %1").arg(look_.TextColour(QColor(0, 0, 128)).name()));
        Values[i]->setGeometry(200, y, kScrollX + kScrollW - 200, 46);
        rowsBottom_ = y + 46;
    }
    const int okPixels = fonts.FontSize(20, FontRole::Decor);
    Button1 = NewDialogButton(TrQ("Ok"), decorated, largeFont, okPixels, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    // An Ok font over 22 pixels gets the 45-pixel button, otherwise 30; the button is 120 wide,
    // centred on the scroll at x 119, and its foot stays 11 pixels above the window's bottom.
    const int buttonHeight = okPixels > 22 ? 45 : 30;
    Button1->setGeometry(kScrollX + kScrollW / 2 - 60, height - 11 - buttonHeight, 120, buttonHeight);
    // The salute is connected first, so it starts before the window goes.
    connect(Button1, &QPushButton::clicked, this, [this] { SaluteButton(Button1); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    if (decorated) Icon = new IconAnimation(this, QRect(14, 8, 48, 48));

    // The animations stand in a column right of the scroll.
    const bool running = !settings || settings->GifAnimation;
    // The column starts 8 pixels right of the scroll, at 345, and is 121 wide; the 100-pixel
    // general animation is centred at 355 and the 60-pixel club animations at 375.
    const int column = kScrollX + kScrollW + 8, columnW = kWidth - column - 4;
    AnimationFrames gen = BuiltinAnimation(QStringLiteral("GGenCount"));
    if (!gen.Frames.isEmpty())
        GenCount = new AnimationPlayer(std::move(gen), QRect(column + (columnW - 100) / 2, headerHeight + 24, 100, 120),
                                       running, 14, this);
    int clubY = headerHeight + 164;
    for (const QString& name : ScoreInfoClubAnimations(play, decorated)) {
        AnimationFrames frames = decorated ? look_.Animation(name) : BuiltinAnimation(name);
        // Club animations start 164 pixels below the header and step down 90 pixels only for each
        // one that loads, so a missing animation leaves no gap.
        if (frames.Frames.isEmpty()) continue;
        Animations << new AnimationPlayer(std::move(frames), QRect(column + (columnW - 60) / 2, clubY, 60, 75), running,
                                          0, this);
        clubY += 90;
    }
}

void ScoreInfoWindow::ShowVerdict(const GameVerdict& verdict) {
    // Acts only once: with no verdict, or when the labels already exist, it does nothing.
    if (verdict.Place < 1 || Verdict) return;
    const TSettings* settings = WindowLookSettings();
    const TableFonts fonts = settings ? TableFonts::FromSettingsOrder(settings->FontNames, settings->FontScales)
                                      : TableFonts{};
    const auto small = [&](int n) { return fonts.FontSize(n, FontRole::Serif); };
    // Under the figures and under the scroll behind them.
    const int top = std::max(rowsBottom_, look_.Decorated() ? 0 : look_.HeaderHeight() + 2 + 400) + 4;
    const int blockWidth = kWidth - 2 * kScrollX;
    Verdict = new QLabel(VerdictText(verdict), this);
    Verdict->setObjectName(QStringLiteral("LabelVerdict"));
    Verdict->setFont(Font(smallFont_, small(20), true));
    Verdict->setStyleSheet(QStringLiteral("color: %1").arg(look_.TextColour(QColor(128, 0, 0)).name()));
    Verdict->setAlignment(Qt::AlignCenter);
    Verdict->setGeometry(kScrollX, top, blockWidth, 30);
    const QStringList lines = QStringList{TrQIn("Verdict", "Final scores:")} + VerdictLines(verdict);
    FinalScores = new QLabel(lines.join(QLatin1Char('\n')), this);
    FinalScores->setObjectName(QStringLiteral("LabelFinalScores"));
    FinalScores->setFont(Font(smallFont_, small(16), false));
    FinalScores->setStyleSheet(QStringLiteral("color: %1").arg(look_.TextColour(QColor(0, 0, 128)).name()));
    FinalScores->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Room for four lines, the "Final scores:" title and the three seats, with 4 pixels to spare.
    const int linesHeight = QFontMetrics(FinalScores->font()).lineSpacing() * 4 + 4;
    FinalScores->setGeometry(kScrollX, top + 32, blockWidth, linesHeight);
    // The window grows by the verdict; the button stays under everything.
    const int grow = std::max(0, top + 32 + linesHeight + 6 - Button1->y());
    // With the verdict at 446, the lines start at 478; a 20-pixel line spacing makes them 84 tall,
    // ending at 568 with the 6-pixel gap, so a button at 484 moves down, and the window grows, by
    // 84.
    setFixedSize(width(), height() + grow);
    Button1->move(Button1->x(), Button1->y() + grow);
    Verdict->show();
    FinalScores->show();
}

void ScoreInfoWindow::SetTableScale(double k) { ScaleDialog(this, k); }

double ScoreInfoWindow::TableScale() const { return DialogScale(this); }

void ScoreInfoWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pictures are placed in the small design's pixels.
    p.scale(DialogScale(this), DialogScale(this));
    const QRect rect = DesignRect(this);
    look_.PaintBackground(p, rect, QColor(192, 192, 192));
    if (look_.Decorated()) {
        look_.PaintIcon(p, QPoint(14, 8), Icon ? Icon->Frame() : 1);
    } else {
        const int header = look_.HeaderHeight();
        p.drawImage(kScrollX, header + 2, scroll_);
        // The header is centred 10 pixels left of the window's middle, and sits at the very top
        // when it is taller than 64 pixels.
        look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2 - 10, header > 64 ? 0 : 4);
    }
    if (!account_.isNull()) {
        p.drawImage(QRect(kWidth - 58, 8, 40, 40), account_);
        if (!lamp_.isNull()) p.drawImage(kWidth - 34, 28, lamp_);
    } else if (!lamp_.isNull()) {
        p.drawImage(kWidth - 44, 18, lamp_);
    }
}

}  // namespace pelko
