// The edit fields of the account and passport windows: the key filter of each
// field, its length limit and the lamp beside it.
#pragma once

#include "field_checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace pelko {

// Refuses text holding a character the field does not take (typed or pasted).
class FieldValidator : public QValidator {
public:
    FieldValidator(AccountField field, QObject* parent) : QValidator(parent), field_(field) {}
    State validate(QString& input, int& pos) const override;

private:
    AccountField field_;
};

// A line edit with the field's filter and limit.
QLineEdit* NewFieldEdit(AccountField field, QWidget* parent);

// The 24 x 24 lamp picture of a field.
class FieldLampLabel : public QLabel {
    Q_OBJECT
public:
    explicit FieldLampLabel(QWidget* parent);
    void SetLamp(FieldLamp lamp);
    FieldLamp Lamp() const { return lamp_; }

private:
    FieldLamp lamp_ = FieldLamp::Red;
};

}  // namespace pelko
