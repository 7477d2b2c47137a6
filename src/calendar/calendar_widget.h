// The calendar of the main menu: two 60 x 100 pictures beside the menu caption.
// ImCalL shows the date and the sign of the zodiac; ImCalR turns every ten seconds
// through the Chinese year and today's holidays. The pictures come from the calendar
// package KavCalendar01.dll; without it they stay hidden.
//
// The window that hosts the menu creates one CalendarWidget with its menu surface as
// the host, gives it the table scale, and calls ShowCalendar() when the menu screen
// is shown, HideCalendar() when it leaves it, and Relayout() after a change of
// language, of the table background or of the window size. The calendar timer
// (TimerCal, 10 s) runs from the first ShowCalendar() on, with or without the
// package: its Ticked() signal is where the news and chat checks ride.
#pragma once

#include "calendar_model.h"
#include "calendar_pictures.h"

#include <QDateTime>
#include <QObject>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QTimer;

namespace pelko {

// One calendar picture on the window: draws its image over whatever the host paints
// below it (the window background shows through the picture's transparent parts).
class CalendarPictureBox final : public QWidget {
    Q_OBJECT
public:
    explicit CalendarPictureBox(QWidget* parent);
    void SetPicture(const CalendarPicture& picture);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

// Opens the calendar package for one build; nullopt when it cannot be opened.
using CalendarPackageOpener = std::function<std::optional<CalendarPictureSource>()>;

// Opens KavCalendar01.dll by the package search order (program folder, then family folder).
std::optional<CalendarPictureSource> OpenCalendarPackage();

class CalendarWidget final : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimerInterval = 10000;

    explicit CalendarWidget(QWidget* host);

    // Hooks; the defaults are the program's own (the package beside the program, the
    // word tables in the current language, the system clock).
    void SetPackageOpener(CalendarPackageOpener opener) { opener_ = std::move(opener); }
    void SetWords(WordLookup words) { words_ = std::move(words); }
    void SetLanguageSource(std::function<int()> language) { language_ = std::move(language); }
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // The table scale of the window size (1.0 at 760 x 500). Applied at the next layout.
    void SetTableScale(double sx, double sy);

    // Builds today's pictures; false when the package cannot be opened (no pictures).
    bool BuildCalendar();
    // The menu screen is shown: place both pictures, build, show them (or hide them
    // when the package is missing) and make sure the timer runs. Calling it again while
    // the menu stays up with the same day, language and scale keeps the pictures and
    // their turning as they are, so a menu refresh may call it freely.
    void ShowCalendar();
    // The menu screen is left: both pictures are hidden; the timer keeps running.
    void HideCalendar();
    // After a change of language, table background or window size: lay out and build
    // again when the menu is shown.
    void Relayout();

    // One tick of the calendar timer (public so a window may drive it in tests).
    void Tick();

    bool MenuShown() const { return menuShown_; }
    CalendarPictureBox* ImCalL() const { return imCalL_; }
    CalendarPictureBox* ImCalR() const { return imCalR_; }
    QTimer* TimerCal() const { return timerCal_; }
    // The pictures of the last build (empty without the package) and what they show.
    const std::vector<CalendarPicture>& Pictures() const { return pictures_; }
    const CalendarDay& Day() const { return day_; }
    int PictureCount() const { return static_cast<int>(pictures_.size()); }
    // Number (1-based) of the picture ImCalR shows: 2 .. PictureCount(); 0 when none.
    int RightPicture() const { return right_; }

signals:
    // After every tick of the calendar timer, with or without the package.
    void Ticked();

private:
    void Place();
    void ShowRight(int number);
    void Show(bool rebuild);

    QWidget* host_;
    CalendarPictureBox* imCalL_;
    CalendarPictureBox* imCalR_;
    QTimer* timerCal_;
    CalendarPackageOpener opener_;
    WordLookup words_;
    std::function<int()> language_;
    std::function<QDateTime()> clock_;
    double sx_ = 1.0;
    double sy_ = 1.0;
    bool menuShown_ = false;
    QDate builtFor_;  // the day the pictures were last built for (or tried)
    int builtLanguage_ = -1;
    QRect builtPlace_;
    CalendarDay day_;
    std::vector<CalendarPicture> pictures_;
    int right_ = 0;
};

}  // namespace pelko
