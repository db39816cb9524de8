#include "list_editor/list_editor.h"

#include "audio/sound_file.h"
#include "audio/wave_writer.h"
#include "list_language.h"
#include "list_word.h"
#include "sound_naming.h"
#include "sound_path.h"
#include "test_window/accessible_line_edit.h"
#include "test_window/accessible_notices.h"
#include "test_window/keyboard_policy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace orthavel {

namespace {

constexpr int kMicrophoneWatchMs = 1000;
// As many characters of a sound file's name as a row shows: a phone's own names
// ("IMG_20240501_103512.m4a") whole, longer ones shortened in the middle.
constexpr int kShortSoundName = 28;

// Paths are kept as raw bytes and become QString only for dialogs and messages. The file-name
// encoding is used here, not fromUtf8, so that toBytes can turn the result back into a path the
// system calls accept.
QString fromBytes(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string toBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// For words, which are UTF-8 whatever encoding the file names use. The length is passed along, so
// the text does not depend on a terminating zero.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Refuses, at the keystroke or the paste, a word no list can hold, and says why.
class WordValidator final : public QValidator {
public:
    WordValidator(std::function<void(WordFault)> refused, QObject* parent)
        : QValidator(parent), m_refused(std::move(refused))
    {
    }
    // Runs on the text as it would become, before the field takes it. Invalid, not Intermediate,
    // makes the line edit drop the change and keep its old text, so the callback is the teacher's
    // only sign of why nothing happened.
    State validate(QString& input, int&) const override
    {
        const QByteArray utf8 = input.toUtf8();
        const WordFault fault =
            wordFault(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        if (fault == WordFault::None) {
            return Acceptable;
        }
        m_refused(fault);
        return Invalid;
    }

private:
    std::function<void(WordFault)> m_refused;
};

// A row's sound as the list names it, found as the test would find it.
SoundSource namedSound(const std::string& name, const std::string& listPath)
{
    // No name means no file: the default SoundSource, the same value removeClicked gives a row.
    if (name.empty()) {
        return {};
    }
    const std::string found = resolveSoundPath(name, listPath);
    // Only existence is tested; whether the file can be played is left to checkSound. A missing
    // file keeps its name but gets an empty path, which lets the status name it while checkSound
    // skips it and Play falls back to the word.
    const bool there = ::access(found.c_str(), F_OK) == 0;
    return {SoundSource::Kind::Named, name, there ? found : std::string(), nullptr};
}

} // namespace

ListEditor::ListEditor(EditorSeams seams, const EditorList& list, QWidget* parent)
    : QWidget(parent, Qt::Window), m_seams(seams), m_path(list.path), m_languageTag(list.language),
      m_resultsFolder(list.resultsFolder)
{
    AccessibleLineEdit::install();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ListEditor"));
    WordEntries entries = list.entries;
    if (!m_path.empty()) {
        // A save of this list cut short (a crash, a power cut) is finished or undone first;
        // then the list is taken as it is on disk now, which another window may have saved
        // since the test read it.
        finishInterruptedSave(m_path);
        m_onDisk = listOnDisk(m_path);
        const auto read = readWordList(m_path);
        if (const auto* now = std::get_if<WordEntries>(&read)) {
            entries = *now;
            const ListExtras extras = readListExtras(m_path);
            m_languageTag = extras.language;
            m_resultsFolder = resultsFolderOf(m_path, extras.resultsFolder);
        }
    }
    for (int i = 0; i < kListEntries; ++i) {
        const WordEntry& entry = entries[at(i)];
        const std::string& chosen = list.chosenSounds[at(i)];
        m_list[at(i)] = {
            entry.word, chosen.empty() ? namedSound(entry.sound, m_path)
                                       : SoundSource{SoundSource::Kind::File, {}, chosen, nullptr}};
    }
    //: The reason after "Recording is not available:"; the other reasons there are sentences of
    //: their own.
    m_unavailable = m_seams.recorder == nullptr ? tr("this copy of Orthavel cannot record.")
                                                : m_seams.recorder->unavailableReason();

    new QVBoxLayout(this);
    createRows();
    createResultsRow();
    createFooter();
    setTabOrder();
    connectEvents();
    fillLanguages({});
    m_seams.sound.languages([guard = QPointer<ListEditor>(this)](std::vector<SpokenLanguage> tags) {
        if (guard) {
            guard->fillLanguages(tags);
        }
    });
    for (int i = 0; i < kListEntries; ++i) {
        checkSound(i);
    }
    if (m_seams.recorder != nullptr) {
        // The sound server keeps the recorder's list of microphones up to date as they
        // come and go; looking at it is cheap, so it is looked at once a second.
        m_microphoneWatch = new QTimer(this);
        m_microphoneWatch->setInterval(kMicrophoneWatchMs);
        connect(m_microphoneWatch, &QTimer::timeout, this, &ListEditor::followMicrophones);
        m_microphoneWatch->start();
    }
    setKeyRow(0);
    showAll();
    updateTitle();
    word(0)->setFocus(Qt::OtherFocusReason);
}

ListEditor::~ListEditor()
{
    // The toolkit moves the focus as the window goes, after this editor's own parts have.
    disconnect(m_focusWatch);
    // A recording still under way ends unheard: its answer comes to no one.
    if (m_recordingRow >= 0 && m_seams.recorder != nullptr) {
        // Both are set before stop, because the recorder may answer from inside that call. The
        // callback's QPointer is still set while this destructor runs, so recordingEnded itself
        // must turn the answer away.
        m_recordingRow = -1;
        m_closing = true;
        m_seams.recorder->stop();
    }
}

void ListEditor::createRows()
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Word")), 0, 1);
    grid->addWidget(new QLabel(tr("Sound")), 0, 2);
    for (int i = 0; i < kListEntries; ++i) {
        const QString number = QString::number(i + 1);
        Row& row = m_rows[at(i)];
        // Alt and the row's number reach its word: 1 to 9, and 0 for the tenth.
        row.number = new QLabel(i < 9 ? QStringLiteral("&%1").arg(number) : QStringLiteral("1&0"));
        row.word = new QLineEdit;
        row.word->setObjectName(QStringLiteral("Word_%1").arg(i));
        row.word->setAccessibleName(tr("Word %1").arg(number));
        row.word->setMinimumWidth(row.word->fontMetrics().averageCharWidth() * 16);
        row.word->setText(fromUtf8(m_list[at(i)].word));
        // Installed after the text is set, so a word from the list is not put to wordRefused here:
        // that writes to m_wordNote, which createFooter makes only later.
        row.word->setValidator(
            new WordValidator([this, i](WordFault fault) { wordRefused(i, fault); }, row.word));
        row.word->installEventFilter(this);
        row.number->setBuddy(row.word);
        // A screen reader names a field by the label related to it before the field's own
        // name: without this, Orca said "1 text." for the first word.
        row.number->setAccessibleName(row.word->accessibleName());

        row.status = new QLabel;
        row.status->setObjectName(QStringLiteral("Sound_%1").arg(i));
        row.status->setWordWrap(true);
        // The commonest texts on one line: the synthesiser's, and the one a list whose
        // sounds are not beside it shows in every row, for a name of a usual length
        // (some languages' words for it are long: ten rows of two lines would not fit a
        // small screen). Longer ones wrap, and the column never takes more than 40
        // characters' room, so that the window fits a 1024 pixel wide screen.
        const QFontMetrics metrics = row.status->fontMetrics();
        const int common = metrics.horizontalAdvance(tr("spoken by the synthesiser"));
        const int missing = metrics.horizontalAdvance(
            tr("spoken by the synthesiser: %1 is missing").arg(QStringLiteral("beautiful.wav")));
        // With characters averaging 8 pixels, a common text of 180 and a missing-file text of 330,
        // the cap is 320: min gives 320, max keeps it, and one character of slack makes 328. A
        // common text wider than the cap wins over it: 400 would give 408.
        row.status->setMinimumWidth(
            std::max(common, std::min(missing, metrics.averageCharWidth() * 40)) +
            metrics.averageCharWidth());
        row.status->setTextFormat(Qt::PlainText);
        row.level = new QProgressBar;
        row.level->setObjectName(QStringLiteral("Level_%1").arg(i));
        // recordClicked scales the peak to this range.
        row.level->setRange(0, 100);
        row.level->setTextVisible(false);
        // In the sound's place while recording, never wider than it: the window keeps its size.
        row.level->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row.level->setAccessibleName(tr("Recording level of word %1").arg(number));
        row.level->hide();
        auto* sound = new QHBoxLayout;
        sound->setContentsMargins(0, 0, 0, 0);
        // The status and the level share one cell of the grid with equal stretch; showRow shows
        // one and hides the other.
        sound->addWidget(row.status, 1);
        sound->addWidget(row.level, 1);

        row.record = new QPushButton(tr("Record"));
        row.record->setObjectName(QStringLiteral("Record_%1").arg(i));
        row.play = new QPushButton(tr("Play"));
        row.play->setObjectName(QStringLiteral("Play_%1").arg(i));
        row.play->setAccessibleName(tr("Play word %1").arg(number));
        row.choose = new QPushButton(tr("Choose File..."));
        row.choose->setObjectName(QStringLiteral("ChooseFile_%1").arg(i));
        row.choose->setAccessibleName(tr("Choose a sound file for word %1").arg(number));
        row.remove = new QPushButton(tr("Remove Sound"));
        row.remove->setObjectName(QStringLiteral("RemoveSound_%1").arg(i));
        row.remove->setAccessibleName(tr("Remove the sound of word %1").arg(number));
        for (QPushButton* button : {row.record, row.play, row.choose, row.remove}) {
            button->setAutoDefault(false);
            // The filter is what makes Enter press the focused button.
            button->installEventFilter(this);
        }

        const int line = i + 1;
        grid->addWidget(row.number, line, 0);
        grid->addWidget(row.word, line, 1);
        grid->addLayout(sound, line, 2);
        grid->addWidget(row.record, line, 3);
        grid->addWidget(row.play, line, 4);
        grid->addWidget(row.choose, line, 5);
        grid->addWidget(row.remove, line, 6);
    }
    // Spare width goes to the sound column, where the long texts are.
    grid->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

void ListEditor::createFooter()
{
    auto* box = static_cast<QVBoxLayout*>(layout());
    // The window never shrinks once a note has grown it: the room left when the note goes
    // opens here, above the notes and the buttons, never as bands among the rows.
    box->addStretch(1);
    m_wordNote = new QLabel;
    m_wordNote->setObjectName(QStringLiteral("WordNote"));
    m_wordNote->setWordWrap(true);
    m_wordNote->setTextFormat(Qt::PlainText);
    m_wordNote->hide();
    box->addWidget(m_wordNote);

    m_recordingNote = new QLabel;
    m_recordingNote->setObjectName(QStringLiteral("RecordingNote"));
    m_recordingNote->setWordWrap(true);
    m_recordingNote->setTextFormat(Qt::PlainText);
    //: %1 is the reason, a sentence of its own ("No microphone was found."). Where your language
    //: writes a small letter after a colon, end these words with a full stop instead.
    m_recordingNote->setText(tr("Recording is not available: %1").arg(m_unavailable));
    m_recordingNote->setVisible(!m_unavailable.isEmpty());
    box->addWidget(m_recordingNote);

    auto* footer = new QHBoxLayout;
    auto* label = new QLabel(tr("&Language of the words:"));
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("Language"));
    m_language->setAccessibleName(tr("Language of the words"));
    // The voices come after the window is first shown: the box grows to the longest of
    // them, so that the chosen one is shown whole, its code included.
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(m_language);
    m_save = new QPushButton(tr("&Save"));
    m_save->setObjectName(QStringLiteral("Save"));
    m_saveAs = new QPushButton(tr("Save &As..."));
    m_saveAs->setObjectName(QStringLiteral("SaveAs"));
    m_close = new QPushButton(tr("&Close"));
    m_close->setObjectName(QStringLiteral("Close"));
    for (QPushButton* button : {m_save, m_saveAs, m_close}) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    footer->addWidget(label);
    footer->addWidget(m_language);
    footer->addStretch(1);
    footer->addWidget(m_save);
    footer->addWidget(m_saveAs);
    footer->addWidget(m_close);
    box->addLayout(footer);
}

void ListEditor::createResultsRow()
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("&Keep the pupils' results in:"));
    m_resultsShown = new QLineEdit;
    m_resultsShown->setObjectName(QStringLiteral("ResultsFolder"));
    m_resultsShown->setReadOnly(true);
    m_resultsShown->setAccessibleName(tr("Keep the pupils' results in"));
    label->setBuddy(m_resultsShown);
    m_chooseResults = new QPushButton(tr("C&hoose Folder..."));
    m_chooseResults->setObjectName(QStringLiteral("ChooseResultsFolder"));
    m_noResults = new QPushButton(tr("&None"));
    m_noResults->setObjectName(QStringLiteral("NoResultsFolder"));
    m_noResults->setAccessibleDescription(tr("Keep no results of this list"));
    for (QPushButton* button : {m_chooseResults, m_noResults}) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    row->addWidget(label);
    row->addWidget(m_resultsShown, 1);
    row->addWidget(m_chooseResults);
    row->addWidget(m_noResults);
    qobject_cast<QBoxLayout*>(layout())->addLayout(row);
    showResultsFolder();
}

