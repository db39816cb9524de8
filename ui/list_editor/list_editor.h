#pragma once

// The teacher's list editor: ten rows of a word and its sound, the language the words are
// spoken in, and Save. The rows are values (SaveRow, list_save.h): a control's event
// changes its row through one setter, and showRow() copies the row into the row's
// controls; no control's text is read back as state. Sounds are heard through the same
// output as the test's Read, recordings come through the recorder already cleaned up,
// and saving is the core's (planListSave, carryOutListSave).

#include "list_editor/editor_texts.h"
#include "list_save.h"
#include "seams/file_dialog.h"
#include "seams/message_boxes.h"
#include "seams/sound_output.h"
#include "seams/sound_recorder.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
class QTimer;

namespace orthavel {

// What the editor reaches the platform through: the test window's own seams.
struct EditorSeams {
    SoundOutput& sound;
    SoundRecorder* recorder; // none: recording is not available
    MessageBoxes& messages;
    FileDialog& files;
};

// The list the editor starts with: none for a new list (no path, empty words).
struct EditorList {
    std::string path;
    WordEntries entries;
    std::string language;
    // The folder its pupils' results are kept in, as a whole path; empty for none.
    std::string resultsFolder;
    // A sound file for a row, taken as Choose File takes one (copied beside the list when
    // it is saved) in place of the entry's sound; empty for none.
    std::array<std::string, kListEntries> chosenSounds;
};

class ListEditor : public QWidget {
    Q_OBJECT
public:
    ListEditor(EditorSeams seams, const EditorList& list, QWidget* parent = nullptr);
    ~ListEditor() override;

    // The controls, for tests and automation.
    QLineEdit* word(int i) const { return m_rows.at(at(i)).word; }
    QLabel* soundStatus(int i) const { return m_rows.at(at(i)).status; }
    QProgressBar* levelMeter(int i) const { return m_rows.at(at(i)).level; }
    QPushButton* recordButton(int i) const { return m_rows.at(at(i)).record; }
    QPushButton* playButton(int i) const { return m_rows.at(at(i)).play; }
    QPushButton* chooseButton(int i) const { return m_rows.at(at(i)).choose; }
    QPushButton* removeButton(int i) const { return m_rows.at(at(i)).remove; }
    QComboBox* languageChoice() const { return m_language; }
    QLineEdit* resultsFolderShown() const { return m_resultsShown; }
    QPushButton* chooseResultsButton() const { return m_chooseResults; }
    QPushButton* noResultsButton() const { return m_noResults; }
    // The folder the list's results are to be kept in, as a whole path; empty for none.
    const std::string& resultsFolder() const { return m_resultsFolder; }
    QLabel* recordingNote() const { return m_recordingNote; }
    QLabel* wordNote() const { return m_wordNote; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* saveAsButton() const { return m_saveAs; }
    QPushButton* closeButton() const { return m_close; }

    // The list as it stands in the editor.
    const SaveRows& rows() const { return m_list; }
    const std::string& listPath() const { return m_path; }
    const std::string& language() const { return m_languageTag; }
    bool modified() const { return isWindowModified(); }

    // Saves to the list's own file, or asks where when it has none; Save As always asks.
    // True once the list and its sounds are written.
    bool save();
    bool saveAs();

signals:
    // After every save that succeeded, with the list's path.
    void saved(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }

    struct Row {
        QLabel* number = nullptr;
        QLineEdit* word = nullptr;
        QLabel* status = nullptr;
        QProgressBar* level = nullptr;
        QPushButton* record = nullptr;
        QPushButton* play = nullptr;
        QPushButton* choose = nullptr;
        QPushButton* remove = nullptr;
    };

    void createRows();
    void createFooter();
    void setTabOrder();
    void connectEvents();
    void fillLanguages(const std::vector<SpokenLanguage>& tags);
    void createResultsRow();
    void chooseResultsFolder();
    void showResultsFolder();

    // The one setter of a row's sound, and the copy of a row into its controls.
    void setSound(int i, SoundSource sound);
    void showRow(int i);
    void showAll();
    void growToFit();
    void markModified();
    void updateTitle();
    // The row whose Record and Play the access keys reach: the one holding the focus.
    void followFocus(QWidget* focus);
    void setKeyRow(int i);

    // Asks the recorder again whether a microphone can be used: one plugged in or pulled
    // out while the editor is open turns Record on or off.
    void followMicrophones();
    void setUnavailable(const QString& why);

    void recordClicked(int i);
    void recordingEnded(int i, RecordedSound sound);
    void playClicked(int i);
    void chooseClicked(int i);
    void removeClicked(int i);
    void wordEdited(int i, const QString& text);
    void wordRefused(int i, WordFault fault);
    // Asks the output how long the row's named or chosen file plays.
    void checkSound(int i);
    // The file to hand the output for a row: its file, a recording written out to the
    // editor's own temporary folder, or none (the word is spoken).
    std::string playablePath(int i);

    // Asks where, suggesting `suggested`, and saves there.
    bool saveAsFrom(const QString& suggested);
    // Writes the list and its sounds to `path`, once wordsReady() has said yes.
    bool saveTo(const std::string& path);
    // Whether a save to `path` may go ahead: the teacher is asked when the list there, or
    // one of its sounds, has changed since the editor read it (another window, another
    // program). False when the teacher went back or saved a copy instead (`copied`).
    bool unchangedOrAllowed(const std::string& path, bool& copied);
    // Whether every word may be saved as it stands, asking about spaces at their ends.
    bool wordsReady();
    QString listFolder() const;

    EditorSeams m_seams;
    SaveRows m_list;
    std::array<SoundCheck, kListEntries> m_checks{};
    std::string m_path;
    std::string m_languageTag;
    // The list and its sounds on disk as the editor read or last saved them.
    ListOnDisk m_onDisk;
    // Where recordings not yet saved are written to be played; made when first needed.
    std::unique_ptr<QTemporaryDir> m_scratch;
    int m_scratchFiles = 0;
    QString m_lastSoundFolder;

    std::array<Row, kListEntries> m_rows;
    QComboBox* m_language = nullptr;
    // Keep the pupils' results in: the folder, Choose Folder..., None.
    QLineEdit* m_resultsShown = nullptr;
    QPushButton* m_chooseResults = nullptr;
    QPushButton* m_noResults = nullptr;
    std::string m_resultsFolder;
    QLabel* m_recordingNote = nullptr;
    QLabel* m_wordNote = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_saveAs = nullptr;
    QPushButton* m_close = nullptr;
    QString m_unavailable;
    QTimer* m_microphoneWatch = nullptr;
    int m_recordingRow = -1;
    // The row whose word was last refused, its reason its description; or -1.
    int m_refusedRow = -1;
    int m_keyRow = -1;
    QMetaObject::Connection m_focusWatch;
    // Set as the editor goes: a recording that ends now is heard by no one.
    bool m_closing = false;
    // Each row's recording as last written to be played, and where.
    std::array<std::pair<const RecordedSamples*, std::string>, kListEntries> m_written{};
    // Each row's checks are told apart, so a late answer about a file no longer chosen
    // changes nothing.
    std::array<int, kListEntries> m_checkTokens{};
};

} // namespace orthavel
