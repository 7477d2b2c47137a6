// The table's widgets painted into their surfaces and checked at chosen pixels.
#include "lang.h"
#include "table_paint.h"
#include "table_widget.h"

#include <QTest>

using namespace pelko;

namespace {

// Used both as the table colour and as the exact expected background pixel.
const QRgb kGreen = qRgb(0, 128, 0);

// Small-window scale, a card cell at scale 1.0, green felt and built-in card pictures; the first
// test expects 36 faces in this set.
TablePaintContext SmallContext() {
    TablePaintContext ctx;
    ctx.Scale = ScaleFor(SmallWindow);
    ctx.Cell = CardCell(1.0, true);
    ctx.Colour = kGreen;
    ctx.Cards = LoadBuiltinCardPictures(1, 1);
    return ctx;
}

// The surface is left unfilled, so any green read back must have been painted by the call under
// test.
QImage Surface(QSize size) { return QImage(size, QImage::Format_ARGB32_Premultiplied); }

// The twelve codes of a long hand: sixes to nines and tens of two suits...
QStringList TwelveCards() {
    // Codes are a rank character followed by a suit character; the suit loop is outer, so the last
    // code has rank 9 in the third suit.
    const QString ranks = QStringLiteral("6789");
    const QString suits = QStringLiteral("\u0447\u0431\u043A");
    QStringList codes;
    for (QChar s : suits)
        for (QChar r : ranks) codes << QString(r) + s;
    return codes;
}

// True when some pixel of the area is close to colour c (text is anti-aliased).
bool HasColour(const QImage& img, const QRect& area, QRgb c) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - qRed(c)) + std::abs(qGreen(p) - qGreen(c)) + std::abs(qBlue(p) - qBlue(c)) <= 60)
                return true;
        }
    return false;
}

}  // namespace

class TablePaintTest : public QObject {
    Q_OBJECT

private slots:
    void TwelveCardsInTheSmallWindow() {
        const TablePaintContext ctx = SmallContext();
        QCOMPARE(ctx.Cards.Faces.size(), 36);
        // The hand is painted into a 560x96 surface the size of this area, so pixel coordinates
        // below are relative to it.
        const QRect area(100, 395, 560, 96);
        QImage s = Surface(area.size());
        PaintHand(s, area, {TwelveCards(), {}}, true, ctx);
        // Cards 44 pixels apart; the outline skips the two corner pixels of each side.
        for (int i = 0; i < 12; ++i) {
            const int x = 44 * i;
            QCOMPARE(s.pixel(x + 2, 0), qRgb(0, 0, 0));
            QCOMPARE(s.pixel(x + 2, 95), qRgb(0, 0, 0));
            QCOMPARE(s.pixel(x, 50), qRgb(0, 0, 0));
        }
        QCOMPARE(s.pixel(0, 0), kGreen);
        QCOMPARE(s.pixel(1, 0), kGreen);
        // The last card: its right side, its face, and the table beyond it.
        const QImage lastFace = ctx.Cards.Faces.value(CardResourceCodeOfText(TwelveCards().last()));
        // The last card is 71 pixels wide: x 484..554 with its outline at 554, and 555 is felt.
        QCOMPARE(s.pixel(484 + 70, 50), qRgb(0, 0, 0));
        QCOMPARE(s.pixel(484 + 70, 1), kGreen);
        QCOMPARE(s.pixel(484 + 71, 50), kGreen);
        // The face picture is drawn one pixel in from the outline, so face pixel (34, 47) appears
        // at (519, 48). OR with 0xFF000000 makes it opaque for the comparison.
        QCOMPARE(s.pixel(484 + 35, 48), lastFace.pixel(34, 47) | 0xFF000000u);
    }