void ListEditor::showResultsFolder()
{
    m_resultsShown->setText(m_resultsFolder.empty() ? tr("None")
                                                    : QFile::decodeName(m_resultsFolder.c_str()));
    m_resultsShown->setCursorPosition(0);
    m_noResults->setEnabled(!m_resultsFolder.empty() && m_recordingRow < 0);
}

void ListEditor::chooseResultsFolder()
{
    QString start = QFile::decodeName(m_resultsFolder.c_str());
    if (start.isEmpty()) {
        start = m_path.empty() ? QDir::homePath() : QFileInfo(fromBytes(m_path)).absolutePath();
    }
    const QString chosen = m_seams.files.showChooseFolder(this, start);
    if (chosen.isEmpty()) {
        return;
    }
    const std::string folder = QFile::encodeName(QDir::cleanPath(chosen)).toStdString();
    if (folder != m_resultsFolder) {
        m_resultsFolder = folder;
        markModified();
    }
    showResultsFolder();
}

void ListEditor::setTabOrder()
{
    std::vector<QWidget*> order;
    for (const Row& row : m_rows) {
        order.insert(order.end(), {row.word, row.record, row.play, row.choose, row.remove});
    }
    order.insert(order.end(), {m_resultsShown, m_chooseResults, m_noResults, m_language, m_save,
                               m_saveAs, m_close});
    for (std::size_t k = 1; k < order.size(); ++k) {
        QWidget::setTabOrder(order[k - 1], order[k]);
    }
}

