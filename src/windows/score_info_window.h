// TFormCount: the player's figures of the current game (general number, number in
// the cycle, scores and ratings), shown modally after the summing-up and from the
// "General score" menu item. It only shows the texts it is given.
#pragma once

#include "player.h"
#include "records.h"
#include "window_look_widget.h"

#include "kav_cards_button_widget.h"

#include <QDialog>

#include <array>

class QLabel;

namespace pelko {

// The lamp over the account picture.
enum class AccountLamp { NotLoggedIn, LoggedIn, RatingPlay };

// The kind of play, which picks the club animations.
enum class CountPlay { Local, OnlineRating, Tournament, Network };

// The club animations of a kind of play: built-in ("GClub.") or, decorated, from the
// graphics package ("Gif.").
QStringList ScoreInfoClubAnimations(CountPlay play, bool decorated);

// The verdict of a finished game: the player's finishing place among the three
// seats and their game results (the figures the plates show at the summing-up),
// best first. Seats with equal results share the better place.
struct GameVerdict {
    struct Line {
        int Place = 0;  // 1..3
        QString Name;
        std::int32_t Score = 0;
        bool Player = false;  // the local player (seat 3)
    };
    int Place = 0;  // the player's place 1..3; 0 when there is no verdict
    std::array<Line, 3> Lines{};
};
GameVerdict VerdictOf(const TTable& table);
// "Your place in the game: 1st" and the three lines "1st  Name  +120".
QString VerdictText(const GameVerdict& verdict);
QStringList VerdictLines(const GameVerdict& verdict);

// The look of the window (header style 1, 2, 3 or decorated) and its client height.
LookRequest ScoreInfoLook(const QString& smallFont);
int ScoreInfoHeight(LookKind kind);

class ScoreInfoWindow : public QDialog {
    Q_OBJECT
public:
    // The look comes from the installed settings and graphics source (window_look_widget.h).
    ScoreInfoWindow(const TCount& count, const QString& playerName, const QString& smallFont,
                    AccountLamp lamp, CountPlay play = CountPlay::Local, QWidget* parent = nullptr);

    const WindowLook& Look() const { return look_; }
    // At the summing-up: the player's place and the final scores under the figures
    // (the window grows to hold them).
    void ShowVerdict(const GameVerdict& verdict);
    // At the larger window sizes the window takes the table scale (call last).
    void SetTableScale(double k);
    double TableScale() const;
    IconAnimation* Icon = nullptr;            // the decorated look's animated icon
    AnimationPlayer* GenCount = nullptr;      // "GGenCount"
    QList<AnimationPlayer*> Animations;       // the club animations of the kind of play

    QLabel* Label1 = nullptr;                 // "Information about game"
    std::array<QLabel*, 7> Captions{};        // Label1a .. Label7a
    std::array<QLabel*, 7> Values{};          // Label1b .. Label7b
    TKavCardsButton* Button1 = nullptr;           // "Ok"
    QLabel* Verdict = nullptr;                // the place, at the summing-up
    QLabel* FinalScores = nullptr;            // the three seats' final scores

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowLook look_;
    QString smallFont_;
    int rowsBottom_ = 0;  // under the seven figures
    QImage scroll_;
    QImage account_;
    QImage lamp_;
};

}  // namespace pelko
