/*
 * Runs a standalone demonstration of the card table: RunTableDemo sizes a TableWidget for the
 * requested window size, gives it a background and card pictures, and lays it out. DealDemo then
 * fills it with fixed hands, score plates, deal info, chat lines, seat timers and button texts. A
 * two-second timer then calls FillTable with a rising phase, so the seats' speech captions rotate
 * until the application's event loop ends.
 */
#include "table_demo_window.h"

#include "asset_package.h"
#include "lang.h"
#include "table_colour.h"
#include "table_widget.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace pelko {
namespace {

QImage DemoBackground(const TableScale& scale) {
    QImage background;
    // Small scales use the FonG picture as it is; larger ones load FonGB and stretch it to the
    // table size. A missing resource leaves a null image, which is returned unscaled.
    if (const auto bytes = BuiltinResource(ResourceType::Jpeg, scale.IsSmall() ? "FonG" : "FonGB"))
        background.loadFromData(*bytes);
    if (!background.isNull() && !scale.IsSmall())
        background = background.scaled(scale.Table, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return background;
}

// Captions rotate through the five colours so that every strip shows.
struct DemoCaption {
    const char* Text;
    char Colour;
};

void FillTable(TableWidget& table, int phase) {
    const DemoCaption captions[5] = {{"I`ll be I", 'y'}, {"I Wore Out", 'r'}, {"That`s All", 'g'},
                                     {"I`ll be I, II", 'b'}, {"Pass", 'o'}};
    for (int seat = 1; seat <= 3; ++seat) {
        // Seat s shows caption (s - 1 + phase) mod 5: phase 0 gives seats 1..3 captions 1..3,
        // phase 1 gives captions 2..4, and after five phases the cycle repeats; each caption keeps
        // its colour letter.
        const DemoCaption& c = captions[(seat - 1 + phase) % 5];
        table.ShowSpeech(seat, TrQ(c.Text), c.Colour);
    }
}

void DealDemo(TableWidget& table) {
    const QString hidden[] = {QStringLiteral("\u0422\u0447"), QStringLiteral("9\u043F"), QStringLiteral("\u0412\u0431")};
    table.SetHand(1, {hidden[0], hidden[1], hidden[2]});
    // The burnt seat shows its cards: 10 + 9 + queen + king = 26.
    table.SetHand(2, {QStringLiteral("1\u043A"), QStringLiteral("9\u0447"), QStringLiteral("\u0414\u043F"),
                      QStringLiteral("\u041A\u0431")});
    table.SetHand(3, {QStringLiteral("\u0422\u043F"), QStringLiteral("7\u0431"), QStringLiteral("\u0412\u0447"),
                      QStringLiteral("No"), QStringLiteral("##")});
    table.DrawHand(1, false);
    table.DrawHand(2, true);
    table.DrawHand(3, false);

    table.SetSignedDisplay(true);
    table.SetRuleOptions({false, true, false});
    table.SetSeatCounter(2, 3);
    table.DrawScorePlate(1, 1, true, 2, 1, 40, -85);
    table.DrawScorePlate(2, 2, true, 3, 2, -20, 125);
    table.DrawScorePlate(3, 2, true, 1, 1, 60, 230);

    table.SetDealInfo(7, 37, 25);
    table.DrawDealInfo();

    table.SetChatVisible(true);
    table.AddChatLine(1, QStringLiteral("hHello, all!"));
    table.AddChatLine(2, QStringLiteral("hGood luck"));
    table.AddChatLine(3, QStringLiteral("hNice cards, my friend!"));
    table.AddChatLine(1, QStringLiteral("hWell played"));

    table.SetSeatTimersVisible(true);
    table.ShowSeatTimer(1, 5);
    table.ShowSeatTimer(2, 14);
    table.ShowSeatTimer(3, -1);

    table.Button7->setText(TrQ("That`s All"));
    table.Button8->setText(TrQ("Take Card..."));
    table.Button12->setText(TrQ("Open Cards"));
    table.Edit1->setText(QStringLiteral("Mr.X"));
    FillTable(table, 0);
}

}  // namespace

int RunTableDemo(int windowSize) {
    TableWidget table;
    table.setWindowTitle(QStringLiteral("Pelko"));
    QSize client;
    // Only full screen needs the screen's size; for other sizes an empty client size goes to
    // ScaleFor.
    if (windowSize == FullScreen) client = QGuiApplication::primaryScreen()->geometry().size();
    const TableScale scale = ScaleFor(windowSize, client);
    table.SetScale(scale);
    table.SetBackground(DemoBackground(scale), TableColour(0, 2, false));
    CardPictures cards = LoadBuiltinCardPictures(PictureClass(scale.Cs), 5);
    cards.BuiltinFaces = cards.BuiltinBack = true;  // drawn at the cell's size
    cards.BackPicture = 5;
    table.SetCardPictures(cards);
    table.LayoutTable();
    DealDemo(table);
    table.setFixedSize(scale.Table);
    if (windowSize == FullScreen) {
        table.showFullScreen();
    } else {
        table.show();
    }
    int phase = 0;
    QTimer turn;
    // The lambda holds table and phase by reference, which stays valid because exec blocks inside
    // this function while they exist; phase rises by one each time the timer fires.
    QObject::connect(&turn, &QTimer::timeout, [&] { FillTable(table, ++phase); });
    turn.start(2000);
    // Returns the application's exit code once its event loop ends.
    return QApplication::exec();
}

}  // namespace pelko