void ListEditor::connectEvents()
{
    for (int i = 0; i < kListEntries; ++i) {
        const Row& row = m_rows[at(i)];
        connect(row.word, &QLineEdit::textEdited, this,
                [this, i](const QString& text) { wordEdited(i, text); });
        connect(row.record, &QPushButton::clicked, this, [this, i] { recordClicked(i); });
        connect(row.play, &QPushButton::clicked, this, [this, i] { playClicked(i); });
        connect(row.choose, &QPushButton::clicked, this, [this, i] { chooseClicked(i); });
        connect(row.remove, &QPushButton::clicked, this, [this, i] { removeClicked(i); });
    }
    // Only the teacher's choice changes the list; filling the box in does not.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        const std::string tag = m_language->itemData(index).toString().toStdString();
        if (tag != m_languageTag) {
            m_languageTag = tag;
            markModified();
        }
    });
    connect(m_chooseResults, &QPushButton::clicked, this, [this] { chooseResultsFolder(); });
    connect(m_noResults, &QPushButton::clicked, this, [this] {
        if (!m_resultsFolder.empty()) {
            m_resultsFolder.clear();
            markModified();
            showResultsFolder();
            m_chooseResults->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_saveAs, &QPushButton::clicked, this, [this] { saveAs(); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, [this] {
        if (m_save->isEnabled()) {
            save();
        }
    });
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    // Escape closes the window as it does a dialog, asking about unsaved changes; an open
    // list of the language box takes it first.
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeKey, &QShortcut::activated, this, &QWidget::close);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { followFocus(now); });
}

