// TFormRadio: the radio window (340 x 320, modal) in the window looks of the
// program: the radio picture that turns it on and off, the current station's logo
// in its frame, the volume with its minus and plus, the 28 countries with their
// flags and the stations of the chosen one, and "Ok".
#pragma once

#include "window_look_widget.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;

namespace pelko {

class IconAnimation;
class Radio;
class TKavCardsButton;
struct TSettings;

class RadioWindow : public QDialog {
    Q_OBJECT
public:
    RadioWindow(Radio& radio, TSettings& settings, QWidget* parent = nullptr);

    const WindowLook& Look() const { return look_; }

    QLabel* Image1 = nullptr;  // on / off picture; a click toggles the radio
    QLabel* Image2 = nullptr;  // the frame with the station's logo
    QLabel* Image3 = nullptr;  // the volume picture
    TKavCardsButton* ButtonMinus = nullptr;
    TKavCardsButton* ButtonPlus = nullptr;
    QComboBox* ComboBox1 = nullptr;  // countries
    QComboBox* ComboBox2 = nullptr;  // stations of the country
    TKavCardsButton* Button1 = nullptr;

    // The package picture each image shows ("RRADIO_MAING", "RRADIO_VOLUME03" ...).
    QString Image1Name() const;
    QString Image3Name() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRadio();
    void FillStations(bool chooseWhenMissing);
    void CountryChosen(int index);
    void StationChosen(int index);

    Radio& radio_;
    TSettings& s_;
    WindowLook look_;
    IconAnimation* icon_ = nullptr;
    QList<QByteArray> ids_;  // parallel to ComboBox2
};

// Opens the radio window modally.
void ShowRadioWindow(Radio& radio, TSettings& settings, QWidget* parent);

}  // namespace pelko
