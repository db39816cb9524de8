// The program in every language it carries: each translation complete and built in, its
// placeholders and access keys kept, every text whole in the fixed window, its open menus,
// its dialogs and the message boxes, Qt's own words in the same language, and the
// language the desktop's settings choose.
#include "dialogs/qt_file_dialog.h"
#include "dialogs/qt_message_boxes.h"
#include "dialogs/qt_name_prompt.h"
#include "harness.h"
#include "letter_marks.h"
#include "list_editor/editor_texts.h"
#include "list_editor/list_editor.h"
#include "page/cups_printer.h"
#include "page/pdf_file.h"
#include "print/cups_submission.h"
#include "sdl_sound_recorder.h"
#include "test_window/load_failure_text.h"
#include "test_window/mark_words.h"
#include "test_window/menu_commands.h"
#include "text_fit.h"
#include "translation/program_language.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMutex>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <set>
#include <vector>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

// The .ts sources on disk, from a path set at compile time. The tests read them to know what a
// translation should say, and compare that with the translations built into the program under
// ":/i18n".
const QString kTranslations = QStringLiteral(ORTHAVEL_TRANSLATIONS_DIR);

// The program in `language` for as long as it lives ("" or "en": English, its own words).
class ScopedLanguage {
public:
    // English loads nothing: its vector stays empty, so texts fall through to their source. The
    // tests declare this before the harness, because a window takes its texts while it is built.
    // Qt asks the translator installed last first, so where two have the same text the later one
    // in the vector wins.
    explicit ScopedLanguage(const QString& language)
        : m_translators(language == QLatin1String("en") ? decltype(m_translators)()
                                                        : loadTranslation(language))
    {
        for (const auto& translator : m_translators) {
            QCoreApplication::installTranslator(translator.get());
        }
    }
    // Removal comes before the vector frees the translators, so that Qt holds no pointer to a dead
    // one, and the next row of a test starts without this language.
    ~ScopedLanguage()
    {
        for (const auto& translator : m_translators) {
            QCoreApplication::removeTranslator(translator.get());
        }
    }
    // A copy would take the same translators out of the application when it died, while the first
    // object still counted on them.
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    // How many translators the language brought: 0 for English. A test uses it to see that a
    // language has more than the program's own file.
    std::size_t loaded() const { return m_translators.size(); }

private:
    // Qt keeps plain pointers and takes no ownership, so the translators have to live here for as
    // long as they are installed.
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// One message of a .ts file.
struct TsMessage {
    QString context;
    // Empty marks an entry to drop: readTs() clears the source of a vanished or obsolete message
    // and filters on that at the end.
    QString source;
    bool numerus = false;
    // For a plain message the list holds one text. For a plural one it holds a form per
    // numerusform element, in file order.
    QStringList forms; // the translation, or each plural form
    bool unfinished = false;
};

// Reads the file as a stream, gathering one message at a time. A file that cannot be opened and
// one with broken XML both give an empty list, so a caller has to check for that: a loop over no
// messages would pass without testing anything.
QList<TsMessage> readTs(const QString& path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The message is stored at its end tag, when its source, its translation and any
            // plural forms have been read. The readElementText() calls below stop at the end of
            // their own element, so this tag is still met.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.append(message);
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // The context's name stands before its messages in the file, so it is kept and given
            // to each message until the next name is read.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A fresh message for each start tag. Without it the plural forms, which are appended,
            // would pile up on those of the message before.
            message = TsMessage{
                context, {}, xml.attributes().value("numerus") == QLatin1String("yes"), {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            message.unfinished = type == QLatin1String("unfinished");
            // These texts are no longer in the program, so nothing may be asked of them. Clearing
            // works because the source element comes before the translation; in the other order
            // the source would be filled in again.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                message.source.clear();
            }
            // A plural message's translation holds child elements, and readElementText() reports
            // an error when it meets one. It is left alone here, so that the loop goes on into it
            // and reaches each numerusform.
            if (!message.numerus) {
                message.forms = {xml.readElementText()};
            }
        } else if (name == QLatin1String("numerusform")) {
            message.forms.append(xml.readElementText());
        }
    }
    // What was read before the error is thrown away: half a file would otherwise pass for a whole
    // one with fewer messages.
    if (xml.hasError()) {
        messages.clear();
    }
    messages.removeIf([](const TsMessage& m) { return m.source.isEmpty(); });
    return messages;
}

// The path of a language's source file: "pt_BR" gives orthavel_pt_BR.ts in the translations
// folder.
QString tsFile(const QString& language)
{
    return kTranslations + QStringLiteral("/orthavel_") + language + QStringLiteral(".ts");
}

