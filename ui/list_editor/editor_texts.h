#pragma once

// The editor's values in the teacher's words: what a row's sound is, what a language is
// called, why a word is refused, why a save failed.

#include "list_save.h"
#include "list_word.h"
#include "speech_language.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orthavel {

// What is known of a sound file's playing: not yet asked, how long it plays, or that it
// cannot be played (the test would speak the word instead).
struct SoundCheck {
    enum class State { Unknown, Plays, CannotPlay };
    State state = State::Unknown;
    double seconds = 0;
};

// A row's sound as it stands: "recorded 0.8 s", "bird.mp3, 1.2 s", "spoken by the
// synthesiser", or why a named file will be spoken instead.
// A file's name longer than `shortName` characters (0: any length) is shortened in its
// middle, its start and its extension kept ("IMG_20240501_…_take_2.m4a"), so that the
// text stays on one line; the whole name is for the screen reader and the tooltip.
QString soundStatusText(const SoundSource& sound, const SoundCheck& check, int shortName = 0);

// A language tag as a teacher knows it, in that language's own words: "Français (fr)",
// "Português, Brasil (pt-br)", or the tag itself when it names no language the toolkit
// knows. A `variant` tells it from others of the same language and region: "English,
// United Kingdom (Lancaster) (en-gb-x-gbclan)".
QString languageName(const std::string& tag, const QString& variant = {});

// The entries of the language box for the languages the voices speak, in their order:
// each named as languageName() has it, with the code always shown; where two or more would
// read the same, each with what its voice's name says it speaks. A voice listed under a
// tag and a more exact one ("pt" and "pt-pt") is one entry, under the broader tag unless
// the other is `keep` (the list's own).
std::vector<std::pair<QString, std::string>>
voiceLanguageNames(const std::vector<SpokenLanguage>& languages, const std::string& keep);

// Why a word cannot go into a list.
QString wordFaultText(WordFault fault);

// Why a save failed, in a sentence or two, ending with the reassurance that the list on
// disk is as it was. `rows` says which kind of sound a row's failure was about.
QString saveFailureText(const ListSaveError& error, const SaveRows& rows);

// The cause of a file operation's failure: "the disk is full".
QString writeFailureText(WriteFailure cause, int errorNumber);

} // namespace orthavel
