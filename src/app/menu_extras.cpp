#include "menu_extras.h"

#include "attention_window.h"
#include "calendar_widget.h"
#include "lang.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

namespace pelko {

MenuExtras::MenuExtras(QWidget& menu, QWidget& window) : window_(window) { calendar_ = new CalendarWidget(&menu); }

MenuExtras::~MenuExtras() { StopMusic(); }

void MenuExtras::Show(const TableScale& scale, const TSettings& settings) {
    Place(scale);
    if (settings.MusicOn) SetMusic(true);
}

void MenuExtras::Place(const TableScale& scale) {
    calendar_->SetTableScale(scale.Sx, scale.Sy);
    calendar_->ShowCalendar();
}

void MenuExtras::SetMusic(bool on) {
    if (!on) return StopMusic();
    if (music_.HasError()) PrepareMusic(music_, QDir::tempPath());
    pelko::SetMusic(true, music_);
}

void MenuExtras::Hide() {
    StopMusic();
    calendar_->HideCalendar();
}

void MenuExtras::StopMusic() { pelko::SetMusic(false, music_); }

void MenuExtras::OpenRadio() {
    // The radio needs its station list and its package beside the program; the box
    // comes after the menu's click has ended.
    QWidget* window = &window_;
    QTimer::singleShot(0, window, [window] {
        AttentionWindowReporter(window).Show({TrQ("Can`t find ") + QStringLiteral("KavRadio.rad + KavRadio02.dll")});
    });
}

}  // namespace pelko