// "%1", "%2" ... as a sorted list; %n apart.
QStringList placeholders(const QString& text)
{
    // One digit from 1 to 9 after the percent sign, so "%n" does not match. Sorting lets a
    // translation change the order, while repeats still count: "%2: %1" and "%1 (%2)" both give
    // %1, %2, but "%1 %1" gives %1 twice and differs from "%1".
    static const QRegularExpression numbered(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto& match : numbered.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

// Counts each "&" before a character that is neither a space nor "&", then takes one off for each
// "&&". "&Open" gives 1 - 0 = 1. In "R&&D" the second "&" matches before the D, so it gives 1 - 1
// = 0.
int accessKeys(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("&[^&\\s]"));
    return static_cast<int>(text.count(key) - text.count(QStringLiteral("&&")));
}

// The character after the first single "&", in lower case because access keys ignore case: "&Save"
// and "&send" clash. A "&&" is stepped over as a pair, so "R&&D &Open" gives "o" and not "d". A
// text without a key gives a null QChar, which callers test with isNull().
QChar accessKey(const QString& text)
{
    for (qsizetype k = 0; k + 1 < text.size(); ++k) {
        if (text[k] == QLatin1Char('&')) {
            if (text[k + 1] != QLatin1Char('&')) {
                return text[k + 1].toLower();
            }
            ++k;
        }
    }
    return {};
}

// One row for each translation the program carries, so a new language is tested without a change
// here. English is asked for where layout or keys are checked, and left out where a translation is
// held against its source or against Qt's English.
void languageRows(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    if (withEnglish) {
        QTest::newRow("en") << QStringLiteral("en");
    }
    for (const QString& language : availableTranslations()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Every message box the program can show: each reason a list fails to load, each reason
// printing fails, each reason a page cannot be saved, and Help > About.
struct Message {
    // The three fields go to makeMessageBox() as they stand. An empty detail means a box with its
    // main text alone.
    MessageBoxes::Kind kind;
    QString text;
    QString detail;
};

// The texts are translated while the list is built, so a caller needs its ScopedLanguage in place
// first; a list made earlier would hold the words of whatever language was installed then.
QList<Message> everyMessage()
{
    QList<Message> messages;
    const std::string path = (kFixtures + "/no such folder/week 12 spellings.tst").toStdString();
    for (const OpenFailure cause :
         {OpenFailure::Missing, OpenFailure::Folder, OpenFailure::NotAFile,
          OpenFailure::NotPermitted, OpenFailure::Other}) {
        messages.append({MessageBoxes::Kind::Warning,
                         loadFailureText({LoadErrorKind::CannotOpen, path, cause, 0}),
                         {}});
    }
    messages.append({MessageBoxes::Kind::Warning,
                     loadFailureText({LoadErrorKind::CannotRead, path, {}, 0}),
                     {}});
    messages.append({MessageBoxes::Kind::Warning,
                     loadFailureText({LoadErrorKind::FieldTooLong, path, {}, 0}),
                     {}});
    // How many entries were found before the list ended: from 0 to one less than a full list,
    // since a full one does not end early. Each count is tried because a language may use
    // different plural forms for them, of different lengths.
    for (int entries = 0; entries < kRowCount; ++entries) {
        messages.append({MessageBoxes::Kind::Warning,
                         loadFailureText({LoadErrorKind::EndsEarly, path, {}, entries}),
                         {}});
    }
    for (const PrintFailure failure :
         {PrintFailure::NoLibrary, PrintFailure::NoDefaultPrinter, PrintFailure::Unreachable,
          PrintFailure::NoAnswer, PrintFailure::PageNotPrepared, PrintFailure::Refused}) {
        // Each failure is shown twice, with no answer from the print server and with one, so six
        // failures give twelve boxes. The answer is what may lengthen the reason.
        for (const std::string& answer :
             {std::string(), std::string("client-error-not-possible")}) {
            messages.append({MessageBoxes::Kind::Warning,
                             MenuCommands::tr("The form could not be printed."),
                             printOutcome({failure, answer}).reason});
        }
    }
    const QString page =
        kFixtures + QStringLiteral("/no such folder/week 12 spellings - Anna Smith.pdf");
    // Here the main text is the same each time and the reason goes into the detail, worded round
    // the long path above.
    for (const SaveFailure failure :
         {SaveFailure::NoFolder, SaveFailure::FolderIsNotAFolder, SaveFailure::FileIsAFolder,
          SaveFailure::FileNotPermitted, SaveFailure::FolderNotPermitted,
          SaveFailure::WrittenInPart}) {
        messages.append({MessageBoxes::Kind::Warning,
                         MenuCommands::tr("The page could not be saved."),
                         saveFailureText(failure, page)});
    }
    messages.append({MessageBoxes::Kind::Warning, MenuCommands::tr("The page could not be saved."),
                     MenuCommands::tr("The page could not be prepared.")});
    // The one message of the Information kind; the others are warnings.
    messages.append({MessageBoxes::Kind::Information, aboutText(), {}});
    return messages;
}

// Every dialog of the program's own, opened as its menu command opens it (modal, over the
// window), by its English title.
struct Dialog {
    // Kept in English and not passed through tr(): the test holds it against the title on screen,
    // which may equal it in the English row alone.
    QString title;
    // Blocks until the dialog is closed, so it is called through whileOpen(), which sets up the
    // closing beforehand.
    std::function<void(QWidget* window)> open;
};

// Names and folders are filled in, as they are in use, so that the fields are checked with a text
// in them and not empty.
QList<Dialog> everyDialog()
{
    return {
        {QStringLiteral("Your Name"),
         [](QWidget* window) { QtNamePrompt().askName(window, QStringLiteral("Anna Smith")); }},
        {QStringLiteral("Save as PDF"),
         [](QWidget* window) {
             QtFileDialog().showSavePdf(window, kFixtures, QStringLiteral("ten - Anna Smith.pdf"));
         }},
        // The editor's two, over the test window as over the editor: the same dialogs.
        {QStringLiteral("Save List"),
         [](QWidget* window) {
             QtFileDialog().showSaveList(window, kFixtures + QStringLiteral("/week 12.tst"));
         }},
        {QStringLiteral("Choose a Sound"),
         [](QWidget* window) { QtFileDialog().showChooseSound(window, kSample); }},
    };
}

// Every reason the microphone can give, with the sound library's words where it gives any.
QList<CaptureProblem> everyCaptureProblem()
{
    using Kind = CaptureProblem::Kind;
    const std::string library = "Audio target 'pulseaudio' not available";
    return {{Kind::NoSoundLibrary, "libSDL2-2.0.so.0: cannot open shared object file"},
            {Kind::NoSoundSystem, library},
            {Kind::NoMicrophone, {}},
            {Kind::AlreadyRecording, {}},
            {Kind::CannotOpen, library},
            {Kind::Disconnected, {}},
            {Kind::Stalled, {}}};
}

// Every message box the editor can show: each refusal of a word, each reason a save
// fails, each way a recording or a chosen sound fails.
QList<Message> everyEditorMessage()
{
    // As with everyMessage(), the language must be installed before the call. Where a row number
    // is named it is mostly 10, the widest a list of ten words has.
    QList<Message> messages;
    const auto warn = [&messages](const QString& text, const QString& detail) {
        messages.append({MessageBoxes::Kind::Warning, text, detail});
    };
    for (const WordFault fault : {WordFault::Quote, WordFault::LineBreak, WordFault::TooLong}) {
        // Both texts go to one arg() call, which fills %1 and %2 in a single pass. In two calls, a
        // percent sign and digit inside the first text would be taken for a placeholder by the
        // second.
        warn(ListEditor::tr("Word %1: %2").arg(QStringLiteral("10"), wordFaultText(fault)), {});
    }
    SaveRows rows;
    // Index 4 gets a chosen sound file, while index 3 stays as SaveRows makes it. The loop below
    // goes through both, so that each cause is worded for a row with a chosen file and for one
    // without.
    rows[4].sound = {SoundSource::Kind::File, "bird.mp3", "/home/anna/bird.mp3", nullptr};
    const auto saveFails = [&](const ListSaveError& error) {
        warn(ListEditor::tr("The list could not be saved."), saveFailureText(error, rows));
    };
    // Each of the six causes gives five messages: two for copying a sound and three for the steps
    // of writing the list, thirty in all.
    for (const WriteFailure cause :
         {WriteFailure::Missing, WriteFailure::NotPermitted, WriteFailure::NoSpace,
          WriteFailure::ReadOnly, WriteFailure::BadName, WriteFailure::Other}) {
        for (const int row : {3, 4}) {
            saveFails({ListSaveError::Step::Sound, row, cause, 0, std::nullopt});
        }
        for (const ListWriteErrorKind kind :
             {ListWriteErrorKind::CannotCreate, ListWriteErrorKind::CannotWrite,
              ListWriteErrorKind::CannotReplace}) {
            // A failure of the list itself belongs to no row, hence the -1. Its cause is carried
            // by the ListWriteError inside and not by the outer fields.
            saveFails({ListSaveError::Step::List,
                       -1,
                       {},
                       0,
                       ListWriteError{kind, -1, ListField::Word, cause, 0}});
        }
    }
    // The one case with a system error number. The others pass 0, so this is the message that can
    // have the system's own wording in it. Index 9 is word 10.
    saveFails({ListSaveError::Step::Sound, 9, WriteFailure::Other, ENOSYS, std::nullopt});
    // Refusals with no system cause, hence WriteFailure::None. Each is tried for the word and for
    // the sound of the last row, as the field may change the sentence: five kinds by two fields,
    // ten messages.
    for (const ListWriteErrorKind kind :
         {ListWriteErrorKind::NotUtf8, ListWriteErrorKind::FieldTooLong,
          ListWriteErrorKind::QuoteNotWritten, ListWriteErrorKind::NotALanguage,
          ListWriteErrorKind::NotAFile}) {
        for (const ListField field : {ListField::Word, ListField::Sound}) {
            saveFails({ListSaveError::Step::List,
                       -1,
                       {},
                       0,
                       ListWriteError{kind, 9, field, WriteFailure::None, 0}});
        }
    }
    for (const CaptureProblem& problem : everyCaptureProblem()) {
        warn(ListEditor::tr("Word %1 could not be recorded.").arg(10), captureProblemText(problem));
    }
    // These two pair a failure during a recording with the problem behind it, as a main text and a
    // detail; the loop above covers recordings that never began.
    warn(ListEditor::tr("The microphone was lost while word %1 was recorded.").arg(10),
         captureProblemText({CaptureProblem::Kind::Disconnected, {}}));
    warn(ListEditor::tr("The recording of word %1 failed.").arg(10),
         captureProblemText({CaptureProblem::Kind::Stalled, {}}));
    warn(ListEditor::tr("Nothing was heard while word %1 was recorded.").arg(10),
         ListEditor::tr("The word keeps the sound it had. Is the microphone on?"));
    warn(ListEditor::tr("The recording of word %1 could not be played.").arg(10), {});
    warn(ListEditor::tr("%1 cannot be used as a sound.").arg(QStringLiteral("holiday video.mkv")),
         ListEditor::tr("A sound must be a file of at most %1 MB.").arg(64));
    warn(ListEditor::tr("Word %1 is empty.").arg(10),
         ListEditor::tr("A list has ten words: type one in every row."));
    return messages;
}

// Every question the editor asks, with the answers it offers.
struct Question {
    QString text;
    QString detail;
    // The answers in the order they are offered. The test expects the box to show exactly as many
    // buttons as there are entries here.
    std::vector<MessageBoxes::Choice> choices;
};

// Texts are looked up under the class whose tr() is used, so Form1 and ListEditor are not
// interchangeable here: under the wrong one the translation is not found and the English would be
// measured instead. The language has to be installed before the call.
QList<Question> everyEditorQuestion()
{
    using Choice = MessageBoxes::Choice;
    // Shared by the question about one word and the one about several, which differ only in their
    // main text. The second names ten words, the most a list can give.
    const std::vector<Choice> spaces{Choice::RemoveSpaces, Choice::KeepSpaces, Choice::Cancel};
    const QString marking =
        ListEditor::tr("The marking is exact: a pupil who leaves the space out is marked wrong.");
    const std::vector<Choice> save{Choice::Save, Choice::Discard, Choice::Cancel};
    const QString lost = ListEditor::tr("The changes are lost if you do not save them.");
    return {
        {ListEditor::tr("Word %1 begins or ends with a space.").arg(10), marking, spaces},
        {ListEditor::tr("Words %1 begin or end with a space.")
             .arg(QLocale().createSeparatedList(
                 {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})),
         marking, spaces},
        {ListEditor::tr("The folder already has files that this list did not make: %1.")
             .arg(QLocale().createSeparatedList({"because.wav", "february.wav", "island.wav"})),
         ListEditor::tr("Replace them with the new sounds, or give the new sounds other names?"),
         {Choice::OtherNames, Choice::Replace, Choice::Cancel}},
        {ListEditor::tr("%1 has changed since the editor opened it.")
             .arg(QStringLiteral("week 12 spellings.tst")),
         ListEditor::tr("Another window or program has saved the list or changed its sounds. "
                        "Keep both by saving yours as a copy, replace it with yours, or go back "
                        "to the editor."),
         {Choice::SaveCopy, Choice::Replace, Choice::Cancel}},
        {Form1::tr("Take the test on %1 now?").arg(QStringLiteral("week 12 spellings.tst")),
         Form1::tr("The test window still has the list it had before."),
         {Choice::TakeTest, Choice::NotNow}},
        {ListEditor::tr("Save the new list?"), lost, save},
        {ListEditor::tr("Save the changes to %1?").arg(QStringLiteral("week 12 spellings.tst")),
         lost, save},
    };
}

// The access keys the shown labels and buttons of `window` give, and those given twice.
QStringList clashingAccessKeys(const QWidget* window)
{
    // The keys met so far. insert() fails for a key that is already there, so the second text of a
    // pair is the one reported, and the first is left unnamed.
    std::set<QChar> keys;
    QStringList clashes;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        QString text;
        // In a label "&" marks an access key only when the label has a buddy to pass the focus to;
        // without one the sign is plain text. Other kinds of control leave the text empty and so
        // give no key.
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label != nullptr && label->buddy() != nullptr) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
        }
        const QChar key = accessKey(text);
        // Tested before the key is stored: a hidden control does not answer to its key, so it must
        // neither clash nor take the key from one that is shown.
        if (!widget->isVisibleTo(window) || key.isNull()) {
            continue;
        }
        if (!keys.insert(key).second) {
            clashes << text;
        }
    }
    return clashes;
}

