// TFormServerInfo: the passport, the identity shown in the world top ten: nick (at
// most 12), city (at most 15), country and sex, kept in the settings. Russian
// letters are allowed in the nick and the city; "Ok" is enabled only while both are
// at least yellow, and the window does not close while either is red (the focus
// goes to the bad field).
#pragma once

#include "window_look_widget.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace pelko {

class CountryChooser;
class FieldLampLabel;
class TKavCardsButton;
struct TSettings;

class PassportWindow : public QDialog {
    Q_OBJECT
public:
    explicit PassportWindow(TSettings& settings, QWidget* parent = nullptr);

    const WindowLook& Look() const { return look_; }

    QLineEdit* EditNick = nullptr;
    QLineEdit* EditCity = nullptr;
    FieldLampLabel* LampNick = nullptr;
    FieldLampLabel* LampCity = nullptr;
    CountryChooser* Country = nullptr;
    QRadioButton* RadioMale = nullptr;
    QRadioButton* RadioFemale = nullptr;
    TKavCardsButton* Button1 = nullptr;

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Check();

    TSettings& s_;
    WindowLook look_;
    IconAnimation* icon_ = nullptr;
};

// Opens the passport window modally; the settings hold the passport afterwards.
void ShowPassportWindow(TSettings& settings, QWidget* parent);

}  // namespace pelko
