#include "test_window/load_failure_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace orthavel {

namespace {

// The messages belong to the test window's translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Form1)
};

} // namespace

QString loadFailureText(const LoadError& failure)
{
    // The file by its full path, so that the teacher can find it, and why in plain words.
    const QString path =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(failure.path))).absoluteFilePath();
    const QString list = Words::tr("The word list \"%1\"").arg(path);
    switch (failure.kind) {
    case LoadErrorKind::CannotOpen:
        switch (failure.cause) {
        case OpenFailure::Missing:
            return Words::tr("%1 cannot be opened: there is no such file.").arg(list);
        case OpenFailure::Folder:
            return Words::tr("%1 cannot be opened: it is a folder, not a file.").arg(list);
        case OpenFailure::NotAFile:
            return Words::tr("%1 cannot be opened: it is not an ordinary file.").arg(list);
        case OpenFailure::NotPermitted:
            return Words::tr("%1 cannot be opened: you are not allowed to read it.").arg(list);
        case OpenFailure::None:
        case OpenFailure::Other:
            break;
        }
        return Words::tr("%1 cannot be opened.").arg(list);
    case LoadErrorKind::CannotRead:
        return Words::tr("%1 could not be read.").arg(list);
    case LoadErrorKind::EndsEarly:
        return Words::tr("%1 ends before its tenth word and sound.").arg(list);
    case LoadErrorKind::FieldTooLong:
        return Words::tr("%1 has a word or sound name longer than %2 bytes.")
            .arg(list)
            .arg(kMaxFieldBytes);
    }
    return Words::tr("%1 cannot be loaded.").arg(list);
}

} // namespace orthavel
