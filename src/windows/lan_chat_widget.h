// The chat strip of the table in a LAN game: the name field Edit1 and the button
// BitBtn1 send a line (Enter or a click), received lines are shown in the colour of
// their sender's digit, and the digits typed while the button has the focus may
// flip the display of the opponents' cards.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace pelko {

class TableWidget;

class LanChatStrip : public QObject {
public:
    explicit LanChatStrip(TableWidget& table, QObject* parent = nullptr);

    // Sends a line; returns the digit of the local colour, 0 when nothing was sent
    // (LanSession::SendChat fits).
    std::function<int(const QString& text)> Send;
    // The typed number 61794 arrived: flip the open-cards display.
    std::function<void()> OnToggleOpenCards;

    // A line from another machine.
    void Show(int digit, const QString& text);
    // The field and the button take part only while a game is connected.
    void SetEnabled(bool enabled);
    // Edit1's Enter or BitBtn1's click.
    void SendTyped();
    // Characters typed while BitBtn1 has the focus.
    void Typed(const QString& text);
    QString TypedDigits() const { return typed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TableWidget& table_;
    QString typed_;
};

}  // namespace pelko
