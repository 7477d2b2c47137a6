// TFormEndGame: closes a completed cycle of 25 games. It tells the player whether
// the cycle's score entered the ten best, shows the place with a medal, and for
// first place gives a title of the order. Drawn onto one picture; "Ok" or
// Escape closes it.
#pragma once

#include "window_look_widget.h"

#include "kav_cards_button_widget.h"

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <functional>


namespace pelko {

enum class AwardPlay { LocalGuest, LocalLoggedIn, OnlineRating, Network };

struct AwardInfo {
    // Place among the ten best cycles (1..10), 0 when not entered; in online rating
    // play the place in the online list, which may be far above 10 (a full 32-bit
    // value, so a large place never wraps round to a small one).
    std::int32_t AwardPlace = 0;
    std::int32_t AwardScore = 0;
    std::int32_t AwardKavs = 0;
    AwardPlay Play = AwardPlay::LocalGuest;
};

// What the award says: the sound and the four lines.
struct AwardTexts {
    QString Sound;                   // "WFiBest", "WFiGood", "WFiBads"
    QString Line1, Line2, Line3, Line4;
    bool Medal = false;              // places 1..10
};
AwardTexts AwardTextsFor(const AwardInfo& info);

// The award picture of the lines and the medal (450 x 570 under header style 2), or
// in a given look: undecorated 450 wide, room left on top for the window's header;
// decorated 600 x 390, transparent, for the backdrop.
QImage DrawAward(const AwardInfo& info, const QString& smallFont);
QImage DrawAward(const AwardInfo& info, const QString& smallFont, const WindowLook& look);
LookRequest AwardLook(const QString& smallFont);
// The decorated look's second picture: the place alone, without the medal, at (248, 27).
QImage DrawAwardPlace(const AwardInfo& info);
// "GEndBest", "GEndGood" or "GEndBads" by the place.
QString AwardAnimationName(std::int32_t place);
// The club animation of the kind of play ("GClubB" ..., decorated "GifB" ...); none
// when logged in but playing locally.
QString AwardClubAnimationName(AwardPlay play, bool decorated);

class AwardWindow : public QDialog {
    Q_OBJECT
public:
    // `playSound` plays the award's sound when the window opens.
    AwardWindow(const AwardInfo& info, const QString& smallFont, std::function<void(const QString&)> playSound,
                QWidget* parent = nullptr);
    const QImage& Image1() const { return image_; }
    const QImage& Image2() const { return image2_; }  // decorated only
    const AwardTexts& Texts() const { return texts_; }
    const WindowLook& Look() const { return look_; }
    TKavCardsButton* Button1 = nullptr;
    IconAnimation* Icon = nullptr;
    AnimationPlayer* RxGIFAn1 = nullptr;  // the award: GEndBest, GEndGood or GEndBads
    AnimationPlayer* RxGIFAn2 = nullptr;  // the club animation of the kind of play

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    WindowLook look_;
    QImage image_;
    QImage image2_;
    AwardTexts texts_;
    std::function<void(const QString&)> playSound_;
    bool played_ = false;
};

}  // namespace pelko
