#pragma once

// Which of the program's translations a run uses, and putting it (with Qt's own for its
// dialogs and buttons) in place before the first window is built.

#include "speech_language.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace orthavel {

// The languages the program carries a translation for, as their files name them
// ("de", "pt_BR", ...), sorted.
QStringList availableTranslations();

// The translation for the desktop's language: the first of the languages the voice is
// chosen from (speechLanguages) that one of `available` serves, else none (English, the
// program's own words). A language with a country takes that country's translation or
// the language's own ("de_AT" takes "de"); a language alone takes its own, else the one
// for the country of the same name ("pt" takes "pt_PT"), else none of its regional ones.
// English, wherever it comes in the list, stops the search: it is the program's own.
QString chooseTranslation(const LocaleSettings& settings, const QStringList& available);

// The translations of `language` ("de", "pt_BR"), in the order to install them: the
// program's own, then Qt's words for its file dialogs, name dialog, message boxes' buttons
// and context menus, from the program's own copy for the languages the system's Qt
// translations lack, and from the system's. Never another variant's (Brazil's for
// Portugal's): one word spelt two ways in one window is worse than either. Empty when the
// program has no such translation.
std::vector<std::unique_ptr<QTranslator>> loadTranslation(const QString& language);

// Loads the translation for the desktop's language into `app`, and Qt's own for the same
// language from the system's Qt translations, so that the file dialog and the buttons of
// the message boxes read the same. Returns the language used, empty for English.
QString installProgramTranslation(QCoreApplication& app);

} // namespace orthavel
