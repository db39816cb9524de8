#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace orthavel {

// The program's modal message boxes: captioned "Orthavel", one OK button. `detail`, when
// given, is shown below the text, smaller (the reason behind a failure). The editor's
// questions are message boxes too, with a button for each answer.
class MessageBoxes {
public:
    enum class Kind { Information, Warning };
    // The answers a question may offer.
    enum class Choice {
        Save,         // save the changes first
        Discard,      // let the changes go
        Cancel,       // go back, nothing done
        Replace,      // replace the files named
        OtherNames,   // keep those files and give the new ones other names
        RemoveSpaces, // take the spaces off the words' ends
        KeepSpaces,   // keep them
        SaveCopy,     // keep both: save this one as a copy, under another name
        TakeTest,     // take the test on the list just saved
        NotNow,       // leave the test as it is
        Delete,       // delete the files named (a pupil's results)
    };
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* parent, Kind kind, const QString& text,
                      const QString& detail = {}) = 0;
    // Asks a question with a button for each of `choices`, the first the default; Escape
    // or closing the box answers Cancel, which should be among them.
    virtual Choice ask(QWidget* parent, const QString& text, const QString& detail,
                       const std::vector<Choice>& choices) = 0;
};

} // namespace orthavel