void ListEditor::fillLanguages(const std::vector<SpokenLanguage>& tags)
{
    std::vector<std::pair<QString, std::string>> named = voiceLanguageNames(tags, m_languageTag);
    // A language the list names but no voice speaks stays the list's, said so.
    if (!m_languageTag.empty() && std::none_of(tags.begin(), tags.end(), [this](const auto& t) {
            return t.tag == m_languageTag;
        })) {
        named.emplace_back(tags.empty()
                               ? languageName(m_languageTag)
                               : tr("%1, no voice installed").arg(languageName(m_languageTag)),
                           m_languageTag);
    }
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    m_language->clear();
    m_language->addItem(tr("The desktop's language"), QString());
    for (const auto& [name, tag] : named) {
        m_language->addItem(name, QString::fromStdString(tag));
    }
    m_language->setCurrentIndex(
        std::max(0, m_language->findData(QString::fromStdString(m_languageTag))));
}

// The way in for a sound the teacher changes: it replaces the source, forgets what was known of
// the old one, measures the new one, and marks the list as changed. saveTo writes the rows
// directly instead, since saving must not leave the window marked as modified.
void ListEditor::setSound(int i, SoundSource sound)
{
    m_list[at(i)].sound = std::move(sound);
    m_checks[at(i)] = {};
    // Needed although checkSound counts up too: for a spoken word or a recording checkSound
    // returns early, and an answer still on its way for the old file would otherwise be taken for
    // the new sound.
    ++m_checkTokens[at(i)];
    checkSound(i);
    markModified();
    showRow(i);
}

void ListEditor::checkSound(int i)
{
    const SoundSource& sound = m_list[at(i)].sound;
    // Only a sound with a file behind it is measured. A named sound that was not found has an
    // empty path and stays Unknown.
    const bool file = (sound.kind == SoundSource::Kind::Named && !sound.path.empty()) ||
                      sound.kind == SoundSource::Kind::File;
    if (!file) {
        return;
    }
    const int token = ++m_checkTokens[at(i)];
    m_seams.sound.measure(
        sound.path, [guard = QPointer<ListEditor>(this), i, token](double seconds) {
            if (!guard || guard->m_checkTokens[at(i)] != token) {
                return;
            }
            // A negative length means that the file cannot be played; a length of zero still
            // counts as playing.
            guard->m_checks[at(i)] = seconds >= 0 ? SoundCheck{SoundCheck::State::Plays, seconds}
                                                  : SoundCheck{SoundCheck::State::CannotPlay, 0};
            guard->showRow(i);
        });
}

void ListEditor::showRow(int i)
{
    const Row& row = m_rows[at(i)];
    const SaveRow& entry = m_list[at(i)];
    const QString number = QString::number(i + 1);
    const bool recordingHere = m_recordingRow == i;
    const bool idle = m_recordingRow < 0;
    const QString status = soundStatusText(entry.sound, m_checks[at(i)]);
    // Shown with a long file name shortened, so that the row keeps one line; heard and
    // hovered whole.
    row.status->setText(soundStatusText(entry.sound, m_checks[at(i)], kShortSoundName));
    row.status->setToolTip(status);
    row.status->setAccessibleName(tr("Sound of word %1: %2").arg(number, status));
    // Heard with the word as the teacher tabs to it, since the sound's label takes no focus
    // (a refused word's reason takes its place until the word is typed again).
    if (m_refusedRow != i) {
        row.word->setAccessibleDescription(status);
    }
    row.status->setVisible(!recordingHere);
    row.level->setVisible(recordingHere);
    if (!recordingHere) {
        row.level->setValue(0);
    }
    const bool key = m_keyRow == i;
    row.record->setText(recordingHere ? (key ? tr("S&top") : tr("Stop"))
                                      : (key ? tr("&Record") : tr("Record")));
    row.record->setAccessibleName(recordingHere ? tr("Stop recording word %1").arg(number)
                                                : tr("Record word %1").arg(number));
    // The sound it has: as a recording stops, with the focus still on this button, a screen
    // reader says what was kept ("recorded 0.8 s") as this changes.
    const QString recordSays =
        m_unavailable.isEmpty() ? status : tr("Recording is not available: %1").arg(m_unavailable);
    if (row.record->accessibleDescription() != recordSays) {
        row.record->setAccessibleDescription(recordSays);
    }
    row.record->setEnabled(m_unavailable.isEmpty() && (idle || recordingHere));
    row.play->setText(key ? tr("&Play") : tr("Play"));
    row.play->setAccessibleDescription(status);
    row.play->setEnabled(idle && (entry.sound.kind != SoundSource::Kind::Spoken ||
                                  !withoutEdgeBlanks(entry.word).empty()));
    row.choose->setEnabled(idle);
    row.remove->setEnabled(idle && entry.sound.kind != SoundSource::Kind::Spoken);
}

