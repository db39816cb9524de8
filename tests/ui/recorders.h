#pragma once

#include "seams/file_dialog.h"
#include "seams/message_boxes.h"
#include "seams/printer.h"
#include "seams/screen_reader.h"
#include "seams/sound_output.h"
#include "test_window/main_window.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orthavel::testing_support {

// Stand-ins for the platform: they remember what the window asked of them.
struct SoundLog {
    std::vector<std::string> played;
    std::vector<std::string> words;     // what would be spoken were the recording unplayable
    std::vector<std::string> languages; // and in which language
    std::function<void()> finished;     // the last sound's, to be called as its end
    // What the voices speak, as the output answers when asked.
    std::vector<std::string> voiceLanguages = {"de", "en", "en-gb", "fr", "pt-br"};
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
    void languages(std::function<void(std::vector<std::string>)> done) override
    {
        done(m_log.voiceLanguages);
    }

private:
    SoundLog& m_log;
};

struct MessageLog {
    std::vector<QString> texts;
    std::vector<QString> details;
    std::vector<bool> parentShown;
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

private:
    MessageLog& m_log;
};

// The Open dialog's answer is scripted: the name it gives back (the same "*.tst" it
// was given means the user cancelled).
struct DialogLog {
    QString answer;
    std::vector<QString> givenNames;
    std::vector<QWidget*> parents;
};

class ScriptedFileDialog final : public FileDialog {
public:
    explicit ScriptedFileDialog(DialogLog& log) : m_log(log) {}
    QString showOpen(QWidget* parent, const QString& fileName) override
    {
        m_log.givenNames.push_back(fileName);
        m_log.parents.push_back(parent);
        return m_log.answer.isNull() ? fileName : m_log.answer;
    }

private:
    DialogLog& m_log;
};

struct PrintLog {
    bool accept = true;
    // Each print's outcome is kept back until answer() is called, as from a print
    // service that takes its time.
    bool answerLater = false;
    QString refusal = QStringLiteral("No default printer is set up.");
    std::vector<QString> titles;
    std::vector<QString> listNames;
    std::vector<QString> details;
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
        m_log.listNames.push_back(job.listName);
        m_log.details.push_back(job.details);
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

// Every seam of the window, recorded.
struct Recorders {
    SoundLog sounds;
    MessageLog messages;
    DialogLog dialog;
    PrintLog prints;
    ScreenReaderState screenReader;

    WindowSeams seams()
    {
        return {std::make_unique<RecordingSoundOutput>(sounds),
                std::make_unique<RecordingMessageBoxes>(messages),
                std::make_unique<ScriptedFileDialog>(dialog),
                std::make_unique<RecordingPrinter>(prints),
                std::make_unique<SettableScreenReader>(screenReader)};
    }
};

} // namespace orthavel::testing_support
