/*
 * Works out what the menu clocks show: whether the panels appear, where one stands, which of seven
 * world figures a minute picks, and how that figure is read and turned into text, hint, icon and
 * digit layout. The kKinds table gives each kind its letter, icon, hint words and separator.
 * ReadFigure asks the service and blocks; ComposeFigure turns its FigureAnswer into a WorldFigure.
 * FigureSchedule limits redraws to once at second 1 of each minute.
 */
#include "clock_figures.h"

#include "account_requests.h"
#include "lang.h"
#include "world_requests.h"

#include <cmath>

namespace pelko {

namespace {

struct KindInfo {
    char Letter;
    const char* Icon;
    const char* Hint;
    const char* Group;      // the words' group of the hint
    const char* NoConnect;  // what precedes "NO CONNECT"
};

// Indexed by kind minus one, so row 0 is kind 1.
const KindInfo kKinds[kFigureKinds] = {
    {'R', "Windows", "Dynamic IQ for Windows (percent)", "Clocks", ": "},
    {'A', "Windows", "Games played with PC", "WorldStats", ": "},
    {'G', "Windows", "Best Windows Player: ", "Clocks", ""},
    {'Y', "Android", "Best Android Player: ", "Clocks", ""},
    {'V', "Account48", "The best player of games from under the account: ", "Clocks", ""},
    {'L', "GKavs128", "Kavs", "AccountTabs", ": "},
    {'N', "Account48", "Club members: ", "Account", " "},
};

// Kinds outside 1..7 are clamped: 0 reads as kind 1 and 9 as kind 7.
const KindInfo& Info(int kind) { return kKinds[size_t(qBound(1, kind, kFigureKinds) - 1)]; }

QString Word(const KindInfo& info) { return TrQIn(info.Group, info.Hint); }

// Kind 3 reads table 2, kind 4 reads table 102, and any other kind reads 302.
int TableOfKind(int kind) { return kind == 3 ? 2 : kind == 4 ? 102 : 302; }

}  // namespace

bool ClocksShown(const TableScale& scale) {
    if (scale.Cs < 1.6) return false;
    switch (scale.WindowSize) {
    case AverageWindow2:
    case LargeWindow: return true;
    // A full screen needs a table area over 1290 x 850. Any other window size shows no clocks.
    case FullScreen: return scale.Table.width() > 1290 && scale.Table.height() > 850;
    default: return false;
    }
}

QRect ClockPlace(const QRect& picture, const QRect& button) {
    const int t = picture.top();
    // Picture top 100 and button top 500 leave a 200-pixel gap below the picture. Half of it is
    // 100, so the top is 100 + 200 + 100 - 36 = 364. Odd gaps round to even, so 50.5 gives 50.
    const int top = t + 200 + int(std::nearbyint((button.top() - t - 200) / 2.0)) - 36;
    return QRect(picture.left() - 7, top, kClockWidth, kClockHeight);
}

// Minute 0 gives kind 1, minute 6 gives 7, and minute 7 gives 1 again.
int FigureKindAt(const QTime& time) { return time.minute() % kFigureKinds + 1; }

int FigureSchedule::Shown(const QTime& now) {
    // Showing the menu during second 1 counts as that second's draw, so a Tick later in the same
    // second does not draw again.
    drawnThisSecond_ = now.second() == 1;
    return FigureKindAt(now);
}

std::optional<int> FigureSchedule::Tick(const QTime& now) {
    // Any other second resets the flag for the next minute's second 1.
    if (now.second() != 1) {
        drawnThisSecond_ = false;
        return std::nullopt;
    }
    if (drawnThisSecond_) return std::nullopt;
    drawnThisSecond_ = true;
    return FigureKindAt(now);
}

QChar FigureLetter(int kind) { return QLatin1Char(Info(kind).Letter); }

QString ShortCount(qint64 value, QString* letter) {
    QString l;
    qint64 shown = value;
    // Division truncates: 1,234,567 gives "1" with "M", 1000 gives "1" with "K", and 999 stays
    // "999". Negative values stay as they are.
    if (value > 999999999) {
        shown = value / 1000000000;
        l = QStringLiteral("G");
    } else if (value > 999999) {
        shown = value / 1000000;
        l = QStringLiteral("M");
    } else if (value > 999) {
        shown = value / 1000;
        l = QStringLiteral("K");
    }
    if (letter) *letter = l;
    return QString::number(shown);
}

// Up to three digits keep their stored size. Four to six are squeezed to widths of 15, 12 and 9 at
// a height of 40. Other lengths get no places, so nothing is drawn.
DigitPlaces DigitPlacesFor(int length) {
    switch (length) {
    case 1: return {{50}, {}};
    case 2: return {{38, 58}, {}};
    case 3: return {{29, 49, 69}, {}};
    case 4: return {{27, 42, 57, 72}, QSize(15, 40)};
    case 5: return {{28, 40, 52, 64, 76}, QSize(12, 40)};
    case 6: return {{15, 24, 33, 42, 51, 60}, QSize(9, 40)};
    default: return {};
    }
}

FigureAnswer ReadFigure(const WebService& web, int kind, bool loggedIn, const QString& nick) {
    FigureAnswer a;
    if (kind == 6 && !loggedIn) kind = 7;
    switch (kind) {
    case 1:
    case 2: {
        TKavStat stat;
        // Kinds 1 and 2 share one statistics read; a failed read returns the default answer with
        // Ok false.
        if (!ReadStatistics(web, 2, stat)) return a;
        a.Ok = true;
        if (kind == 1) {
            a.Number = stat.StatX[3];
            a.Second = stat.StatX[2];
        } else {
            a.Number = stat.StatX[0];
        }
        return a;
    }
    case 3:
    case 4:
    case 5: {
        TKavRecordTable table;
        if (!ReadWorldTable(web, TableOfKind(kind), table)) return a;
        a.Ok = true;
        // Only the first row of the table is used.
        a.Number = table[0].Score;
        a.Nick = table[0].Nick;
        a.Country = table[0].Country;
        return a;
    }
    case 6: {
        const auto kavs = ReadKavs(web, nick);
        if (!kavs) return a;
        a.Ok = true;
        a.Number = *kavs;
        return a;
    }
    default: {
        const auto members = ReadMemberCount(web);
        if (!members) return a;
        a.Ok = true;
        a.Number = *members;
        return a;
    }
    }
}

WorldFigure ComposeFigure(int kind, bool loggedIn, const FigureAnswer& answer) {
    WorldFigure f;
    f.Kind = qBound(1, kind, kFigureKinds);
    f.Letter = FigureLetter(f.Kind);
    // The digit letter follows the kind asked for, while the icon, hint and text follow the kind
    // shown. A guest asked for kind 6 sees kind 7 with letter L.
    f.Shown = f.Kind == 6 && !loggedIn ? 7 : f.Kind;
    const KindInfo& info = Info(f.Shown);
    f.Icon = QString::fromLatin1(info.Icon);
    f.Hint = Word(info);
    f.Connected = answer.Ok;
    if (!answer.Ok) {
        // The text stays "00". The hint becomes the kind's words, its separator and the translated
        // "NO CONNECT".
        f.Hint += QString::fromLatin1(info.NoConnect) + TrQIn("Clocks", "NO CONNECT");
        return f;
    }
    switch (f.Shown) {
    case 1: {
        // The percentage of Number out of Number + Second, rounded: 30 and 10 give 75. With no
        // games the text is "0".
        const qint64 games = answer.Number + answer.Second;
        f.Text = games > 0 ? QString::number(qint64(std::nearbyint(double(answer.Number) * 100.0 / double(games))))
                           : QStringLiteral("0");
        break;
    }
    case 2: f.Text = ShortCount(answer.Number, &f.Short); break;
    case 3:
    case 4:
    case 5:
        // A nick of "#" adds "No" to the hint and leaves the text "00".
        if (answer.Nick == QLatin1String("#")) {
            f.Hint += TrQIn("Clocks", "No");
            break;
        }
        f.Text = QString::number(answer.Number);
        f.Hint += answer.Nick;
        // Only kind 3 carries a flag.
        if (f.Shown == 3) f.Flag = answer.Country;
        break;
    default: f.Text = QString::number(answer.Number); break;
    }
    return f;
}

}  // namespace pelko