void ListEditor::showAll()
{
    for (int i = 0; i < kListEntries; ++i) {
        showRow(i);
    }
    const bool idle = m_recordingRow < 0;
    m_language->setEnabled(idle);
    m_chooseResults->setEnabled(idle);
    m_noResults->setEnabled(idle && !m_resultsFolder.empty());
    m_save->setEnabled(idle);
    m_saveAs->setEnabled(idle);
    growToFit();
}

// The toolkit sizes a window by its parts' widths alone; the texts that wrap (a row's
// sound, the notes) need the height their width gives them, which grows with a longer
// translation or a note that appears. The window grows to it, never shrinks.
void ListEditor::growToFit()
{
    // Before the window is shown its width is not settled, and the height depends on the width;
    // showEvent calls this again.
    if (layout() == nullptr || !isVisible()) {
        return;
    }
    // Applies layout changes still pending, such as a note just shown, so that the height asked
    // for below includes them.
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height()) {
        resize(width(), needed);
    }
}

void ListEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    growToFit();
}

void ListEditor::markModified()
{
    if (isWindowModified()) {
        return;
    }
    setWindowModified(true);
    // The title's mark is shown, not said: a screen reader is told as the state changes,
    // once the change has been shown in the rows (which write their own descriptions).
    QTimer::singleShot(0, this, [this] {
        if (QWidget* focused = focusWidget(); focused != nullptr && isWindowModified()) {
            tellWith(focused, tr("Unsaved changes"));
        }
    });
}

void ListEditor::updateTitle()
{
    const QString name = m_path.empty() ? tr("New List") : QFileInfo(fromBytes(m_path)).fileName();
    // "[*]" is where the toolkit shows that there are unsaved changes.
    setWindowTitle(tr("%1[*] - Orthavel").arg(name));
}

void ListEditor::followFocus(QWidget* focus)
{
    // Focus that leaves for a dialog or another program changes nothing, so the access keys are
    // where they were when the teacher comes back. The footer's widgets match no row and leave
    // them alone as well.
    if (focus == nullptr || focus->window() != this) {
        return;
    }
    for (int i = 0; i < kListEntries; ++i) {
        const Row& row = m_rows[at(i)];
        if (focus == row.word || focus == row.record || focus == row.play || focus == row.choose ||
            focus == row.remove) {
            setKeyRow(i);
            return;
        }
    }
}

void ListEditor::setKeyRow(int i)
{
    // Only one row's Record and Play carry the access keys at a time, so that Alt+R and
    // Alt+P are never ambiguous: the row the teacher is in.
    if (m_keyRow == i) {
        return;
    }
    // m_keyRow moves before the old row is redrawn, because showRow reads it to decide who gets
    // the access keys; in the other order the old row would keep them.
    const int previous = m_keyRow;
    m_keyRow = i;
    if (previous >= 0) {
        showRow(previous);
    }
    showRow(i);
}

void ListEditor::wordEdited(int i, const QString& text)
{
    // Stored as typed, with blanks at the edges included. wordsReady asks about them when the list
    // is saved, since a space may be only the gap before a second word.
    m_list[at(i)].word = text.toStdString();
    m_wordNote->hide();
    // Cleared before showRow, which leaves a refused row's description alone and would otherwise
    // not put the sound's status back.
    m_refusedRow = -1;
    markModified();
    showRow(i);
}

void ListEditor::wordRefused(int i, WordFault fault)
{
    //: %2 is why the word is refused, a sentence of its own. Where your language writes a small
    //: letter after a colon, put a dash in its place.
    const QString why = tr("Word %1: %2").arg(QString::number(i + 1), wordFaultText(fault));
    m_wordNote->setText(why);
    m_wordNote->show();
    growToFit();
    // From now on showRow does not touch this field's description, so a measurement that answers
    // meanwhile cannot overwrite the reason.
    m_refusedRow = i;
    m_rows[at(i)].word->setAccessibleDescription(wordFaultText(fault));
}

void ListEditor::followMicrophones()
{
    if (m_seams.recorder == nullptr || m_recordingRow >= 0) {
        return;
    }
    const QString why = m_seams.recorder->unavailableReason();
    if (why != m_unavailable) {
        setUnavailable(why);
    }
}

void ListEditor::setUnavailable(const QString& why)
{
    m_unavailable = why;
    m_recordingNote->setText(tr("Recording is not available: %1").arg(m_unavailable));
    m_recordingNote->setVisible(!m_unavailable.isEmpty());
    showAll();
}

