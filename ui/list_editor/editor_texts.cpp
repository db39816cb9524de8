#include "list_editor/editor_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orthavel {

namespace {

// The texts belong to the editor window's translations, where they are shown.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(orthavel::ListEditor)
};

QString secondsText(double seconds)
{
    // One decimal, with the default locale's decimal sign: 1.52 reads "1.5" in English and "1,5"
    // in German.
    return QLocale().toString(seconds, 'f', 1);
}

QString fileNameOf(const std::string& path)
{
    // The path is held as bytes, so it is decoded the way Qt decodes file names before the folder
    // part is dropped.
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

// A language in its own words, as it begins an item in a list: "Français", "Deutsch",
// "Cymraeg". The one who chooses it writes words in it, and so knows it by that name, as
// the desktop's own language settings show it. Without a country's variant ("English",
// not "American English"): the name most of its countries' locales share. The toolkit's
// English name where it has none of its own.
QString ownName(QLocale::Language language)
{
    // Counts how many locales give each native name, and keeps the leader while going through
    // them.
    QHash<QString, int> counts;
    QString name;
    int most = 0;
    const QList<QLocale> locales =
        QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const QString native = locale.nativeLanguageName();
        if (native.isEmpty()) {
            continue;
        }
        // A later name must beat the leader, not just equal it, so the earlier one wins a tie. For
        // the names A, B, B: A leads with 1, the first B only equals it, and the second B takes
        // over with 2.
        if (const int count = ++counts[native]; count > most) {
            most = count;
            name = native;
        }
    }
    if (name.isEmpty()) {
        return QLocale::languageToString(language);
    }
    // Many languages write their own name in lower case, as "français". Only the first letter is
    // raised, by that language's locale, and the rest is left alone.
    if (name.front().isLower()) {
        name = QLocale(language).toUpper(name.left(1)) + name.mid(1);
    }
    return name;
}

} // namespace

QString soundStatusText(const SoundSource& sound, const SoundCheck& check, int shortName)
{
    switch (sound.kind) {
    case SoundSource::Kind::Spoken:
        return Words::tr("spoken by the synthesiser");
    case SoundSource::Kind::Recording: {
        const double seconds =
            sound.recording && sound.recording->rate > 0
                ? static_cast<double>(sound.recording->samples.size()) / sound.recording->rate
                : 0.0;
        return Words::tr("recorded %1 s").arg(secondsText(seconds));
    }
    case SoundSource::Kind::Named:
    case SoundSource::Kind::File:
        break;
    }
    const bool named = sound.kind == SoundSource::Kind::Named;
    QString name = fileNameOf(named ? sound.name : sound.path);
    if (shortName > 0 && name.size() > shortName) {
        // The end holds the extension and, often, what tells takes apart ("take 2").
        const qsizetype tail = shortName / 2;
        const qsizetype head = shortName - tail - 1;
        name = name.left(head) + QChar(0x2026) + name.right(tail);
    }
    if (named && sound.path.empty()) {
        return Words::tr("spoken by the synthesiser: %1 is missing").arg(name);
    }
    switch (check.state) {
    case SoundCheck::State::Unknown:
        return name;
    case SoundCheck::State::Plays:
        // One arg() call, so that a "%2" in a file's name stays as it is.
        return Words::tr("%1, %2 s").arg(name, secondsText(check.seconds));
    case SoundCheck::State::CannotPlay:
        return Words::tr("spoken by the synthesiser: %1 cannot be played").arg(name);
    }
    return name;
}

