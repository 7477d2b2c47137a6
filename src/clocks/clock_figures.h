// The arithmetic of the menu clocks: when the panels show, where they stand,
// which world figure a minute shows, how a figure reads and how its digits are
// laid out. The figure read blocks and is meant to run off the window thread;
// turning its answer into what the panel shows does not.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTime>

#include <optional>

#include "table_layout.h"
#include "web_endpoints.h"

namespace pelko {

inline constexpr int kClockWidth = 115;
inline constexpr int kClockHeight = 64;
inline constexpr int kFigureKinds = 7;

// Only at "Average window 2", "Large window" and a full screen wider than 1290 and
// higher than 850, and never below a card scale of 1.6.
bool ClocksShown(const TableScale& scale);
// The panel under a decorative picture (`picture`, 200 high) above `button`.
QRect ClockPlace(const QRect& picture, const QRect& button);

// m mod 7 + 1 for the minute of `time`.
int FigureKindAt(const QTime& time);

// Decides, tick by tick, when the world figure is drawn: at once when the menu
// shows, then once at second 1 of every minute.
class FigureSchedule {
public:
    // The menu screen has just been shown.
    int Shown(const QTime& now);
    // A refresh tick: the kind to draw now, or nothing.
    std::optional<int> Tick(const QTime& now);

private:
    bool drawnThisSecond_ = false;
};

// The colour letter of a kind's digit pictures: R A G Y V L N for kinds 1..7.
QChar FigureLetter(int kind);

// Kind 2 shortens its number: up to 999 as it is, then K, M and G.
QString ShortCount(qint64 value, QString* letter);

// Where the digits of a figure of `length` characters go: their x positions, and
// the size they are drawn at (an invalid size: as stored). No places beyond six.
struct DigitPlaces {
    QList<int> X;
    QSize Size;
};
DigitPlaces DigitPlacesFor(int length);

// What the service answered for a kind.
struct FigureAnswer {
    bool Ok = false;
    qint64 Number = 0;      // kinds 1, 2, 6, 7; kinds 3..5: the leader's score
    qint64 Second = 0;      // kind 1: the wins beside the losses in Number
    QString Nick = QStringLiteral("#");     // kinds 3..5: the leader
    QString Country = QStringLiteral("#");  // kind 3: the leader's country code
};

// Reads the figure of `kind` (blocking). A guest asked for kind 6 is read as kind 7.
FigureAnswer ReadFigure(const WebService& web, int kind, bool loggedIn, const QString& nick);

// What the world panel shows.
struct WorldFigure {
    int Kind = 1;            // the kind asked for
    int Shown = 1;           // the kind whose figure, icon and hint are shown
    QChar Letter = 'R';      // the digit pictures' colour letter (of the kind asked)
    QString Text = QStringLiteral("00");
    QString Hint;
    QString Icon;            // "Windows", "Android", "Account48", "GKavs128"
    QString Flag;            // kind 3: the leader's country code
    QString Short;           // kind 2: K, M or G
    bool Connected = false;
};
WorldFigure ComposeFigure(int kind, bool loggedIn, const FigureAnswer& answer);

}  // namespace pelko