void ListEditor::recordClicked(int i)
{
    if (m_recordingRow == i) {
        // Only asks for the end. The row stays the recording row until recordingEnded gets the
        // answer and resets it.
        m_seams.recorder->stop();
        return;
    }
    if (m_recordingRow >= 0 || m_seams.recorder == nullptr || !m_unavailable.isEmpty()) {
        return;
    }
    QString why;
    QPointer<ListEditor> guard(this);
    const bool started = m_seams.recorder->start(
        [guard, i](float peak) {
            if (guard && guard->m_recordingRow == i) {
                // The peak is clamped before it is scaled: 0.456 shows as 46, and 1.3 as 100.
                guard->m_rows[at(i)].level->setValue(
                    static_cast<int>(std::lround(std::clamp(peak, 0.0F, 1.0F) * 100)));
            }
        },
        [guard, i](RecordedSound sound) {
            if (guard) {
                guard->recordingEnded(i, std::move(sound));
            }
        },
        &why);
    if (!started) {
        m_seams.messages.show(this, MessageBoxes::Kind::Warning,
                              tr("Word %1 could not be recorded.").arg(i + 1), why);
        return;
    }
    // Set only once the recorder has started, so a failed start leaves the controls as they were.
    m_recordingRow = i;
    showAll();
    // Space or Enter on the same button stops it.
    m_rows[at(i)].record->setFocus(Qt::OtherFocusReason);
}

void ListEditor::recordingEnded(int i, RecordedSound sound)
{
    if (m_closing || m_recordingRow != i) {
        return;
    }
    m_recordingRow = -1;
    showAll();
    switch (sound.end) {
    case RecordedSound::End::DeviceLost:
    case RecordedSound::End::Failed:
        // The row keeps the sound it had.
        //: The connection to the microphone was lost (unplugged, or its device went away):
        //: not the microphone mislaid.
        m_seams.messages.show(
            this, MessageBoxes::Kind::Warning,
            sound.end == RecordedSound::End::DeviceLost
                ? tr("The microphone was lost while word %1 was recorded.").arg(i + 1)
                : tr("The recording of word %1 failed.").arg(i + 1),
            sound.reason);
        followMicrophones();
        return;
    case RecordedSound::End::Stopped:
    case RecordedSound::End::TimeLimit:
        break;
    }
    if (sound.samples.empty() || sound.rate <= 0) {
        m_seams.messages.show(this, MessageBoxes::Kind::Information,
                              tr("Nothing was heard while word %1 was recorded.").arg(i + 1),
                              tr("The word keeps the sound it had. Is the microphone on?"));
        return;
    }
    auto samples = std::make_shared<RecordedSamples>();
    samples->samples = std::move(sound.samples);
    samples->rate = sound.rate;
    setSound(i, {SoundSource::Kind::Recording, {}, {}, std::move(samples)});
    m_rows[at(i)].record->setFocus(Qt::OtherFocusReason);
}

// Gives the file to play for a row, writing a recording to a scratch file first. An empty result
// means that the word is to be spoken, except for a recording, where it means that writing failed
// and the teacher has been told.
std::string ListEditor::playablePath(int i)
{
    const SoundSource& sound = m_list[at(i)].sound;
    switch (sound.kind) {
    case SoundSource::Kind::Spoken:
        return {};
    case SoundSource::Kind::Named:
    case SoundSource::Kind::File:
        return sound.path;
    case SoundSource::Kind::Recording:
        break;
    }
    // Playing the same recording again reuses its file; a new recording has another buffer and is
    // written anew.
    auto& written = m_written[at(i)];
    if (written.first == sound.recording.get() && !written.second.empty()) {
        return written.second;
    }
    // Made when a recording is first played, so an editor that plays none leaves no folder behind.
    // QTemporaryDir removes the folder and its files when it is destroyed.
    if (!m_scratch) {
        m_scratch = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                    QStringLiteral("/orthavel-editor-XXXXXX"));
    }
    // The counter gives each file a new name, so recording a word again does not overwrite a file
    // that may still be playing. With the counter at 4, the third row (i is 2) gets word-3-5.wav.
    const std::string path = toBytes(
        m_scratch->filePath(QStringLiteral("word-%1-%2.wav").arg(i + 1).arg(++m_scratchFiles)));
    const int failure = m_scratch->isValid()
                            ? writeWaveFile(path, sound.recording->samples, sound.recording->rate)
                            : errno;
    if (failure != 0) {
        m_seams.messages.show(this, MessageBoxes::Kind::Warning,
                              tr("The recording of word %1 could not be played.").arg(i + 1),
                              writeFailureText(writeFailureOf(failure), failure));
        return {};
    }
    // Remembered only after a successful write, so a failed one is tried again at the next Play.
    written = {sound.recording.get(), path};
    return path;
}

void ListEditor::playClicked(int i)
{
    const SaveRow& row = m_list[at(i)];
    const std::string path = playablePath(i);
    // An empty path would make the player speak the word, which the teacher could take for the
    // recording. playablePath has already shown why there is nothing to hear.
    if (row.sound.kind == SoundSource::Kind::Recording && path.empty()) {
        return;
    }
    // The word goes along even when there is a file. It is trimmed for speaking only; the row
    // keeps its blanks.
    m_seams.sound.play(path, std::string(withoutEdgeBlanks(row.word)), m_languageTag, {});
}

QString ListEditor::listFolder() const
{
    return m_path.empty() ? QString() : QFileInfo(fromBytes(m_path)).absolutePath();
}

