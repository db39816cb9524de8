// The teacher's list editor through its seams: opened from the File menu, every control
// named and reached by keyboard, recordings and chosen files heard through the test's own
// sound output, words the list cannot hold refused at the field, and the list saved with
// its sounds, or, when the save fails, left as it was with the reason said.

#include "file_size_limit.h"
#include "harness.h"
#include "list_editor/list_editor.h"
#include "list_language.h"
#include "wave_files.h"
#include "word_list.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <variant>

using namespace orthavel;
using namespace orthavel::testing_support;
using Choice = MessageBoxes::Choice;

namespace {

// The sample list and its recordings, copied into `folder`; the copy's path.
QString copyOfSample(const QTemporaryDir& folder)
{
    for (const QString& name : QDir(kSample).entryList(QDir::Files)) {
        QFile::copy(kSample + "/" + name, folder.filePath(name));
    }
    return folder.filePath(QStringLiteral("sample.tst"));
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Every file of a folder with its bytes.
std::map<QString, QByteArray> snapshot(const QString& folder)
{
    std::map<QString, QByteArray> held;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        held[name] = bytesOf(folder + "/" + name);
    }
    return held;
}

WordEntries entriesOf(const QString& list)
{
    const auto read = readWordList(QFile::encodeName(list).toStdString());
    return std::holds_alternative<WordEntries>(read) ? std::get<WordEntries>(read) : WordEntries{};
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The text of the label a screen reader reads for `widget` (its Label relation).
QString labelOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) {
        return {};
    }
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
        if (other != nullptr) {
            return other->text(QAccessible::Name);
        }
    }
    return {};
}

// The 16-bit samples of a WAVE file.
std::vector<std::int16_t> samplesOf(const QString& wave)
{
    const QByteArray bytes = bytesOf(wave);
    const std::vector<char> raw(bytes.begin(), bytes.end());
    const auto data = findWaveData(raw);
    std::vector<std::int16_t> samples;
    if (data) {
        samples.resize(data->length / 2);
        std::memcpy(samples.data(), raw.data() + data->offset, samples.size() * 2);
    }
    return samples;
}

// The last of `texts`, or "(none)".
QString last(const std::vector<QString>& texts)
{
    return texts.empty() ? QStringLiteral("(none)") : texts.back();
}

} // namespace

class EditorTest : public QObject {
    Q_OBJECT

private slots:
    void newAndEditOpenOneEditor();
    void everyControlIsNamedAndReachedByKeyboard();
    void accessKeysReachTheRowTheFocusIsIn();
    void aRecordingIsHeardAsTheTestWouldPlayIt();
    void withoutAMicrophoneRecordSaysWhy();
    void aLostMicrophoneKeepsTheRowsSound();
    void wordsAListCannotHoldAreRefusedAtTheField_data();
    void wordsAListCannotHoldAreRefusedAtTheField();
    void chosenFilesAreCheckedAndRemovedSoundsSpoken();
    void theLanguageIsOfferedFromTheVoices();
    void aSavedListIsTheTestsAndSpeaksItsLanguage();
    void aNewListAsksWhereAndAboutSpaces();
    void filesTheListDoesNotOwnAreReplacedOnlyWhenSaid();
    void aFailedSaveLeavesTheListAndSaysWhy_data();
    void aFailedSaveLeavesTheListAndSaysWhy();
    void unsavedChangesAskBeforeClosing();
    void twoWindowsNeverUndoEachOthersSave();
    void aListsOwnRecordingsAreFoundWhateverTheCurrentFolder();
    void aNewListIsOfferedToTheTestOnce();
    void theRowsStayWhereTheyAreWhenANoteGoes();
    void aLongSoundNameKeepsItsRowOnOneLine();
    void voicesThatReadAlikeAreToldApartByTheirNames_data();
    void voicesThatReadAlikeAreToldApartByTheirNames();
    void eachVoiceIsNamedByTheRegionItsTagNames_data();
    void eachVoiceIsNamedByTheRegionItsTagNames();
};

void EditorTest::newAndEditOpenOneEditor()
{
    HARNESS(h);
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    QVERIFY(editor != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->windowTitle(), QStringLiteral("New List[*] - Orthavel"));
    QVERIFY(!editor->modified());
    for (int i = 0; i < kRowCount; ++i) {
        QCOMPARE(editor->word(i)->text(), QString());
        QCOMPARE(editor->soundStatus(i)->text(), QStringLiteral("spoken by the synthesiser"));
        // Nothing to play or remove yet.
        QVERIFY(!editor->playButton(i)->isEnabled());
        QVERIFY(!editor->removeButton(i)->isEnabled());
    }
    // A second command brings the same editor forward, its typing kept.
    QTest::keyClicks(editor->word(0), QStringLiteral("castle"));
    h.form->FileEditList()->trigger();
    QCOMPARE(h.form->editor(), editor);
    QCOMPARE(editor->word(0)->text(), QStringLiteral("castle"));
    h.messages.answers = {Choice::Discard};
    QVERIFY(editor->close());
    QTRY_VERIFY(h.form->editor() == nullptr);

    // Edit List... takes the test's list: its words, its sounds found beside it.
    editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->windowTitle(), QStringLiteral("ten.tst[*] - Orthavel"));
    for (int i = 0; i < kRowCount; ++i) {
        QCOMPARE(editor->word(i)->text(), kTenWords[i]);
    }
    // ten.tst names sounds that are not there: each is said to be spoken instead.
    QCOMPARE(editor->soundStatus(0)->text(),
             QStringLiteral("spoken by the synthesiser: necessary.wav is missing"));
    // The test window is as it was.
    QCOMPARE(h.form->board().Words()[0], std::string("necessary"));
}