namespace {

// A tag's language and the region it names, in the language's own words; the region is
// empty when the tag names none the toolkit knows, and both are when the language is not
// one it knows.
struct LanguageWords {
    QString language;
    QString region;
    bool operator==(const LanguageWords&) const = default;
};

LanguageWords languageWords(const std::string& tag)
{
    const QString text = QString::fromStdString(tag);
    const QLocale locale(text);
    if (locale.language() == QLocale::C) {
        return {};
    }
    // A region only when the tag names one ("pt-br", "es-419"); QLocale adds its own.
    const QStringList parts = text.split(QLatin1Char('-'));
    const bool region = parts.size() > 1 && (parts[1].size() == 2 || parts[1].size() == 3) &&
                        (parts[1].size() == 2 || parts[1].front().isDigit());
    LanguageWords words{ownName(locale.language()), {}};
    // The region the tag itself names, never the one QLocale falls back to: eSpeak NG's
    // Caribbean English, "en-029", is no voice of the United States. A region QLocale does
    // not know is left to the code, which is always shown.
    const QLocale::Territory named =
        region ? QLocale::codeToTerritory(parts[1]) : QLocale::AnyTerritory;
    if (named != QLocale::AnyTerritory) {
        const QLocale regional(locale.language(), named);
        const QString territory =
            regional.territory() == named ? regional.nativeTerritoryName() : QString();
        words.region = territory.isEmpty() ? QLocale::territoryToString(named) : territory;
    }
    return words;
}

// What a voice's own name says it speaks beyond its language: the part in brackets, with
// underscores as spaces ("English_(Received_Pronunciation)" gives "Received
// Pronunciation"), or the whole name where it has no brackets.
QString voiceVariant(const std::string& voice)
{
    QString name = QString::fromUtf8(voice).replace(QLatin1Char('_'), QLatin1Char(' '));
    const qsizetype open = name.indexOf(QLatin1Char('('));
    const qsizetype close = name.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open) {
        name = name.mid(open + 1, close - open - 1);
    }
    return name.simplified();
}

} // namespace

QString languageName(const std::string& tag, const QString& variant)
{
    const QString text = QString::fromStdString(tag);
    const LanguageWords words = languageWords(tag);
    if (words.language.isEmpty()) {
        return variant.isEmpty() ? text : Words::tr("%1 (%2)").arg(variant, text);
    }
    if (!words.region.isEmpty()) {
        const QString region =
            variant.isEmpty() ? words.region : Words::tr("%1 (%2)").arg(words.region, variant);
        return Words::tr("%1, %2 (%3)").arg(words.language, region, text);
    }
    const QString language =
        variant.isEmpty() ? words.language : Words::tr("%1 (%2)").arg(words.language, variant);
    return Words::tr("%1 (%2)").arg(language, text);
}

std::vector<std::pair<QString, std::string>>
voiceLanguageNames(const std::vector<SpokenLanguage>& languages, const std::string& keep)
{
    // One voice under a tag and a more exact one ("pt" and "pt-pt") is one entry: the
    // broader, which any voice of the language speaks, unless the other is the one to keep.
    const auto related = [](const std::string& a, const std::string& b) {
        const auto within = [](const std::string& broad, const std::string& exact) {
            return exact.size() > broad.size() && exact.compare(0, broad.size(), broad) == 0 &&
                   exact[broad.size()] == '-';
        };
        return within(a, b) || within(b, a);
    };
    const auto preferred = [&keep](const SpokenLanguage& a, const SpokenLanguage& b) {
        return a.tag == keep || (b.tag != keep && a.tag.size() < b.tag.size());
    };
    std::vector<SpokenLanguage> entries;
    for (const SpokenLanguage& language : languages) {
        const bool covered =
            !language.voice.empty() &&
            std::any_of(languages.begin(), languages.end(), [&](const auto& other) {
                return other.voice == language.voice && related(other.tag, language.tag) &&
                       preferred(other, language);
            });
        if (!covered) {
            entries.push_back(language);
        }
    }
    std::vector<LanguageWords> words;
    for (const SpokenLanguage& entry : entries) {
        words.push_back(languageWords(entry.tag));
    }
    std::vector<std::pair<QString, std::string>> named;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Entries that would read the same but for their codes are told apart by their
        // voices' names.
        const bool alike =
            !words[k].language.isEmpty() && std::count(words.begin(), words.end(), words[k]) > 1;
        named.emplace_back(
            languageName(entries[k].tag, alike ? voiceVariant(entries[k].voice) : QString()),
            entries[k].tag);
    }
    return named;
}

