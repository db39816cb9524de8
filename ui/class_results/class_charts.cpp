/*
 * Shows a class's results as two charts, one above the other: bars for the words of the latest
 * list, and lines for each pupil and the class median across the lists. The constructor, setClass
 * and changeEvent all end in rebuild, which draws both charts afresh from m_class and swaps them
 * into the two lasting views. Without a class, or with one that has no lists, the charts keep only
 * their titles. Each view also gets a description in words, kept in step with what is drawn.
 */
#include "class_results/class_charts.h"

#include "class_results/results_texts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLineSeries>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace orthavel {

namespace {

// Light or dark with the window, so the text and lines read on either.
void theme(QChart* chart, const QWidget* widget)
{
    const bool dark = widget->palette().color(QPalette::Window).lightness() < 128;
    // The theme comes first because applying it overwrites brushes and fonts set earlier. It is
    // also set before any series is added, so that each series takes its colours on joining the
    // chart.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(widget->palette().color(QPalette::Base));
    chart->setFont(widget->font());
    chart->setTitleFont(widget->font());
    chart->legend()->setFont(widget->font());
}

QChartView* makeView(QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    // The tables hold the same figures for the keyboard and a screen reader.
    view->setFocusPolicy(Qt::NoFocus);
    // Two of them stand one above the other: small enough together that the window fits a
    // 768-pixel screen at scale 1.5; they grow with the window.
    view->setMinimumHeight(view->fontMetrics().height() * 9);
    return view;
}

} // namespace

ClassCharts::ClassCharts(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_words = makeView(this);
    m_words->setAccessibleName(tr("The words by first-try success"));
    m_weeks = makeView(this);
    m_weeks->setAccessibleName(tr("Each pupil's first try, list by list"));
    layout->addWidget(m_words, 1);
    layout->addWidget(m_weeks, 1);
    // Comes last, as rebuild uses both views. With no class set yet it gives them their titles and
    // the "No results yet." descriptions.
    rebuild();
}

// A null pointer is accepted and empties the charts. The class is kept, not just drawn, because a
// later palette or font change draws it again.
void ClassCharts::setClass(std::shared_ptr<const LoadedClass> loaded)
{
    m_class = std::move(loaded);
    rebuild();
}

void ClassCharts::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Colours and fonts are copied into a chart when it is built, so a change to either shows only
    // after a rebuild.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        rebuild();
    }
}

