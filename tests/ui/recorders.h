#pragma once

#include "seams/file_dialog.h"
#include "seams/message_boxes.h"
#include "seams/name_prompt.h"
#include "seams/printer.h"
#include "seams/screen_reader.h"
#include "seams/sound_output.h"
#include "seams/sound_recorder.h"
#include "test_window/main_window.h"

#include <QFileInfo>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orthavel::testing_support {

// Stand-ins for the platform: they remember what the window asked of them.
struct SoundLog {
    std::vector<std::string> played;
    std::vector<std::string> words;     // what would be spoken were the recording unplayable
    std::vector<std::string> languages; // and in which language
    std::vector<std::string> measured;  // the files asked how long they play
    std::function<void()> finished;     // the last sound's, to be called as its end
    // What the voices speak, as the output answers when asked.
    // Unnamed unless a test names them, as a helper that could not tell its voices' names.
    std::vector<SpokenLanguage> voiceLanguages = {
        {"de", {}}, {"en", {}}, {"en-gb", {}}, {"fr", {}}, {"pt-br", {}}};
    // When set, the voices are told only when the test calls tellVoices(), as the real
    // output tells them once its helper has started.
    bool voicesLater = false;
    std::function<void(std::vector<SpokenLanguage>)> voicesAsked;
    void tellVoices()
    {
        if (voicesAsked) {
            voicesAsked(voiceLanguages);
        }
    }
};

class RecordingSoundOutput final : public SoundOutput {
public:
    explicit RecordingSoundOutput(SoundLog& log) : m_log(log) {}
    void play(const std::string& path, const std::string& word, const std::string& language,
              std::function<void()> finished) override
    {
        m_log.played.push_back(path);
        m_log.words.push_back(word);
        m_log.languages.push_back(language);
        m_log.finished = std::move(finished);
    }
    void languages(std::function<void(std::vector<SpokenLanguage>)> done) override
    {
        if (m_log.voicesLater) {
            m_log.voicesAsked = std::move(done);
            return;
        }
        done(m_log.voiceLanguages);
    }
    // A file plays for a second when it is there and is not a ".txt", as a decoder would
    // refuse one.
    void measure(const std::string& path, std::function<void(double seconds)> done) override
    {
        m_log.measured.push_back(path);
        const bool sound = QFileInfo::exists(QString::fromStdString(path)) &&
                           !QString::fromStdString(path).endsWith(QLatin1String(".txt"));
        done(sound ? 1.0 : -1.0);
    }

private:
    SoundLog& m_log;
};

struct MessageLog {
    std::vector<QString> texts;
    std::vector<QString> details;
    std::vector<bool> parentShown;
    // The questions asked, with the choices each offered, and the answers to give in turn
    // (Cancel once they run out).
    std::vector<QString> questions;
    std::vector<QString> questionDetails;
    std::vector<std::vector<MessageBoxes::Choice>> offered;
    std::vector<MessageBoxes::Choice> answers;
};

class RecordingMessageBoxes final : public MessageBoxes {
public:
    explicit RecordingMessageBoxes(MessageLog& log) : m_log(log) {}
    void show(QWidget* parent, Kind, const QString& text, const QString& detail) override
    {
        m_log.texts.push_back(text);
        m_log.details.push_back(detail);
        m_log.parentShown.push_back(parent != nullptr && parent->isVisible());
    }
    Choice ask(QWidget*, const QString& text, const QString& detail,
               const std::vector<Choice>& choices) override
    {
        m_log.questions.push_back(text);
        m_log.questionDetails.push_back(detail);
        m_log.offered.push_back(choices);
        if (m_log.answers.empty()) {
            return Choice::Cancel;
        }
        const Choice answer = m_log.answers.front();
        m_log.answers.erase(m_log.answers.begin());
        return answer;
    }

private:
    MessageLog& m_log;
};

// The dialogs' answers are scripted. Open: the name it gives back (the same "*.tst" it
// was given means the user cancelled). Save: the path it gives back (empty: cancelled).
struct DialogLog {
    QString answer;
    std::vector<QString> givenNames;
    std::vector<QWidget*> parents;
    QString saveAnswer;
    std::vector<QString> saveFolders;
    std::vector<QString> saveNames;
    // The editor's dialogs: the paths they give back in turn (empty: cancelled), and
    // where each started.
    std::vector<QString> saveAnswers;
    std::vector<QString> soundAnswers;
    std::vector<QString> saveSuggested;
    std::vector<QString> soundFolders;
    // The results folder dialog's answers in turn, and where each started.
    std::vector<QString> folderAnswers;
    std::vector<QString> folderStarts;
};