void ListEditor::chooseClicked(int i)
{
    QString folder = m_lastSoundFolder;
    // The folder last chosen from comes first, then the list's own, then the home folder for a
    // list that has not been saved yet.
    if (folder.isEmpty()) {
        folder = listFolder().isEmpty() ? QDir::homePath() : listFolder();
    }
    const QString chosen = m_seams.files.showChooseSound(this, folder);
    if (chosen.isEmpty()) {
        return;
    }
    m_lastSoundFolder = QFileInfo(chosen).absolutePath();
    const std::string path = toBytes(chosen);
    // What the Read would refuse before the helper ever sees it.
    const int fd = openSoundFile(path);
    if (fd < 0) {
        m_seams.messages.show(
            this, MessageBoxes::Kind::Warning,
            tr("%1 cannot be used as a sound.").arg(QFileInfo(chosen).fileName()),
            tr("A sound must be a file of at most %1 MB.").arg(kMaxSoundBytes / (1024 * 1024)));
        return;
    }
    ::close(fd);
    setSound(i, {SoundSource::Kind::File, {}, path, nullptr});
}

void ListEditor::removeClicked(int i)
{
    setSound(i, {});
    // showRow has just disabled Remove Sound, the button that was pressed, so the focus is moved
    // on within the row instead of being lost.
    m_rows[at(i)].play->setFocus(Qt::OtherFocusReason);
}

// True only when the list has been written; closeEvent keeps the window open on false. A list
// without a path goes to saveAs, which makes the same checks itself.
bool ListEditor::save()
{
    if (m_path.empty()) {
        return saveAs();
    }
    return m_recordingRow < 0 && wordsReady() && saveTo(m_path);
}

bool ListEditor::saveAs()
{
    // The words first: there is no point choosing where until the list can be written.
    if (m_recordingRow >= 0 || !wordsReady()) {
        return false;
    }
    return saveAsFrom(m_path.empty()
                          ? QDir(m_lastSoundFolder.isEmpty() ? QDir::homePath() : m_lastSoundFolder)
                                .filePath(tr("new list") + QStringLiteral(".tst"))
                          : fromBytes(m_path));
}

bool ListEditor::saveAsFrom(const QString& suggested)
{
    const QString chosen = m_seams.files.showSaveList(this, suggested);
    if (chosen.isEmpty()) {
        return false;
    }
    return saveTo(toBytes(chosen));
}

bool ListEditor::unchangedOrAllowed(const std::string& path, bool& copied)
{
    copied = false;
    std::error_code error;
    if (m_path.empty() || !std::filesystem::equivalent(path, m_path, error) ||
        listOnDisk(m_path) == m_onDisk) {
        return true;
    }
    const QString name = QFileInfo(fromBytes(m_path)).fileName();
    const auto answer = m_seams.messages.ask(
        this, tr("%1 has changed since the editor opened it.").arg(name),
        tr("Another window or program has saved the list or changed its sounds. Keep both by "
           "saving yours as a copy, replace it with yours, or go back to the editor."),
        {MessageBoxes::Choice::SaveCopy, MessageBoxes::Choice::Replace,
         MessageBoxes::Choice::Cancel});
    if (answer == MessageBoxes::Choice::Replace) {
        return true;
    }
    if (answer == MessageBoxes::Choice::SaveCopy) {
        // "week 3-2.tst", beside the other.
        const QFileInfo info(fromBytes(m_path));
        const std::string copy = firstFreeName(
            toBytes(info.completeBaseName()), toBytes(info.suffix()), [&](const std::string& n) {
                return n != toBytes(info.fileName()) &&
                       !QFileInfo::exists(info.dir().filePath(fromBytes(n)));
            });
        copied = saveAsFrom(info.dir().filePath(fromBytes(copy)));
    }
    return false;
}

