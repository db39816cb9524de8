#pragma once

// The printed page's own words: the tries, the pupil's name as the page takes it, and the
// name a saved page is offered under.

#include <QString>

#include <vector>

namespace orthavel {

// Where `text` ends after its first `characters` characters as the reader sees them (an
// accented letter typed in two code points, an emoji, a Hangul syllable are one each):
// its whole length when it has no more.
qsizetype endAfterCharacters(const QString& text, int characters);

// A name as the page prints it: on one line (line breaks, tabs and other control
// characters as spaces), its spaces run together and trimmed, cut to kPupilNameLength
// characters.
QString pupilNameForPage(const QString& typed);

// Each try's count in one sentence, "First try: 6 of 10 spelt as in the list. Second try:
// 9 of 10."; a long run of tries names the first and the last ten, and how many are left
// out between. Before the first finish, how many answers are spelt as in the list so far.
QString triesText(const std::vector<int>& tries, int spelledSoFar);

// The file a page is first offered to be saved as: the list's name with ".pdf" in place of
// its extension and, when a name is given, " - " and the pupil's name before it. Every
// letter of both stays; a slash, a backslash, a colon or a bar becomes a dash, and what
// the desktop's file systems refuse in a name (* ? " < > and control characters) is left
// out.
QString pdfFileName(const QString& listName, const QString& pupilName);

} // namespace orthavel