void EditorTest::everyControlIsNamedAndReachedByKeyboard()
{
    QTemporaryDir folder;
    HARNESS(h, copyOfSample(folder));
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    // Tab walks each row in turn, then the results folder, the language and the buttons,
    // every one named as a screen reader reads it.
    editor->word(0)->setFocus();
    QStringList walked{accessibleName(QApplication::focusWidget())};
    for (int step = 0; step < 5 * kRowCount + 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << accessibleName(QApplication::focusWidget());
    }
    // The language box is named by its label, as AT-SPI relates them, and says its value.
    QCOMPARE(walked.at(5 * kRowCount + 2), editor->languageChoice()->currentText());
    walked[5 * kRowCount + 2] = labelOf(editor->languageChoice());
    QStringList expected;
    for (int i = 1; i <= kRowCount; ++i) {
        const QString n = QString::number(i);
        expected << "Word " + n << "Record word " + n << "Play word " + n
                 << "Choose a sound file for word " + n << "Remove the sound of word " + n;
    }
    // Each word is named so by its label too, which is what Orca reads first.
    for (int i = 0; i < kRowCount; ++i) {
        QCOMPARE(labelOf(editor->word(i)), QStringLiteral("Word %1").arg(i + 1));
    }
    // None is passed over while the list keeps no results: it has nothing to do.
    expected << "Keep the pupils' results in"
             << "Choose Folder..."
             << "Language of the words:"
             << "Save"
             << "Save As..."
             << "Close";
    QCOMPARE(walked, expected);
    // Each sound says what it is, to a screen reader too: on its label and on its Play.
    QCOMPARE(accessibleName(editor->soundStatus(1)),
             QStringLiteral("Sound of word 2: friend.wav, 1.0 s"));
    QCOMPARE(editor->playButton(1)->accessibleDescription(), QStringLiteral("friend.wav, 1.0 s"));
    QCOMPARE(editor->word(1)->accessibleDescription(), QStringLiteral("friend.wav, 1.0 s"));
    // Enter and Down move to the next word, Up back; Alt and a number to that row's word.
    editor->word(4)->setFocus();
    QTest::keyClick(editor->word(4), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), editor->word(5));
    QTest::keyClick(editor->word(5), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), editor->word(4));
    QTest::keyClick(editor, Qt::Key_0, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), editor->word(9));
    QTest::keyClick(editor, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), editor->word(2));
    // After the last word, Enter goes on to Save (which the focus then names).
    editor->word(9)->setFocus();
    QTest::keyClick(editor->word(9), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), editor->saveButton());
}

void EditorTest::accessKeysReachTheRowTheFocusIsIn()
{
    QTemporaryDir folder;
    HARNESS(h, copyOfSample(folder));
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    editor->word(3)->setFocus();
    // Only the row in focus carries them, so Alt+R and Alt+P are never ambiguous.
    for (int i = 0; i < kRowCount; ++i) {
        QCOMPARE(editor->recordButton(i)->text(), i == 3 ? QStringLiteral("&Record") : "Record");
        QCOMPARE(editor->playButton(i)->text(), i == 3 ? QStringLiteral("&Play") : "Play");
    }
    // A button's access key presses it as a click would, a moment later.
    QTest::keyClick(editor, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(h.sounds.played.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(h.sounds.played.back()).endsWith("/necessary.wav"));
    QTest::keyClick(editor, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(h.microphone.starts, 1);
    // The recording row's button stops it, with Space or Enter, and has the focus.
    QCOMPARE(QApplication::focusWidget(), editor->recordButton(3));
    QCOMPARE(accessibleName(editor->recordButton(3)), QStringLiteral("Stop recording word 4"));
    QTest::keyClick(editor->recordButton(3), Qt::Key_Return);
    QCOMPARE(h.microphone.stops, 1);
    QCOMPARE(editor->soundStatus(3)->text(), QStringLiteral("recorded 0.8 s"));
    // Said on the button that keeps the focus, as a screen reader says a new description.
    QCOMPARE(QApplication::focusWidget(), editor->recordButton(3));
    QCOMPARE(editor->recordButton(3)->accessibleDescription(), QStringLiteral("recorded 0.8 s"));
    QTest::keyClick(editor->recordButton(3), Qt::Key_Space);
    QCOMPARE(h.microphone.starts, 2);
    QTest::keyClick(editor->recordButton(3), Qt::Key_Space);
    QCOMPARE(h.microphone.stops, 2);
}

void EditorTest::aRecordingIsHeardAsTheTestWouldPlayIt()
{
    QTemporaryDir folder;
    HARNESS(h, copyOfSample(folder));
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QTest::mouseClick(editor->recordButton(2), Qt::LeftButton);
    QVERIFY(h.microphone.recording);
    // The level meter shows in place of the sound; the rest waits for the recording.
    h.microphone.level(0.5F);
    QVERIFY(editor->levelMeter(2)->isVisible());
    QVERIFY(!editor->soundStatus(2)->isVisible());
    QCOMPARE(editor->levelMeter(2)->value(), 50);
    for (int i = 0; i < kRowCount; ++i) {
        QCOMPARE(editor->recordButton(i)->isEnabled(), i == 2);
        QVERIFY(!editor->playButton(i)->isEnabled());
        QVERIFY(!editor->chooseButton(i)->isEnabled());
    }
    QVERIFY(!editor->saveButton()->isEnabled());
    QCOMPARE(editor->recordButton(2)->text(), QStringLiteral("S&top"));

    h.microphone.end(RecorderState::of(1.25, 1234, RecordedSound::End::TimeLimit));
    QVERIFY(!editor->levelMeter(2)->isVisible());
    QCOMPARE(editor->soundStatus(2)->text(), QStringLiteral("recorded 1.3 s"));
    QVERIFY(editor->modified());
    QVERIFY(editor->saveButton()->isEnabled());
    // Played through the test's own output, from a WAVE file of the editor's own.
    QTest::mouseClick(editor->playButton(2), Qt::LeftButton);
    QCOMPARE(h.sounds.played.size(), std::size_t{1});
    const QString played = QString::fromStdString(h.sounds.played.back());
    QVERIFY2(!played.startsWith(folder.path()), qPrintable(played));
    QCOMPARE(samplesOf(played), RecorderState::of(1.25, 1234).samples);
    QCOMPARE(h.sounds.words.back(), std::string("beautiful"));
    // Nothing was written beside the list.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 11);
    // The editor's own files go with it.
    h.messages.answers = {Choice::Discard};
    QVERIFY(editor->close());
    QTRY_VERIFY(!QFile::exists(played));
}

void EditorTest::withoutAMicrophoneRecordSaysWhy()
{
    Harness h;
    h.microphone.unavailable = QStringLiteral("No microphone was found.");
    QVERIFY(h.ready);
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->recordingNote()->text(),
             QStringLiteral("Recording is not available: No microphone was found."));
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QVERIFY(editor->recordingNote()->isVisible());
    for (int i = 0; i < kRowCount; ++i) {
        QVERIFY(!editor->recordButton(i)->isEnabled());
        QCOMPARE(editor->recordButton(i)->accessibleDescription(), editor->recordingNote()->text());
    }
    QTest::keyClick(editor, Qt::Key_R, Qt::AltModifier);
    QTest::qWait(200);
    QCOMPARE(h.microphone.starts, 0);

    // A microphone plugged in while the editor is open: Record turns on, the note goes.
    h.microphone.unavailable.clear();
    QTRY_VERIFY_WITH_TIMEOUT(editor->recordButton(0)->isEnabled(), 10000);
    QVERIFY(!editor->recordingNote()->isVisible());
    // The button tells the row's sound again in place of the reason.
    QCOMPARE(editor->recordButton(0)->accessibleDescription(),
             QStringLiteral("spoken by the synthesiser"));
    QTest::mouseClick(editor->recordButton(0), Qt::LeftButton);
    QCOMPARE(h.microphone.starts, 1);
    h.microphone.end(RecorderState::of(0.4));
    // Pulled out again: off, with the reason.
    h.microphone.unavailable = QStringLiteral("No microphone was found.");
    QTRY_VERIFY_WITH_TIMEOUT(!editor->recordButton(0)->isEnabled(), 10000);
    QVERIFY(editor->recordingNote()->isVisible());
}

void EditorTest::aLostMicrophoneKeepsTheRowsSound()
{
    QTemporaryDir folder;
    HARNESS(h, copyOfSample(folder));
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    const QString before = editor->soundStatus(1)->text();
    QTest::mouseClick(editor->recordButton(1), Qt::LeftButton);
    RecordedSound lost = RecorderState::of(0.3);
    lost.end = RecordedSound::End::DeviceLost;
    lost.reason = QStringLiteral("The microphone was unplugged.");
    h.microphone.unavailable = QStringLiteral("No microphone was found.");
    h.microphone.end(lost);
    QCOMPARE(last(h.messages.texts),
             QStringLiteral("The microphone was lost while word 2 was recorded."));
    QCOMPARE(last(h.messages.details), lost.reason);
    QCOMPARE(editor->soundStatus(1)->text(), before);
    QVERIFY(!editor->modified());
    // And recording says why it is not available now.
    QVERIFY(!editor->recordButton(1)->isEnabled());
    // A recording of silence keeps the sound too.
    h.microphone.unavailable.clear();
    h.form->editor()->close();
    QTRY_VERIFY(h.form->editor() == nullptr);
    editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QTest::mouseClick(editor->recordButton(1), Qt::LeftButton);
    h.microphone.end(RecorderState::of(0));
    QCOMPARE(last(h.messages.texts),
             QStringLiteral("Nothing was heard while word 2 was recorded."));
    QCOMPARE(editor->soundStatus(1)->text(), before);
}

void EditorTest::wordsAListCannotHoldAreRefusedAtTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("double quote")
        << QStringLiteral("say \"hi\"")
        << QStringLiteral("Word 1: A word in a list cannot hold a double quote (\").");
    QTest::newRow("line break") << QStringLiteral("two\nlines")
                                << QStringLiteral(
                                       "Word 1: A word in a list cannot hold a line break.");
    QTest::newRow("carriage return")
        << QStringLiteral("two\rlines")
        << QStringLiteral("Word 1: A word in a list cannot hold a line break.");
    // 4096 bytes of UTF-8 are 2048 two-byte letters, and one more is too many.
    QTest::newRow("past 4096 bytes")
        << QString(2049, QChar(0xE9))
        << QStringLiteral("Word 1: A word in a list cannot be longer than 4096 bytes.");
}

