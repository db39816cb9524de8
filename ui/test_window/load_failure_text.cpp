#include "test_window/load_failure_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace orthavel {

namespace {

// The messages belong to the test window's translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(orthavel::Form1)
};

QString openFailureText(OpenFailure cause)
{
    switch (cause) {
    case OpenFailure::Missing:
        return Words::tr("%1 cannot be opened: there is no such file.");
    case OpenFailure::Folder:
        return Words::tr("%1 cannot be opened: it is a folder, not a file.");
    case OpenFailure::NotAFile:
        return Words::tr("%1 cannot be opened: it is not an ordinary file.");
    case OpenFailure::NotPermitted:
        return Words::tr("%1 cannot be opened: you are not allowed to read it.");
    case OpenFailure::None:
    case OpenFailure::Other:
        break;
    }
    return Words::tr("%1 cannot be opened.");
}

} // namespace

QString loadFailureText(const LoadError& failure)
{
    // The file by its full path, so that the teacher can find it, and why in plain words.
    // The path goes in last, and alone: a name such as "week%1.tst" is never read as a
    // place for something else.
    const QString path =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(failure.path))).absoluteFilePath();
    const QString list = Words::tr("The word list \"%1\"").arg(path);
    QString reason;
    switch (failure.kind) {
    case LoadErrorKind::CannotOpen:
        reason = openFailureText(failure.cause);
        break;
    case LoadErrorKind::CannotRead:
        reason = Words::tr("%1 could not be read.");
        break;
    case LoadErrorKind::EndsEarly:
        reason = Words::tr("%1 ends early: it holds %n of its 10 words and sounds.", nullptr,
                           failure.entriesRead);
        break;
    case LoadErrorKind::FieldTooLong:
        // Both at once: what one arg() puts in, a second would read again.
        return Words::tr("%1 has a word or sound name longer than %2 bytes.")
            .arg(list, QString::number(kMaxFieldBytes));
    }
    if (reason.isEmpty()) {
        reason = Words::tr("%1 cannot be loaded.");
    }
    return reason.arg(list);
}

} // namespace orthavel
