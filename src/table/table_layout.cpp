/*
 * Turns the window size setting into a TableScale and maps base rectangles onto it.
 * ComputeTableLayout scales each base rectangle through ScaledRect. It then places the name field,
 * the send button and the seat timers relative to those results, so the scaled rectangles must
 * come first. HandFan spaces cards inside a hand area, and all rounding goes through RoundEven.
 */
#include "table_layout.h"

#include <algorithm>
#include <cmath>

namespace pelko {

int RoundEven(double v) {
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless somebody changed it; do not depend on that.
    const double r = std::round(v);
    // Only exact halves are special: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        const double down = std::floor(v);
        return static_cast<int>(std::fmod(down, 2.0) == 0.0 ? down : down + 1.0);
    }
    return static_cast<int>(r);
}

TableScale ScaleFor(int windowSize, QSize clientArea) {
    TableScale s;
    s.WindowSize = windowSize;
    switch (windowSize) {
    // Each axis is scaled by the client area against the base table, and Cs, the smaller factor,
    // keeps shapes undistorted. A zero area counts as 1 pixel.
    case FullScreen: {
        const int w = std::max(1, clientArea.width());
        const int h = std::max(1, clientArea.height());
        s.Table = QSize(w, h);
        s.Sx = double(w) / kBaseTableWidth;
        s.Sy = double(h) / kBaseTableHeight;
        s.Cs = std::min(s.Sx, s.Sy);
        return s;
    }
    case AverageWindow1:
        s.Table = QSize(990, 650);
        s.Sx = s.Sy = s.Cs = 1.3;
        return s;
    case AverageWindow2:
        s.Table = QSize(1290, 850);
        s.Sx = s.Sy = s.Cs = 1.7;
        return s;
    case LargeWindow:
        s.Table = QSize(1520, 1000);
        s.Sx = s.Sy = s.Cs = 2.0;
        return s;
    // Any unknown size falls back to the small window with the TableScale defaults.
    default:
        s.WindowSize = SmallWindow;
        return s;
    }
}

const char* WindowSizeHint(int windowSize) {
    switch (windowSize) {
    case SmallWindow: return "760 x 500";
    case AverageWindow1: return "990 x 650";
    case AverageWindow2: return "1290 x 850";
    case LargeWindow: return "1520 x 1000";
    default: return "";
    }
}


QSize CardCell(double cs, bool wideDeck) {
    // Class 0 scales the base cell, so cs 1.3 with a narrow deck gives 79 x 125; classes 1 and
    // other take fixed cells.
    switch (PictureClass(cs)) {
    case 1: return {71, 96};
    case 0: return {RoundEven((wideDeck ? 71 : 61) * cs), RoundEven(96 * cs)};
    default: return {wideDeck ? 146 : 126, 198};
    }
}

int NarrowDeckSpacing(bool wideDeck, int windowSize) {
    return (wideDeck || windowSize == SmallWindow) ? 0 : 5;
}

QRect ScaledRect(const BaseRect& b, const TableScale& s) {
    if (b.IsEmpty()) return {};
    // Positions scale by their own axis and are shifted by half the difference to Cs, which keeps
    // the Cs-sized box centred. Sx 2, Cs 1.5, L 100 and W 40 give left 200 + 10 = 210 and width
    // 60.
    const int left = RoundEven(s.Sx * b.L) + RoundEven((s.Sx - s.Cs) * b.W() / 2);
    const int top = RoundEven(s.Sy * b.T) + RoundEven((s.Sy - s.Cs) * b.H() / 2);
    return {left, top, RoundEven(s.Cs * b.W()), RoundEven(s.Cs * b.H())};
}

const std::array<BaseRect, 4> kHandAreaBase{{{20, 10, 310, 106}, {450, 10, 740, 106}, {100, 395, 660, 491}, {}}};
const std::array<BaseRect, 4> kPlateBase{{{88, 140, 243, 235}, {518, 140, 673, 235}, {88, 280, 243, 375}, {}}};
const std::array<BaseRect, 4> kSpeechBase{{{85, 115, 245, 135}, {515, 115, 675, 135}, {300, 370, 460, 390}, {}}};
const BaseRect kDealInfoBase{320, 5, 440, 155};
const BaseRect kChatStripBase{620, 373, 750, 463};

