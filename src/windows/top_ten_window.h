// TFormTopTen: the ten best cycle scores of the club file, drawn onto a picture
// of 450 x 570 over the table background. "Ok" or Escape closes it.
#pragma once

#include "window_look_widget.h"

#include "kav_cards_button_widget.h"

#include <QDialog>
#include <QImage>


namespace pelko {

class TopTenWindow : public QDialog {
    Q_OBJECT
public:
    // `clubPath` is Pelko.net in network mode, else Pelko.clb.
    TopTenWindow(const QString& clubPath, bool networkMode, const QImage& background, const QString& smallFont,
                 QWidget* parent = nullptr);

    // The picture as drawn (Image1).
    const QImage& Image1() const { return image_; }
    const WindowLook& Look() const { return look_; }
    TKavCardsButton* Button1 = nullptr;
    IconAnimation* Icon = nullptr;
    AnimationPlayer* GTopTen = nullptr;  // the cards at (50, 575)
    AnimationPlayer* Club = nullptr;     // the club animation at (340, 565)

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowLook look_;
    QImage image_;
};

// Draws the list onto a 450 x 570 picture (header style 2 without `look`).
QImage DrawTopTen(const QString& clubPath, bool networkMode, const QImage& background, const QString& smallFont);
QImage DrawTopTen(const QString& clubPath, bool networkMode, const QImage& background, const QString& smallFont,
                  const WindowLook& look);
LookRequest TopTenLook(const QString& smallFont);
// "GClubF" for the local list, "GClubG" for the network list ("GifF", "GifG" decorated).
QString TopTenClubAnimationName(bool networkMode, bool decorated);

}  // namespace pelko
