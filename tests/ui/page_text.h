#pragma once

// What a printed page says, as poppler's pdftotext reads it off the PDF document: every
// word with its box, in points from the page's top left corner.

#include <QByteArray>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace orthavel::testing_support {

struct PageWord {
    QString text;
    QRectF box;
};

struct PageText {
    bool read = false;
    QString error;
    QSizeF size;
    std::vector<PageWord> words;

    // The words of the line at the top of the page (the header), left to right.
    std::vector<PageWord> topLine() const
    {
        std::vector<PageWord> line;
        if (words.empty()) {
            return line;
        }
        const qreal top = std::min_element(words.begin(), words.end(), [](auto& a, auto& b) {
                              return a.box.top() < b.box.top();
                          })->box.top();
        for (const PageWord& word : words) {
            if (word.box.top() < top + 2) {
                line.push_back(word);
            }
        }
        std::sort(line.begin(), line.end(),
                  [](auto& a, auto& b) { return a.box.left() < b.box.left(); });
        return line;
    }
    // The words of the top line, one space between each.
    QString topLineText() const { return lineText(topLine()); }

    // The page's lines from the top, each its words left to right (a word belongs to the
    // line whose first word's top it is within 2 points of).
    std::vector<std::vector<PageWord>> lines() const
    {
        std::vector<PageWord> sorted = words;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](auto& a, auto& b) { return a.box.top() < b.box.top(); });
        std::vector<std::vector<PageWord>> lines;
        for (const PageWord& word : sorted) {
            if (lines.empty() || word.box.top() >= lines.back().front().box.top() + 2) {
                lines.emplace_back();
            }
            lines.back().push_back(word);
        }
        for (auto& line : lines) {
            std::sort(line.begin(), line.end(),
                      [](auto& a, auto& b) { return a.box.left() < b.box.left(); });
        }
        return lines;
    }
    // The same, each line's words with one space between each.
    QStringList lineTexts() const
    {
        QStringList texts;
        for (const auto& line : lines()) {
            texts << lineText(line);
        }
        return texts;
    }

    static QString lineText(const std::vector<PageWord>& line)
    {
        QStringList texts;
        for (const PageWord& word : line) {
            texts << word.text;
        }
        return texts.join(QLatin1Char(' '));
    }
};

// Reads page `number` (from 1) of `pdf`; pdftotext comes with the set-up (poppler-utils).
inline PageText readPage(const QByteArray& pdf, int number = 1)
{
    PageText page;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("page.pdf")));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        page.error = QStringLiteral("the document could not be written for pdftotext");
        return page;
    }
    file.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(number),
                     QStringLiteral("-l"), QString::number(number), file.fileName(),
                     QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        page.error = QStringLiteral("pdftotext (poppler-utils; 'make test' installs it) failed: ") +
                     pdftotext.errorString() + QString::fromUtf8(pdftotext.readAllStandardError());
        return page;
    }
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression pageTag(
        QLatin1String(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re"));
    const QRegularExpressionMatch size = pageTag.match(xhtml);
    if (!size.hasMatch()) {
        page.error = QStringLiteral("pdftotext gave no page: ") + xhtml.left(400);
        return page;
    }
    page.size = {size.captured(1).toDouble(), size.captured(2).toDouble()};
    const QRegularExpression wordTag(QLatin1String(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    for (auto it = wordTag.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch word = it.next();
        QString text = word.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        page.words.push_back(
            {text, QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                          QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()))});
    }
    page.read = true;
    return page;
}

} // namespace orthavel::testing_support
