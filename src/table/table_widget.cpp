/*
 * Builds the table as picture widgets, each holding a device-pixel Surface, plus three action
 * buttons, a name field and a send button. All of them sit on one widget that paints only the
 * table colour and background. LayoutTable must run after the set-up calls: it computes every
 * rectangle, resizes the surfaces, erases them back to the background, and resets markers and
 * cached clean plates. Each drawing call paints into a widget's Surface through the shared context
 * ctx_ and then calls Refresh; the Repaint methods turn engine records into those calls. Seats are
 * numbered 1 to 3 and stored at index seat - 1.
 */
#include "table_widget.h"

#include "lang.h"

#include <QPaintEvent>
#include <QPainter>

namespace pelko {

// The hint is built anew from the current translations at each call, so it follows a language
// change. Both the title and the text are HTML-escaped before they go into the markup.
QString PlateHint() {
    const QString explanation =
        TrQIn("PlateHint", "the bid of the round (1 %1, 2 %2, 3 %3) and the place taken in it (1, 2 or 3); "
                           "dark red when the place falls short of the bid")
            .arg(TrQ("I`ll be I"), TrQ("I`ll be I, II"), TrQ("Pass"));
    return QStringLiteral("<b>%1</b><br>%2").arg(TrQIn("PlateHint", "Bid : place").toHtmlEscaped(),
                                                explanation.toHtmlEscaped());
}

TablePictureWidget::TablePictureWidget(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // Tells Qt the widget covers its whole area itself, so Qt does not clear it before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TablePictureWidget::Place(const QRect& rect) {
    setGeometry(rect);
    // The surface holds device pixels, so that a HiDPI screen gets sharp cards.
    const qreal dpr = devicePixelRatioF();
    // The surface is recreated only when the logical size or the ratio changed; otherwise it keeps
    // its old pixels. Example: a 100 x 40 rectangle at dpr 2 gives a 200 x 80 image whose
    // device-independent size is 100 x 40.
    if (Surface.deviceIndependentSize().toSize() != rect.size() || Surface.devicePixelRatio() != dpr) {
        Surface = rect.isEmpty() ? QImage() : QImage(rect.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        Surface.setDevicePixelRatio(dpr);
    }
    // An empty rectangle hides the widget and leaves it with a null surface, which paintEvent
    // skips.
    setVisible(!rect.isEmpty());
}

void TablePictureWidget::paintEvent(QPaintEvent*) {
    if (Surface.isNull()) return;
    QPainter p(this);
    // drawImage honours the surface's device pixel ratio, so the device-pixel image fills exactly
    // the logical widget area.
    p.drawImage(0, 0, Surface);
}

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < 4; ++i) {
        ImageCards[i] = new TablePictureWidget(QStringLiteral("ImageCards%1").arg(i + 1), this);
        ImageTab[i] = new TablePictureWidget(QStringLiteral("ImageTab%1").arg(i + 1), this);
        ImageSay[i] = new TablePictureWidget(QStringLiteral("ImageSay%1").arg(i + 1), this);
    }
    ImageKon = new TablePictureWidget(QStringLiteral("ImageKon"), this);
    ImageMemo = new TablePictureWidget(QStringLiteral("ImageMemo"), this);
    for (int i = 0; i < 3; ++i) ImTimer[i] = new TablePictureWidget(QStringLiteral("ImTimer%1").arg(i + 1), this);
    Button7 = new TKavCardsButton(this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button8 = new TKavCardsButton(this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button12 = new TKavCardsButton(this);
    Button12->setObjectName(QStringLiteral("Button12"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BitBtn1 = new TKavCardsButton(QStringLiteral(">"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // The chat and the seat timers start hidden. LayoutTable keeps whatever visibility they have.
    SetChatVisible(false);
    SetSeatTimersVisible(false);
    // Lays the table out once at the default small-window scale, so every widget has a geometry
    // before the main window's set-up calls.
    LayoutTable();
}

void TableWidget::SetFonts(const TableFonts& fonts) { ctx_.Fonts = fonts; }

void TableWidget::SetBackground(const QImage& background, QRgb colour) {
    ctx_.Background = background.isNull() ? QImage() : background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ctx_.Colour = colour;
    // Only this widget repaints here. The picture widgets show their old surfaces until the next
    // LayoutTable erases them to the new background.
    update();
}

void TableWidget::SetCardPictures(const CardPictures& cards) {
    ctx_.Cards = cards;
    ctx_.ForgetScaled();
}

void TableWidget::SetTableDesign(bool fromGraphicsPackage, const QColor& textColour) {
    graphicsDesign_ = fromGraphicsPackage;
    // Only stored; the button styles change at the next LayoutTable.
    designTextColour_ = textColour;
}

void TableWidget::LayoutTable() {
    // The hook runs before any rectangle is computed.
    if (OnLayoutTable) OnLayoutTable();
    const TableScale& scale = scale_;
    layout_ = ComputeTableLayout(scale, ctx_.Cards.WideDeck);
    // The old scale and cell in ctx_ are compared before they are overwritten below. A relayout at
    // the same table size and card cell therefore keeps the scaled copies.
    if (ctx_.Scale.Table != scale.Table || ctx_.Cell != layout_.Cell) ctx_.ForgetScaled();
    ctx_.Scale = scale;
    ctx_.Dpr = devicePixelRatioF();
    ctx_.Cell = layout_.Cell;
    resize(scale.Table);

    for (int i = 0; i < 4; ++i) {
        ImageCards[i]->Place(layout_.HandArea[i]);
        ImageTab[i]->Place(layout_.Plate[i]);
        ImageSay[i]->Place(layout_.Speech[i]);
        // A null clean plate makes the next RepaintPlate ask for the plate background again.
        cleanPlates_[i] = QImage();
        // Fresh seats: no markers, nothing drawn yet.
        hands_[i].Markers = QStringList(hands_[i].Codes.size(), QStringLiteral("#"));
    }
    ImageKon->Place(layout_.DealInfo);
    // Place sets visibility from the rectangle alone, so the chat strip's own flag is read first
    // and restored afterwards. isVisibleTo(this) gives that flag even while the table itself is
    // hidden.
    const bool chatVisible = ImageMemo->isVisibleTo(this);
    ImageMemo->Place(layout_.ChatStrip);
    ImageMemo->setVisible(chatVisible);
    for (int i = 0; i < 3; ++i) {
        // The same preservation as for the chat strip, for each seat timer.
        const bool visible = ImTimer[i]->isVisibleTo(this);
        ImTimer[i]->Place(layout_.SeatTimer[i]);
        ImTimer[i]->setVisible(visible);
    }
    const std::array<TKavCardsButton*, 3> buttons{Button7, Button8, Button12};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setGeometry(layout_.ActionButton[i]);
        // Style and text colour follow the last SetTableDesign call.
        buttons[i]->SetColorSB(graphicsDesign_ ? TColorSB::DCards : TColorSB::DRed);
        buttons[i]->SetFontColor(graphicsDesign_ ? designTextColour_ : QColor(Qt::white));
        // A button that cannot be pressed now shows it: its caption turns silver
        // (and its face fades); one that can turns yellow under the pointer.
        buttons[i]->SetGrayDis(true);
        buttons[i]->SetColorMouse(Qt::yellow);
        buttons[i]->SetLightFont(true);
    }
    Edit1->setGeometry(layout_.NameField);
    BitBtn1->setGeometry(layout_.SendButton);
    BitBtn1->SetColorSB(graphicsDesign_ ? TColorSB::DCards : TColorSB::DRed);
    // The send button keeps white text even in the package design, unlike the action buttons.
    BitBtn1->SetFontColor(Qt::white);
    // Fonts are set after the layout, because the name field's height comes from the new layout_.
    SetTableFonts();

    // Every widget starts as the background under it.
    for (auto* w : {ImageCards[0], ImageCards[1], ImageCards[2], ImageTab[0], ImageTab[1], ImageTab[2], ImageSay[0],
                    ImageSay[1], ImageSay[2], ImageKon, ImageMemo, ImTimer[0], ImTimer[1], ImTimer[2]}) {
        // Widgets with an empty rectangle have no surface and are skipped.
        if (w->Surface.isNull()) continue;
        EraseFromBackground(w->Surface, w->geometry(), ctx_);
        w->Refresh();
    }
    update();
}

void TableWidget::SetTableFonts() {
    // The button font depends on the card size Cs and on whether the window is the small one. One
    // QFont serves the three action buttons and the send button.
    const FontSpec fontSpec = TableButtonFont(ctx_.Fonts, ctx_.Scale.Cs, ctx_.Scale.IsSmall());
    const QFont font = CellFont(fontSpec.Face, fontSpec.PixelHeight, fontSpec.Bold);
    for (auto* b : {Button7, Button8, Button12}) b->setFont(font);
    Edit1->setFont(CellFont(ctx_.Fonts.FaceOf(FontRole::Serif), layout_.NameFieldFontHeight, false));
    BitBtn1->setFont(font);
}

void TableWidget::SetHand(int seat, const QStringList& codes) {
    if (!ValidSeat(seat)) return;
    HandCards& h = hands_[seat - 1];
    h.Codes = codes;
    // The markers follow the number of codes. New slots get "#" (no marker), and existing slots
    // keep their markers.
    h.Markers.resize(codes.size(), QStringLiteral("#"));
}

void TableWidget::SetMarker(int seat, int slot, const QString& marker) {
    // slot is 1-based and must fall within the current markers. An empty marker is stored as "#".
    if (!ValidSeat(seat) || slot < 1 || slot > hands_[seat - 1].Markers.size()) return;
    hands_[seat - 1].Markers[slot - 1] = marker.isEmpty() ? QStringLiteral("#") : marker;
}

void TableWidget::DrawHand(int seat, bool openAll) {
    if (!ValidSeat(seat)) return;
    TablePictureWidget* w = ImageCards[seat - 1];
    // The built-in deck's corner letters follow the language, like every caption.
    ctx_.Language = Language();
    // Seat 3's cards are always face up; the other seats' cards only when openAll is set.
    PaintHand(w->Surface, w->geometry(), hands_[seat - 1], seat == 3 || openAll, ctx_);
    w->Refresh();
}

void TableWidget::ShowSpeech(int seat, const QString& text, char colourCode) {
    if (!ValidSeat(seat)) return;
    TablePictureWidget* w = ImageSay[seat - 1];
    PaintSpeech(w->Surface, w->geometry(), text, colourCode, ctx_);
    w->Refresh();
}

void TableWidget::SetSeatCounter(int seat, int wins) {
    if (!ValidSeat(seat)) return;
    seatCounter_[seat - 1] = wins;
    // Whether the counter shows is taken from the rule option now, at the call, not when the plate
    // is painted.
    showSeatCounter_[seat - 1] = rules_.RepeatedPrizes;
}

void TableWidget::DrawScorePlate(int seat, int turnMark, bool showBackground, int pairRight, int pairLeft, int middle,
                                 int top) {
    if (!ValidSeat(seat)) return;
    // The request carries the figures together with the signed-display flag and the seat counter
    // as they stand at this call.
    PlateRequest r;
    r.TurnMark = turnMark;
    r.ShowBackground = showBackground;
    r.PairRight = pairRight;
    r.PairLeft = pairLeft;
    r.Middle = middle;
    r.Top = top;
    r.SignedDisplay = signedDisplay_;
    r.SeatCounter = seatCounter_[seat - 1];
    r.ShowSeatCounter = showSeatCounter_[seat - 1];
    TablePictureWidget* w = ImageTab[seat - 1];
    // The seat's clean-plate image is passed beside the surface. RepaintPlate treats it being null
    // as the need to draw the plate background.
    PaintPlate(w->Surface, cleanPlates_[seat - 1], w->geometry(), seat, r, ctx_);
    // The plate's balloon explains its "bid:place" figures, in the language of the moment.
    w->setToolTip(PlateHint());
    w->Refresh();
}

void TableWidget::SetDealInfo(int roundNo, int gameNo, int gamesPerCycle) {
    roundNo_ = roundNo;
    gameNo_ = gameNo;
    // Only stored; DrawDealInfo paints them.
    gamesPerCycle_ = gamesPerCycle;
}

void TableWidget::DrawDealInfo() {
    PaintDealInfo(ImageKon->Surface, ImageKon->geometry(), TrQ("Round:"), roundNo_, TrQ("Game"), gameNo_, ctx_);
    // The hint shows where the game stands in its cycle.
    ImageKon->setToolTip(TrQ("Game") + QStringLiteral(": ") + QString::number(CyclePosition(gameNo_, gamesPerCycle_)) +
                         QStringLiteral(" / ") + QString::number(gamesPerCycle_));
    ImageKon->Refresh();
}

void TableWidget::AddChatLine(int senderSeat, const QString& text) {
    // The free function of the same name adds the line to chat_. The strip is then repainted whole
    // from chat_.
    pelko::AddChatLine(chat_, senderSeat, text, ctx_);
    PaintChat(ImageMemo->Surface, ImageMemo->geometry(), chat_, ctx_);
    ImageMemo->Refresh();
}

void TableWidget::ShowSeatTimer(int seat, int value) {
    if (!ValidSeat(seat)) return;
    TablePictureWidget* w = ImTimer[seat - 1];
    PaintSeatTimer(w->Surface, w->geometry(), value, ctx_);
    w->Refresh();
}

void TableWidget::SetChatVisible(bool visible) {
    ImageMemo->setVisible(visible);
    Edit1->setVisible(visible);
    BitBtn1->setVisible(visible);
    // Repainted when shown, because a LayoutTable in between erases the surface to the background.
    if (visible && !ImageMemo->Surface.isNull()) {
        PaintChat(ImageMemo->Surface, ImageMemo->geometry(), chat_, ctx_);
        ImageMemo->Refresh();
    }
}

void TableWidget::SetSeatTimersVisible(bool visible) {
    for (auto* t : ImTimer) t->setVisible(visible);
}

void TableWidget::RepaintHand(int seat, const TSeat& seatRecord, bool faceUp) {
    if (!ValidSeat(seat)) return;
    QStringList codes;
    // Index 0 of Cards is never read. Cards are taken from 1 up to Count, also stopped by the
    // vector's size. Example: Count 3 with 11 slots reads slots 1, 2 and 3.
    for (int i = 1; i <= seatRecord.Count && i < int(seatRecord.Cards.size()); ++i) {
        const TCardSlot& c = seatRecord.Cards[size_t(i)];
        codes << CardTextOfBytes(c.Code[0], c.Code[1]);
    }
    // SetHand runs only when the codes changed, so an unchanged hand keeps its markers.
    if (codes != hands_[seat - 1].Codes) SetHand(seat, codes);
    DrawHand(seat, faceUp);
}

void TableWidget::RepaintCaption(int seat, const SpeechCaption& caption) {
    ShowSpeech(seat, QString::fromStdString(caption.Text), caption.Colour);
}

void TableWidget::RepaintPlate(int seat, const PlateFigures& plate) {
    if (!ValidSeat(seat)) return;
    // The record overrides the signed display for all plates and whatever SetSeatCounter stored
    // for this seat.
    SetSignedDisplay(plate.SignedDisplay);
    seatCounter_[seat - 1] = plate.Wins;
    showSeatCounter_[seat - 1] = plate.ShowWins;
    // The plate picture is drawn once per layout; later requests change fields.
    DrawScorePlate(seat, plate.TurnMark ? 1 : 2, cleanPlates_[seat - 1].isNull(), plate.Place, plate.Bid,
                   plate.DealResult, plate.Score);
}

void TableWidget::RepaintDealPanel(const DealPanel& panel) {
    // The stored cycle length is kept, because the panel brings only the round and the game.
    SetDealInfo(panel.RoundNo, panel.GameNo, gamesPerCycle_);
    DrawDealInfo();
    // A non-empty panel hint replaces the cycle-position tooltip that DrawDealInfo just set.
    if (!panel.Hint.empty()) ImageKon->setToolTip(QString::fromStdString(panel.Hint));
}

void TableWidget::RepaintButtons(const ActionButton& main, const ActionButton& second, const ActionButton& third) {
    const std::array<std::pair<TKavCardsButton*, const ActionButton*>, 3> pairs{
        {{Button7, &main}, {Button8, &second}, {Button12, &third}}};
    for (const auto& [button, state] : pairs) {
        button->setText(QString::fromStdString(state->Caption));
        button->setEnabled(state->Enabled);
        button->setVisible(state->Visible);
    }
}

void TableWidget::ClearTable() {
    // Every seat, the chat and the plate flags are reset. LayoutTable then erases the surfaces and
    // clears the markers and clean plates.
    for (auto& h : hands_) h = {};
    chat_ = {};
    signedDisplay_ = false;
    seatCounter_ = {};
    showSeatCounter_ = {};
    LayoutTable();
}

void TableWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    // Only the damaged rectangle is filled and covered, with the background drawn unscaled and
    // aligned to the widget's top-left corner.
    p.fillRect(r, QColor(ctx_.Colour));
    if (!ctx_.Background.isNull()) p.drawImage(r.topLeft(), ctx_.Background, r);
}

}  // namespace pelko