void EditorTest::wordsAListCannotHoldAreRefusedAtTheField()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    HARNESS(h);
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    editor->word(0)->setFocus();
    QTest::keyClicks(editor->word(0), QStringLiteral("ok"));
    // Pasted or typed, the whole text is refused and the field keeps what it had.
    editor->word(0)->insert(typed);
    QCOMPARE(editor->word(0)->text(), QStringLiteral("ok"));
    QVERIFY(editor->wordNote()->isVisible());
    QCOMPARE(editor->wordNote()->text(), reason);
    QCOMPARE(editor->word(0)->accessibleDescription(), reason.mid(8));
    QCOMPARE(editor->rows()[0].word, std::string("ok"));
    // The next edit the list can hold clears the reason.
    QTest::keyClicks(editor->word(0), QStringLiteral("!"));
    QVERIFY(!editor->wordNote()->isVisible());
    QCOMPARE(editor->rows()[0].word, std::string("ok!"));
    // and the word is heard with its sound again, as its Play is.
    QVERIFY(!editor->word(0)->accessibleDescription().isEmpty());
    QCOMPARE(editor->word(0)->accessibleDescription(),
             editor->playButton(0)->accessibleDescription());
    // At the bound itself the word is taken.
    editor->word(1)->insert(QString(2048, QChar(0xE9)));
    QCOMPARE(editor->word(1)->text().size(), 2048);
}