// Empty words are looked for first, and the first one found ends the check with the focus on it.
// Only then is one question asked about blanks at the edges, for all the rows concerned. On false
// no word has been changed.
bool ListEditor::wordsReady()
{
    for (int i = 0; i < kListEntries; ++i) {
        if (withoutEdgeBlanks(m_list[at(i)].word).empty()) {
            m_seams.messages.show(this, MessageBoxes::Kind::Warning,
                                  tr("Word %1 is empty.").arg(i + 1),
                                  tr("A list has ten words: type one in every row."));
            word(i)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Row numbers as the teacher counts them: blanks at indexes 1 and 4 are listed as 2 and 5,
    // joined as the locale joins a list.
    QStringList spaced;
    for (int i = 0; i < kListEntries; ++i) {
        if (hasEdgeBlanks(m_list[at(i)].word)) {
            spaced.push_back(QString::number(i + 1));
        }
    }
    if (spaced.isEmpty()) {
        return true;
    }
    const QString which =
        spaced.size() == 1
            ? tr("Word %1 begins or ends with a space.").arg(spaced.front())
            : tr("Words %1 begin or end with a space.").arg(QLocale().createSeparatedList(spaced));
    const auto answer = m_seams.messages.ask(
        this, which, tr("The marking is exact: a pupil who leaves the space out is marked wrong."),
        {MessageBoxes::Choice::RemoveSpaces, MessageBoxes::Choice::KeepSpaces,
         MessageBoxes::Choice::Cancel});
    if (answer == MessageBoxes::Choice::Cancel) {
        return false;
    }
    if (answer == MessageBoxes::Choice::RemoveSpaces) {
        for (int i = 0; i < kListEntries; ++i) {
            std::string& text = m_list[at(i)].word;
            // The trimmed view points into the text itself, so it is copied to a string of its own
            // before the text is overwritten. No word becomes empty here, since the first loop has
            // ruled out those made of blanks alone.
            text = std::string(withoutEdgeBlanks(text));
            word(i)->setText(fromUtf8(text));
        }
        markModified();
    }
    return true;
}

bool ListEditor::saveTo(const std::string& path)
{
    bool copied = false;
    if (!unchangedOrAllowed(path, copied)) {
        return copied;
    }
    const ListSaveRequest request{path,
                                  m_list,
                                  m_languageTag,
                                  ownedSoundNames(path),
                                  removableSoundNames(path),
                                  resultsFieldFor(path, m_resultsFolder)};
    ListSavePlan plan = planListSave(request, ForeignFiles::Replace);
    if (!plan.foreign.empty()) {
        QStringList names;
        for (const std::string& name : plan.foreign) {
            names.push_back(fromBytes(name));
        }
        const auto answer = m_seams.messages.ask(
            this,
            tr("The folder already has files that this list did not make: %1.")
                .arg(QLocale().createSeparatedList(names)),
            tr("Replace them with the new sounds, or give the new sounds other names?"),
            {MessageBoxes::Choice::OtherNames, MessageBoxes::Choice::Replace,
             MessageBoxes::Choice::Cancel});
        if (answer == MessageBoxes::Choice::Cancel) {
            return false;
        }
        if (answer == MessageBoxes::Choice::OtherNames) {
            plan = planListSave(request, ForeignFiles::Avoid);
        }
    }
    const auto failure =
        carryOutListSave(request, plan, [](int fd, const RecordedSamples& recording) {
            return writeWaveInto(fd, recording.samples, recording.rate);
        });
    if (failure) {
        m_seams.messages.show(this, MessageBoxes::Kind::Warning, tr("The list could not be saved."),
                              saveFailureText(*failure, m_list));
        return false;
    }
    // The rows now name the files the list names.
    for (int i = 0; i < kListEntries; ++i) {
        SoundSource& sound = m_list[at(i)].sound;
        const bool recorded = sound.kind == SoundSource::Kind::Recording;
        const double seconds =
            recorded ? static_cast<double>(sound.recording->samples.size()) / sound.recording->rate
                     : 0.0;
        sound = namedSound(plan.entries[at(i)].sound, path);
        if (recorded) {
            m_checks[at(i)] = {SoundCheck::State::Plays, seconds};
        }
    }
    m_path = path;
    m_onDisk = listOnDisk(path);
    setWindowModified(false);
    updateTitle();
    showAll();
    if (QWidget* focused = focusWidget()) {
        tellWith(focused, tr("Saved %1").arg(QFileInfo(fromBytes(path)).fileName()));
    }
    emit saved(fromBytes(path));
    return true;
}

void ListEditor::closeEvent(QCloseEvent* event)
{
    // The recorder may answer inside stop or later. If it answers at once, m_recordingRow is
    // negative below, and a new recording has already marked the list as modified, so the question
    // covers it. If not, the close is refused and the teacher closes again once the recording has
    // ended.
    if (m_recordingRow >= 0 && m_seams.recorder != nullptr) {
        m_seams.recorder->stop();
    }
    if (m_recordingRow < 0 && isWindowModified()) {
        const QString question =
            m_path.empty()
                ? tr("Save the new list?")
                : tr("Save the changes to %1?").arg(QFileInfo(fromBytes(m_path)).fileName());
        const auto answer = m_seams.messages.ask(
            this, question, tr("The changes are lost if you do not save them."),
            {MessageBoxes::Choice::Save, MessageBoxes::Choice::Discard,
             MessageBoxes::Choice::Cancel});
        // Save may come to nothing, through an empty word, a cancelled dialog or a failed write;
        // the window then stays open with the changes still in it.
        if (answer == MessageBoxes::Choice::Cancel ||
            (answer == MessageBoxes::Choice::Save && !save())) {
            event->ignore();
            return;
        }
    } else if (m_recordingRow >= 0) {
        // A recording that has not ended yet: closing waits for it.
        event->ignore();
        return;
    }
    event->accept();
}

bool ListEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    for (int i = 0; i < kListEntries; ++i) {
        if (watched != m_rows[at(i)].word) {
            continue;
        }
        // Enter and Down move to the next word, Up to the one before.
        const bool next =
            key.key() == Qt::Key_Down || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (next && i + 1 < kListEntries) {
            word(i + 1)->setFocus(Qt::TabFocusReason);
            return true;
        }
        // After the last word, Enter goes on to Save, which a screen reader names as the
        // focus comes to it.
        if (isEnter(key)) {
            m_save->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key.key() == Qt::Key_Up && i > 0) {
            word(i - 1)->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    }
    if (auto* button = qobject_cast<QPushButton*>(watched); button && isEnter(key)) {
        if (!key.isAutoRepeat() && button->isEnabled()) {
            button->click();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orthavel
