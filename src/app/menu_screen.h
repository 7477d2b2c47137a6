// The main menu screen: the club list (header and five rows), the three best
// cycles, "New Player", the side buttons, the caption picture and the club strip,
// the two animated menu pictures and the two decorative pictures, all placed on
// the 760 x 500 base table scaled to the window size.
#pragma once

#include <QHash>
#include <functional>

#include "kav_cards_button_widget.h"
#include "table_layout.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <array>

namespace pelko {

struct TSettings;

// A picture widget that shows one frame of an animation (or a still picture).
class MenuPicture : public QWidget {
    Q_OBJECT
public:
    explicit MenuPicture(const QString& name, QWidget* parent);
    void SetFrames(QList<QImage> frames, QList<int> delaysMs);
    // The program's own pictures are drawn for the size and screen they are shown
    // at: frame i by `draw` when it is first shown, and kept until the size changes.
    using Drawer = std::function<QImage(int frame, QSize size, qreal dpr)>;
    void SetDrawer(Drawer draw) { draw_ = std::move(draw); drawn_.clear(); }
    // Animated from frame 0, or standing on `stillFrame`.
    void SetAnimated(bool on, int stillFrame);
    // One step of the 20 ms menu timer.
    void Advance(int elapsedMs);
    int CurrentFrame() const { return frame_; }
    int FrameCount() const { return int(frames_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QImage> frames_;
    QList<int> delays_;
    Drawer draw_;
    QHash<QString, QImage> drawn_;  // by frame, size, ratio and language
    int frame_ = 0;
    int sinceFrame_ = 0;
    bool animated_ = false;
};

// The account icon "Account48" with the lamp of the account state over its corner
// and the state's star turning beside it; a click opens the account window.
class AccountBadge : public QWidget {
    Q_OBJECT
public:
    explicit AccountBadge(QWidget* parent);
    // 1 guest (red), 2 logged in (yellow), 3 playing on the global rating (green).
    void SetState(int state);
    int State() const { return state_; }
    void Advance(int elapsedMs);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int state_ = 0;
    QImage icon_, lamp_;
    QList<QImage> star_;
    QList<int> delays_;
    int frame_ = 0;
    int sinceFrame_ = 0;
};

class MenuScreen : public QWidget {
    Q_OBJECT
public:
    explicit MenuScreen(QWidget* parent = nullptr);

    // Places every widget for the table scale and applies the styles and texts.
    void Arrange(const TableScale& scale, const TSettings& settings, int language);
    void SetBackground(const QImage& scaledBackground, QRgb colour);
    // The caption picture ("Cap" + language code) recoloured by the caption colour,
    // and the club strip ("Elite" or "Net__" + language code).
    void SetCaptions(int language, int captionColour, bool networkMode);
    // The club list header for mode 1 or 2.
    void SetClubHeader(int mode);
    void Tick(int elapsedMs);

    std::array<TKavCardsButton*, 4> Panel{};    // Panel1..Panel4
    std::array<TKavCardsButton*, 5> ClubRow{};  // Button1..Button5
    TKavCardsButton* Button6 = nullptr;   // "New Player"
    TKavCardsButton* Button9 = nullptr;   // "Top Ten"
    TKavCardsButton* BHistory = nullptr;
    TKavCardsButton* Button10 = nullptr;  // "Options"
    TKavCardsButton* BMode = nullptr;
    TKavCardsButton* Button11 = nullptr;  // "Exit"
    MenuPicture* RxGIFAn1 = nullptr;
    MenuPicture* RxGIFAn2 = nullptr;
    MenuPicture* ImageSvLeft = nullptr;
    MenuPicture* ImageSvRight = nullptr;
    AccountBadge* ImageAcc = nullptr;

    const QRect& CaptionRect() const { return captionRect_; }
    const QRect& StripRect() const { return stripRect_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
    QRgb colour_ = 0;
    QImage caption_, strip_;
    QRect captionRect_, stripRect_;
    TableScale scale_;
};

}  // namespace pelko