void EditorTest::chosenFilesAreCheckedAndRemovedSoundsSpoken()
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    HARNESS(h, copyOfSample(folder));
    QFile::copy(kSample + "/island.wav", elsewhere.filePath("Bird Song.WAV"));
    QFile text(elsewhere.filePath("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a sound") > 0);
    text.close();
    QFile(elsewhere.filePath("empty.wav")).open(QIODevice::WriteOnly);
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);

    h.dialog.soundAnswers = {elsewhere.filePath("Bird Song.WAV"), elsewhere.filePath("notes.txt"),
                             elsewhere.filePath("empty.wav"), elsewhere.path(), QString()};
    QTest::mouseClick(editor->chooseButton(0), Qt::LeftButton);
    // The dialog starts beside the list; the file is asked how long it plays.
    QCOMPARE(h.dialog.soundFolders.back(), folder.path());
    QCOMPARE(editor->soundStatus(0)->text(), QStringLiteral("Bird Song.WAV, 1.0 s"));
    QTest::mouseClick(editor->playButton(0), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(h.sounds.played.back()), elsewhere.filePath("Bird Song.WAV"));
    // A file the helper cannot decode is said to be spoken, before any pupil hears it so.
    QTest::mouseClick(editor->chooseButton(1), Qt::LeftButton);
    QCOMPARE(h.dialog.soundFolders.back(), elsewhere.path());
    QCOMPARE(editor->soundStatus(1)->text(),
             QStringLiteral("spoken by the synthesiser: notes.txt cannot be played"));
    // An empty file and a folder are refused at once; the row keeps its sound.
    const QString third = editor->soundStatus(2)->text();
    for (int k = 0; k < 2; ++k) {
        QTest::mouseClick(editor->chooseButton(2), Qt::LeftButton);
        QCOMPARE(editor->soundStatus(2)->text(), third);
    }
    QCOMPARE(h.messages.texts.size(), std::size_t{2});
    QCOMPARE(h.messages.texts.front(), QStringLiteral("empty.wav cannot be used as a sound."));
    // Cancelled: nothing changes.
    QTest::mouseClick(editor->chooseButton(2), Qt::LeftButton);
    QCOMPARE(editor->soundStatus(2)->text(), third);

    // Remove Sound: the word is spoken, in the list's language, as the test would.
    editor->removeButton(3)->setFocus();
    QTest::keyClick(editor->removeButton(3), Qt::Key_Space);
    QCOMPARE(editor->soundStatus(3)->text(), QStringLiteral("spoken by the synthesiser"));
    QVERIFY(!editor->removeButton(3)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), editor->playButton(3));
    QTest::keyClick(editor->playButton(3), Qt::Key_Space);
    QCOMPARE(h.sounds.played.back(), std::string());
    QCOMPARE(h.sounds.words.back(), std::string("necessary"));
    QCOMPARE(editor->rows()[3].sound.kind, SoundSource::Kind::Spoken);
}

void EditorTest::theLanguageIsOfferedFromTheVoices()
{
    QTemporaryDir folder;
    const QString list = copyOfSample(folder);
    // A list that names a language no voice here speaks keeps it, said so.
    QFile file(list);
    QVERIFY(file.open(QIODevice::Append));
    file.write("\"#language\",\"cy\"\r\n");
    file.close();
    HARNESS(h, list);
    QCOMPARE(h.form->board().listLanguage(), std::string("cy"));
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QComboBox* language = editor->languageChoice();
    QStringList offered;
    for (int k = 0; k < language->count(); ++k) {
        offered << language->itemText(k);
    }
    QCOMPARE(offered,
             (QStringList{"The desktop's language", "Cymraeg (cy), no voice installed",
                          "Deutsch (de)", "English (en)", "English, United Kingdom (en-gb)",
                          "Français (fr)", "Português, Brasil (pt-br)"}));
    QCOMPARE(language->currentText(), QStringLiteral("Cymraeg (cy), no voice installed"));
    QCOMPARE(editor->language(), std::string("cy"));
    QTest::mouseClick(editor->playButton(0), Qt::LeftButton);
    QCOMPARE(h.sounds.languages.back(), std::string("cy"));
    // Chosen by keyboard: the words are spoken in it, and it is a change to save.
    QVERIFY(!editor->modified());
    language->setFocus();
    QTest::keyClick(language, Qt::Key_End);
    QCOMPARE(editor->language(), std::string("pt-br"));
    QVERIFY(editor->modified());
    QTest::keyClick(language, Qt::Key_Home);
    QCOMPARE(editor->language(), std::string());
}

void EditorTest::aSavedListIsTheTestsAndSpeaksItsLanguage()
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString list = copyOfSample(folder);
    QFile::copy(kSample + "/island.wav", elsewhere.filePath("bird.flac"));
    HARNESS(h, list);
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QSignalSpy saved(editor, &ListEditor::saved);

    // Word 1 becomes "ice cream", recorded; word 2 a chosen file; word 3 spoken; French.
    editor->word(0)->selectAll();
    QTest::keyClicks(editor->word(0), QStringLiteral("ice cream"));
    QTest::mouseClick(editor->recordButton(0), Qt::LeftButton);
    h.microphone.end(RecorderState::of(0.5, 321));
    h.dialog.soundAnswers = {elsewhere.filePath("bird.flac")};
    QTest::mouseClick(editor->chooseButton(1), Qt::LeftButton);
    QTest::mouseClick(editor->removeButton(2), Qt::LeftButton);
    editor->languageChoice()->setFocus();
    QTest::keyClick(editor->languageChoice(), Qt::Key_End);
    QTest::keyClick(editor->languageChoice(), Qt::Key_Up);
    QCOMPARE(editor->language(), std::string("fr"));
    const QByteArray oldNecessary = bytesOf(folder.filePath("necessary.wav"));

    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saved.count(), 1);
    // Told where the teacher is, with the list's name.
    QCOMPARE(editor->languageChoice()->accessibleDescription(), QStringLiteral("Saved sample.tst"));
    QCOMPARE(saved.front().front().toString(), list);
    QVERIFY(h.messages.texts.empty());
    QVERIFY(h.messages.questions.empty());
    QVERIFY(!editor->modified());
    QCOMPARE(editor->windowTitle(), QStringLiteral("sample.tst[*] - Orthavel"));

    // On disk: the list as the test reads it, the recording as a WAVE file named after its
    // word, the chosen file copied beside it, the rest as it was.
    const WordEntries entries = entriesOf(list);
    QCOMPARE(entries[0], (WordEntry{"ice cream", "ice-cream.wav"}));
    QCOMPARE(entries[1], (WordEntry{"friend", "friend.flac"}));
    QCOMPARE(entries[2], (WordEntry{"beautiful", ""}));
    QCOMPARE(entries[3], (WordEntry{"necessary", "necessary.wav"}));
    QCOMPARE(readListLanguage(list.toStdString()), std::string("fr"));
    QCOMPARE(samplesOf(folder.filePath("ice-cream.wav")), RecorderState::of(0.5, 321).samples);
    QCOMPARE(bytesOf(folder.filePath("friend.flac")), bytesOf(elsewhere.filePath("bird.flac")));
    QCOMPARE(bytesOf(folder.filePath("necessary.wav")), oldNecessary);
    // The recordings the list made for its words and names no more have gone with them.
    for (const char* gone : {"because.wav", "friend.wav", "beautiful.wav"}) {
        QVERIFY2(!QFile::exists(folder.filePath(gone)), gone);
    }
    // The rows now name the files; the recording is one.
    QCOMPARE(editor->rows()[0].sound.kind, SoundSource::Kind::Named);
    QCOMPARE(editor->soundStatus(0)->text(), QStringLiteral("ice-cream.wav, 0.5 s"));

    // The test window loaded it: its Reads play the new sounds and speak French.
    QCOMPARE(h.form->board().Words()[0], std::string("ice cream"));
    QCOMPARE(h.form->board().listLanguage(), std::string("fr"));
    QTest::mouseClick(h.form->Command1(0), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(h.sounds.played.back()), folder.filePath("ice-cream.wav"));
    QTest::mouseClick(h.form->Command1(2), Qt::LeftButton);
    QCOMPARE(h.sounds.words.back(), std::string("beautiful"));
    QCOMPARE(h.sounds.languages.back(), std::string("fr"));
    // Nothing of the save is left about.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) {
        QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
    }
}

