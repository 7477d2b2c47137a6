/*
 * Builds the network section of the player window and keeps its state: the chosen role, the last
 * accepted address and port texts, and the remembered values for the settings file. Open resets
 * the section to server mode. The radio buttons call ChooseRole, which enables the address field
 * only for a client. Each edit of the address or port is checked, and a bad character rolls the
 * field back to the last accepted text. Confirm validates the final values. Button3Click fills up
 * to six read-only boxes with local, public and loopback addresses.
 */
#include "lan_section_widget.h"

#include "kav_cards_button_widget.h"
#include "lang.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pelko {

// Keeps IPv4 addresses other than loopback in the order Qt lists them, skips duplicates, and stops
// at six, the number of address boxes.
QStringList LocalIpv4Addresses() {
    QStringList out;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback()) continue;
        const QString text = a.toString();
        if (!text.isEmpty() && !out.contains(text)) out << text;
        if (out.size() == 6) break;
    }
    return out;
}

LanSectionWidget::LanSectionWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LanSection"));
    RadioGroup1 = new QGroupBox(TrQ("Server / Client"), this);
    RadioServer = new QRadioButton(TrQ("Server create the game"), RadioGroup1);
    RadioClient = new QRadioButton(TrQ("Client enters to game"), RadioGroup1);
    auto* radios = new QVBoxLayout(RadioGroup1);
    radios->addWidget(RadioServer);
    radios->addWidget(RadioClient);

    Label5 = new QLabel(TrQ("Enter IP of server:"), this);
    Edit4 = new QLineEdit(this);
    Edit4->setMaxLength(20);
    Label6 = new QLabel(TrQ("Enter Port of server:"), this);
    Edit5 = new QLineEdit(this);
    Edit5->setMaxLength(5);
    Label7 = new QLabel(TrQ("Number games:"), this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(1, 30);
    SpinEdit1->setValue(1);
    SpinEdit1->setEnabled(false);
    Button3 = new TKavCardsButton(TrQ("To receive the IP-addresses"), this);
    Button3->setMinimumHeight(26);
    Button4 = new TKavCardsButton(QStringLiteral("?"), this);
    Button4->setFixedSize(26, 26);
    for (TKavCardsButton* b : {Button3, Button4}) {
        b->SetFontColor(Qt::white);
        b->SetColorMouse(Qt::yellow);
        b->SetLightFont(true);
    }
    Label4 = new QLabel(this);
    Label4->setStyleSheet(QStringLiteral("color: red"));
    // Errors go to this label until UseErrorLine points them at another one.
    errorLine_ = Label4;

    // A disabled caption (the address in server mode) stays readable on the grey window.
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(112, 112, 112));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(112, 112, 112));
    setPalette(pal);

    auto* grid = new QGridLayout;
    grid->addWidget(Label5, 0, 0);
    grid->addWidget(Edit4, 0, 1);
    grid->addWidget(Label6, 1, 0);
    grid->addWidget(Edit5, 1, 1);
    grid->addWidget(Label7, 2, 0);
    grid->addWidget(SpinEdit1, 2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(RadioGroup1);
    top->addLayout(grid, 1);
    auto* addresses = new QGridLayout;
    // Six boxes in two rows of three. Box i sits at row i / 3, column i % 3, so box 4 is at row 1,
    // column 1.
    for (std::size_t i = 0; i < EditIP.size(); ++i) {
        EditIP[i] = new QLineEdit(this);
        EditIP[i]->setObjectName(QStringLiteral("EditIP%1").arg(i + 1));
        EditIP[i]->setReadOnly(true);
        // The boxes keep their room while hidden, so the window does not move when they show.
        QSizePolicy policy = EditIP[i]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        EditIP[i]->setSizePolicy(policy);
        EditIP[i]->hide();
        addresses->addWidget(EditIP[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3, 1);
    buttons->addWidget(Button4);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
    all->addLayout(addresses);
    all->addWidget(Label4);

    // Only the button that turns on acts, so one switch of role calls ChooseRole once, not twice.
    QObject::connect(RadioServer, &QRadioButton::toggled, this, [this](bool on) { if (on) ChooseRole(1); });
    QObject::connect(RadioClient, &QRadioButton::toggled, this, [this](bool on) { if (on) ChooseRole(2); });
    QObject::connect(Edit4, &QLineEdit::textEdited, this, [this](const QString& t) { AddressEdited(t); });
    QObject::connect(Edit5, &QLineEdit::textEdited, this, [this](const QString& t) { PortEdited(t); });
    QObject::connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    QObject::connect(Button4, &QPushButton::clicked, this, [this] { if (OpenRouterHelp) OpenRouterHelp(); });
}

// The remembered address is taken even when empty. An empty remembered port keeps the current one,
// which starts as 25666.
void LanSectionWidget::Open(const QString& rememberedAddress, const QString& rememberedPort) {
    rememberedAddress_ = rememberedAddress;
    if (!rememberedPort.isEmpty()) rememberedPort_ = rememberedPort;
    lastPort_ = rememberedPort_;
    Edit5->setText(rememberedPort_);
    Button4->show();
    errorLine_->clear();
    // If RadioServer was already checked, no toggled signal fires, so ChooseRole(1) is called
    // explicitly as well.
    RadioServer->setChecked(true);
    ChooseRole(1);
}

void LanSectionWidget::ChooseRole(int role) {
    role_ = role;
    const bool client = role == 2;
    Label5->setEnabled(client);
    Edit4->setEnabled(client);
    // Server mode empties the address field. Switching to client refills it with the remembered
    // address.
    lastAddress_ = client ? rememberedAddress_ : QString();
    Edit4->setText(lastAddress_);
}

void LanSectionWidget::AddressEdited(const QString& text) {
    if (!IsAddressText(text)) {
        // A character other than a digit or a dot: the last accepted text stays.
        const QSignalBlocker block(Edit4);
        Edit4->setText(lastAddress_);
        return;
    }
    lastAddress_ = text;
    // Only client mode with non-empty text updates the remembered address, so clearing the field
    // keeps the last address for the settings.
    if (role_ == 2 && !text.isEmpty()) rememberedAddress_ = text;
    errorLine_->clear();
}

void LanSectionWidget::PortEdited(const QString& text) {
    // Same rollback as for the address: a rejected text restores lastPort_.
    if (!IsPortText(text)) {
        const QSignalBlocker block(Edit5);
        Edit5->setText(lastPort_);
        return;
    }
    lastPort_ = text;
    // An empty port is never remembered: the settings file would lose its place.
    if (!text.isEmpty()) rememberedPort_ = text;
}

void LanSectionWidget::ShowError(const QString& text) { errorLine_->setText(text); }

void LanSectionWidget::UseErrorLine(QLabel* line) {
    // A null label is ignored, and the section keeps its own line.
    if (!line) return;
    errorLine_ = line;
    Label4->hide();
}

std::optional<LanChoice> LanSectionWidget::Confirm() {
    // Any role above 2 is treated as client.
    if (role_ > 2) role_ = 2;
    LanChoice choice;
    choice.Role = role_;
    // The address is checked only for a client. A server's choice leaves Address empty.
    if (role_ == 2) {
        if (!IsWellFormedServerAddress(Edit4->text())) {
            ShowError(TrQ("Incorrect IP-address!"));
            Edit4->setFocus();
            return std::nullopt;
        }
        choice.Address = Edit4->text();
    }
    // An empty port, or one no socket can use (0, above 65535).
    const std::optional<quint16> port = LanPortNumber(Edit5->text());
    if (!port) {
        ShowError(TrQ("Incorrect Port!"));
        Edit5->setFocus();
        return std::nullopt;
    }
    choice.Port = *port;
    // A successful check clears any earlier error.
    errorLine_->clear();
    return choice;
}

void LanSectionWidget::Button3Click() {
    QStringList shown = LocalIpv4Addresses();
    QStringList hints;
    // hints is kept in step with shown, one per address, with an empty hint for each local
    // address.
    for (int i = 0; i < shown.size(); ++i) hints << QString();
    const QString publicAddress = PublicAddress ? PublicAddress().trimmed() : QString();
    if (!publicAddress.isEmpty()) {
        shown << publicAddress;
        hints << PublicAddressHint;
    }
    shown << QStringLiteral("127.0.0.1");
    hints << QStringLiteral("Loop");
    // Example: three local addresses plus a public one give five entries, with the loopback added,
    // and count 5. Six local addresses plus a public one give eight entries and count 6, and the
    // trim below keeps five local addresses and then the loopback, dropping the public one.
    const int count = std::min<int>(static_cast<int>(shown.size()), static_cast<int>(EditIP.size()));
    // The loopback box is always the last one used, even when six local addresses fill the rest.
    if (shown.size() > static_cast<qsizetype>(EditIP.size())) {
        shown = shown.mid(0, count - 1) << QStringLiteral("127.0.0.1");
        hints = hints.mid(0, count - 1) << QStringLiteral("Loop");
    }
    // Boxes beyond count are not touched, so they keep the text and visibility left by an earlier
    // click.
    for (int i = 0; i < count; ++i) {
        EditIP[static_cast<std::size_t>(i)]->setText(shown[i]);
        EditIP[static_cast<std::size_t>(i)]->setToolTip(hints[i]);
        EditIP[static_cast<std::size_t>(i)]->show();
    }
}

}  // namespace pelko
