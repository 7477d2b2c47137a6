// The game table as widgets of the main window: a picture widget per hand, speech
// caption, score plate, the deal panel, the chat strip and the seat timers, the
// three action buttons and the chat's name field and send button, all laid over
// the table background. The engine's repaint requests (through the main window's
// view) repaint exactly the widgets they name.
#pragma once

#include "kav_cards_button_widget.h"
#include "table_paint.h"
#include "records.h"
#include "screen.h"

#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <functional>

namespace pelko {

// A picture widget with its own drawing surface, which keeps its last painting.
// The balloon of a score plate: what its "bid:place" figures mean.
QString PlateHint();

class TablePictureWidget : public QWidget {
    Q_OBJECT

public:
    explicit TablePictureWidget(const QString& name, QWidget* parent);
    QImage Surface;
    // Moves and resizes the widget and its surface.
    void Place(const QRect& rect);
    // Shows the surface (after painting into it).
    void Refresh() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TableWidget : public QWidget {
public:
    explicit TableWidget(QWidget* parent = nullptr);

    // --- set-up (the main window calls these, then LayoutTable) ---
    // The scale of the window, as the main window computed it for its size option.
    void SetScale(const TableScale& scale) { scale_ = scale; }
    void SetFonts(const TableFonts& fonts);
    // The background picture (scaled to the table size unless the window is the
    // small one; null for none) and the table colour.
    void SetBackground(const QImage& background, QRgb colour);
    void SetCardPictures(const CardPictures& cards);
    // The table design from the graphics package: buttons in style DCards with
    // this text colour instead of DRed with white text.
    void SetTableDesign(bool fromGraphicsPackage, const QColor& textColour);

    // Computes and applies every rectangle, sets the button colours and fonts, and
    // clears the per-card offsets, pictures and markers of all seats.
    void LayoutTable();
    // The fonts of the action buttons and the name field.
    void SetTableFonts();
    // Called by LayoutTable so the main window can hide its menu-screen widgets.
    std::function<void()> OnLayoutTable;

    // --- painting ---
    void SetHand(int seat, const QStringList& codes);
    void SetMarker(int seat, int slot, const QString& marker);  // slot 1..n, "#" = none
    void DrawHand(int seat, bool openAll);
    void ShowSpeech(int seat, const QString& text, char colourCode);
    void DrawScorePlate(int seat, int turnMark, bool showBackground, int pairRight, int pairLeft, int middle, int top);
    // The end-of-game signed display and the seat's win counter of the plates.
    void SetSignedDisplay(bool on) { signedDisplay_ = on; }
    // The rule options; the seat's win counter shows on its plate when "To
    // encourage repeated prizes" is on and the counter is not 0.
    void SetRuleOptions(const TRuleOptions& options) { rules_ = options; }
    void SetSeatCounter(int seat, int wins);
    void SetDealInfo(int roundNo, int gameNo, int gamesPerCycle);
    void DrawDealInfo();
    void AddChatLine(int senderSeat, const QString& text);
    void ShowSeatTimer(int seat, int value);
    void SetChatVisible(bool visible);
    void SetSeatTimersVisible(bool visible);

    // --- what the engine's view repaints ---
    void RepaintHand(int seat, const TSeat& seatRecord, bool faceUp);
    void RepaintCaption(int seat, const SpeechCaption& caption);
    void RepaintPlate(int seat, const PlateFigures& plate);
    void RepaintDealPanel(const DealPanel& panel);
    void RepaintButtons(const ActionButton& main, const ActionButton& second, const ActionButton& third);
    void ClearTable();

    // --- state for the main window and tests ---
    const TableLayout& Layout() const { return layout_; }
    const TablePaintContext& PaintContext() const { return ctx_; }
    QString DealHint() const { return ImageKon->toolTip(); }
    const ChatLines& Chat() const { return chat_; }

    std::array<TablePictureWidget*, 4> ImageCards{};
    std::array<TablePictureWidget*, 4> ImageTab{};
    std::array<TablePictureWidget*, 4> ImageSay{};
    TablePictureWidget* ImageKon = nullptr;
    TablePictureWidget* ImageMemo = nullptr;
    std::array<TablePictureWidget*, 3> ImTimer{};
    TKavCardsButton* Button7 = nullptr;
    TKavCardsButton* Button8 = nullptr;
    TKavCardsButton* Button12 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TKavCardsButton* BitBtn1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static bool ValidSeat(int seat) { return seat >= 1 && seat <= 3; }

    TableScale scale_ = ScaleFor(SmallWindow);
    bool graphicsDesign_ = false;
    QColor designTextColour_ = Qt::white;
    TablePaintContext ctx_;
    TableLayout layout_;
    std::array<HandCards, 4> hands_{};
    std::array<QImage, 4> cleanPlates_{};
    std::array<int, 4> seatCounter_{};
    std::array<bool, 4> showSeatCounter_{};
    bool signedDisplay_ = false;
    TRuleOptions rules_;
    int roundNo_ = 0, gameNo_ = 0, gamesPerCycle_ = 25;
    ChatLines chat_{};
};

}  // namespace pelko
