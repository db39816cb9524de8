#pragma once

// The class's charts: the words of the latest list by first-try success, and, for a
// folder of several lists, each pupil's first-try score list by list with the class
// median. Qt Charts has no accessible interface of its own, so each chart view carries a
// name and a one-sentence description, stays out of the Tab order, and the tables beside
// it (the Words table; the Pupils table's scores) are its accessible form.

#include "results_loader.h"

#include <QWidget>

#include <memory>

class QChartView;
class QLabel;

namespace orthavel {

class ClassCharts : public QWidget {
    Q_OBJECT
public:
    explicit ClassCharts(QWidget* parent = nullptr);

    void setClass(std::shared_ptr<const LoadedClass> loaded);

    QChartView* wordsChart() const { return m_words; }
    QChartView* weeksChart() const { return m_weeks; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();

    std::shared_ptr<const LoadedClass> m_class;
    QChartView* m_words = nullptr;
    QChartView* m_weeks = nullptr;
};

} // namespace orthavel
