/*
 * Gives the account edit fields a per-character filter and length limit from the field checks, and
 * a 24-by-24 lamp label that shows a field's check result.
 */
#include "account_fields_widget.h"

#include "window_look_widget.h"

#include <QPixmap>

namespace pelko {

// Rejects the whole edit if any character fails KeyAllowed, so a paste with one bad character is
// refused; empty text is Acceptable.
QValidator::State FieldValidator::validate(QString& input, int&) const {
    for (QChar c : input)
        if (!KeyAllowed(field_, c)) return Invalid;
    return Acceptable;
}

QLineEdit* NewFieldEdit(AccountField field, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(FieldMaxLength(field));
    edit->setValidator(new FieldValidator(field, edit));
    return edit;
}

FieldLampLabel::FieldLampLabel(QWidget* parent) : QLabel(parent) {
    setFixedSize(24, 24);
    SetLamp(FieldLamp::Red);
    lamp_ = FieldLamp::Red;
}

void FieldLampLabel::SetLamp(FieldLamp lamp) {
    lamp_ = lamp;
    const QImage picture = BuiltinPicture(LampPictureName(lamp));
    setPixmap(QPixmap::fromImage(picture.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    setObjectName(QStringLiteral("Lamp"));
    setToolTip(QString());
}

}  // namespace pelko
