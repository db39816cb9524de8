#pragma once

// A list that keeps its pupils' results, as the test window takes part in it: the pupil's
// name asked before the first Read, the try's first Read and how it began noted, and at each
// "I'm Done!" the record made from the board and handed to the keeper, which puts it in the
// pupil's outbox before the score is on screen and writes it to its folder off the window's
// thread. The window's title says that the results are kept, and, once, when a
// result waits on this computer for the school's folder. A list that keeps none changes
// nothing here.

#include "finish_record.h"
#include "quiz_board.h"
#include "test_window/result_keeper.h"

#include <QObject>
#include <QString>

#include <ctime>
#include <optional>

class QWidget;

namespace orthavel {

class MenuCommands;

class KeptResults : public QObject {
    Q_OBJECT
public:
    KeptResults(const QuizBoard& board, MenuCommands& commands, QWidget& window,
                std::string outbox = {});

    // A list has opened: its name is to be asked again, its tries start afresh.
    void listLoaded();
    // Before a Read: the name, the first time on this list, and the try's first Read.
    void beforeRead();
    // Just before the board finishes, and just after: the answers as typed, then the record.
    void beforeFinish();
    void afterFinish();
    // A new try: at the wrong words (Try Again), or the whole list (Start Again, Another
    // Order).
    void wrongWordsAgain();
    void wholeListAgain();

    // Where the window's results go now: empty when its list keeps none.
    std::string resultsFolder() const;
    ResultKeeper& keeper() { return m_keeper; }

private:
    void updateTitle();
    void tell(const OutboxDelivery& delivery);

    const QuizBoard& m_board;
    MenuCommands& m_commands;
    QWidget& m_window;
    ResultKeeper m_keeper;
    bool m_nameAsked = false;
    std::optional<std::time_t> m_firstRead;
    TryStart m_tryStart = TryStart::WholeList;
    std::array<std::string, kRowCount> m_typed;
    // A result is waiting in the outbox, and the pupil has been told.
    bool m_waitingTold = false;
    // A result could be kept neither on this computer nor in its folder: said until the
    // next list opens.
    bool m_lostTold = false;
};

} // namespace orthavel
