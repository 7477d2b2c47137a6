// TFormOptions: the modal window in which the player edits the program-wide values
// (nine tabs). Every change is stored at once; the effects outside the window
// (relayout, music, cursors, pictures...) are announced through the signals, which
// the main window connects. Pictures, downloads and package checks come through
// OptionsHooks, so this window needs nothing from the table folder.
#pragma once

#include "lang_relabel.h"
#include "settings.h"
#include "window_look_widget.h"

#include <QDialog>
#include <QCursor>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

namespace pelko {

struct OptionsHooks {
    QSize ScreenSize{1920, 1080};
    QString ProgramFolder, FamilyFolder;
    bool MainMenuShown = true;  // "Gif-animation" is changed only while the menu is on screen
    // The flag of a language (small for the lists, large beside the tabs); red is see-through.
    std::function<QImage(int language)> SmallFlag;
    std::function<QImage(int language)> LargeFlag;
    // Card `card` (1 jack of hearts, 2 queen of diamonds, 3 king of clubs, 4 ace of spades)
    // of the faces `deck` at the small size; a null image when it cannot be loaded.
    std::function<QImage(int deck, int card)> PreviewCard;
    // Loaders of the chosen pictures for the table; false makes the window fall back.
    std::function<bool(int deck)> LoadCardFaces;
    std::function<bool(int backStyle)> LoadBacks;
    std::function<bool()> LoadBackground;
    std::function<bool(int menuDesign)> LoadMenuDesign;
    std::function<bool()> GraphicsPresent;
    // Downloads a package (kind of the package downloader); true on success.
    std::function<bool(int kind)> Download;
    std::function<void(const QString& soundName)> PlaySound;
    std::function<void(const QStringList& lines)> Attention;
    std::function<void()> OpenPassport;
    // A picture of the interface graphics package (title pictures, icons); null when
    // missing. Without it the installed graphics source (window_look_widget.h) serves,
    // which also gives the decorated backdrop.
    std::function<QImage(const QString& name)> GraphicsPicture;
    // The program's owner-drawn button; a plain QPushButton when not given.
    std::function<QPushButton*(const QString& caption, QWidget* parent)> MakeButton;
    // The window's cursor for the own-cursor option, and the button look for "New buttons".
    std::function<QCursor(bool own)> WindowCursor;
    std::function<void(QPushButton* button, bool newLook)> StyleButton;
};

// "Speed" + "=" + the flight speed.
QString SpeedButtonCaption(int flightSpeed);

class OptionsWindow : public QDialog, public Relabeler {
    Q_OBJECT
public:
    OptionsWindow(TSettings& settings, OptionsHooks hooks, QWidget* parent = nullptr);
    ~OptionsWindow() override;

    void Relabel() override;
    const WindowLook& Look() const { return look_; }
    IconAnimation* Icon = nullptr;  // the decorated look's animated icon
    // Enables the download buttons whose files are missing, and the salute boxes.
    void RefreshDownloadButtons();
    // Rewrites the speed button caption (after the speed window closed).
    void UpdateSpeedButton();

    QTabWidget* PageControl1 = nullptr;
    QComboBox *ComboBoxLan = nullptr, *ComboBoxWSize = nullptr;
    QCheckBox *CheckBoxNet = nullptr, *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
              *CheckBox4 = nullptr, *CheckBoxCur = nullptr, *CheckBoxBut = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton *Button3 = nullptr, *Button4 = nullptr, *Button1 = nullptr, *Button2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QLabel* Image1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    std::array<QRadioButton*, 3> BackModes{};
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr;
    QComboBox* ComboBoxFont = nullptr;
    QFontComboBox* FontComboBox1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QGroupBox* GroupBoxBG = nullptr;
    QComboBox *ComboBoxBG1 = nullptr, *ComboBoxBG2 = nullptr;
    QGroupBox* GroupBoxSG = nullptr;
    QCheckBox* CheckBoxSG1 = nullptr;
    QComboBox* ComboBoxSG1 = nullptr;
    QLabel* LabelSG1 = nullptr;
    QSpinBox* SpinEditSG1 = nullptr;
    QGroupBox* RGRadio = nullptr;
    std::array<QRadioButton*, 2> RadioSources{};
    std::array<QGroupBox*, 4> GroupBoxD{};
    QComboBox *ComboBoxD1 = nullptr, *ComboBoxD2 = nullptr, *ComboBoxD3 = nullptr;
    QCheckBox *CheckBoxD1 = nullptr, *CheckBoxD2 = nullptr;
    QLabel* ImFlag = nullptr;
    QList<QPushButton*> DownloadButtons;  // object names ButtonDLLCardsA ...

signals:
    void LanguageChanged();
    void WindowSizeChanged(int windowSize);
    void NetGameChanged(bool on);
    void MusicChanged(bool on);
    void GifAnimationChanged(bool on);
    void CursorsChanged(bool own);
    void ButtonsChanged(bool newLook);
    void CardFacesChanged();
    void BacksChanged();
    void FontsChanged();
    void BackgroundChanged();
    void MenuDesignChanged();
    void TableDesignChanged();
    void WindowDesignChanged();
    void RadioListSourceChanged();
    void SpeedRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* BuildGeneral();
    QWidget* BuildCards();
    QWidget* BuildDecks();
    QWidget* BuildGame();
    QWidget* BuildFonts();
    QWidget* BuildBackgrounds();
    QWidget* BuildSaveGames();
    QWidget* BuildDll();
    QWidget* BuildDesign();
    QPushButton* DownloadButton(const char* name, QWidget* parent);
    QPushButton* MakeButton(const QString& caption, QWidget* parent);
    void LoadValues();
    void TrimSizes();
    void SizeChanged(int item, bool applyToMain);
    void BackChanged(int backStyle);
    void ShowFont(int font);
    void DrawPreview();
    void DrawLargeFlag();
    void ApplyDesignNeed(int designList, int item);
    void TabShown(int index);
    void Download(int kind);
    void ApplyLook();
    void FitTabWords();
    void StyleTabs();
    GraphicsSource LookSource() const;
    void ApplyCursorAndButtons();

    TSettings& s_;
    OptionsHooks hooks_;
    RelabelRegistration relabel_{this, RelabelRole::Options};
    bool loading_ = false;
    bool firstShow_ = true;
    QVBoxLayout* root_ = nullptr;
    WindowLook look_;
};

}  // namespace pelko
