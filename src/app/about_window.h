// The about window: the game's name, its version and its release date.
#pragma once

#include <QDialog>

namespace pelko {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelko
