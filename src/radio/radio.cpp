/*
 * Holds the radio's state, its availability, the background download of the server list and the
 * single playing AudioStream. CheckRadio resets the state from the state file, starts the server
 * download when the server is the source, and then computes availability. ServerListArrived
 * records the download's result, recomputes availability and starts a stream that was waiting for
 * the list. Starting always replaces the current stream, so every change of station or of on/off
 * goes through StopStream and StartStream. Each user-visible change emits Changed.
 */
#include "radio.h"

#include "asset_package.h"
#include "audio_stream.h"
#include "file_write.h"
#include "picture_names.h"
#include "program_folders.h"
#include "station_list_download.h"

#include <QDir>
#include <QFile>

namespace pelko {

Radio::Radio(QObject* parent) : QObject(parent), state_(DefaultRadioState()) {}

Radio::~Radio() {
    delete download_;
    StopStream();
}

QString Radio::Home() const { return home_.isEmpty() ? FamilyFolder() : home_; }

QString Radio::StationListName() const {
    return serverFirst_ ? QString::fromLatin1(kRadioServerList) : kRadioStationList;
}

QString Radio::StationListPath() const {
    const QString name = StationListName();
    // The server list is looked for only in Home; the path is empty until a download has written
    // the file.
    if (serverFirst_) {
        const QString path = QDir(Home()).filePath(name);
        return QFile::exists(path) ? path : QString();
    }
    // The list on disk: beside the program first, then in the radio's folder.
    if (home_.isEmpty() && QFile::exists(ProgramFile(name))) return ProgramFile(name);
    const QString path = QDir(Home()).filePath(name);
    return QFile::exists(path) ? path : QString();
}

void Radio::CheckRadio(bool listServerFirst) {
    serverFirst_ = listServerFirst;
    // The state is reset to its defaults first, so a missing or partial state file leaves the
    // defaults in place.
    state_ = DefaultRadioState();
    ReadRadioState(QDir(Home()).filePath(QString::fromLatin1(kRadioStateFile)), state_);
    serverListGood_ = false;
    if (serverFirst_) FetchServerList();
    CheckAvailability();
}

void Radio::ReadListAgain(bool listServerFirst) {
    // The server's list is fetched once per choice of the source.
    const bool fetch = listServerFirst && !serverFirst_;
    serverFirst_ = listServerFirst;
    if (fetch) {
        serverListGood_ = false;
        FetchServerList();
    }
    CheckAvailability();
}

void Radio::CheckAvailability() {
    const bool was = available_;
    const bool list = serverFirst_ ? serverListGood_ : !StationListPath().isEmpty();
    available_ = PackagePresent(kRadioPackage) && list;
    // While a download is running the radio is not switched off, so AutoPlay survives until the
    // list arrives.
    if (!available_ && !ListPending()) {
        // An unavailable radio does not play.
        StopStream();
        state_.AutoPlay = false;
        startWhenReady_ = false;
    }
    // Changed is emitted here only when availability flips; callers emit their own Changed for
    // other changes.
    if (was != available_) emit Changed();
}

bool Radio::ListPending() const { return download_ && download_->Running(); }

void Radio::FetchServerList() {
    if (ListPending()) return;
    if (download_) download_->deleteLater();
    download_ = new StationListDownload(QDir(Home()).filePath(QString::fromLatin1(kRadioServerList)), downloadBase_, this);
    connect(download_, &StationListDownload::Finished, this, &Radio::ServerListArrived);
    download_->Start();
}

void Radio::ServerListArrived(bool ok) {
    serverListGood_ = ok;
    // The request is read before CheckAvailability, because CheckAvailability may clear
    // startWhenReady_.
    const bool start = startWhenReady_;
    startWhenReady_ = false;
    CheckAvailability();
    // The stream starts only if the title end asked for it, the radio is now available, AutoPlay
    // is still on and no stream exists yet.
    if (start && available_ && state_.AutoPlay && !channel_) StartStream();
    emit Changed();
}

bool Radio::StartAtTitleEnd() {
    if (!state_.AutoPlay) return false;
    // While the list is on its way, the start is deferred to ServerListArrived and reported as
    // started.
    if (ListPending()) {
        startWhenReady_ = true;
        return true;
    }
    if (!available_) {
        // Clearing AutoPlay means that a later SaveRadioState records the radio as off.
        state_.AutoPlay = false;
        return false;
    }
    StartStream();
    emit Changed();
    return true;
}

void Radio::StartStream() {
    // The old stream is stopped and destroyed before its replacement is created.
    StopStream();
    channel_ = std::make_unique<AudioStream>(state_.StationUrl);
    // The state's volume of 0..100 is scaled to 0..1; for example, 70 becomes 0.7.
    channel_->SetVolume(state_.Volume / 100.0);
    channel_->Play();
}

void Radio::StopStream() {
    if (!channel_) return;
    channel_->Stop();
    channel_.reset();
}

void Radio::ToggleRadio() {
    if (!available_) return;
    state_.AutoPlay = !state_.AutoPlay;
    if (state_.AutoPlay)
        StartStream();
    else
        StopStream();
    emit Changed();
}

std::optional<StationBox> Radio::FillStationList(int countryIndex, bool chooseWhenMissing) {
    const QString path = StationListPath();
    QByteArray bytes;
    // The file is read before the country index is checked, so a bad index still costs one read.
    if (path.isEmpty() || !ReadWholeFile(path, bytes)) return std::nullopt;
    if (countryIndex < 0 || countryIndex >= kRadioCountryCount) return std::nullopt;
    const QByteArray code = RadioCountries()[size_t(countryIndex)].Code;
    StationBox box;
    for (const RadioStation& s : ParseStationList(bytes)) {
        if (s.Code != code) continue;
        box.Names << s.Name;
        box.Ids << s.Id;
    }
    // Selected is -1 when the current station name is not among this country's stations.
    box.Selected = int(box.Names.indexOf(state_.StationName));
    if (box.Selected < 0 && !box.Names.isEmpty() && chooseWhenMissing) {
        box.Selected = 0;
        // ChooseStation also restarts a playing stream and emits Changed.
        ChooseStation(box.Ids.front());
    }
    return box;
}

void Radio::ChooseStation(const QByteArray& id) {
    QByteArray bytes;
    const QString path = StationListPath();
    if (path.isEmpty() || !ReadWholeFile(path, bytes)) return;
    // The logo is reset to the default first. If the id is not found, the name, country and
    // address stay unchanged, but the logo is the default and the stream is still restarted.
    state_.StationLogo = QString::fromLatin1(kDefaultStationLogo);
    for (const RadioStation& s : ParseStationList(bytes)) {
        if (s.Id != id) continue;
        state_.StationName = s.Name;
        state_.StationCountry = s.Country;
        state_.StationUrl = s.Url;
        state_.StationLogo = s.Logo;
        break;
    }
    StopStream();
    if (state_.AutoPlay) StartStream();
    emit Changed();
}

bool Radio::VolumeUp() {
    if (state_.Volume >= 100) return false;
    // The volume moves in steps of 10 clamped at 100, so 95 becomes 100. At 100 the method returns
    // false without emitting Changed.
    state_.Volume = std::min(100, state_.Volume + 10);
    if (channel_) channel_->SetVolume(state_.Volume / 100.0);
    emit Changed();
    return true;
}

bool Radio::VolumeDown() {
    if (state_.Volume <= 0) return false;
    // The volume moves in steps of 10 clamped at 0, so 5 becomes 0.
    state_.Volume = std::max(0, state_.Volume - 10);
    if (channel_) channel_->SetVolume(state_.Volume / 100.0);
    emit Changed();
    return true;
}

bool Radio::SaveRadioState() const {
    return WriteRadioState(QDir(Home()).filePath(QString::fromLatin1(kRadioStateFile)), state_);
}

}  // namespace pelko
