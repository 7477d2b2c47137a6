// The main menu's extras beside the club list: the holiday calendar, the built-in
// tune, the internet radio with its corner and the popup's radio item, the music
// player's buttons (and, as they
// come, the chat sirens and the clocks). The main window shows them with the menu
// and hides them when the table comes.
#pragma once

#include "music_player.h"
#include "settings.h"
#include "table_layout.h"

#include <memory>

class QWidget;

namespace pelko {

class CalendarWidget;
class MenuScreen;
class MusicButtons;
class TrackPlayer;
class Radio;
class RadioCorner;

class MenuExtras {
public:
    // `menu` hosts the calendar and the radio corner; `window` is the main window
    // (messages, the radio window's parent).
    MenuExtras(MenuScreen& menu, QWidget& window);
    // Stops the radio and writes its state file.
    ~MenuExtras();
    MenuExtras(const MenuExtras&) = delete;
    MenuExtras& operator=(const MenuExtras&) = delete;

    // At start-up, after the settings: the radio's availability and state, and the
    // music player's playlist. The settings stay the radio's (music option, list
    // source, window looks).
    void CheckRadio(TSettings& settings);
    // The menu is on the screen at `scale`: the calendar and the radio corner show,
    // the tune plays when the music option is on. The first time (the title screen
    // has ended) a radio left playing starts again, which turns the tune off.
    void Show(const TableScale& scale, TSettings& settings);
    // The table comes: the calendar and the corner hide and the tune stops.
    void Hide();
    // The calendar and the corner take their places at a new scale.
    void Place(const TableScale& scale);
    // The music option changed while the menu is on the screen.
    void SetMusic(bool on);
    void StopMusic();
    // The popup's "Radio" (and the corner's right click): the radio window, or the
    // names of the missing files.
    void OpenRadio();
    // The calendar, whose timer also drives the news and chat checks.
    CalendarWidget* Calendar() const { return calendar_; }
    // The corner's left click: on or off, or the names of the missing files.
    void RadioCornerClick();

    Radio& InternetRadio() { return *radio_; }
    TrackPlayer& Tracks() { return *tracks_; }
    RadioCorner* Corner() const { return corner_; }

private:
    void ReportRadioMissing();
    void RadioChanged();

    MenuScreen& menu_;
    QWidget& window_;
    CalendarWidget* calendar_ = nullptr;
    MusicPlayer music_;
    std::unique_ptr<Radio> radio_;
    RadioCorner* corner_ = nullptr;
    std::unique_ptr<TrackPlayer> tracks_;  // the music player of the lower left corner
    std::unique_ptr<MusicButtons> musicButtons_;
    TableScale scale_;
    TSettings* settings_ = nullptr;
    bool titleEnded_ = false;
    bool radioWasPlaying_ = false;
    bool onMenu_ = false;
};

}  // namespace pelko
