// TFAcc1: the club account window, with the tabs "My account", "My results",
// "Top 10", "Kavs", "About me" and "President". Its requests run off the window
// thread through the account session; the window shows a busy cursor while any is
// under way and fills its tabs as the answers come.
#pragma once

#include "account_records.h"
#include "window_look_widget.h"

#include <QDialog>
#include <QUrl>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace pelko {

class AccountSession;
class CountryChooser;
class FieldLampLabel;
class TKavCardsButton;
struct TSettings;

class AccountWindow : public QDialog {
    Q_OBJECT
public:
    // `ratedStart`: opened to start a game on the global rating, so "Play global
    // rating" may be ticked.
    AccountWindow(AccountSession& session, TSettings& settings, bool ratedStart, QWidget* parent = nullptr);
    ~AccountWindow() override;

    const WindowLook& Look() const { return look_; }
    // How the window shows its messages and asks; tests replace them.
    std::function<void(const QString&)> ShowMessage;
    std::function<bool(const QString&)> AskYesNo;
    std::function<void(const QUrl&)> OpenAddress;
    // Opens the profile window (tests replace it).
    std::function<void()> OpenProfile;

    // The reads of the opening, also after a login (count of completed rounds, for tests).
    int ReadsDone() const { return readsDone_; }

    QTabWidget* PageControl1 = nullptr;
    // My account.
    QLineEdit* EditNick = nullptr;
    QLineEdit* EditPw = nullptr;
    QLineEdit* EditCity = nullptr;
    QLineEdit* EditEMail = nullptr;
    FieldLampLabel* LampNick = nullptr;
    FieldLampLabel* LampPw = nullptr;
    FieldLampLabel* LampCity = nullptr;
    FieldLampLabel* LampEMail = nullptr;
    CountryChooser* Country = nullptr;
    QRadioButton* RadioMale = nullptr;
    QRadioButton* RadioFemale = nullptr;
    QCheckBox* CheckHidePw = nullptr;
    QCheckBox* CheckRating = nullptr;
    TKavCardsButton* ButtonCreate = nullptr;
    TKavCardsButton* ButtonLogin = nullptr;
    TKavCardsButton* ButtonSave = nullptr;
    TKavCardsButton* ButtonDelete = nullptr;
    QLabel* LabelMembers = nullptr;
    QLabel* LabelState = nullptr;
    // My results.
    std::array<QLabel*, 9> Results{};
    TKavCardsButton* ButtonRefreshResults = nullptr;
    // Top 10.
    QTableWidget* GridTop10 = nullptr;
    TKavCardsButton* ButtonRefreshTop10 = nullptr;
    // Kavs.
    QLabel* LabelKavs = nullptr;
    TKavCardsButton* ButtonAddKavs = nullptr;
    QSpinBox* SpinAmount = nullptr;
    QLineEdit* EditRecipient = nullptr;
    TKavCardsButton* ButtonTransfer = nullptr;
    TKavCardsButton* ButtonRefreshKavs = nullptr;
    // About me.
    QLabel* ImageOwnPhoto = nullptr;
    QLabel* LabelOwnInfo = nullptr;
    TKavCardsButton* ButtonProfile = nullptr;
    // President.
    QLabel* LabelPresident = nullptr;
    QLabel* ImagePresidentPhoto = nullptr;
    QLabel* LabelPresidentInfo = nullptr;
    TKavCardsButton* ButtonClose = nullptr;

    // The actions of the buttons.
    void CreateAccount();
    void LoginOrSignOut();
    void SaveUserFile();
    void DeleteUserFile();
    void RefreshResults();
    void RefreshTop10();
    void RefreshKavs();
    void AddKavs();
    void TransferKavs();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildAccountTab(QWidget* tab);
    void BuildResultsTab(QWidget* tab);
    void BuildTop10Tab(QWidget* tab);
    void BuildKavsTab(QWidget* tab);
    void BuildAboutTab(QWidget* tab);
    void BuildPresidentTab(QWidget* tab);
    TKavCardsButton* Button(const QString& caption, QWidget* parent);

    // The reads of the opening in their order; `afterLogin` skips nothing but is
    // the same sequence after a login or a new account.
    void ReadAll();
    void CheckFields();
    void ShowUser();
    void ShowResults();
    void ShowTop10();
    void ShowKavs();
    void ShowOwn();
    void ShowPresident();
    void StateShown();
    bool UserFileExists() const;
    void ConfirmedTransfer(const QString& to, qint64 amount);

    AccountSession& session_;
    TSettings& s_;
    bool ratedStart_ = false;
    WindowLook look_;
    IconAnimation* icon_ = nullptr;
    TInfo14 ownInfo_;
    int readsDone_ = 0;
    bool credentialsEdited_ = false;
    bool filling_ = false;
};

}  // namespace pelko
