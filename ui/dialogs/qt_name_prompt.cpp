#include "dialogs/qt_name_prompt.h"

#include "test_window/printout_text.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace orthavel {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(QtNamePrompt)
};

// Cuts what is typed or pasted to the longest name the page takes, counted in characters
// as the reader sees them (a line edit's own limit counts UTF-16 units, and would cut an
// accent off its letter).
class NameLength final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override
    {
        const qsizetype end = endAfterCharacters(input, kPupilNameLength);
        if (end < input.size()) {
            input.truncate(end);
            position = std::min(position, static_cast<int>(end));
        }
        return Acceptable;
    }
};

} // namespace

std::optional<QString> QtNamePrompt::askName(QWidget* parent, const QString& current)
{
    return ask(parent, current, Words::tr("Your name, for the printed page:"));
}

std::optional<QString> QtNamePrompt::askNameForResults(QWidget* parent, const QString& current)
{
    return ask(parent, current,
               Words::tr("Your teacher keeps the results of this list.\nYour name, for your "
                         "teacher:"));
}

std::optional<QString> QtNamePrompt::ask(QWidget* parent, const QString& current,
                                         const QString& label)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(Words::tr("Your Name"));
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(current);
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        field->setValidator(new NameLength(field));
        field->setAccessibleName(Words::tr("Your name"));
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

} // namespace orthavel
