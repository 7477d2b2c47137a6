/*
 * Places the two calendar picture boxes on the host and keeps them current. Show reuses the last
 * build only when the menu was already shown and the day, the language and the left box's geometry
 * all match that build. Otherwise BuildCalendar opens the package, works out the CalendarDay and
 * draws every picture; if the package cannot be opened, both boxes are hidden. Tick, driven by the
 * 10-second timer, rebuilds on a new day and turns the right box through pictures 2 to N. Clock,
 * language, words and package all come through the hook functions, so tests can replace them.
 */
#include "calendar_widget.h"

#include "asset_package.h"
#include "calendar_layout.h"
#include "lang.h"

#include <QPainter>
#include <QTimer>

#include <memory>

namespace pelko {

namespace {

// The file name handed to AssetPackage::Open on each build.
constexpr auto kCalendarPackage = "KavCalendar01.dll";

// The day changed while the menu was up (midnight, or the computer slept through it).
bool NewDay(const QDate& built, const QDate& today) { return built.isValid() && built != today; }

}  // namespace

CalendarPictureBox::CalendarPictureBox(QWidget* parent) : QWidget(parent) {
    setFixedSize(kCalendarPictureWidth, kCalendarPictureHeight);
    // Mouse events stay on, so hovering a box shows its hint as a tooltip.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Hidden until Show has placed and filled it.
    hide();
}

void CalendarPictureBox::SetPicture(const CalendarPicture& picture) {
    image_ = picture.Image;
    setToolTip(picture.Hint);
    update();
}

void CalendarPictureBox::paintEvent(QPaintEvent*) {
    // Before the first SetPicture nothing is painted, and the host shows through.
    if (image_.isNull()) return;
    QPainter p(this);
    // The image is stretched to whatever rectangle the box has.
    p.drawImage(rect(), image_);
}

std::optional<CalendarPictureSource> OpenCalendarPackage() {
    // Shared, so the package lives as long as any copy of the returned lambda. BuildCalendar's
    // local source is the only holder, so the package closes when that build returns.
    auto package = std::make_shared<AssetPackage>();
    if (!package->Open(QString::fromLatin1(kCalendarPackage))) return std::nullopt;
    // The package stays open while the source is alive, i.e. for one build.
    return CalendarPictureSource([package](const QString& name) {
        QImage image;
        // A failed read or undecodable bytes leave a null image, which the drawing functions skip.
        if (auto bytes = package->Read(ResourceType::RcData, name)) image.loadFromData(*bytes);
        return image;
    });
}

// Both boxes are children of the host, so they are drawn on it and deleted with it; the timer
// belongs to this object.
CalendarWidget::CalendarWidget(QWidget* host)
    : QObject(host),
      host_(host),
      imCalL_(new CalendarPictureBox(host)),
      imCalR_(new CalendarPictureBox(host)),
      timerCal_(new QTimer(this)),
      opener_(&OpenCalendarPackage),
      words_([](std::string_view english, int language) { return Tr(english, language); }),
      language_([] { return Language(); }),
      clock_([] { return QDateTime::currentDateTime(); }) {
    imCalL_->setObjectName(QStringLiteral("ImCalL"));
    imCalR_->setObjectName(QStringLiteral("ImCalR"));
    timerCal_->setObjectName(QStringLiteral("TimerCal"));
    // Only configured here; Show starts it.
    timerCal_->setInterval(kTimerInterval);
    connect(timerCal_, &QTimer::timeout, this, &CalendarWidget::Tick);
}

// Only stored; Place reads the scale at the next Show.
void CalendarWidget::SetTableScale(double sx, double sy) {
    sx_ = sx;
    sy_ = sy;
}

void CalendarWidget::Place() {
    const CalendarPlaces places = CalendarPlacesFor(sx_, sy_);
    imCalL_->setGeometry(places.Left);
    imCalR_->setGeometry(places.Right);
}

bool CalendarWidget::BuildCalendar() {
    const QDate today = clock_().date();
    // Day, language and place are recorded before the package is opened. A failed build therefore
    // still counts as done for today, and Tick retries only once the date changes.
    builtFor_ = today;
    builtLanguage_ = language_();
    builtPlace_ = imCalL_->geometry();
    // Cleared first, so a failed build leaves no pictures and right_ at 0, and Tick then has
    // nothing to turn.
    pictures_.clear();
    right_ = 0;
    std::optional<CalendarPictureSource> source = opener_ ? opener_() : std::nullopt;
    if (!source) return false;
    day_ = MakeCalendarDay(today, builtLanguage_, words_);
    pictures_ = DrawCalendarPictures(day_, *source);
    return true;  // the package closes with the source
}

void CalendarWidget::ShowRight(int number) {
    // Picture 1 belongs to the left box, so the right box accepts only numbers 2 to PictureCount.
    if (number < 2 || number > PictureCount()) return;
    right_ = number;
    imCalR_->SetPicture(pictures_[static_cast<size_t>(number - 1)]);
}

void CalendarWidget::ShowCalendar() { Show(false); }

void CalendarWidget::Show(bool rebuild) {
    const bool wasShown = menuShown_;
    menuShown_ = true;
    Place();
    // For example, a refresh while the menu stays up on the same day and language, with an unmoved
    // left box, keeps the current right picture and skips a build.
    const bool unchanged = wasShown && !pictures_.empty() && builtFor_ == clock_().date() &&
                           builtLanguage_ == language_() && builtPlace_ == imCalL_->geometry();
    if (unchanged && !rebuild) {
        imCalL_->show();
        imCalR_->show();
    } else if (BuildCalendar()) {
        imCalL_->SetPicture(pictures_[0]);
        // The right box starts on the Chinese year.
        ShowRight(2);
        imCalL_->show();
        imCalR_->show();
        // Raised so that host children created later do not cover the pictures.
        imCalL_->raise();
        imCalR_->raise();
    } else {
        imCalL_->hide();
        imCalR_->hide();
    }
    // The news and chat checks ride on the ticks, so the timer runs even without pictures.
    if (!timerCal_->isActive()) timerCal_->start();
}

void CalendarWidget::HideCalendar() {
    menuShown_ = false;
    imCalL_->hide();
    imCalR_->hide();
}

void CalendarWidget::Relayout() {
    // rebuild = true forces a new build even when the day, language and place look unchanged.
    if (menuShown_) Show(true);
}

void CalendarWidget::Tick() {
    if (menuShown_) {
        // ShowCalendar rebuilds here, because builtFor_ no longer matches today.
        if (NewDay(builtFor_, clock_().date())) ShowCalendar();
    } else {
        imCalL_->hide();
        imCalR_->hide();
    }
    // Wraps from the last picture back to 2: with four pictures the right box goes 2, 3, 4, 2.
    // With only the date and year pictures it stays on 2. This also runs while the menu is hidden,
    // with the boxes invisible.
    if (PictureCount() >= 2) ShowRight(right_ >= PictureCount() ? 2 : right_ + 1);
    emit Ticked();
}

}  // namespace pelko
