// The main menu's extras beside the club list: the holiday calendar, the built-in
// tune and the popup's radio item (and, as they come, the radio corner, the chat
// sirens and the clocks). The main window shows them with the menu and hides them
// when the table comes.
#pragma once

#include "music_player.h"
#include "settings.h"
#include "table_layout.h"

class QWidget;

namespace pelko {

class CalendarWidget;

class MenuExtras {
public:
    // `menu` hosts the calendar; `window` is the main window (messages).
    MenuExtras(QWidget& menu, QWidget& window);
    ~MenuExtras();
    MenuExtras(const MenuExtras&) = delete;
    MenuExtras& operator=(const MenuExtras&) = delete;

    // The menu is on the screen at `scale`: the calendar shows, the tune plays when
    // the music option is on.
    void Show(const TableScale& scale, const TSettings& settings);
    // The table comes: the calendar hides and the tune stops.
    void Hide();
    // The calendar takes its place at a new scale.
    void Place(const TableScale& scale);
    // The music option changed while the menu is on the screen.
    void SetMusic(bool on);
    void StopMusic();
    // The popup's "Radio".
    void OpenRadio();
    // The calendar, whose timer also drives the news and chat checks.
    CalendarWidget* Calendar() const { return calendar_; }

private:
    QWidget& window_;
    CalendarWidget* calendar_ = nullptr;
    MusicPlayer music_;
};

}  // namespace pelko