// What a modal dialog shows once `open` has it on screen; the dialog is closed after.
struct ShownDialog {
    // Stays false when no modal dialog came up. The test checks it before the rest, because an
    // empty list of cut texts would otherwise look like a success.
    bool shown = false;
    QString title;
    QList<CutText> cut;
    QRect frame;
};

// open() blocks in the dialog's own event loop, so the inspection is queued before it and runs
// inside that loop. It closes the dialog, which lets open() return. The callback writes to a local
// of this function, so open() has to be a call that does not return before the dialog is done.
ShownDialog whileOpen(const std::function<void()>& open)
{
    ShownDialog seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            return;
        }
        // The layout and the window frame are settled only once the window is on screen, so the
        // measuring below waits for that.
        seen.shown = QTest::qWaitForWindowExposed(dialog);
        seen.title = dialog->windowTitle();
        seen.cut = cutOffTexts(dialog);
        seen.frame = dialog->frameGeometry();
        dialog->close();
    });
    open();
    return seen;
}

// Each text Qt asked a translation for that none of those installed after this one had:
// what a window then shows in English, in place of its language's word. Installed first,
// it is asked last. (The file dialog fills its list from a thread of its own.)
class UntranslatedTexts final : public QTranslator {
public:
    // Has to be constructed before any ScopedLanguage in the same test. Made later, it would be
    // asked first and would record texts that the language does have.
    UntranslatedTexts() { QCoreApplication::installTranslator(this); }
    // Taken out before the mutex and the set are destroyed, since Qt would otherwise go on calling
    // translate() on a dead object.
    ~UntranslatedTexts() override { QCoreApplication::removeTranslator(this); }
    UntranslatedTexts(const UntranslatedTexts&) = delete;
    UntranslatedTexts& operator=(const UntranslatedTexts&) = delete;

    // A QTranslator that has loaded no file calls itself empty. This one has none either, but
    // answers through translate(), so it has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (source != nullptr && *source != '\0') {
            // Texts can be asked for from another thread while a file dialog fills its list, so
            // the set is touched only under the lock.
            const QMutexLocker lock(&m_mutex);
            // Context and source are joined with ": ", which englishIn() takes apart again. The
            // disambiguation is left out, so two uses of one source in one context are recorded
            // once.
            m_asked.insert(QString::fromUtf8(context) + QStringLiteral(": ") +
                           QString::fromUtf8(source));
        }
        // A null string tells Qt that no translation was found, so it goes on to use the source
        // text. Recording thus changes nothing in what the windows show.
        return {};
    }

    // Each of `shown` that is such an English text, as it is or with its %1 (or %n, and
    // the "(s)" of a plural) filled in, with the context and source it came from.
    QStringList englishIn(const QStringList& shown) const
    {
        std::set<QString> asked;
        {
            // The set is copied under the lock and matched after it is released, so that the slow
            // matching does not hold up a thread that asks for a text.
            const QMutexLocker lock(&m_mutex);
            asked = m_asked;
        }
        QStringList found;
        for (const QString& entry : asked) {
            // Cut at the first ": " only, since the source may hold colons of its own. A context
            // such as "QFileDialog" has none followed by a space, so "QFileDialog: Look in:" gives
            // "Look in:".
            const QString source = entry.mid(entry.indexOf(QStringLiteral(": ")) + 2);
            QString pattern = QRegularExpression::escape(shownCaption(source));
            static const QRegularExpression placeholder(QStringLiteral(R"(\\%[0-9n])"));
            pattern.replace(placeholder, QStringLiteral(".*"));
            pattern.replace(QStringLiteral(R"(\(s\))"), QStringLiteral("s?"));
            // Anchored, so that the whole text must match: "Open" is not found in "Open folder".
            // The dot also matches line breaks, because what fills a placeholder may contain them.
            const QRegularExpression english(QRegularExpression::anchoredPattern(pattern),
                                             QRegularExpression::DotMatchesEverythingOption);
            for (const QString& text : shown) {
                // The "&" is dropped on both sides, so the source "&Copy" matches whether the
                // control shows it with its access key or without.
                if (english.match(shownCaption(text)).hasMatch()) {
                    found << QStringLiteral("\"%1\" (%2)").arg(text, entry);
                }
            }
        }
        // Several controls can show the same text, and it needs to be reported once.
        found.removeDuplicates();
        return found;
    }