    void EmptySlotsOutlinesAndBacks() {
        const TablePaintContext ctx = SmallContext();
        const QRect area(20, 10, 290, 96);
        QImage s = Surface(area.size());
        // Two cards centred: x = round(145 - 74) = 71 and 145.
        PaintHand(s, area, {{QStringLiteral("No"), QStringLiteral("##")}, {}}, false, ctx);
        // Row 0 starts its outline two pixels in, at 73, while the corner pixel (72, 1) is drawn
        // dark.
        QCOMPARE(s.pixel(73, 0), qRgb(0, 0, 0));
        QCOMPARE(s.pixel(72, 1), qRgb(0, 0, 0));    // darkened corner
        QCOMPARE(s.pixel(71 + 69, 94), qRgb(0, 0, 0));
        QCOMPARE(s.pixel(71 + 30, 50), kGreen);      // empty inside
        // The second slot at 145 stays felt both on its top edge and inside.
        QCOMPARE(s.pixel(147, 0), kGreen);           // "##" draws nothing
        QCOMPARE(s.pixel(145, 50), kGreen);

        // A hidden hand shows the back; a marker "#" adds nothing.
        const QStringList three{QStringLiteral("6\u0447"), QStringLiteral("7\u0431"), QStringLiteral("8\u043A")};
        // Three cards step 74 pixels around the centre 145, so they start at 145 - 111 = 34, then
        // 108 and 182.
        PaintHand(s, area, {three, {}}, false, ctx);
        QCOMPARE(s.pixel(34 + 1 + 30, 1 + 40), ctx.Cards.Back.pixel(30, 40) | 0xFF000000u);
        PaintHand(s, area, {three, {}}, true, ctx);
        // The first code's face is looked up under the key "Ch06".
        QCOMPARE(s.pixel(34 + 1 + 30, 1 + 40), ctx.Cards.Faces.value(QStringLiteral("Ch06")).pixel(30, 40) | 0xFF000000u);

        // A marker other than "#" draws the deck's "X" + marker picture over the face.
        TablePaintContext marked = ctx;
        QImage dot(10, 10, QImage::Format_ARGB32);
        dot.fill(qRgb(255, 0, 0));
        marked.Cards.Faces.insert(QStringLiteral("X*"), dot);
        // Only the second card has the "*" marker; its "X*" picture is the red dot, drawn at the
        // card's top-left so (113, 5) turns red.
        PaintHand(s, area, {three, {QStringLiteral("#"), QStringLiteral("*"), QStringLiteral("#")}}, true, marked);
        QCOMPARE(s.pixel(108 + 5, 5), qRgb(255, 0, 0));
        QVERIFY(s.pixel(34 + 5, 5) != qRgb(255, 0, 0));
        // Backs carry no marker.
        PaintHand(s, area, {three, {QStringLiteral("#"), QStringLiteral("*"), QStringLiteral("#")}}, false, marked);
        QVERIFY(s.pixel(108 + 5, 5) != qRgb(255, 0, 0));
    }

    // Uses the AverageWindow2 scale and card pictures (0, 1). The surface is 4 pixels wider than
    // the cell and prefilled green, so anything the face paints outside the cell would show.
    void BigClassesRoundTheCorners() {
        TablePaintContext ctx;
        ctx.Scale = ScaleFor(AverageWindow2);
        ctx.Cell = CardCell(ctx.Scale.Cs, true);
        ctx.Colour = kGreen;
        ctx.Cards = LoadBuiltinCardPictures(0, 1);
        QImage s = Surface(ctx.Cell + QSize(4, 0));
        s.fill(kGreen);
        QPainter p(&s);
        DrawCardFace(p, 0, 0, QStringLiteral("\u0422\u043F"), ctx);
        p.end();
        // Both the top-left and bottom-right corner pixels stay green, while row 3 in the middle
        // is painted.
        QCOMPARE(s.pixel(0, 0), kGreen);  // the corner is cut off
        QCOMPARE(s.pixel(ctx.Cell.width() - 1, ctx.Cell.height() - 1), kGreen);
        QVERIFY(s.pixel(ctx.Cell.width() / 2, 3) != kGreen);
        QCOMPARE(s.pixel(ctx.Cell.width() + 1, 50), kGreen);
    }