// An empty string means that the word has no fault.
QString wordFaultText(WordFault fault)
{
    switch (fault) {
    case WordFault::None:
        return {};
    case WordFault::Quote:
        return Words::tr("A word in a list cannot hold a double quote (\").");
    case WordFault::LineBreak:
        return Words::tr("A word in a list cannot hold a line break.");
    case WordFault::TooLong:
        return Words::tr("A word in a list cannot be longer than 4096 bytes.");
    }
    return {};
}

// Returns a phrase without a capital or full stop, because it is set into a longer sentence after
// a colon. None and Other have no phrase of their own and fall through to the error number.
QString writeFailureText(WriteFailure cause, int errorNumber)
{
    switch (cause) {
    case WriteFailure::None:
        break;
    case WriteFailure::Missing:
        return Words::tr("the folder is not there");
    case WriteFailure::NotPermitted:
        return Words::tr("you may not write in that folder");
    case WriteFailure::NoSpace:
        return Words::tr("the disk is full");
    case WriteFailure::ReadOnly:
        return Words::tr("the disk can only be read");
    case WriteFailure::BadName:
        return Words::tr("the file name is not allowed there");
    case WriteFailure::Other:
        break;
    }
    // ENOSYS is taken here to mean that the sound library is absent, so it is caught before the
    // system's own wording for it could be shown.
    if (errorNumber == ENOSYS) {
        return Words::tr("the sound library (libsndfile) is missing");
    }
    return errorNumber != 0 ? QString::fromLocal8Bit(std::strerror(errorNumber))
                            : Words::tr("the file could not be written");
}

QString saveFailureText(const ListSaveError& error, const SaveRows& rows)
{
    QString why;
    if (error.step == ListSaveError::Step::Sound) {
        // Rows count from 0 and the user's words from 1, so row 4 is word 5.
        const int number = error.row + 1;
        // The range is tested first, so a row outside the list never reaches the index and simply
        // counts as not chosen.
        const bool chosen =
            error.row >= 0 && error.row < kListEntries &&
            rows[static_cast<std::size_t>(error.row)].sound.kind != SoundSource::Kind::Recording;
        // Missing means two things. For word 5 with a sound from a file, the file itself has gone;
        // for a recording it is "The sound of word 5 could not be written: the folder is not
        // there."
        if (chosen && error.cause == WriteFailure::Missing) {
            why = Words::tr("The sound file of word %1 is no longer there.").arg(number);
        } else {
            why =
                Words::tr("The sound of word %1 could not be written: %2.")
                    .arg(QString::number(number), writeFailureText(error.cause, error.errorNumber));
        }
    } else if (error.list) {
        const ListWriteError& list = *error.list;
        switch (list.kind) {
        // These three faults lie in one entry's text, so the message names the word and tells its
        // spelling from its sound name by `field`.
        case ListWriteErrorKind::NotUtf8:
        case ListWriteErrorKind::FieldTooLong:
        case ListWriteErrorKind::QuoteNotWritten:
            why = list.field == ListField::Word
                      ? Words::tr("Word %1 cannot be written in a list.").arg(list.entry + 1)
                      : Words::tr("The sound name of word %1 cannot be written in a list.")
                            .arg(list.entry + 1);
            break;
        case ListWriteErrorKind::NotALanguage:
            why = Words::tr("The language of the words cannot be written in a list.");
            break;
        case ListWriteErrorKind::NotAFile:
            why = Words::tr("Something that is not a list file already has that name.");
            break;
        // Failures of the file itself share one sentence, and the cause and error number supply
        // the reason.
        case ListWriteErrorKind::CannotCreate:
        case ListWriteErrorKind::CannotWrite:
        case ListWriteErrorKind::CannotReplace:
            why = Words::tr("The list could not be written: %1.")
                      .arg(writeFailureText(list.cause, list.errorNumber));
            break;
        }
    }
    return Words::tr("%1 The list and its sounds are as they were.").arg(why);
}

} // namespace orthavel
