#pragma once

// The words a screen reader hears of a finished row's slips, in the program's language.

#include "letter_marks.h"

#include <QCoreApplication>

namespace orthavel {

class TranslatedMarkWords : public MarkWords {
    Q_DECLARE_TR_FUNCTIONS(MarkWords)
public:
    std::string say(Phrase phrase, std::size_t count, std::size_t letter,
                    const std::string& text) const override;
};

} // namespace orthavel