private:
    mutable QMutex m_mutex;
    // Mutable, like the mutex, because Qt calls translate() as a const method and that is where
    // the texts are collected.
    mutable std::set<QString> m_asked;
};

// Every text `root` shows or gives a screen reader: its title, its controls' captions, tips
// and names, the headers and items of its lists and choosers, and the items of the context
// menus of its fields and its file list, with each key of their shortcuts by its name.
QStringList shownTexts(QWidget* root)
{
    // The list starts with the window's title. What follows only reads the widgets, apart from
    // building menus that are never shown, so nothing has to be opened to learn its words.
    QStringList texts{root->windowTitle()};
    const auto addActions = [&texts](const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            if (action->isSeparator()) {
                continue;
            }
            // A context menu's item: "&Copy\tCtrl+C".
            const QStringList item = action->text().split(QLatin1Char('\t'));
            // Only the part before the tab is the caption. Left together with the shortcut,
            // "&Copy\tCtrl+C" would not match the source "&Copy" in englishIn(), which compares
            // whole texts.
            texts << item.first() << action->toolTip();
            if (item.size() > 1) {
                texts << item.last().split(QLatin1Char('+'), Qt::SkipEmptyParts);
            }
            // For an action that keeps its shortcut apart from its text. The native form uses
            // translated key names, and splitting at "+" lets each name be checked by itself:
            // "Ctrl+C" gives "Ctrl" and "C".
            texts << action->shortcut()
                         .toString(QKeySequence::NativeText)
                         .split(QLatin1Char('+'), Qt::SkipEmptyParts);
        }
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() does not return the widget it is called on, so the root is added by hand for
    // its own tip and names.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (widget != root && !widget->isVisibleTo(root)) {
            continue;
        }
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            texts << edit->placeholderText();
            // Qt builds a new menu at each call and leaves it to the caller, so it is owned here
            // and freed after its texts are copied. The call needs a field that is not const,
            // which is why this cast differs from its neighbours.
            const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            addActions(menu->actions());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // Each item, not only the current one: the others come into view when the box is
            // opened.
            for (int k = 0; k < combo->count(); ++k) {
                texts << combo->itemText(k);
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            const auto* tree = qobject_cast<const QTreeView*>(view);
            // For a file list the root index is the folder being shown. Only the rows directly
            // under it are read, not those inside its folders.
            const QModelIndex parent = view->rootIndex();
            for (int column = 0; column < model->columnCount(parent); ++column) {
                // A column the user cannot see may hold untranslated words without harm.
                if (tree != nullptr && tree->isColumnHidden(column)) {
                    continue;
                }
                if (tree != nullptr) {
                    texts << model->headerData(column, Qt::Horizontal).toString();
                }
                for (int row = 0; row < model->rowCount(parent); ++row) {
                    texts << model->index(row, column, parent).data().toString();
                }
            }
        }
    }
    // The file list's and the places' context menus.
    addActions(root->findChildren<QAction*>());
    // Most controls have no tip or description and gave an empty string. Those must go, because
    // the test counts the texts to tell a window that was read from one that was not.
    texts.removeAll(QString());
    return texts;
}

// A folder to open the file dialogs in: a folder, a list, a sound and a page that a
// save would replace, so that the list shows each kind of row it has a word for.
struct DialogFolder {
    // Owns the folder and deletes it with its files when this object dies.
    QTemporaryDir dir;
    DialogFolder()
    {
        QDir(dir.path()).mkdir(QStringLiteral("week 12"));
        // The names matter, not the contents: "ten.tst" and "ten - Anna Smith.pdf" are the files
        // the save dialogs are later told to replace, and "bird.wav" gives the sound dialog a file
        // to list.
        for (const QString& name : {QStringLiteral("ten.tst"), QStringLiteral("bird.wav"),
                                    QStringLiteral("ten - Anna Smith.pdf")}) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::WriteOnly)) {
                file.write("x");
            }
        }
    }
};

// The texts a modal dialog shows once `open` has it on screen (its file list filled),
// and those of the box it shows in its turn when `next` acts on it (the question before
// a file is replaced), if any; each is closed after.
QStringList textsWhileOpen(const std::function<void()>& open,
                           const std::function<void(QDialog*)>& next = {})
{
    // Filled by callbacks that run while open() blocks, as in whileOpen(), so open() must not
    // return before the dialog is closed. The list stays empty when no dialog came up.
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
            return;
        }
        for (const QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
            // "treeView" is the object name of the file dialog's detailed list, which is filled in
            // the background. The wait ends after ten seconds at most and its result is dropped:
            // the texts are then read as they stand.
            if (view->isVisibleTo(dialog) && view->objectName() == QLatin1String("treeView")) {
                // A folder and a file at least, whichever the dialog lists.
                static_cast<void>(QTest::qWaitFor(
                    [view] { return view->model()->rowCount(view->rootIndex()) >= 2; }, 10000));
            }
        }
        texts << shownTexts(dialog);
        if (next) {
            // Queued before next() is called, because next() blocks inside the box it brings up.
            // The callback runs in that box's event loop, reads it and closes it.
            QTimer::singleShot(0, [&texts, dialog] {
                QWidget* box = QApplication::activeModalWidget();
                // Tells the box from the file dialog, which is itself the active modal window when
                // no question came up.
                if (box != nullptr && box != dialog && QTest::qWaitForWindowExposed(box)) {
                    texts << shownTexts(box);
                    box->close();
                }
                // Closing the question without an answer leaves the file dialog open, so it has to
                // be dismissed too before open() can return.
                dialog->reject();
            });
            next(dialog);
            return;
        }
        dialog->reject();
    });
    open();
    return texts;
}

// The texts of a scroll bar's own context menu (the file list's, in a long folder).
QStringList scrollBarMenuTexts(Qt::Orientation orientation)
{
    // Qt gives the bar a menu of its own, with words that depend on the direction, so the caller
    // asks for both. The bar is shown because the menu opens at a place on it.
    QScrollBar bar(orientation);
    bar.resize(200, 200);
    bar.show();
    QStringList texts;
    // Queued before the event is sent: the bar runs its menu in a nested event loop, and
    // sendEvent() returns only when the menu has been closed.
    QTimer::singleShot(0, [&texts] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            texts << shownTexts(menu);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&bar, &event);
    return texts;
}