// The first of `answers`, taken off; empty when none is left.
inline QString next(std::vector<QString>& answers)
{
    if (answers.empty()) {
        return {};
    }
    const QString answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

class ScriptedFileDialog final : public FileDialog {
public:
    explicit ScriptedFileDialog(DialogLog& log) : m_log(log) {}
    QString showOpen(QWidget* parent, const QString& fileName) override
    {
        m_log.givenNames.push_back(fileName);
        m_log.parents.push_back(parent);
        return m_log.answer.isNull() ? fileName : m_log.answer;
    }
    QString showSavePdf(QWidget* parent, const QString& folder, const QString& fileName) override
    {
        m_log.saveFolders.push_back(folder);
        m_log.saveNames.push_back(fileName);
        m_log.parents.push_back(parent);
        return m_log.saveAnswer;
    }
    QString showSaveList(QWidget*, const QString& suggested) override
    {
        m_log.saveSuggested.push_back(suggested);
        return next(m_log.saveAnswers);
    }
    QString showChooseSound(QWidget*, const QString& folder) override
    {
        m_log.soundFolders.push_back(folder);
        return next(m_log.soundAnswers);
    }
    QString showChooseFolder(QWidget*, const QString& folder) override
    {
        m_log.folderStarts.push_back(folder);
        return next(m_log.folderAnswers);
    }

private:
    DialogLog& m_log;
};

// The name dialog's answer is scripted too: what is typed, or nothing (cancelled).
struct NameLog {
    std::optional<QString> answer;
    std::vector<QString> givenNames;
    std::vector<QWidget*> parents;
};

class ScriptedNamePrompt final : public NamePrompt {
public:
    explicit ScriptedNamePrompt(NameLog& log) : m_log(log) {}
    std::optional<QString> askName(QWidget* parent, const QString& current) override
    {
        m_log.givenNames.push_back(current);
        m_log.parents.push_back(parent);
        return m_log.answer;
    }

private:
    NameLog& m_log;
};

struct PrintLog {
    bool accept = true;
    // Each print's outcome is kept back until answer() is called, as from a print
    // service that takes its time.
    bool answerLater = false;
    QString refusal = QStringLiteral("No default printer is set up.");
    std::vector<QString> titles;
    std::vector<PrintJob> jobs;
    // Each document printed through printPages, as made for A4 paper.
    std::vector<QByteArray> documents;
    std::vector<Printer::Done> waiting;

    PrintOutcome outcome() const
    {
        return accept ? PrintOutcome{true, {}} : PrintOutcome{false, refusal};
    }
    // Gives the prints kept back their outcomes, first the first.
    void answer()
    {
        const std::vector<Printer::Done> answered = std::move(waiting);
        waiting.clear();
        for (const Printer::Done& done : answered) {
            done(outcome());
        }
    }
};

class RecordingPrinter final : public Printer {
public:
    explicit RecordingPrinter(PrintLog& log) : m_log(log) {}
    void print(QWidget*, const PrintJob& job, Done done) override
    {
        m_log.titles.push_back(job.title);
        m_log.jobs.push_back(job);
        if (m_log.answerLater) {
            m_log.waiting.push_back(std::move(done));
        } else {
            done(m_log.outcome());
        }
    }
    void printPages(const QString& title, Pages pages, Done done) override
    {
        m_log.titles.push_back(title);
        m_log.documents.push_back(pages(QPageSize(QPageSize::A4)));
        if (m_log.answerLater) {
            m_log.waiting.push_back(std::move(done));
        } else {
            done(m_log.outcome());
        }
    }

private:
    PrintLog& m_log;
};

// Whether the desktop's screen reader runs, as the test sets it.
struct ScreenReaderState {
    bool running = false;
};

class SettableScreenReader final : public ScreenReader {
public:
    explicit SettableScreenReader(const ScreenReaderState& state) : m_state(state) {}
    bool running() const override { return m_state.running; }

private:
    const ScreenReaderState& m_state;
};

// The microphone, as the test drives it: whether there is one, whether a recording
// starts, and the level and the end the test gives it.
struct RecorderState {
    QString unavailable; // the reason there is no microphone; empty when there is one
    QString refusal;     // when not empty, start() fails with it
    int starts = 0;
    int stops = 0;
    bool recording = false;
    std::function<void(float)> level;
    std::function<void(RecordedSound)> ended;
    std::function<RecordedSound()> onStop = [] { return of(0.8); };

    // Ends the recording under way as the real one would, on the window's thread.
    void end(RecordedSound sound)
    {
        recording = false;
        auto done = std::move(ended);
        ended = {};
        level = {};
        if (done) {
            done(std::move(sound));
        }
    }
    // A recording of `seconds` at 44.1 kHz, each sample `value`.
    static RecordedSound of(double seconds, std::int16_t value = 1000,
                            RecordedSound::End how = RecordedSound::End::Stopped)
    {
        RecordedSound sound;
        sound.end = how;
        sound.rate = 44100;
        sound.samples.assign(static_cast<std::size_t>(seconds * 44100), value);
        return sound;
    }
};

class ScriptedRecorder final : public SoundRecorder {
public:
    explicit ScriptedRecorder(RecorderState& state) : m_state(state) {}
    QString unavailableReason() override { return m_state.unavailable; }
    bool start(std::function<void(float)> level, std::function<void(RecordedSound)> ended,
               QString* why) override
    {
        if (!m_state.refusal.isEmpty()) {
            *why = m_state.refusal;
            return false;
        }
        ++m_state.starts;
        m_state.recording = true;
        m_state.level = std::move(level);
        m_state.ended = std::move(ended);
        return true;
    }
    // A stop ends the recording with what the test's `onStop` gives.
    void stop() override
    {
        ++m_state.stops;
        if (m_state.recording && m_state.onStop) {
            m_state.end(m_state.onStop());
        }
    }

private:
    RecorderState& m_state;
};

// Every seam of the window, recorded.
struct Recorders {
    SoundLog sounds;
    MessageLog messages;
    DialogLog dialog;
    PrintLog prints;
    ScreenReaderState screenReader;
    NameLog names;
    RecorderState microphone;

    WindowSeams seams()
    {
        return {std::make_unique<RecordingSoundOutput>(sounds),
                std::make_unique<RecordingMessageBoxes>(messages),
                std::make_unique<ScriptedFileDialog>(dialog),
                std::make_unique<RecordingPrinter>(prints),
                std::make_unique<SettableScreenReader>(screenReader),
                std::make_unique<ScriptedNamePrompt>(names),
                std::make_unique<ScriptedRecorder>(microphone)};
    }
};

} // namespace orthavel::testing_support
