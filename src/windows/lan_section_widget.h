// The network section of the player window (TFormPassword): server or client, the
// server's address and port with their character rules, the number of games, the
// list of this machine's addresses and the "?" help button. The player window
// embeds it below its name and password part when network play is on.
#pragma once

#include "lan_wire.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace pelko {

class TKavCardsButton;

// What a confirmed network section asks for.
struct LanChoice {
    int Role = 1;  // 1 server, 2 client
    QString Address;
    quint16 Port = LanDefaultPort;
};

class LanSectionWidget : public QWidget {
public:
    explicit LanSectionWidget(QWidget* parent = nullptr);

    // The window opens: server chosen, address field disabled, the remembered port shown.
    void Open(const QString& rememberedAddress, const QString& rememberedPort);
    // The checks of the player window's "Ok": nullopt with the red line set and the
    // field focused when the address or the port is not right.
    std::optional<LanChoice> Confirm();

    int Role() const { return role_; }
    // What the settings file keeps (the port only when it is not empty).
    QString RememberedAddress() const { return rememberedAddress_; }
    QString RememberedPort() const { return rememberedPort_; }

    // The machine's public address (get_ip.php); empty when not known. The player
    // window plugs the web request in.
    std::function<QString()> PublicAddress;
    // The hint of the public address box: the web site's address.
    QString PublicAddressHint;
    // Opens the router set-up help ("?"); the player window plugs the browser in.
    std::function<void()> OpenRouterHelp;

    // "To receive the IP-addresses": fills the boxes.
    void Button3Click();
    // Sets the red line.
    void ShowError(const QString& text);
    // The player window's own red line takes the section's errors; the section's
    // line is hidden.
    void UseErrorLine(QLabel* line);

    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioServer = nullptr;
    QRadioButton* RadioClient = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit4 = nullptr;  // server address
    QLabel* Label6 = nullptr;
    QLineEdit* Edit5 = nullptr;  // port
    QLabel* Label7 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    TKavCardsButton* Button3 = nullptr;
    std::array<QLineEdit*, 6> EditIP{};
    TKavCardsButton* Button4 = nullptr;
    QLabel* Label4 = nullptr;  // the red error line

private:
    void ChooseRole(int role);
    void AddressEdited(const QString& text);
    void PortEdited(const QString& text);

    QLabel* errorLine_ = nullptr;
    int role_ = 1;
    QString lastAddress_;
    QString lastPort_;
    QString rememberedAddress_ = QStringLiteral("127.0.0.1");
    QString rememberedPort_ = QStringLiteral("25666");
};

// This machine's IPv4 addresses other than the loopback, at most six.
QStringList LocalIpv4Addresses();

}  // namespace pelko