// Every window of Qt's own the program shows, with the program's words in it: the name
// dialog, the four file dialogs (with the question before a page or list is replaced),
// message boxes with each button of Qt's the program uses, and the scroll bars' menu.
QList<std::pair<QString, QStringList>> textsOfQtsWindows(QWidget* window)
{
    // One for the whole run: the file dialog goes back to the last folder it showed.
    static const DialogFolder folder;
    const QString existing = QStringLiteral("ten - Anna Smith.pdf");
    // Puts the name of a file that exists into the name field and accepts, which brings up the
    // question before a file is replaced. "fileNameEdit" is the object name Qt gives that field.
    const auto replace = [existing](QDialog* dialog) {
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            name->setText(existing);
        }
        dialog->accept();
    };
    // Each entry pairs a fixed English label, used in failure reports only, with the texts read
    // from that window.
    QList<std::pair<QString, QStringList>> seen;
    seen.append({QStringLiteral("Your Name"), textsWhileOpen([window] {
                     QtNamePrompt().askName(window, QStringLiteral("Anna Smith"));
                 })});
    // File > Open lists the current folder, as the program's start-up does.
    const QString current = QDir::currentPath();
    QDir::setCurrent(folder.dir.path());
    seen.append({QStringLiteral("File Open"), textsWhileOpen([window] {
                     QtFileDialog().showOpen(window, QStringLiteral("*.tst"));
                 })});
    // The current folder belongs to the whole process, and the window lives on after this call, so
    // it is put back as soon as the dialog is closed.
    QDir::setCurrent(current);
    seen.append(
        {QStringLiteral("Save as PDF"),
         textsWhileOpen([&] { QtFileDialog().showSavePdf(window, folder.dir.path(), existing); },
                        replace)});
    seen.append({QStringLiteral("Save List"),
                 textsWhileOpen(
                     [&] {
                         // This dialog is given the full path of an existing file, so accepting it
                         // as it opens is enough to raise the question; no name has to be typed.
                         QtFileDialog().showSaveList(
                             window, folder.dir.filePath(QStringLiteral("ten.tst")));
                     },
                     [](QDialog* dialog) { dialog->accept(); })});
    seen.append({QStringLiteral("Choose a Sound"), textsWhileOpen([&] {
                     QtFileDialog().showChooseSound(window, folder.dir.path());
                 })});
    const auto box = makeMessageBox(window, MessageBoxes::Kind::Information, aboutText(), {});
    // Shown without a nested event loop, so its texts can be read directly in the next statement.
    // The question below goes through ask(), which blocks, and therefore needs textsWhileOpen().
    box->setWindowModality(Qt::NonModal);
    box->show();
    seen.append({QStringLiteral("a message"), shownTexts(box.get())});
    seen.append({QStringLiteral("a question"), textsWhileOpen([window] {
                     QtMessageBoxes().ask(window, ListEditor::tr("Save the new list?"), {},
                                          {MessageBoxes::Choice::Save,
                                           MessageBoxes::Choice::Discard,
                                           MessageBoxes::Choice::Cancel});
                 })});
    seen.append({QStringLiteral("a scroll bar's menu"),
                 scrollBarMenuTexts(Qt::Vertical) + scrollBarMenuTexts(Qt::Horizontal)});
    return seen;
}

} // namespace

// Qt Test runs a slot once for each row its _data slot supplies, in one process. Each row installs
// its own translators and takes them out at its end, so that rows do not depend on each other.
// Slots that look for English left over skip the English row; those that measure include it.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void everyTranslationIsBuiltIn();
    void eachTranslationIsWholeAndKeepsItsPlaceholders_data() { languageRows(false); }
    void eachTranslationIsWholeAndKeepsItsPlaceholders();
    void everyTextFitsTheWindow_data() { languageRows(true); }
    void everyTextFitsTheWindow();
    void messageBoxesKeepTheirButtonsWhole_data() { languageRows(true); }
    void messageBoxesKeepTheirButtonsWhole();
    void openMenusKeepTheirItemsWhole_data() { languageRows(true); }
    void openMenusKeepTheirItemsWhole();
    void dialogsKeepTheirTextsWhole_data() { languageRows(true); }
    void dialogsKeepTheirTextsWhole();
    void qtsWindowsAreInTheWindowsLanguage_data() { languageRows(false); }
    void qtsWindowsAreInTheWindowsLanguage();
    void englishLeftInAWindowIsFound();
    void theEditorsTextsFitAndItsKeysAreUnique_data();
    void theEditorsTextsFitAndItsKeysAreUnique();
    void theEditorsMessagesAndQuestionsKeepTheirTextsWhole_data() { languageRows(true); }
    void theEditorsMessagesAndQuestionsKeepTheirTextsWhole();
    void menusHaveOneAccessKeyEach_data() { languageRows(true); }
    void menusHaveOneAccessKeyEach();
    void qtOwnWordsComeInTheSameLanguage_data();
    void qtOwnWordsComeInTheSameLanguage();
    void englishSlipsAreTheCoresWords();
    void aScreenReaderHearsTheSlipsInTheLanguage();
    void theDesktopChoosesTheLanguage_data();
    void theDesktopChoosesTheLanguage();
};

void TranslationTest::everyTranslationIsBuiltIn()
{
    // Sorted by name, as the comparison at the end is one of lists and depends on the order.
    QStringList files =
        QDir(kTranslations).entryList({QStringLiteral("orthavel_*.ts")}, QDir::Files, QDir::Name);
    // With a wrong folder both lists might be empty and equal, and the test would say nothing.
    QVERIFY(!files.isEmpty());
    for (QString& file : files) {
        // Drops the 9 characters of "orthavel_" and the 3 of ".ts": "orthavel_pt_BR.ts" has 17, so
        // mid(9, 5) leaves "pt_BR".
        file = file.mid(9, file.size() - 9 - 3);
    }
    QCOMPARE(availableTranslations(), files);
}

void TranslationTest::eachTranslationIsWholeAndKeepsItsPlaceholders()
{
    QFETCH(QString, language);
    const QList<TsMessage> messages = readTs(tsFile(language));
    // readTs() answers a missing or broken file with an empty list, and this is where that turns
    // into a failure.
    QVERIFY2(!messages.isEmpty(), qPrintable(tsFile(language)));
    // The file the program carries is this one.
    QTranslator built;
    QVERIFY(built.load(QStringLiteral("orthavel_") + language, QStringLiteral(":/i18n")));
    for (const TsMessage& m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(!m.unfinished, qPrintable(where));
        QVERIFY2(!m.forms.isEmpty(), qPrintable(where));
        for (const QString& form : m.forms) {
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
            // Asked of each plural form, not only the first. "%n" is outside this comparison,
            // since the form for one may put the count into a word.
            QCOMPARE(placeholders(form), placeholders(m.source));
            // A key lost in translation leaves a command out of reach of the keyboard; one added
            // where the source has none shows an underline with nothing behind it.
            QCOMPARE(accessKeys(form), accessKeys(m.source));
            QCOMPARE(form.endsWith(QStringLiteral("...")),
                     m.source.endsWith(QStringLiteral("...")));
        }
        if (!m.numerus) {
            // Catches a source file that was edited while the program still carries an older build
            // of it.
            QCOMPARE(built.translate(m.context.toUtf8(), m.source.toUtf8()), m.forms.first());
            continue;
        }
        // The plural the count takes says the count; each count has a form.
        QVERIFY2(m.forms.last().contains(QStringLiteral("%n")), qPrintable(where));
        // Goes through enough counts to reach the plural rules that depend on a number's last
        // digits. A count with no form gives an empty string, which is never among the forms, as
        // each was found to be non-empty above.
        for (int n = 0; n <= 100; ++n) {
            const QString said = built.translate(m.context.toUtf8(), m.source.toUtf8(), nullptr, n);
            QVERIFY2(m.forms.contains(said), qPrintable(where + QStringLiteral(" n=%1").arg(n)));
        }
    }
}

