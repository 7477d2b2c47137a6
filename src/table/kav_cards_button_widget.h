// TKavCardsButton: the push button of every window of the program. It paints a
// glossy capsule from small red picture pieces, recoloured at paint time into
// one of eight colour styles, with a hover caption colour, a pressed offset, a
// disabled caption colour and a focus mark.
#pragma once

#include "kav_cards_button_rules.h"
#include "recolour.h"

#include <QColor>
#include <QPixmap>
#include <QPushButton>

#include <functional>
#include <vector>

namespace pelko {

// The state flags of one paint request.
struct ButtonDrawState {
    bool Selected = false;  // pressed
    bool Disabled = false;
    bool Focused = false;
};

enum class TButtonLayout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };

class TKavCardsButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor ColorMouse READ ColorMouse WRITE SetColorMouse)
    Q_PROPERTY(bool LightFont READ LightFont WRITE SetLightFont)
    Q_PROPERTY(bool GrayDis READ GrayDis WRITE SetGrayDis)
    Q_PROPERTY(int KLightSB READ KLightSB WRITE SetKLightSB)
    Q_PROPERTY(bool Kontur READ Kontur WRITE SetKontur)
    Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)
    Q_PROPERTY(bool Nata READ Nata WRITE SetNata)

public:
    // The lightening of a disabled button's pictures (at least; KLightSB may ask more).
    static constexpr int kDisabledLight = 50;

    explicit TKavCardsButton(QWidget* parent = nullptr);
    explicit TKavCardsButton(const QString& caption, QWidget* parent = nullptr);

    // Called after the caption is drawn, with the painter of the paint request.
    std::function<void(TKavCardsButton* sender, QPainter& painter, const QRect& rect, ButtonDrawState state)>
        OnDrawButton;
    // Raised after the hover state changes.
    std::function<void(TKavCardsButton* sender)> OnMouseEnter;
    std::function<void(TKavCardsButton* sender)> OnMouseLeave;

    TColorSB ColorSB() const { return colorSB_; }
    void SetColorSB(TColorSB v);
    QColor ColorMouse() const { return colorMouse_; }
    void SetColorMouse(const QColor& c);
    bool LightFont() const { return lightFont_; }
    void SetLightFont(bool v);
    bool GrayDis() const { return grayDis_; }
    void SetGrayDis(bool v);
    THeightSB HeightSB() const { return heightSB_; }
    // Also sets the height to 30, 45 or 60.
    void SetHeightSB(THeightSB v);
    int KLightSB() const { return kLightSB_; }
    void SetKLightSB(int v);  // 0..100
    bool Kontur() const { return kontur_; }
    void SetKontur(bool v);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v);
    bool Nata() const { return nata_; }
    void SetNata(bool v);

    // The caption colour (the font colour of the button).
    QColor FontColor() const;
    void SetFontColor(const QColor& c);

    // Glyph, its layout and the caption margin (-1: caption centred).
    QPixmap Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& glyph);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout l);
    int Margin() const { return margin_; }
    void SetMargin(int m);

    bool IsHovered() const { return hover_; }

    // The font the caption is drawn in: the button's font, made smaller when the
    // caption would not fit the button.
    QFont CaptionFont() const { return CaptionFontFor(width(), height()); }

    // Paints the button into `rect` of any painter for the given state: the
    // owner-draw step, used by paintEvent and by renderings off the screen.
    void DrawItem(QPainter& painter, const QRect& rect, ButtonDrawState state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage RenderFace(int w, int h, int light) const;
    QFont CaptionFontFor(int w, int h) const;

    TColorSB colorSB_ = TColorSB::DRed;
    QColor colorMouse_ = Qt::yellow;
    bool lightFont_ = false;
    bool grayDis_ = false;
    THeightSB heightSB_ = THeightSB::D30;
    int kLightSB_ = 0;
    bool kontur_ = true;
    bool smooth_ = true;
    bool nata_ = false;
    bool hover_ = false;
    QPixmap glyph_;
    TButtonLayout layout_ = TButtonLayout::GlyphLeft;
    int margin_ = -1;
};

// Neighbouring buttons with captions of different lengths: every one takes the
// size of the smallest caption that fits, so that none stands out (pixel sizes).
void ShareCaptionSize(const std::vector<TKavCardsButton*>& buttons);

// The red piece of a set ("R29_L", "Q44_2" ...): the built-in picture, or one
// drawn from the body gradient when the program lacks it.
QImage ButtonPiece(const QString& name);

}  // namespace pelko