    void SpeechFontShrinks() {
        const TablePaintContext ctx = SmallContext();
        const QRect place(85, 115, 160, 20);
        QImage s = Surface(place.size());
        // PaintSpeech returns the font size it drew at; a text of only blanks returns 0 and leaves
        // the felt untouched.
        QCOMPARE(PaintSpeech(s, place, QStringLiteral("   "), 'y', ctx), 0);
        QCOMPARE(s.pixel(80, 10), kGreen);
        QCOMPARE(PaintSpeech(s, place, QStringLiteral("Pass"), 'y', ctx), 18);
        // Some ink must reach either the left side or the top middle of the place.
        QVERIFY(s.pixel(2, 10) != kGreen || s.pixel(80, 2) != kGreen);

        // A text about 160 pixels wide at the normal size is drawn at base size 16.
        const QString face = ctx.Fonts.FaceOf(FontRole::Serif);
        const QFontMetrics normal(CellFont(face, 18, false));
        QString text;
        while (normal.horizontalAdvance(text) < 156) text += QLatin1Char('a');
        const int at16 = QFontMetrics(CellFont(face, 16, false)).horizontalAdvance(text);
        // Guards the test's premise that the same text at size 16 is no wider than 150, printing
        // both widths if a local font breaks it.
        QVERIFY2(at16 <= 150, qPrintable(QStringLiteral("%1 / %2").arg(normal.horizontalAdvance(text)).arg(at16)));
        QCOMPARE(PaintSpeech(s, place, text, 'b', ctx), 16);
        // Twice the text no longer fits at 16 and comes out at 14.
        QCOMPARE(PaintSpeech(s, place, text + text, 'g', ctx), 14);
        // Trailing blanks do not count.
        QCOMPARE(PaintSpeech(s, place, QStringLiteral("Pass") + QString(60, QLatin1Char(' ')), 'r', ctx), 18);
    }

    void PlateFieldsAndSentinels() {
        const TablePaintContext ctx = SmallContext();
        const QRect place(88, 140, 155, 95);
        QImage s = Surface(place.size());
        // Passed empty; later checks compare regions against it, so PaintPlate must leave the
        // plain plate in it.
        QImage clean;
        PlateRequest r;
        r.ShowBackground = true;
        r.Top = 125;
        r.Middle = 40;
        r.PairLeft = 1;
        r.PairRight = 2;
        r.TurnMark = 1;
        PaintPlate(s, clean, place, 1, r, ctx);
        // Field rectangles inside the 155x95 plate: the top line, the middle figure, the bid:place
        // pair at the right, and the turn mark at the left.
        const QRect top(15, 15, 125, 31), middle(55, 50, 45, 31), pair(105, 50, 35, 31), mark(15, 50, 35, 31);
        QVERIFY(HasColour(s, top, qRgb(255, 0, 255)));
        QVERIFY(HasColour(s, middle, qRgb(0, 0, 255)));
        // Top 125 shows magenta and Middle 40 shows blue.
        QVERIFY(HasColour(s, pair, qRgb(128, 0, 0)));  // bid 1, place 2: lost
        QVERIFY(s.copy(mark) != clean.copy(mark));

        // Leave: nothing changes; erase: the clean field comes back.
        const QImage before = s.copy();
        PlateRequest keep;
        // A default request changes nothing, pixel for pixel.
        PaintPlate(s, clean, place, 1, keep, ctx);
        QCOMPARE(s, before);
        PlateRequest erase;
        erase.Top = kPlateErase;
        erase.PairLeft = erase.PairRight = kPlateErase;
        erase.TurnMark = 2;
        // kPlateErase on Top and the pair, with TurnMark 2, copies those fields back from clean.
        // Middle is not set, so it keeps what it had.
        PaintPlate(s, clean, place, 1, erase, ctx);
        QCOMPARE(s.copy(top), clean.copy(top));
        QCOMPARE(s.copy(pair), clean.copy(pair));
        QCOMPARE(s.copy(mark), clean.copy(mark));
        QCOMPARE(s.copy(middle), before.copy(middle));

        // The signed display of the game's end; the seat's win counter.
        PlateRequest end;
        end.Top = 125;
        end.SignedDisplay = true;
        end.PairLeft = 2;
        end.PairRight = 1;
        end.SeatCounter = 3;
        end.ShowSeatCounter = true;
        // Plate 2 with the signed display draws 125 in red instead of magenta and the pair 2:1 in
        // navy. The seat counter 3 shows blue in the top-right corner.
        PaintPlate(s, clean, place, 2, end, ctx);
        QVERIFY(HasColour(s, top, qRgb(255, 0, 0)));
        QVERIFY(!HasColour(s, top, qRgb(255, 0, 255)));
        QVERIFY(HasColour(s, pair, qRgb(0, 0, 128)));
        QVERIFY(HasColour(s, QRect(120, 15, 20, 20), qRgb(0, 0, 255)));
        end.ShowSeatCounter = false;
        end.Top = -7;
        // With the counter hidden the corner loses its blue, and -7 stays magenta even under the
        // signed display.
        PaintPlate(s, clean, place, 2, end, ctx);
        QVERIFY(!HasColour(s, QRect(120, 15, 20, 20), qRgb(0, 0, 255)));
        QVERIFY(HasColour(s, top, qRgb(255, 0, 255)));  // negative stays magenta
    }

