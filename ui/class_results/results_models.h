#pragma once

// The class summary as table models, one a view: pupils and words. Each holds the loaded
// class by value (a shared, unchanging LoadedClass) and is reset as a whole when a new
// read arrives. Qt::DisplayRole is the text ("85%"), kSortRole the value it sorts by (the
// number, so that 9% sorts before 10%; none sorts first).

#include "results_loader.h"

#include <QAbstractTableModel>

#include <memory>

namespace orthavel {

inline constexpr int kSortRole = Qt::UserRole;

class PupilsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Tries, FirstTry, Best, AllRightAt, StillWrong, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;

    void setClass(std::shared_ptr<const LoadedClass> loaded);
    const PupilSummary* pupil(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const LoadedClass> m_class;
};

class WordsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Word,
        FirstTryRight,
        Misspellings,
        CommonestSlip,
        SlipPupils,
        Sequences,
        ColumnCount
    };
    using QAbstractTableModel::QAbstractTableModel;

    void setClass(std::shared_ptr<const LoadedClass> loaded);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const LoadedClass> m_class;
};

// A pupil's answers try by try, as rich text: each try's list, time and score, then each
// row's word and answer, a wrong answer's wrong letters marked as the test marks them and
// its verdict beside it.
QString pupilAnswersHtml(const LoadedClass& loaded, const PupilSummary& pupil);

} // namespace orthavel