void TranslationTest::everyTextFitsTheWindow()
{
    QFETCH(QString, language);
    const ScopedLanguage scoped(language);
    HARNESS(h);
    // The window is in the language (not English by a translation that failed to load).
    QCOMPARE(h.form->Command2()->text() == QStringLiteral("I'm Done!"),
             language == QLatin1String("en"));
    QList<CutText> cut = cutOffTexts(h.form.get());
    QVERIFY2(cut.isEmpty(), qPrintable(listed(cut)));
    // The longest score line, every marker and no correction shown.
    for (int i = 0; i < kRowCount; ++i) {
        h.typeAnswer(i, kTenWords[i]);
    }
    h.finish();
    QVERIFY(h.form->Text4()->isVisible());
    // Makes sure that the full score really stands there; otherwise the second measurement could
    // pass on a shorter line.
    QVERIFY(h.form->Text4()->text().contains(QStringLiteral("100")));
    cut = cutOffTexts(h.form.get());
    QVERIFY2(cut.isEmpty(), qPrintable(listed(cut)));
}

void TranslationTest::messageBoxesKeepTheirButtonsWhole()
{
    QFETCH(QString, language);
    const ScopedLanguage scoped(language);
    HARNESS(h);
    for (const Message& message : everyMessage()) {
        const auto box = makeMessageBox(h.form.get(), message.kind, message.text, message.detail);
        // Opened with show() and not run as a modal dialog, so the test itself can measure it and
        // go on. The box is freed at the end of each turn.
        box->setWindowModality(Qt::NonModal);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QList<CutText> cut = cutOffTexts(box.get());
        QVERIFY2(cut.isEmpty(), qPrintable(message.text + QLatin1Char('\n') + listed(cut)));
        // Whole on the smallest screen a school laptop has.
        QVERIFY2(box->frameGeometry().width() <= 1024 && box->frameGeometry().height() <= 600,
                 qPrintable(message.text));
        // Its one button is Qt's own OK.
        QCOMPARE(box->buttons().size(), 1);
    }
}

void TranslationTest::openMenusKeepTheirItemsWhole()
{
    QFETCH(QString, language);
    const ScopedLanguage scoped(language);
    HARNESS(h);
    // Counts the menus that were really opened. Were no menu bar or title found, the loops would
    // run over nothing, and the last check turns that into a failure.
    int opened = 0;
    for (QMenuBar* bar : h.form->findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            QMenu* menu = title->menu();
            QVERIFY(menu != nullptr);
            // Where the bar opens it, below its title.
            menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            const QList<CutText> cut = cutOffTexts(menu);
            // Hidden before the result is checked, because a failing check leaves the function at
            // once and would leave the menu open for the next row.
            menu->hide();
            QVERIFY2(cut.isEmpty(), qPrintable(title->text() + QLatin1Char('\n') + listed(cut)));
            ++opened;
        }
    }
    QVERIFY(opened > 0);
}

void TranslationTest::dialogsKeepTheirTextsWhole()
{
    QFETCH(QString, language);
    const ScopedLanguage scoped(language);
    HARNESS(h);
    for (const Dialog& dialog : everyDialog()) {
        const ShownDialog seen = whileOpen([&] { dialog.open(h.form.get()); });
        // Has to come first: with no dialog seen, the list of cut texts is empty and the frame has
        // no size, and both checks below would pass.
        QVERIFY2(seen.shown, qPrintable(dialog.title));
        QVERIFY2(seen.cut.isEmpty(),
                 qPrintable(dialog.title + QLatin1Char('\n') + listed(seen.cut)));
        QVERIFY2(seen.frame.width() <= 1024 && seen.frame.height() <= 600,
                 qPrintable(dialog.title));
        // Its title in the language, not English by a text the translation lacks.
        QVERIFY2((seen.title == dialog.title) == (language == QLatin1String("en")),
                 qPrintable(seen.title));
    }
}