    void ChatLinesAndCyclePosition() {
        const TablePaintContext ctx = SmallContext();
        ChatLines lines{};
        // The first character of the passed text is dropped, so "hHello" is stored as "Hello".
        AddChatLine(lines, 2, QStringLiteral("hHello"), ctx);
        QCOMPARE(lines[0].Text, QStringLiteral("Hello"));
        QCOMPARE(lines[0].Seat, 2);
        AddChatLine(lines, 1, QStringLiteral("hA rather long line of chat text"), ctx);
        QVERIFY(lines[1].Text.endsWith(QStringLiteral("...")));
        // The 31-character text loses 12 characters and gains "...", leaving 22.
        QCOMPARE(lines[1].Text.size(), QStringLiteral("A rather long line of chat text").size() - 12 + 3);
        AddChatLine(lines, 3, QStringLiteral("hMmmmmmmmmm"), ctx);
        AddChatLine(lines, 4, QStringLiteral("hfour"), ctx);
        // The fifth line drops the oldest ("Hello", seat 2) and moves the rest up. Index 0 becomes
        // the shortened seat-1 line and index 3 holds "five".
        AddChatLine(lines, 1, QStringLiteral("hfive"), ctx);
        QCOMPARE(lines[0].Seat, 1);
        QVERIFY(lines[0].Text.endsWith(QStringLiteral("...")));
        QCOMPARE(lines[3].Text, QStringLiteral("five"));
        const QFont font = ChatFont(ctx);
        const QString fits = ShortenChatText(QStringLiteral("Mmmmmmmmmmmm"), font, ctx.S(85));
        // The result either fits in 85 pixels once the "..." is removed, or has shrunk to just the
        // 3 dots.
        QVERIFY(QFontMetrics(font).horizontalAdvance(fits.chopped(3)) <= 85 || fits.size() == 12 - 12 + 3);

        // CyclePosition gives ((game - 1) % per) + 1. For 37 and 25 that is 36 % 25 + 1 = 12, and
        // 50 gives 25 rather than 0.
        const struct { int game, per, pos; } cases[] = {{37, 25, 12}, {25, 25, 25}, {50, 25, 25}, {1, 25, 1}, {9, 1, 1}};
        for (const auto& c : cases) QCOMPARE(CyclePosition(c.game, c.per), c.pos);
    }

    void EngineRequestsRepaintOnlyTheirWidget() {
        TableWidget table;
        table.SetCardPictures(LoadBuiltinCardPictures(1, 1));
        table.LayoutTable();
        // Compares surfaces by position, which assumes findChildren lists the widgets in the same
        // order on each call.
        const auto snapshot = [&] {
            QList<QImage> all;
            for (auto* w : table.findChildren<TablePictureWidget*>()) all << w->Surface;
            return all;
        };
        const auto changed = [&](const QList<QImage>& before) {
            QStringList names;
            const auto widgets = table.findChildren<TablePictureWidget*>();
            for (int i = 0; i < widgets.size(); ++i)
                if (widgets[i]->Surface != before[i]) names << widgets[i]->objectName();
            return names;
        };
        auto before = snapshot();
        // A caption for seat 2 may touch only ImageSay2.
        table.RepaintCaption(2, {"Pass", 'o'});
        QCOMPARE(changed(before).join(","), QStringLiteral("ImageSay2"));

        before = snapshot();
        TSeat seat;
        seat.Count = 2;
        // The test fills Cards[1] and Cards[2] to go with Count 2.
        seat.Cards[1].Code = {'6', char(0xF7)};  // 6 of hearts
        seat.Cards[2].Code = {char(0xD2), char(0xEF)};  // ace of spades
        table.RepaintHand(1, seat, false);
        QCOMPARE(changed(before).join(","), QStringLiteral("ImageCards1"));

        before = snapshot();
        PlateFigures plate;
        plate.Score = 10;
        table.RepaintPlate(3, plate);
        QCOMPARE(changed(before).join(","), QStringLiteral("ImageTab3"));

        before = snapshot();
        DealPanel panel;
        panel.RoundNo = 3;
        panel.GameNo = 37;
        table.RepaintDealPanel(panel);
        QCOMPARE(changed(before).join(","), QStringLiteral("ImageKon"));
        // Game 37 with 25 per cycle reads as 12, as CyclePosition gives.
        QCOMPARE(table.DealHint(), QStringLiteral("Game: 12 / 25"));

        // Each button takes text, enabled and visible, in the order Button7, Button8, Button12.
        table.RepaintButtons({"That`s All", true, true}, {"Take Card...", false, true}, {"", false, false});
        QCOMPARE(table.Button7->text(), QStringLiteral("That`s All"));
        QVERIFY(!table.Button8->isEnabled());
        QVERIFY(table.Button12->isHidden());
    }

