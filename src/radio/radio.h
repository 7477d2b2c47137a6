// The internet radio of the program: availability (logo package and station list),
// the state file, the station list by country, and the playing stream. The menu's
// corner and the radio window show it and call it; it tells them of every change
// by the Changed signal.
//
// With the list read from the server first, CheckRadio fetches the list from the
// download area in the background (the window never waits) into KavRadio.ser; the
// radio is available once that has arrived and checked out. A failed or damaged
// download leaves the list on disk as it was.
#pragma once

#include "radio_state.h"
#include "radio_stations.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace pelko {

class AudioStream;
class StationListDownload;

// What the radio window's station box shows for one country.
struct StationBox {
    QStringList Names;
    QList<QByteArray> Ids;  // parallel to Names
    int Selected = -1;
};

class Radio : public QObject {
    Q_OBJECT
public:
    explicit Radio(QObject* parent = nullptr);
    ~Radio() override;

    // The folder of the radio's files (default: the family folder).
    void SetHome(const QString& folder) { home_ = folder; }
    QString Home() const;
    // The download area the server list comes from (default: the built-in one).
    void SetDownloadBase(const std::string& base) { downloadBase_ = base; }

    // At start-up, after the settings: availability, defaults, the state file.
    void CheckRadio(bool listServerFirst);
    // The station list source changed in the options window: the list is read again
    // (fetched again when from the server).
    void ReadListAgain(bool listServerFirst);
    bool RadioAvailable() const { return available_; }
    // The server list is still on its way.
    bool ListPending() const;

    TRadioState& State() { return state_; }
    const TRadioState& State() const { return state_; }
    bool Playing() const { return state_.AutoPlay; }

    // The title screen ended: with AutoPlay on, the current station plays (once the
    // server list has come, when it is still on its way). True when it started.
    bool StartAtTitleEnd();
    // Starts or stops the current station.
    void ToggleRadio();
    // The stations of country 0..27 for the radio window; nothing when the list
    // cannot be read. Without the current station among them, the first one is
    // chosen (ChooseStation) when `chooseWhenMissing`; else nothing is selected.
    std::optional<StationBox> FillStationList(int countryIndex, bool chooseWhenMissing = true);
    // The station `id` of the list becomes the current one (and plays when on).
    void ChooseStation(const QByteArray& id);
    // Volume steps of 10 (the window's plus and minus); false when at the end.
    bool VolumeUp();
    bool VolumeDown();
    // The program ends: the stream stops, the state stays as it is.
    void Release() { StopStream(); }
    // Writes the state file; false when it could not be written.
    bool SaveRadioState() const;

    // The station list in use and its path (empty when there is none).
    QString StationListPath() const;
    QString StationListName() const;
    // The stream playing (null while off).
    AudioStream* Channel() const { return channel_.get(); }

signals:
    // State, playing, station or availability changed: corners and windows redraw.
    void Changed();

private:
    void CheckAvailability();
    void FetchServerList();
    void ServerListArrived(bool ok);
    void StartStream();
    void StopStream();

    QString home_;
    std::string downloadBase_;
    bool serverFirst_ = true;
    bool available_ = false;
    bool serverListGood_ = false;
    bool startWhenReady_ = false;
    TRadioState state_;
    std::unique_ptr<AudioStream> channel_;
    StationListDownload* download_ = nullptr;
};

}  // namespace pelko
