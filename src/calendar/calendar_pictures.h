// Drawing the calendar pictures (60 x 100) from the pictures of the calendar package.
// Needs a QGuiApplication (fonts).
#pragma once

#include "calendar_model.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace pelko {

inline constexpr int kCalendarPictureWidth = 60;
inline constexpr int kCalendarPictureHeight = 100;

// A package picture by name (R_BASE, R_01, R_VOSKRIS ...); a null image when missing.
using CalendarPictureSource = std::function<QImage(const QString& name)>;

struct CalendarPicture {
    QImage Image;   // 60 x 100, ARGB32 premultiplied
    QString Hint;
};

// The font of the date picture: "Comic Sans MS" (Comic Neue where it is missing) at
// the pixel height of a point size on a 96 dpi screen.
QFont CalendarFont(int pointSize);

// Picture 1: the base, the day number (red on Sundays) at y 22, the month word at
// y 42 and the sign at (17, 65).
CalendarPicture DrawDatePicture(const CalendarDay& day, const CalendarPictureSource& source);
// Pictures 2 ...: the base with one picture at (3, 27).
CalendarPicture DrawInsetPicture(const QString& pictureName, const QString& hint, const CalendarPictureSource& source);

// All pictures of the day: date, year, holidays (2 + holidays).
std::vector<CalendarPicture> DrawCalendarPictures(const CalendarDay& day, const CalendarPictureSource& source);

}  // namespace pelko
