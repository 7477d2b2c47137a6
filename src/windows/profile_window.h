// TFAcc2: the member's profile: fourteen fields, "Update info" (writes the
// profile), the photo (a click chooses a JPEG of exactly 200 x 250), "Refresh
// photo" (uploads it and fetches it back) and "Close".
#pragma once

#include "account_records.h"
#include "window_look_widget.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace pelko {

class AccountSession;
class TKavCardsButton;
struct TSettings;

// Whether `bytes` are a JPEG of exactly 200 x 250 pixels.
bool IsClubPhoto(const QByteArray& bytes);

class ProfileWindow : public QDialog {
    Q_OBJECT
public:
    ProfileWindow(AccountSession& session, TSettings& settings, QWidget* parent = nullptr);

    std::function<void(const QString&)> ShowMessage;
    // Asks for a picture file (tests replace it); empty when cancelled.
    std::function<QString()> ChooseFile;

    std::array<QLineEdit*, 14> Edits{};
    QLabel* ImagePhoto = nullptr;
    TKavCardsButton* ButtonUpdate = nullptr;
    TKavCardsButton* ButtonPhoto = nullptr;
    TKavCardsButton* ButtonClose = nullptr;

    // The picture of a file: shown and kept for "Refresh photo" when it is a club
    // photo, else the message.
    bool TakePhotoFile(const QString& path);
    void UpdateInfo();
    void RefreshPhoto();
    // Answers handled (for tests).
    int Answers() const { return answers_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TInfo14 Fields() const;
    void ShowPhoto(const QByteArray& jpeg);

    AccountSession& session_;
    TSettings& s_;
    WindowLook look_;
    QByteArray chosen_;
    int answers_ = 0;
};

}  // namespace pelko