void TranslationTest::qtsWindowsAreInTheWindowsLanguage()
{
    QFETCH(QString, language);
    // The order of these declarations is needed: the recorder goes in first and is asked last, so
    // it hears only of texts the language did not supply.
    const UntranslatedTexts untranslated;
    const ScopedLanguage scoped(language);
    HARNESS(h);
    // Findings from the windows are gathered before the test fails, so that one run names them
    // together instead of stopping at the first.
    QStringList english;
    for (const auto& [window, texts] : textsOfQtsWindows(h.form.get())) {
        QVERIFY2(texts.size() >= 3, qPrintable(window)); // a title, a text, a button at least
        for (const QString& text : untranslated.englishIn(texts)) {
            english << window + QStringLiteral(": ") + text;
        }
    }
    if (!english.isEmpty()) {
        // Whole, for the translator (a failure's message is cut short).
        qInfo().noquote() << english.join(QLatin1Char('\n'));
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// Tests the detector itself: with Qt's words withheld, known English texts have to be found. If
// englishIn() stopped matching, the test above would pass for any language, and this one would
// fail.
void TranslationTest::englishLeftInAWindowIsFound()
{
    // Swedish without Qt's words: the program's own under Qt's English.
    const UntranslatedTexts untranslated;
    QTranslator swedish;
    QVERIFY(swedish.load(QStringLiteral("orthavel_sv"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&swedish);
    HARNESS(h);
    QStringList english;
    for (const auto& [window, texts] : textsOfQtsWindows(h.form.get())) {
        english << untranslated.englishIn(texts).join(QLatin1Char('\n'));
    }
    // The translator is a local of this function and the check below works on texts already
    // collected, so it can be taken out here.
    QCoreApplication::removeTranslator(&swedish);
    const QString all = english.join(QLatin1Char('\n'));
    // The quoted entries must be a control's whole text, as englishIn() puts quotation marks round
    // it and keeps its "&". "already exists." has none, since a file name stands before it and
    // more may follow.
    for (const QString& expected :
         {QStringLiteral("\"Look in:\""), QStringLiteral("\"Cancel\""), QStringLiteral("\"OK\""),
          QStringLiteral("\"&Copy\""), QStringLiteral("\"Folder\""),
          QStringLiteral("already exists."), QStringLiteral("\"Scroll here\"")}) {
        QVERIFY2(all.contains(expected), qPrintable(expected + QLatin1Char('\n') + all));
    }
    // The program's own words are not among them.
    QVERIFY2(!all.contains(QStringLiteral("Save as PDF")), qPrintable(all));
}

// Two rows a language: a new list, where the microphone works, and ten.tst, where it does not.
// Between them they show the editor's different notes and buttons.
void TranslationTest::theEditorsTextsFitAndItsKeysAreUnique_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("newList");
    const QStringList languages = QStringList{QStringLiteral("en")} + availableTranslations();
    for (const QString& language : languages) {
        QTest::addRow("%s new", qPrintable(language)) << language << true;
        QTest::addRow("%s ten.tst", qPrintable(language)) << language << false;
    }
}

void TranslationTest::theEditorsTextsFitAndItsKeysAreUnique()
{
    QFETCH(QString, language);
    QFETCH(bool, newList);
    const ScopedLanguage scoped(language);
    // ten.tst's sounds are missing: each row says so, the longest a row's sound says.
    HARNESS(h);
    // Set before the editor is opened. Long and short names are mixed, and each is later chosen in
    // turn, so the widest is measured as the box's current text.
    h.sounds.voiceLanguages = {{"cy", "Welsh"},
                               {"de", "German"},
                               {"en", "English_(Great_Britain)"},
                               {"en-gb", "English_(Great_Britain)"},
                               {"en-gb-scotland", "English_(Scotland)"},
                               {"en-gb-x-rp", "English_(Received_Pronunciation)"},
                               {"es-419", "Spanish_(Latin_America)"},
                               {"fr", "French_(France)"},
                               {"nb", "Norwegian_Bokmål"},
                               {"pt-br", "Portuguese_(Brazil)"},
                               {"pt-pt", "Portuguese_(Portugal)"}};
    if (!newList) {
        // No microphone, with the longest reason.
        h.microphone.unavailable =
            captureProblemText({CaptureProblem::Kind::NoSoundLibrary,
                                "libSDL2-2.0.so.0: cannot open shared object file"});
    }
    ListEditor* editor = openEditor(h, newList ? h.form->FileNewList() : h.form->FileEditList());
    QVERIFY(editor != nullptr);
    // In the language, not English by texts the translation lacks.
    QCOMPARE(editor->closeButton()->text() == QStringLiteral("&Close"),
             language == QLatin1String("en"));
    // The note has to be there exactly when the microphone is out of use, so it is certain to be
    // part of what is measured in the ten.tst rows.
    QVERIFY(editor->recordingNote()->isVisible() == !newList);
    // A failing QVERIFY returns from this lambda only, not from the test. That is why each loop
    // below asks currentTestFailed() after calling it; otherwise it would run on and bury the
    // first failure.
    const auto fits = [editor](const QString& when) {
        const QList<CutText> cut = cutOffTexts(editor);
        QVERIFY2(cut.isEmpty(), qPrintable(when + QLatin1Char('\n') + listed(cut)));
        // Whole on the smallest screen a school laptop has, at scale 1.
        const QRect frame = editor->frameGeometry();
        QVERIFY2(frame.width() <= 1024 && frame.height() <= 600,
                 qPrintable(
                     QStringLiteral("%1: %2x%3").arg(when).arg(frame.width()).arg(frame.height())));
        const QStringList clashes = clashingAccessKeys(editor);
        QVERIFY2(clashes.isEmpty(), qPrintable(when + QLatin1Char('\n') + clashes.join('\n')));
    };
    // The row the focus is in has the access keys.
    for (int i = 0; i < kRowCount; ++i) {
        editor->word(i)->setFocus();
        // Focus arrives through the event loop, so this waits for it. Measured too early, the
        // access keys would still be those of the row before.
        QTRY_VERIFY(editor->word(i)->hasFocus());
        fits(QStringLiteral("word %1").arg(i + 1));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    // Each language the box offers, shown as the chosen one.
    QComboBox* languages = editor->languageChoice();
    // With one entry or none the loop would prove little about the names set above.
    QVERIFY(languages->count() > 1);
    for (int k = 0; k < languages->count(); ++k) {
        languages->setCurrentIndex(k);
        fits(languages->currentText());
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    // A word refused, and the sounds a row can have besides.
    editor->word(9)->setFocus();
    // A double quote is refused in a word, which brings up the note under test. The check on its
    // visibility keeps the measurement from passing without it.
    QTest::keyClicks(editor->word(9), QStringLiteral("\""));
    QVERIFY(editor->wordNote()->isVisible());
    fits(editor->wordNote()->text());
    // Recording is possible in these rows alone, as the others were told there is no microphone.
    if (newList) {
        QTest::mouseClick(editor->recordButton(9), Qt::LeftButton);
        QVERIFY(h.microphone.recording);
        fits(QStringLiteral("recording"));
        h.microphone.end(RecorderState::of(0.8));
        // Only the digit is looked for, because the words round it change with the language.
        QVERIFY(editor->soundStatus(9)->text().contains(QStringLiteral("0")));
        fits(editor->soundStatus(9)->text());
    }
    // Set before closing, since the editor may ask about unsaved changes and takes the answer from
    // this list.
    h.messages.answers = {MessageBoxes::Choice::Discard};
    editor->close();
}

void TranslationTest::theEditorsMessagesAndQuestionsKeepTheirTextsWhole()
{
    QFETCH(QString, language);
    const ScopedLanguage scoped(language);
    HARNESS(h);
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    const auto whole = [](const QWidget* box, const QString& text) {
        // The cast is needed only because cutOffTexts() takes a widget that is not const; it
        // measures and changes nothing.
        const QList<CutText> cut = cutOffTexts(const_cast<QWidget*>(box));
        QVERIFY2(cut.isEmpty(), qPrintable(text + QLatin1Char('\n') + listed(cut)));
        QVERIFY2(box->frameGeometry().width() <= 1024 && box->frameGeometry().height() <= 600,
                 qPrintable(text));
    };
    for (const Message& message : everyEditorMessage()) {
        const auto box = makeMessageBox(editor, message.kind, message.text, message.detail);
        box->setWindowModality(Qt::NonModal);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        whole(box.get(), message.text + QLatin1Char(' ') + message.detail);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    for (const Question& question : everyEditorQuestion()) {
        QList<CutText> cut;
        QRect frame;
        QStringList clashes;
        // Stays 0 when the question never came up or was not exposed. Each question offers at
        // least two answers, so the comparison of counts then fails, before the empty results for
        // cut texts and clashes could pass.
        qsizetype buttons = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !QTest::qWaitForWindowExposed(box)) {
                return;
            }
            cut = cutOffTexts(box);
            frame = box->frameGeometry();
            // Buttons with Qt's captions and with the program's own can stand side by side in one
            // box, and their keys come from different translations, so a clash can arise here that
            // neither file shows by itself.
            clashes = clashingAccessKeys(box);
            buttons = box->buttons().size();
            // Results are only stored in this callback and are checked after ask() has returned: a
            // failed check in here would leave the box open and ask() blocked.
            box->reject();
        });
        QtMessageBoxes().ask(editor, question.text, question.detail, question.choices);
        QCOMPARE(buttons, static_cast<qsizetype>(question.choices.size()));
        QVERIFY2(cut.isEmpty(), qPrintable(question.text + QLatin1Char('\n') + listed(cut)));
        QVERIFY2(frame.width() <= 1024 && frame.height() <= 600, qPrintable(question.text));
        QVERIFY2(clashes.isEmpty(),
                 qPrintable(question.text + QLatin1Char('\n') + clashes.join('\n')));
    }
    editor->close();
}

void TranslationTest::menusHaveOneAccessKeyEach()
{
    QFETCH(QString, language);
    const ScopedLanguage scoped(language);
    HARNESS(h);
    for (QMenuBar* bar : h.form->findChildren<QMenuBar*>()) {
        std::set<QChar> titles;
        for (QAction* title : bar->actions()) {
            // insert() reports a second use of a key within one bar. The set is made anew for each
            // bar.
            QVERIFY2(titles.insert(accessKey(title->text())).second, qPrintable(title->text()));
            // A set for each menu: keys may repeat from one menu to another, since only the open
            // menu listens to them.
            std::set<QChar> items;
            QVERIFY(title->menu() != nullptr);
            for (QAction* item : title->menu()->actions()) {
                if (item->isSeparator()) {
                    continue;
                }
                // A missing key is reported as such here, before the next check, where a second
                // item without one would look like a clash.
                QVERIFY2(!accessKey(item->text()).isNull(), qPrintable(item->text()));
                QVERIFY2(items.insert(accessKey(item->text())).second, qPrintable(item->text()));
            }
        }
        QVERIFY(!titles.empty());
    }
}

void TranslationTest::qtOwnWordsComeInTheSameLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One well-known word is enough to tell the languages apart, also near ones: "Salvar" for
    // Brazil against "Guardar" for Portugal.
    QTest::addColumn<QString>("save"); // the message boxes' Save
    QTest::newRow("de") << "de"
                        << "Speichern";
    QTest::newRow("cs") << "cs"
                        << "Uložit";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Salvar";
    // The system has none of these: the program's own, not a neighbour's.
    QTest::newRow("pt_PT, not Brazil's") << "pt_PT"
                                         << "Guardar";
    QTest::newRow("nb, not Nynorsk") << "nb"
                                     << "Lagre";
    QTest::newRow("sv") << "sv"
                        << "Spara";
    QTest::newRow("cy") << "cy"
                        << "Cadw";
}

void TranslationTest::qtOwnWordsComeInTheSameLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, save);
    const ScopedLanguage scoped(language);
    // One translator holds the program's texts, and at least one more has to bring Qt's.
    QVERIFY(scoped.loaded() >= 2);
    // "QPlatformTheme" is the context under which Qt keeps the captions of its standard buttons.
    // Asking for it directly tests the lookup without opening a box.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), save);
}