TableLayout ComputeTableLayout(const TableScale& scale, bool wideDeck) {
    TableLayout l;
    l.Scale = scale;
    l.Cell = CardCell(scale.Cs, wideDeck);
    const auto s = [&](double v) { return scale.S(v); };
    for (int i = 0; i < 4; ++i) {
        l.HandArea[i] = ScaledRect(kHandAreaBase[i], scale);
        // Hand areas keep their scaled top but take the card cell height; the empty fourth seat
        // stays null.
        if (!l.HandArea[i].isNull()) l.HandArea[i].setHeight(l.Cell.height());
        l.Plate[i] = ScaledRect(kPlateBase[i], scale);
        l.Speech[i] = ScaledRect(kSpeechBase[i], scale);
    }
    l.DealInfo = ScaledRect(kDealInfoBase, scale);
    l.ChatStrip = ScaledRect(kChatStripBase, scale);

    // The name field and the send button sit under the chat strip.
    const QRect& m = l.ChatStrip;
    const int stripBottom = m.top() + m.height();
    const int stripRight = m.left() + m.width();
    // The 20-high field is centred against the 35-high send button and leaves 36 units of the
    // strip width for the button and a gap.
    l.NameField = QRect(m.left(), stripBottom + s(1) + RoundEven((s(35) - s(20)) / 2.0), m.width() - s(36), s(20));
    l.NameFieldFontHeight = s(14);
    l.SendButton = QRect(stripRight - s(35), stripBottom + s(1), s(35), s(35));

    const int left = RoundEven(scale.Sx * 495);
    const int width = RoundEven(scale.Sx * 200);
    const double top0 = scale.Sy * 280;
    l.ActionButton[0] = QRect(left, RoundEven(top0), width, s(30));
    l.ActionButton[1] = QRect(left, RoundEven(top0 + scale.Sy * 30), width, s(30));
    l.ActionButton[2] = QRect(left, RoundEven(top0 + 2 * scale.Sy * 30), width, s(30));

    // Seat timers are squares as high as the speech caption.
    for (int i = 0; i < 2; ++i) {
        const QRect& c = l.Speech[i];
        l.SeatTimer[i] = QRect(c.left() + c.width() + s(10), c.top(), c.height(), c.height());
    }
    const QRect& c3 = l.Speech[2];
    // The third seat's timer sits above its caption, 10 left of the caption's centre.
    l.SeatTimer[2] = QRect(RoundEven((c3.left() + c3.left() + c3.width()) / 2.0) - s(10), c3.top() - s(20) - s(2),
                           c3.height(), c3.height());
    return l;
}

std::vector<int> HandFan(int areaWidth, int n, int cellWidth) {
    std::vector<int> xs;
    if (n <= 0) return xs;
    const int step = cellWidth + 3;
    const int centre = RoundEven(areaWidth / 2.0);
    const double perCard = double(areaWidth) / n;
    xs.reserve(n);
    // Example: area 300 with 3 cards of width 71 gives perCard 100 >= step 74, so x = 150 - 111 +
    // 0, 74 and 148, that is 39, 113 and 187. The n == 1 case also keeps n - 1 out of the divisor
    // below.
    if (perCard >= step || n == 1) {
        // Centred with a 3-pixel gap (a single card always fits the centre).
        for (int i = 1; i <= n; ++i) xs.push_back(RoundEven(centre - n * step / 2.0 + (i - 1) * step));
    } else {
        // Overlapping evenly so that the fan spans the area.
        const int t = static_cast<int>(std::trunc(perCard - (step - perCard) / (n - 1)));
        // Area 300 with 5 cards of width 71 gives perCard 60 and t = trunc(60 - 14 / 4) = 56, so x
        // runs 0 to 224, and the last card ends at 295.
        for (int i = 1; i <= n; ++i) xs.push_back((i - 1) * t);
    }
    return xs;
}

}  // namespace pelko
