// TFormPassword, the member part: "Welcome!" with the player's name, the password
// and (for a new player) its repetition. Opened for a club member (place 1..5:
// only the password is typed) or for a new player (6: name and password twice).
#pragma once

#include "lan_section_widget.h"
#include "window_look_widget.h"

#include <QByteArray>
#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelko {

inline constexpr int kNameLength = 20;
inline constexpr int kPasswordLength = 5;

class WelcomeWindow : public QDialog {
    Q_OBJECT
public:
    // `kind` 1..5 a member of `clubPath`, 6 a new player; `shownName` is what the
    // name field shows (the member's name, or the stored player name).
    WelcomeWindow(int kind, const QString& shownName, const QString& clubPath, QWidget* parent = nullptr);

    // After acceptance: the name padded to 20 and the 15-digit password code.
    QString PaddedName() const;
    QString TypedName() const;
    QByteArray PasswordCode() const { return passwordCode_; }

    // The checks of the confirmation; true when the window may close (in network
    // play: when the network section's address and port are right as well).
    bool Confirm();

    // Network play: the network section below the member part, opened with the
    // remembered address and port; the name takes at most 6 characters.
    void EnableNetwork(const QString& rememberedAddress, const QString& rememberedPort);
    bool Network() const { return Lan != nullptr; }
    // What the confirmed network section asks for.
    std::optional<LanChoice> NetworkChoice() const { return lanChoice_; }
    // Opens the waiting window for the confirmed choice; true when the game is to
    // start and the window may close, false to stay open for another try.
    std::function<bool(const LanChoice&)> StartNetwork;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;  // the red error line
    QLineEdit* Edit1 = nullptr;  // name
    QLineEdit* Edit2 = nullptr;  // password
    QLineEdit* Edit3 = nullptr;  // repetition
    QPushButton* Button1 = nullptr;  // "Ok"
    QPushButton* Button2 = nullptr;  // "Cancel"
    LanSectionWidget* Lan = nullptr;  // the network section (network play only)

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Fail(const char* key, QLineEdit* field);
    void Arrange();
    void Ok();

    int kind_;
    QString clubPath_;
    WindowLook look_;                 // decorated ("Pass") or the plain header
    IconAnimation* icon_ = nullptr;   // the decorated look's icon
    QByteArray passwordCode_;
    std::optional<LanChoice> lanChoice_;
};

// The name the window shows for a new player: the stored name trimmed when it has
// at most `maxLength` characters, else "Mr.X".
QString NewPlayerName(const QString& stored, int maxLength = kNameLength);

}  // namespace pelko
