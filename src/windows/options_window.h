// TFormOptions: the modal window in which the player edits the program-wide values
// (nine tabs). Every change is stored at once. The window itself checks and loads
// the pictures and packages a choice needs, downloads packages and plays its sounds;
// the effects on the main window (relayout, music, cursors, pictures...) are
// announced through the signals, which the main window connects.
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
class QTimer;
class QVBoxLayout;

namespace pelko {

class StationListDownload;

// The flag of a language: large beside the tabs, small (22 x 14) in the lists; red
// is see-through. Null when the picture is missing.
QImage LanguageFlag(int language, bool large);
// Whether the faces of a deck style, or the backs of a back style, can be loaded for
// the table; a choice that cannot falls back to the built-in one.
bool CardFacesLoad(int deckStyle);
bool BacksLoad(int backStyle);

// "Speed" + "=" + the flight speed.
QString SpeedButtonCaption(int flightSpeed);

class OptionsWindow : public QDialog, public Relabeler {
    Q_OBJECT
public:
    // `mainMenuShown`: "Gif-animation" is changed only while the menu is on screen.
    // `screenSize` decides which window sizes are offered (empty: the window's screen).
    OptionsWindow(TSettings& settings, bool mainMenuShown, QWidget* parent = nullptr, QSize screenSize = {});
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
    QLabel* RxGIFAn1 = nullptr;  // the small "GOpt" animation beside the flag
    int GifFrame() const { return gifFrame_; }
    bool GifRunning() const;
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
    void PassportRequested();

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
    // A card button of this window; download buttons take a smaller caption.
    QPushButton* MakeButton(const QString& caption, QWidget* parent, int pixels = 16);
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
    // The radio's station list: in the background, checked before it replaces the old.
    void DownloadStationList();
    StationListDownload* stationList_ = nullptr;
    void ApplyLook();
    void FitTabWords();
    void StyleTabs();
    GraphicsSource LookSource() const;
    void ApplyCursorAndButtons();
    void LoadGif();
    // Animated from frame 0, or standing on frame 35.
    void AnimateGif(bool on);
    void ShowGifFrame(int frame);

    TSettings& s_;
    bool mainMenuShown_ = true;
    QSize screenSize_;
    RelabelRegistration relabel_{this, RelabelRole::Options};
    bool loading_ = false;
    bool firstShow_ = true;
    QVBoxLayout* root_ = nullptr;
    WindowLook look_;
    QList<QImage> gifFrames_;
    QList<int> gifDelays_;
    int gifFrame_ = 0;
    QTimer* gifTimer_ = nullptr;
};

}  // namespace pelko
