// ImRadio: the radio corner of the menu screen (220 x 125 at the larger window
// sizes): the shelf, the radio on it and its lamp (grey when the radio is not
// there, red when off, green when playing). The hint names the station. A left
// click toggles the radio, a right click asks for the radio window; both are left
// to the owner, which also reports a radio that is not available.
#pragma once

#include <QImage>
#include <QWidget>

namespace pelko {

class Radio;
struct TableScale;

class RadioCorner : public QWidget {
    Q_OBJECT
public:
    RadioCorner(Radio& radio, QWidget* parent);

    // The table scale the corner shows at: 1.6 and more.
    static bool ShownAt(const TableScale& scale);
    // The corner's left-top from the menu's animation RxGIFAn1, Button6, Button5 and
    // the client height.
    static QPoint Place(const QRect& animation1, const QRect& button6, const QRect& button5, int clientHeight);

    // The lamp picture in use: "GRadioB", "GRadioR" or "GRadioG".
    QString LampName() const;
    // Redraws lamp and hint from the radio.
    void Refresh();

signals:
    void LeftClicked();
    void RightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Radio& radio_;
    QImage shelf_, set_, lampB_, lampR_, lampG_;
};

}  // namespace pelko