void EditorTest::aNewListAsksWhereAndAboutSpaces()
{
    QTemporaryDir folder;
    HARNESS(h);
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    QSignalSpy saved(editor, &ListEditor::saved);
    for (int i = 0; i < kRowCount; ++i) {
        if (i != 5) {
            editor->word(i)->setText({});
            QTest::keyClicks(editor->word(i), i == 2   ? " friend "
                                              : i == 7 ? "island "
                                                       : kTenWords[i]);
        }
    }
    // A row without a word: said, and the focus goes there.
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    QCOMPARE(last(h.messages.texts), QStringLiteral("Word 6 is empty."));
    QCOMPARE(QApplication::focusWidget(), editor->word(5));
    QVERIFY(h.dialog.saveSuggested.empty() || saved.isEmpty());
    QTest::keyClicks(editor->word(5), kTenWords[5]);

    // A new list asks where; the spaces at words' ends are asked about before it is written.
    const QString path = folder.filePath("week 4.tst");
    h.dialog.saveAnswers = {path, path};
    h.messages.answers = {Choice::Cancel};
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    // "3 and 8" in English; the list's words as the desktop's language joins them.
    QCOMPARE(last(h.messages.questions), QStringLiteral("Words %1 begin or end with a space.")
                                             .arg(QLocale().createSeparatedList({"3", "8"})));
    QCOMPARE(h.messages.offered.back(),
             (std::vector<Choice>{Choice::RemoveSpaces, Choice::KeepSpaces, Choice::Cancel}));
    QVERIFY(!QFile::exists(path));
    h.messages.answers = {Choice::RemoveSpaces};
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(entriesOf(path)[2].word, std::string("friend"));
    QCOMPARE(entriesOf(path)[7].word, std::string("island"));
    QCOMPARE(editor->word(2)->text(), QStringLiteral("friend"));
    QCOMPARE(entriesOf(path)[0], (WordEntry{"necessary", ""}));
    QCOMPARE(editor->windowTitle(), QStringLiteral("week 4.tst[*] - Orthavel"));
    // A list made with New List... is offered to the test; not taken, it is not the
    // test's until it is opened.
    QCOMPARE(last(h.messages.questions), QStringLiteral("Take the test on week 4.tst now?"));
    QCOMPARE(h.form->board().Words()[2], std::string("friend"));
    QCOMPARE(h.form->board().listPath(), (kFixtures + "/ten.tst").toStdString());
    // Kept, a space stays.
    editor->word(2)->setText({});
    QTest::keyClicks(editor->word(2), QStringLiteral("friend "));
    h.messages.answers = {Choice::KeepSpaces};
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(entriesOf(path)[2].word, std::string("friend "));
}

void EditorTest::filesTheListDoesNotOwnAreReplacedOnlyWhenSaid()
{
    QTemporaryDir folder;
    HARNESS(h);
    const QByteArray theirs("another list's recording");
    QFile other(folder.filePath("friend.wav"));
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write(theirs) > 0);
    other.close();
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    for (int i = 0; i < kRowCount; ++i) {
        QTest::keyClicks(editor->word(i), i == 0 ? QStringLiteral("friend") : kTenWords[i]);
    }
    QTest::mouseClick(editor->recordButton(0), Qt::LeftButton);
    h.microphone.end(RecorderState::of(0.2));
    const QString path = folder.filePath("mine.tst");

    h.dialog.saveAnswers = {path, path, path};
    h.messages.answers = {Choice::Cancel};
    QVERIFY(!editor->saveAs());
    QCOMPARE(
        last(h.messages.questions),
        QStringLiteral("The folder already has files that this list did not make: friend.wav."));
    QCOMPARE(h.messages.offered.back(),
             (std::vector<Choice>{Choice::OtherNames, Choice::Replace, Choice::Cancel}));
    QVERIFY(!QFile::exists(path));
    h.messages.answers = {Choice::OtherNames};
    QVERIFY(editor->saveAs());
    QCOMPARE(entriesOf(path)[0].sound, std::string("friend-2.wav"));
    QCOMPARE(bytesOf(folder.filePath("friend.wav")), theirs);
    // Recorded again and saved over its own list: its own file gives way to the new one,
    // under a name of its own, without a word.
    const std::size_t asked = h.messages.questions.size();
    QTest::mouseClick(editor->recordButton(0), Qt::LeftButton);
    h.microphone.end(RecorderState::of(0.3, 77));
    QVERIFY(editor->save());
    QCOMPARE(h.messages.questions.size(), asked);
    QCOMPARE(entriesOf(path)[0].sound, std::string("friend-3.wav"));
    QCOMPARE(samplesOf(folder.filePath("friend-3.wav")), RecorderState::of(0.3, 77).samples);
    QVERIFY(!QFile::exists(folder.filePath("friend-2.wav")));
    QCOMPARE(bytesOf(folder.filePath("friend.wav")), theirs);
    // Told to replace, it does.
    QTest::mouseClick(editor->recordButton(0), Qt::LeftButton);
    h.microphone.end(RecorderState::of(0.1, 5));
    const QString second = folder.filePath("second.tst");
    h.dialog.saveAnswers = {second};
    h.messages.answers = {Choice::Replace};
    QVERIFY(editor->saveAs());
    QCOMPARE(entriesOf(second)[0].sound, std::string("friend.wav"));
    QCOMPARE(samplesOf(folder.filePath("friend.wav")), RecorderState::of(0.1, 5).samples);
}

