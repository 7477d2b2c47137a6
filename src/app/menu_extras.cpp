#include "menu_extras.h"

#include "attention_window.h"
#include "calendar_widget.h"
#include "lang.h"
#include "menu_screen.h"
#include "music_buttons_widget.h"
#include "picture_names.h"
#include "radio.h"
#include "radio_corner_widget.h"
#include "radio_window.h"
#include "track_player.h"

#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace pelko {

MenuExtras::MenuExtras(MenuScreen& menu, QWidget& window) : menu_(menu), window_(window) {
    calendar_ = new CalendarWidget(&menu);
    radio_ = std::make_unique<Radio>();
    corner_ = new RadioCorner(*radio_, &menu);
    corner_->hide();
    QObject::connect(corner_, &RadioCorner::LeftClicked, corner_, [this] { RadioCornerClick(); });
    QObject::connect(corner_, &RadioCorner::RightClicked, corner_, [this] { OpenRadio(); });
    QObject::connect(radio_.get(), &Radio::Changed, corner_, [this] { RadioChanged(); });
    tracks_ = std::make_unique<TrackPlayer>();
    musicButtons_ = std::make_unique<MusicButtons>(*tracks_, &menu);
    // The playlist may come while the menu is on the screen.
    QObject::connect(tracks_.get(), &TrackPlayer::Changed, corner_, [this] {
        if (onMenu_) musicButtons_->Place(scale_, titleEnded_);
    });
}

MenuExtras::~MenuExtras() {
    StopMusic();
    // The stream stops, then the state is written; a radio never checked (the
    // start-up ended early) leaves its file alone.
    radio_->Release();
    if (settings_) radio_->SaveRadioState();
}

void MenuExtras::CheckRadio(TSettings& settings) {
    settings_ = &settings;
    radio_->CheckRadio(settings.RadioListServerFirst);
    radioWasPlaying_ = false;
    tracks_->LoadPlaylist();
}

void MenuExtras::Show(const TableScale& scale, TSettings& settings) {
    onMenu_ = true;
    if (!settings_) CheckRadio(settings);
    // A new list source or a list or package downloaded in the options window.
    radio_->ReadListAgain(settings.RadioListServerFirst);
    if (!titleEnded_) {
        titleEnded_ = true;
        radio_->StartAtTitleEnd();
    }
    Place(scale);
    if (settings.MusicOn) SetMusic(true);
}

void MenuExtras::Place(const TableScale& scale) {
    scale_ = scale;
    calendar_->SetTableScale(scale.Sx, scale.Sy);
    calendar_->ShowCalendar();
    if (onMenu_)
        musicButtons_->Place(scale, titleEnded_);
    else
        musicButtons_->Hide();
    if (!onMenu_ || !RadioCorner::ShownAt(scale)) {
        corner_->hide();
        return;
    }
    corner_->move(RadioCorner::Place(menu_.RxGIFAn1->geometry(), menu_.Button6->geometry(),
                                     menu_.ClubRow[4]->geometry(), scale.Table.height()));
    corner_->show();
    corner_->raise();
}

void MenuExtras::SetMusic(bool on) {
    if (!on) return StopMusic();
    if (music_.HasError()) PrepareMusic(music_, QDir::tempPath());
    pelko::SetMusic(true, music_);
}

void MenuExtras::Hide() {
    onMenu_ = false;
    StopMusic();
    calendar_->HideCalendar();
    corner_->hide();
    musicButtons_->Hide();
}

void MenuExtras::StopMusic() { pelko::SetMusic(false, music_); }

void MenuExtras::RadioChanged() {
    corner_->Refresh();
    // The radio and the tune exclude each other: the radio coming on stops the
    // tune and turns its option off.
    const bool playing = radio_->Playing();
    if (playing && !radioWasPlaying_) {
        StopMusic();
        if (settings_) settings_->MusicOn = false;
    }
    radioWasPlaying_ = playing;
}

void MenuExtras::ReportRadioMissing() {
    // The box comes after the click has ended.
    QPointer<QWidget> window = &window_;
    QTimer::singleShot(0, &window_, [window] {
        if (!window) return;
        AttentionWindowReporter(window).Show(
            {TrQIn("Radio", "Can`t find ") + kRadioStationList + QStringLiteral(" + ") + kRadioPackage});
    });
}

void MenuExtras::RadioCornerClick() {
    if (!radio_->RadioAvailable()) return ReportRadioMissing();
    radio_->ToggleRadio();
}

void MenuExtras::OpenRadio() {
    if (!radio_->RadioAvailable() || !settings_) return ReportRadioMissing();
    QPointer<QWidget> window = &window_;
    QTimer::singleShot(0, &window_, [this, window] {
        if (window && settings_) ShowRadioWindow(*radio_, *settings_, window);
    });
}

}  // namespace pelko