void TranslationTest::englishSlipsAreTheCoresWords()
{
    // Without a translation the window says exactly what the core says.
    using Phrase = MarkWords::Phrase;
    const MarkWords english;
    const TranslatedMarkWords window;
    for (const Phrase phrase :
         {Phrase::Wrong, Phrase::NoAnswer, Phrase::CorrectSpelling, Phrase::Nothing, Phrase::Space,
          Phrase::Tab, Phrase::LetterWrong, Phrase::LetterExtra, Phrase::LettersSwapped,
          Phrase::Missing, Phrase::MissingBefore, Phrase::MissingAfter}) {
        // One takes the singular in English, two and five the plural. Twelve phrases by three
        // counts make 36 comparisons, each with the same position and letters.
        for (const std::size_t count : {1U, 2U, 5U}) {
            QCOMPARE(window.say(phrase, count, 3, "f r i e n d"),
                     english.say(phrase, count, 3, "f r i e n d"));
        }
    }
}

void TranslationTest::aScreenReaderHearsTheSlipsInTheLanguage()
{
    const ScopedLanguage scoped(QStringLiteral("de"));
    HARNESS(h);
    // The list's word is "because": its fourth and fifth letters, a and u, have changed places,
    // which gives "Buchstaben 4 und 5 vertauscht".
    h.typeAnswer(1, QStringLiteral("becuase"));
    // The list's word is "friend", and the i is left out. Positions are counted in the answer,
    // where e is letter 3, so the missing letter is reported before letter 3.
    h.typeAnswer(2, QStringLiteral("frend"));
    h.finish();
    QCOMPARE(h.form->Text1(1)->accessibleDescription(),
             QStringLiteral("falsch. b e c u a s e. richtige Schreibweise b e c a u s e. "
                            "Buchstaben 4 und 5 vertauscht."));
    QCOMPARE(h.form->Text1(2)->accessibleDescription(),
             QStringLiteral("falsch. f r e n d. richtige Schreibweise f r i e n d. "
                            "ein Buchstabe fehlt vor Buchstabe 3."));
    // Row 0 was left empty on purpose. It has no answer to spell out, so the correct spelling
    // follows directly.
    QCOMPARE(h.form->Text1(0)->accessibleDescription(),
             QStringLiteral("keine Antwort. richtige Schreibweise n e c e s s a r y."));
    // Two wrong answers and the rest left empty: none is right, so the score is 0.
    QCOMPARE(h.form->Text4()->accessibleDescription(), QStringLiteral("0 Prozent"));
}

void TranslationTest::theDesktopChoosesTheLanguage_data()
{
    // In these rows QByteArray() is a null value and stands for a variable that is not set; the
    // test turns it into a null pointer.
    QTest::addColumn<QByteArray>("language"); // LANGUAGE
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    // Empty means that no translation is chosen and the program stays in English.
    QTest::addColumn<QString>("chosen");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                 << "";
    QTest::newRow("LANGUAGE") << QByteArray("de") << QByteArray() << QByteArray()
                              << QByteArray("fr_FR.UTF-8") << "de";
    QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray()
                          << QByteArray("fr_FR.UTF-8") << "fr";
    QTest::newRow("LC_ALL over LANG")
        << QByteArray() << QByteArray("es_ES.UTF-8") << QByteArray() << QByteArray("fr_FR") << "es";
    QTest::newRow("LC_MESSAGES over LANG")
        << QByteArray() << QByteArray() << QByteArray("it_IT") << QByteArray("fr_FR") << "it";
    QTest::newRow("LC_ALL=C is English")
        << QByteArray() << QByteArray("C") << QByteArray() << QByteArray("de_DE.UTF-8") << "";
    // "ja" and "ko" have no translation, so the search goes on to the third entry.
    QTest::newRow("first served of LANGUAGE")
        << QByteArray("ja:ko:nl") << QByteArray() << QByteArray() << QByteArray() << "nl";
    // The search stops at English, although German comes after it and is carried: a user who put
    // English first must not be given the second choice.
    QTest::newRow("English first stays English")
        << QByteArray("en_GB:de") << QByteArray() << QByteArray() << QByteArray() << "";
    QTest::newRow("unserved LANGUAGE falls to LANG")
        << QByteArray("ja") << QByteArray() << QByteArray() << QByteArray("cs_CZ.UTF-8") << "cs";
    QTest::newRow("country kept") << QByteArray() << QByteArray() << QByteArray()
                                  << QByteArray("pt_BR.UTF-8") << "pt_BR";
    QTest::newRow("Portugal") << QByteArray() << QByteArray() << QByteArray()
                              << QByteArray("pt_PT.UTF-8") << "pt_PT";
    QTest::newRow("Portuguese alone")
        << QByteArray("pt") << QByteArray() << QByteArray() << QByteArray() << "pt_PT";
    QTest::newRow("Angola takes Portugal's")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("pt_AO.UTF-8") << "pt_PT";
    // The encoding and the "@euro" are no part of the language, which leaves "de_AT". There is no
    // translation for Austria, so the country is dropped and "de" serves.
    QTest::newRow("country dropped")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("de_AT.UTF-8@euro") << "de";
    QTest::newRow("Nynorsk reads Bokmal")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("nn_NO.UTF-8") << "nb";
    QTest::newRow("Norwegian") << QByteArray() << QByteArray() << QByteArray()
                               << QByteArray("no_NO") << "nb";
    QTest::newRow("Welsh") << QByteArray("cy") << QByteArray() << QByteArray() << QByteArray()
                           << "cy";
    QTest::newRow("unserved everywhere")
        << QByteArray("ja") << QByteArray() << QByteArray() << QByteArray("ko_KR.UTF-8") << "";
}

void TranslationTest::theDesktopChoosesTheLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, chosen);
    // Takes its argument by reference and returns a pointer into it. The pointers stay good
    // because the fetched arrays are locals of the test and outlive the settings made from them.
    auto text = [](const QByteArray& value) {
        return value.isNull() ? nullptr : value.constData();
    };
    // The fields are filled by position and share one type, so two in the wrong order would still
    // compile: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    const LocaleSettings settings{text(language), text(lcAll), text(lcMessages), text(lang)};
    // Run against the translations the program really carries, so the expected results depend on
    // them: adding Japanese, for one, would change the rows that use "ja" as a language without a
    // translation.
    QCOMPARE(chooseTranslation(settings, availableTranslations()), chosen);
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
