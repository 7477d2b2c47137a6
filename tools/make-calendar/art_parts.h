// Painters of the single holiday pictures (54 x 68, in final pixels).
#pragma once

#include "art.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pelko::art {

// Every painter matches void(QPainter&) so that kHolidays can hold it as a plain function pointer.
// DrawHoliday passes it to Supersampled with kInsetWidth and kInsetHeight.
void PaintRussianFlag(QPainter& p);
void PaintUsaFlag(QPainter& p);
void PaintSpanishFlag(QPainter& p);
void PaintFrenchFlag(QPainter& p);
void PaintGermanFlag(QPainter& p);
// All six flag painters delegate to DrawFlagOnPole and supply a lambda that fills a w by h field.
void PaintEnglishFlag(QPainter& p);

void PaintEaster(QPainter& p);
void PaintOrthodoxCross(QPainter& p);
void PaintCatholicCross(QPainter& p);
void PaintChristmas(QPainter& p);
void PaintNewYear(QPainter& p);

// A new painter needs a row in kHolidays as well, or neither DrawHoliday nor HolidayPictureNames
// can reach it.
void PaintOrder(QPainter& p);
void PaintGeorgeRibbon(QPainter& p);
void PaintKnowledge(QPainter& p);
void PaintLove(QPainter& p);
void PaintWomensDay(QPainter& p);
void PaintShamrock(QPainter& p);
void PaintFools(QPainter& p);
void PaintMayDay(QPainter& p);
void PaintChildren(QPainter& p);
void PaintMusic(QPainter& p);
void PaintFireworks(QPainter& p);
void PaintGuitar(QPainter& p);
void PaintPoppy(QPainter& p);
void PaintProgrammer(QPainter& p);
void PaintOlder(QPainter& p);
void PaintTeacher(QPainter& p);
void PaintPumpkin(QPainter& p);
void PaintTurkey(QPainter& p);

}  // namespace pelko::art