void ClassCharts::rebuild()
{
    // Neither chart has an owner until setChart takes it at the end, so every path through this
    // method has to reach those calls.
    auto* words = new QChart;
    auto* weeks = new QChart;
    theme(words, this);
    theme(weeks, this);
    words->legend()->hide();
    words->setTitle(tr("Right at the first try, the latest list"));
    weeks->setTitle(tr("First try, list by list"));

    const ClassSummary* summary = m_class ? &m_class->summary : nullptr;
    QString wordsDescription = tr("No results yet.");
    QString weeksDescription = tr("No results yet.");
    if (summary != nullptr && !summary->lists.empty()) {
        // The latest list's words, the hardest first.
        const std::string& latest = summary->lists.back().name;
        // Its words as its results hold them (a word may be in earlier lists too).
        std::vector<const WordSummary*> listed;
        // If no record bears the latest list's name, listed stays empty: the axes are drawn
        // without bars and the description stays "No results yet."
        const auto record =
            std::find_if(m_class->records.begin(), m_class->records.end(),
                         [&latest](const ResultRecord& r) { return r.listName == latest; });
        if (record != m_class->records.end()) {
            for (const ResultRow& row : record->rows) {
                const auto w =
                    std::find_if(summary->words.begin(), summary->words.end(),
                                 [&row](const WordSummary& s) { return s.word == row.word; });
                // A word without a share is left out rather than drawn as 0, which would read as
                // nobody having got it right. This also lets the code below dereference
                // firstTryShare unchecked.
                if (w != summary->words.end() && w->firstTryShare) {
                    listed.push_back(&*w);
                }
            }
        }
        // Stable, so words with equal shares keep the order of the record's rows. Shares of 0.9,
        // 0.4 and 0.4 become 0.4, 0.4, 0.9, which puts the hardest word at the front and the
        // easiest at the back.
        std::stable_sort(listed.begin(), listed.end(), [](const auto* a, const auto* b) {
            return *a->firstTryShare < *b->firstTryShare;
        });
        auto* set = new QBarSet(tr("Right at the first try"));
        QStringList names;
        // Bars and category names are paired by position, so both are filled in the same pass. The
        // share is a fraction: 0.4 gives a bar of 40.
        for (const WordSummary* w : listed) {
            *set << *w->firstTryShare * 100;
            names << utf8Text(w->word);
        }
        auto* series = new QBarSeries;
        series->append(set);
        words->addSeries(series);
        auto* categories = new QBarCategoryAxis;
        categories->append(names);
        words->addAxis(categories, Qt::AlignBottom);
        // An axis can be attached only once both it and the series are in the chart, hence
        // addSeries and addAxis before attachAxis.
        series->attachAxis(categories);
        auto* share = new QValueAxis;
        // Fixed rather than fitted to the data, so a bar of the same height means the same share
        // in every class.
        share->setRange(0, 100);
        share->setLabelFormat(QStringLiteral("%d"));
        share->setTitleText(tr("% of pupils"));
        words->addAxis(share, Qt::AlignLeft);
        series->attachAxis(share);
        // front() and back() need at least one word. All the values go into a single arg() call,
        // so a "%1" inside a word or list name is not taken for a place to fill.
        if (!listed.empty()) {
            //: The chart's one sentence for a screen reader: the hardest and easiest words.
            wordsDescription = tr("%1: hardest %2 (%3 right at the first try), easiest %4 (%5).")
                                   .arg(utf8Text(latest), utf8Text(listed.front()->word),
                                        ResultsTexts::share(listed.front()->firstTryShare),
                                        utf8Text(listed.back()->word),
                                        ResultsTexts::share(listed.back()->firstTryShare));
        }

        // With one list each line would be a single point, so lines are drawn from two lists on.
        if (summary->lists.size() > 1) {
            auto* axisX = new QBarCategoryAxis;
            QStringList lists;
            for (const ListSummary& l : summary->lists) {
                lists << utf8Text(l.name);
            }
            axisX->append(lists);
            auto* axisY = new QValueAxis;
            axisY->setRange(0, 100);
            axisY->setLabelFormat(QStringLiteral("%d"));
            weeks->addAxis(axisX, Qt::AlignBottom);
            weeks->addAxis(axisY, Qt::AlignLeft);
            for (const PupilSummary& p : summary->pupils) {
                auto* line = new QLineSeries;
                line->setName(ResultsTexts::pupil(p.name, p.account));
                // The list's position is the x value, which is where the category axis puts that
                // list's name. A list without a result is skipped but keeps its place: 80, none,
                // 60 gives points at 0 and 2, joined straight across the gap. These values are
                // plotted as they are, not multiplied by 100 like the words' shares.
                for (std::size_t i = 0; i < p.firstTryByList.size(); ++i) {
                    if (p.firstTryByList[i]) {
                        line->append(static_cast<qreal>(i), *p.firstTryByList[i]);
                    }
                }
                // Added before its pen is read, since joining the chart is what gives the line its
                // theme colour; only the width is changed after that.
                weeks->addSeries(line);
                // Thin, in the theme's colours, under the median's thick line.
                QPen pen = line->pen();
                pen.setWidthF(1.5);
                line->setPen(pen);
                line->attachAxis(axisX);
                line->attachAxis(axisY);
            }
            auto* median = new QLineSeries;
            median->setName(tr("Class median"));
            for (std::size_t i = 0; i < summary->lists.size(); ++i) {
                if (summary->lists[i].medianFirstTry) {
                    median->append(static_cast<qreal>(i), *summary->lists[i].medianFirstTry);
                }
            }
            // The window's text colour stands out on a light or a dark background, and the width
            // of 4 sets the median apart from the pupils' 1.5. It is added after them so as to lie
            // on top.
            QPen pen(palette().color(QPalette::WindowText), 4);
            median->setPen(pen);
            weeks->addSeries(median);
            median->attachAxis(axisX);
            median->attachAxis(axisY);
            // Thirty names do not fit beside a chart; the median's is the one that matters.
            weeks->legend()->hide();
            // Only the two ends are told: medians of 60, 70 and 75 are read as going from the
            // first to the third. Either may be absent, so percent() is given the optional itself.
            const auto& first = summary->lists.front();
            const auto& last = summary->lists.back();
            //: The chart's one sentence for a screen reader.
            weeksDescription =
                tr("The class median at the first try went from %1 in %2 to %3 in %4.")
                    .arg(ResultsTexts::percent(first.medianFirstTry), utf8Text(first.name),
                         ResultsTexts::percent(last.medianFirstTry), utf8Text(last.name));
        } else {
            weeksDescription = tr("One list only: open a folder that holds several lists to "
                                  "see the weeks side by side.");
            // With no series to show, the title carries the hint, so the same sentence is both
            // seen and read out.
            weeks->setTitle(weeksDescription);
        }
    }
    m_words->setAccessibleDescription(wordsDescription);
    m_weeks->setAccessibleDescription(weeksDescription);
    // Without weeks to draw, the second view holds a line of text: the words' chart takes
    // the room.
    const bool noWeeks = weeks->series().isEmpty();
    // Both limits are set each time because the view outlives its charts: after a single list, the
    // maximum must be lifted again for a class with several. At a font height of 16 the view is
    // held between 64 and 80 pixels without lines, and is at least 144 with them.
    m_weeks->setMinimumHeight(fontMetrics().height() * (noWeeks ? 4 : 9));
    m_weeks->setMaximumHeight(noWeeks ? fontMetrics().height() * 5 : QWIDGETSIZE_MAX);
    // setChart gives the new chart to the view and leaves the old one to the caller. The old
    // charts are therefore fetched first and deleted only after the swap, when no view points to
    // them; their series and axes go with them.
    QChart* oldWords = m_words->chart();
    QChart* oldWeeks = m_weeks->chart();
    m_words->setChart(words);
    m_weeks->setChart(weeks);
    delete oldWords;
    delete oldWeeks;
}

} // namespace orthavel