void EditorTest::aFailedSaveLeavesTheListAndSaysWhy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << "full"
                               << "The sound of word 1 could not be written: the disk is full. "
                                  "The list and its sounds are as they were.";
    QTest::newRow("name not allowed") << "name"
                                      << "The list could not be written: the file name is not "
                                         "allowed there. The list and its sounds are as they were.";
    QTest::newRow("folder gone") << "gone"
                                 << "The list could not be written: the folder is not there. The "
                                    "list and its sounds are as they were.";
}

void EditorTest::aFailedSaveLeavesTheListAndSaysWhy()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString list = copyOfSample(folder);
    HARNESS(h, list);
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QSignalSpy saved(editor, &ListEditor::saved);
    QTest::mouseClick(editor->recordButton(0), Qt::LeftButton);
    h.microphone.end(RecorderState::of(2.0));
    const auto before = snapshot(folder.path());

    bool result = true;
    if (how == "full") {
        const FileSizeLimit limit(4096);
        result = editor->save();
    } else if (how == "name") {
        // The recording's name is fine; the list's is too long for the file system.
        // The recording is written (beside the other list's because.wav) before the list
        // fails, and is taken away again.
        h.dialog.saveAnswers = {folder.filePath(QString(300, QLatin1Char('x')))};
        h.messages.answers = {Choice::OtherNames};
        result = editor->saveAs();
    } else {
        QVERIFY(QDir(folder.path()).removeRecursively());
        result = editor->save();
    }
    QVERIFY(!result);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(last(h.messages.texts), QStringLiteral("The list could not be saved."));
    QCOMPARE(last(h.messages.details), reason);
    QVERIFY(editor->modified());
    QCOMPARE(editor->rows()[0].sound.kind, SoundSource::Kind::Recording);
    if (how != "gone") {
        QCOMPARE(snapshot(folder.path()), before);
    }
    // The test window kept its list.
    QCOMPARE(h.form->board().Sounds()[0], std::string("because.wav"));
}

void EditorTest::unsavedChangesAskBeforeClosing()
{
    QTemporaryDir folder;
    const QString list = copyOfSample(folder);
    HARNESS(h, list);
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    // Unchanged, it closes without a question, by Escape too.
    QVERIFY(editor->close());
    QVERIFY(h.messages.questions.empty());
    QTRY_VERIFY(h.form->editor() == nullptr);
    editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QTest::keyClick(editor->word(3), Qt::Key_Escape);
    QVERIFY(h.messages.questions.empty());
    QTRY_VERIFY(h.form->editor() == nullptr);

    editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    editor->word(0)->setFocus();
    const QString sound = editor->word(0)->accessibleDescription();
    QTest::keyClicks(editor->word(0), QStringLiteral("s"));
    QVERIFY(editor->isWindowModified());
    // The title's mark is not said: the change is told where the teacher types, once.
    QTRY_COMPARE(editor->word(0)->accessibleDescription(), QStringLiteral("Unsaved changes"));
    QTest::keyClick(editor->word(0), Qt::Key_Tab);
    QCOMPARE(editor->word(0)->accessibleDescription(), sound);
    editor->word(0)->setFocus();
    QTest::keyClicks(editor->word(0), QStringLiteral("t"));
    // Its notice, posted to come after the rows are shown, has come.
    QCoreApplication::processEvents();
    QCOMPARE(editor->word(0)->accessibleDescription(), sound);
    QTest::keyClick(editor->word(0), Qt::Key_Backspace);
    // Escape asks as closing does.
    h.messages.answers = {Choice::Cancel};
    QTest::keyClick(editor->word(0), Qt::Key_Escape);
    QCOMPARE(last(h.messages.questions), QStringLiteral("Save the changes to sample.tst?"));
    QVERIFY(editor->isVisible());
    h.messages.answers = {Choice::Cancel};
    QVERIFY(!editor->close());
    QCOMPARE(last(h.messages.questions), QStringLiteral("Save the changes to sample.tst?"));
    QCOMPARE(h.messages.offered.back(),
             (std::vector<Choice>{Choice::Save, Choice::Discard, Choice::Cancel}));
    QVERIFY(editor->isVisible());
    // Closing the test window closes the editor first; going back keeps both.
    h.messages.answers = {Choice::Cancel};
    QVERIFY(!h.form->close());
    QVERIFY(h.form->isVisible() && editor->isVisible());
    // Saved on the way out: the list is written, the test reloaded, the editor gone.
    h.messages.answers = {Choice::Save};
    QVERIFY(editor->close());
    QCOMPARE(entriesOf(list)[0].word, std::string("becauses"));
    QCOMPARE(h.form->board().Words()[0], std::string("becauses"));
    QTRY_VERIFY(h.form->editor() == nullptr);
    // Discarded: nothing written.
    editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor->word(1), QStringLiteral("s"));
    h.messages.answers = {Choice::Discard};
    QVERIFY(h.form->close());
    QCOMPARE(entriesOf(list)[1].word, std::string("friend"));
}