    // A plate's balloon explains its "bid:place" figures in the language of the moment.
    void PlateBalloonExplainsBidAndPlace() {
        TableWidget table;
        table.LayoutTable();
        const struct { int language; const char* title; const char* bid; } cases[] = {
            {kEnglish, "Bid : place", "I`ll be I, II"},
            {kRussian, "Заявка : место", "Буду I, II"},
            {kGerman, "Gebot : Platz", "Ich nehme I, II"},
        };
        for (const auto& c : cases) {
            // Every case must carry the title and the bid text, and no "%1" may be left unfilled.
            // English is set back afterwards because SetLanguage is not tied to this table.
            SetLanguage(c.language);
            table.RepaintPlate(1, PlateFigures{});
            // Plate 1 is ImageTab[0]; the array is indexed from 0.
            const QString hint = table.ImageTab[0]->toolTip();
            QVERIFY2(hint.contains(QString::fromUtf8(c.title)) && hint.contains(QString::fromUtf8(c.bid)), qPrintable(hint));
            QVERIFY(!hint.contains(QLatin1String("%1")));
        }
        SetLanguage(kEnglish);
    }

    void SeatCounterFollowsRepeatedPrizes() {
        TableWidget table;
        table.LayoutTable();
        const QRect corner(120, 15, 20, 20);
        // Of these rule sets, only the one with just the third flag set hides the counter in the
        // plate's top-right corner.
        const struct { TRuleOptions rules; bool shown; } cases[] = {
            {{false, false, true}, false},  // "Short Pelko" alone shows no counter
            {{false, true, false}, true},
            {{true, true, true}, true},
        };
        for (const auto& c : cases) {
            table.SetRuleOptions(c.rules);
            table.SetSeatCounter(2, 4);
            table.DrawScorePlate(2, 2, true, 0, 3, 10, 100);
            QCOMPARE(HasColour(table.ImageTab[1]->Surface, corner, qRgb(0, 0, 255)), c.shown);
        }
        // Through the engine's plate request.
        PlateFigures plate;
        plate.Score = 100;
        plate.Wins = 2;
        plate.ShowWins = true;
        // With default rules, ShowWins in the plate request still makes the counter show.
        table.SetRuleOptions({});
        table.RepaintPlate(1, plate);
        QVERIFY(HasColour(table.ImageTab[0]->Surface, corner, qRgb(0, 0, 255)));
    }

    void LayoutPlacesTheWidgets() {
        TableWidget table;
        table.SetScale(ScaleFor(LargeWindow));
        table.LayoutTable();
        // The large scale gives a 1520x1000 table, and each surface matches its widget's size.
        QCOMPARE(table.size(), QSize(1520, 1000));
        QCOMPARE(table.ImageTab[1]->geometry(), QRect(1036, 280, 310, 190));
        QCOMPARE(table.ImageTab[1]->Surface.size(), QSize(310, 190));
        QCOMPARE(table.ImageCards[2]->geometry(), QRect(200, 790, 1120, 198));
        QCOMPARE(table.Button8->geometry(), QRect(990, 620, 400, 60));
        QCOMPARE(table.Button7->ColorSB(), TColorSB::DRed);
        QCOMPARE(table.Button7->font().pixelSize() > 0, true);
        // After SetTableDesign the table is laid out again, and then Button7 uses DCards with the
        // given font colour and ImageCards[3] is hidden.
        table.SetTableDesign(true, QColor(250, 240, 200));
        table.LayoutTable();
        QCOMPARE(table.Button7->ColorSB(), TColorSB::DCards);
        QCOMPARE(table.Button7->FontColor(), QColor(250, 240, 200));
        QVERIFY(table.ImageCards[3]->isHidden());
    }
};

QTEST_MAIN(TablePaintTest)
#include "table_paint_qtest.moc"
