// Holiday pictures by name.
#include "art_parts.h"

namespace pelko::art {

namespace {

// Pairs a picture name with the painter that draws it.
struct Holiday {
    const char* Name;
    void (*Paint)(QPainter&);
};

// Table order sets the order of HolidayPictureNames. Lookups ignore case and take the first match,
// so two names that differ only in case would leave the second entry unreachable.
constexpr Holiday kHolidays[] = {
    {"R_NEWYEAR", &PaintNewYear},      {"R_USAFLAG", &PaintUsaFlag},      {"R_RUSZNAN", &PaintKnowledge},
    {"R_RUSORDN", &PaintOrder},        {"R_RUSFLAG", &PaintRussianFlag},  {"R_LOVE000", &PaintLove},
    {"R_RUSGEOR", &PaintGeorgeRibbon}, {"R_8MARCH0", &PaintWomensDay},    {"R_USAPATR", &PaintShamrock},
    {"R_1April0", &PaintFools},        {"R_1May000", &PaintMayDay},       {"R_ISPFLAG", &PaintSpanishFlag},
    {"R_FRAFLAG", &PaintFrenchFlag},   {"R_BABY000", &PaintChildren},     {"R_FRAMUS0", &PaintMusic},
    {"R_USA4JUL", &PaintFireworks},    {"R_USAELVI", &PaintGuitar},       {"R_WAR0000", &PaintPoppy},
    {"R_ALLPROG", &PaintProgrammer},   {"R_OLD0000", &PaintOlder},        {"R_DEUFLAG", &PaintGermanFlag},
    {"R_TEACHER", &PaintTeacher},      {"R_ENGFLAG", &PaintEnglishFlag},  {"R_HALLO00", &PaintPumpkin},
    {"R_USABLAG", &PaintTurkey},       {"R_PASHA00", &PaintEaster},       {"R_PRAKRES", &PaintOrthodoxCross},
    {"R_ROGDEST", &PaintChristmas},    {"R_KATKRES", &PaintCatholicCross},
};

}  // namespace

// Returns the names in table order, read as Latin-1.
QStringList HolidayPictureNames() {
    QStringList names;
    for (const Holiday& h : kHolidays) names << QString::fromLatin1(h.Name);
    return names;
}

// Scans the table linearly and compares names without regard to case, so "r_newyear" finds
// R_NEWYEAR.
QImage DrawHoliday(const QString& name) {
    for (const Holiday& h : kHolidays)
        if (name.compare(QLatin1String(h.Name), Qt::CaseInsensitive) == 0)
            return Supersampled(kInsetWidth, kInsetHeight, h.Paint);
    // An unknown name yields a null image. The make-calendar Save reports a null image as having
    // no drawing and fails.
    return {};
}

}  // namespace pelko::art