QTEST_MAIN(EditorTest)
// Two Orthavel windows edit one list: the second save is never made over the first
// without asking; the teacher keeps both as a copy, replaces, or goes back. A sound of
// the list changed on disk is asked about the same way.
void EditorTest::twoWindowsNeverUndoEachOthersSave()
{
    QTemporaryDir folder;
    const QString list = copyOfSample(folder);
    HARNESS(first, list);
    HARNESS(second, list);
    ListEditor* a = openEditor(first, first.form->FileEditList());
    ListEditor* b = openEditor(second, second.form->FileEditList());
    QVERIFY(a != nullptr && b != nullptr);

    a->word(4)->setText({});
    QTest::keyClicks(a->word(4), QStringLiteral("apples"));
    QVERIFY(a->save());
    const QByteArray firstSave = bytesOf(list);
    b->word(5)->setText({});
    QTest::keyClicks(b->word(5), QStringLiteral("pears"));

    // Back to the editor: nothing written.
    second.messages.answers = {Choice::Cancel};
    QVERIFY(!b->save());
    QCOMPARE(last(second.messages.questions),
             QStringLiteral("sample.tst has changed since the editor opened it."));
    QCOMPARE(second.messages.offered.back(),
             (std::vector<Choice>{Choice::SaveCopy, Choice::Replace, Choice::Cancel}));
    QCOMPARE(bytesOf(list), firstSave);
    QVERIFY(b->modified());

    // Both kept: the second as a copy beside the first, which the editor edits from then on.
    second.messages.answers = {Choice::SaveCopy};
    const QString copy = folder.filePath("sample-2.tst");
    second.dialog.saveAnswers = {copy};
    QVERIFY(b->save());
    QCOMPARE(second.dialog.saveSuggested.back(), copy);
    QCOMPARE(bytesOf(list), firstSave);
    QCOMPARE(entriesOf(copy)[5].word, std::string("pears"));
    // As the second window read it, before the first one's save.
    QCOMPARE(entriesOf(copy)[4].word, entriesOf(kSample + "/sample.tst")[4].word);
    QCOMPARE(b->listPath(), copy.toStdString());

    // Its sound changed on disk: asked again; replaced when told.
    a->word(6)->setText({});
    QTest::keyClicks(a->word(6), QStringLiteral("plums"));
    QFile because(folder.filePath("because.wav"));
    QVERIFY(because.open(QIODevice::Append) && because.write("changed elsewhere") > 0);
    because.close();
    first.messages.answers = {Choice::Replace};
    const std::size_t asked = first.messages.questions.size();
    QVERIFY(a->save());
    QCOMPARE(first.messages.questions.size(), asked + 1);
    QCOMPARE(entriesOf(list)[6].word, std::string("plums"));
    // Its own saves are never taken for another's.
    a->word(7)->setText({});
    QTest::keyClicks(a->word(7), QStringLiteral("figs"));
    QVERIFY(a->save());
    QCOMPARE(first.messages.questions.size(), asked + 1);
}

// Started from another week's folder, which has its own friend.wav: the test, the editor
// and Save As all take the list's own, found beside it first.
void EditorTest::aListsOwnRecordingsAreFoundWhateverTheCurrentFolder()
{
    QTemporaryDir folder;
    QTemporaryDir otherWeek;
    QTemporaryDir saved;
    const QString list = copyOfSample(folder);
    QFile other(otherWeek.filePath("friend.wav"));
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("another week's friend") > 0);
    other.close();
    ScopedWorkingFolder working(otherWeek.path());
    QVERIFY(working.entered);
    HARNESS(h, list);
    QTest::mouseClick(h.form->Command1(1), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(h.sounds.played.back()), folder.filePath("friend.wav"));
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QCOMPARE(QString::fromStdString(editor->rows()[1].sound.path), folder.filePath("friend.wav"));
    const QString copy = saved.filePath("week 5.tst");
    h.dialog.saveAnswers = {copy};
    QVERIFY(editor->saveAs());
    QCOMPARE(bytesOf(saved.filePath("friend.wav")), bytesOf(folder.filePath("friend.wav")));
}

void EditorTest::voicesThatReadAlikeAreToldApartByTheirNames_data()
{
    QTest::addColumn<QString>("listLanguage");
    QTest::addColumn<QStringList>("offered");
    const QStringList englishVariants = {
        "English, United Kingdom (Lancaster) (en-gb-x-gbclan)",
        "English, United Kingdom (Received Pronunciation) (en-gb-x-rp)",
        "English, United Kingdom (Scotland) (en-gb-scotland)",
        "English, United Kingdom (West Midlands) (en-gb-x-gbcwmd)",
        "English, United Kingdom (en-gb-x-odd)",
        "English, United States (America) (en-us)",
        "English, United States (America, New York City) (en-us-nyc)",
    };
    const QStringList vietnamese = {
        "Tiếng Việt (vi)",
        "Tiếng Việt, Việt Nam (Central) (vi-vn-x-central)",
        "Tiếng Việt, Việt Nam (Southern) (vi-vn-x-south)",
    };
    // "pt" and "pt-pt", "en" and "en-gb" are each one voice: one entry, the language
    // alone, which then reads as the Caribbean's would but for its voice.
    QTest::newRow("a new list") << QString()
                                << QStringList{"The desktop's language", "Deutsch (de)",
                                               "English (Caribbean) (en-029)",
                                               "English (Great Britain) (en)"} +
                                       englishVariants +
                                       QStringList{"Português (pt)", "Português, Brasil (pt-br)"} +
                                       vietnamese;
    // The list's own tag is the entry of its voice.
    QTest::newRow("a list in en-gb")
        << "en-gb"
        << QStringList{"The desktop's language", "Deutsch (de)", "English (en-029)",
                       "English, United Kingdom (Great Britain) (en-gb)"} +
               englishVariants + QStringList{"Português (pt)", "Português, Brasil (pt-br)"} +
               vietnamese;
    QTest::newRow("a list in pt-pt")
        << "pt-pt"
        << QStringList{"The desktop's language", "Deutsch (de)", "English (Caribbean) (en-029)",
                       "English (Great Britain) (en)"} +
               englishVariants +
               QStringList{"Português, Brasil (pt-br)", "Português, Portugal (pt-pt)"} + vietnamese;
}

