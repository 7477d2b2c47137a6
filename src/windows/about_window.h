// The about window: the game's name, its version and its release date, in the
// window look of the settings (window_look_widget.h).
#pragma once

#include "window_look_widget.h"

#include <QDialog>

namespace pelko {

LookRequest AboutLook();
// The client height of each look: 238, 254, 280; decorated 260.
int AboutHeight(LookKind kind);

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    const WindowLook& Look() const { return look_; }
    IconAnimation* Icon = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowLook look_;
    int top_ = 64;  // where the texts start, under the header
};

}  // namespace pelko
