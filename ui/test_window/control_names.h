#pragma once

// The test window's controls and menu items by name. The names are those the window was
// first designed with, kept exactly: each is a control's objectName, which is how tests,
// accessibility tools and automation scripts find it, and how the code speaks of it
// (Form1::Text1(i) is the row's answer). The rows are control arrays: row i's controls
// are named with "_i" after the array's name.
//
//   Picture1       the white panel behind the rows, the first tab stop
//   Command1(i)    row i's Read button
//   Text1(i)       row i's answer field
//   Text2(i)       row i's marker (a face after the finish)
//   Text3(i)       row i's correct spelling (on cyan, after the finish, when wrong)
//   Command2       "I'm Done!"
//   Text4          the score line
//   File, FileOpen, FilePrint, FileExit, Help, About: the menus and their items
//
// The commands added since are named in the same way: FileNewList and FileEditList, which
// open the list editor, FileSavePdf, and the Test menu with TestTryAgain, TestStartAgain,
// TestAnotherOrder and TestYourName.

#include <QString>

namespace orthavel::controlName {

inline QString array(const char* name, int i)
{
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i);
}

inline constexpr char kForm[] = "Form1";
inline constexpr char kPanel[] = "Picture1";
inline constexpr char kRead[] = "Command1";
inline constexpr char kAnswer[] = "Text1";
inline constexpr char kMarker[] = "Text2";
inline constexpr char kCorrection[] = "Text3";
inline constexpr char kDone[] = "Command2";
inline constexpr char kScore[] = "Text4";
inline constexpr char kFileMenu[] = "File";
inline constexpr char kFileOpen[] = "FileOpen";
inline constexpr char kFileNewList[] = "FileNewList";
inline constexpr char kFileEditList[] = "FileEditList";
inline constexpr char kFilePrint[] = "FilePrint";
inline constexpr char kFileExit[] = "FileExit";
inline constexpr char kFileSavePdf[] = "FileSavePdf";
inline constexpr char kTestMenu[] = "Test";
inline constexpr char kTestTryAgain[] = "TestTryAgain";
inline constexpr char kTestStartAgain[] = "TestStartAgain";
inline constexpr char kTestAnotherOrder[] = "TestAnotherOrder";
inline constexpr char kTestYourName[] = "TestYourName";
inline constexpr char kHelpMenu[] = "Help";
inline constexpr char kAbout[] = "About";

} // namespace orthavel::controlName