// The voices as eSpeak NG has them: where entries would read the same but for their codes,
// each says what its voice speaks, as the voice's own name has it; one with no name keeps
// its code alone. The one chosen reads the same in the closed box.
void EditorTest::voicesThatReadAlikeAreToldApartByTheirNames()
{
    QFETCH(QString, listLanguage);
    QFETCH(QStringList, offered);
    QTemporaryDir folder;
    const QString list = copyOfSample(folder);
    if (!listLanguage.isEmpty()) {
        QFile file(list);
        QVERIFY(file.open(QIODevice::Append));
        file.write("\"#language\",\"" + listLanguage.toUtf8() + "\"\r\n");
    }
    HARNESS(h, list);
    h.sounds.voiceLanguages = {
        {"de", "German"},
        {"en", "English_(Great_Britain)"},
        {"en-029", "English_(Caribbean)"},
        {"en-gb", "English_(Great_Britain)"},
        {"en-gb-scotland", "English_(Scotland)"},
        {"en-gb-x-gbclan", "English_(Lancaster)"},
        {"en-gb-x-gbcwmd", "English_(West_Midlands)"},
        {"en-gb-x-odd", ""},
        {"en-gb-x-rp", "English_(Received_Pronunciation)"},
        {"en-us", "English_(America)"},
        {"en-us-nyc", "English_(America,_New_York_City)"},
        {"pt", "Portuguese_(Portugal)"},
        {"pt-br", "Portuguese_(Brazil)"},
        {"pt-pt", "Portuguese_(Portugal)"},
        {"vi", "Vietnamese_(Northern)"},
        {"vi-vn-x-central", "Vietnamese_(Central)"},
        {"vi-vn-x-south", "Vietnamese_(Southern)"},
    };
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QComboBox* language = editor->languageChoice();
    QStringList shown;
    for (int k = 0; k < language->count(); ++k) {
        shown << language->itemText(k);
    }
    QCOMPARE(shown, offered);
    QCOMPARE(editor->language(), listLanguage.toStdString());
    const int lancaster = language->findData(QStringLiteral("en-gb-x-gbclan"));
    QVERIFY(lancaster > 0);
    language->setCurrentIndex(lancaster);
    QCOMPARE(language->currentText(),
             QStringLiteral("English, United Kingdom (Lancaster) (en-gb-x-gbclan)"));
}

void EditorTest::eachVoiceIsNamedByTheRegionItsTagNames_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::newRow("a region QLocale does not know") << "en-029"
                                                    << "English (en-029)";
    QTest::newRow("a region of the world") << "es-419"
                                           << "Español, Latinoamérica (es-419)";
    QTest::newRow("a country") << "pt-br"
                               << "Português, Brasil (pt-br)";
    QTest::newRow("a variant") << "en-gb-x-gbclan"
                               << "English, United Kingdom (en-gb-x-gbclan)";
    QTest::newRow("a language alone") << "de"
                                      << "Deutsch (de)";
}

// Each voice by the region its own tag names, with the tag; the box shows the chosen one
// whole, however long its name, once the voices have come.
void EditorTest::eachVoiceIsNamedByTheRegionItsTagNames()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QCOMPARE(languageName(tag.toStdString()), name);

    HARNESS(h);
    h.sounds.voiceLanguages = {{tag.toStdString(), {}}};
    h.sounds.voicesLater = true;
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    h.sounds.tellVoices();
    QComboBox* language = editor->languageChoice();
    QTRY_COMPARE(language->count(), 2);
    language->setCurrentIndex(1);
    QCOMPARE(language->currentText(), name);
    QTRY_VERIFY(language->width() >= language->fontMetrics().horizontalAdvance(name));
}

// A new list, once saved, is offered to the test; taken, the test follows its saves.
void EditorTest::aNewListIsOfferedToTheTestOnce()
{
    QTemporaryDir folder;
    HARNESS(h);
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    for (int i = 0; i < kRowCount; ++i) {
        QTest::keyClicks(editor->word(i), kTenWords[(i + 1) % kRowCount]);
    }
    const QString path = folder.filePath("week 6.tst");
    h.dialog.saveAnswers = {path};
    h.messages.answers = {Choice::TakeTest};
    QVERIFY(editor->save());
    QCOMPARE(last(h.messages.questions), QStringLiteral("Take the test on week 6.tst now?"));
    QCOMPARE(h.messages.offered.back(), (std::vector<Choice>{Choice::TakeTest, Choice::NotNow}));
    QCOMPARE(h.form->board().listPath(), path.toStdString());
    QCOMPARE(h.form->board().Words()[0], kTenWords[1].toStdString());
    // Saved again: the test has it at once, without a question.
    const std::size_t asked = h.messages.questions.size();
    editor->word(0)->setText({});
    QTest::keyClicks(editor->word(0), QStringLiteral("island"));
    QVERIFY(editor->save());
    QCOMPARE(h.messages.questions.size(), asked);
    QCOMPARE(h.form->board().Words()[0], std::string("island"));
}

// A note that appears grows the window; once it goes, the rows stay where they were,
// with no band of space opened above the header or between them.
void EditorTest::theRowsStayWhereTheyAreWhenANoteGoes()
{
    HARNESS(h);
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    const int header = editor->word(0)->mapTo(editor, QPoint()).y();
    const int last = editor->word(9)->mapTo(editor, QPoint()).y();
    editor->word(0)->setFocus();
    editor->word(0)->insert(QStringLiteral("say \"hi\""));
    QTRY_VERIFY(editor->wordNote()->isVisible());
    QTest::keyClicks(editor->word(0), QStringLiteral("hi"));
    QTRY_VERIFY(!editor->wordNote()->isVisible());
    QApplication::processEvents();
    QCOMPARE(editor->word(0)->mapTo(editor, QPoint()).y(), header);
    QCOMPARE(editor->word(9)->mapTo(editor, QPoint()).y(), last);
}

// A chosen file with a long name: the row shows it shortened in the middle, on one line
// as its neighbours are; a screen reader and the tooltip have it whole.
void EditorTest::aLongSoundNameKeepsItsRowOnOneLine()
{
    QTemporaryDir elsewhere;
    const QString name =
        QStringLiteral("Recording of the word beautiful by Mrs Smith, second take, May.wav");
    QVERIFY(QFile::copy(kSample + "/beautiful.wav", elsewhere.filePath(name)));
    HARNESS(h);
    ListEditor* editor = openEditor(h, h.form->FileNewList());
    QVERIFY(editor != nullptr);
    h.dialog.soundAnswers = {elsewhere.filePath(name)};
    QTest::mouseClick(editor->chooseButton(2), Qt::LeftButton);
    QLabel* status = editor->soundStatus(2);
    QTRY_VERIFY(status->text().endsWith(QStringLiteral(" s")));
    QCOMPARE(status->text(), QStringLiteral("Recording of \u2026 take, May.wav, 1.0 s"));
    QVERIFY(status->accessibleName().contains(name));
    QVERIFY(status->toolTip().startsWith(name));
    QApplication::processEvents();
    QCOMPARE(status->height(), editor->soundStatus(1)->height());
}

#include "editor_test.moc"
