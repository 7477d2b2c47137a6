// TFormServerWrite: after a cycle against the computer, the offer to post its
// score to the world top ten under the passport. "Send" posts once per opening
// (off the window thread), "Passport" opens the passport window, "Close" leaves.
#pragma once

#include "window_look_widget.h"
#include "web_endpoints.h"

#include <QDialog>

class QLabel;

namespace pelko {

class TKavCardsButton;
struct TSettings;

class WorldWriteWindow : public QDialog {
    Q_OBJECT
public:
    WorldWriteWindow(TSettings& settings, const WebService& web, qint64 score, QWidget* parent = nullptr);

    TKavCardsButton* ButtonSend = nullptr;
    TKavCardsButton* ButtonPassport = nullptr;
    TKavCardsButton* ButtonClose = nullptr;
    QLabel* LabelScore = nullptr;
    QLabel* LabelNick = nullptr;
    QLabel* LabelCountry = nullptr;
    QLabel* LabelCity = nullptr;
    QLabel* LabelPlace = nullptr;

    bool Sending() const { return sending_; }
    bool Sent() const { return sent_; }
    // "Passport": the passport window (modal to this window), then "Send" by the
    // stricter rule.
    void OpenPassport();
    const WindowLook& Look() const { return look_; }

signals:
    // A post has been answered (the place, 0 when it was not written).
    void Answered(qint64 place);
    // The passport window has closed and "Send" follows the passport again.
    void PassportClosed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowPassport();
    void Send();

    TSettings& s_;
    WebService web_;
    qint64 score_;
    WindowLook look_;
    IconAnimation* icon_ = nullptr;
    bool sending_ = false;
    bool sent_ = false;
};

// Whether "Send" is enabled when the window opens: nick and city at least allowed.
bool SendEnabledOnOpen(const QString& nick, const QString& city);
// After "Passport": a good nick, a city at least allowed, and nothing sent yet.
bool SendEnabledAfterPassport(const QString& nick, const QString& city, bool sent);

}  // namespace pelko
