// The pictures of the calendar package, drawn with QPainter.
//   R_BASE            60 x 100  the calendar page behind every picture
//   R_01 .. R_12      26 x 26   the signs of the zodiac (Aries .. Pisces)
//   R_VOS...          54 x 68   the twelve animals of the Chinese years
//   holiday pictures  54 x 68   flags, crosses, hearts, a cake, fireworks ...
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelko::art {

inline constexpr int kInsetWidth = 54;
inline constexpr int kInsetHeight = 68;
inline constexpr int kSignSize = 26;

// Draws at four times the size with antialiasing and scales down smoothly, so thin
// lines and small shapes stay crisp at the final size. The painter works in final
// pixels.
QImage Supersampled(int width, int height, const std::function<void(QPainter&)>& draw);

// Shapes shared by the pictures.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double rotationDegrees = -90);
QPainterPath HeartPath(QPointF centre, double size);
QPainterPath LeafPath(QPointF base, QPointF tip, double width);
// A flag on a pole, the cloth waving; `cloth` paints the flat cloth in (0,0)-(w,h).
void DrawFlagOnPole(QPainter& p, const std::function<void(QPainter&, double w, double h)>& cloth);
// A soft round glow.
void Glow(QPainter& p, QPointF centre, double radius, QColor colour);
// Text with a thin dark outline.
void OutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
                  QColor outline, double outlineWidth);

QImage DrawBase();
QImage DrawSign(int sign);               // 1..12
QImage DrawAnimal(const QString& name);  // R_VOSKRIS ...
QImage DrawHoliday(const QString& name); // null when the name is unknown

QStringList AnimalNames();
QStringList HolidayPictureNames();

}  // namespace pelko::art
