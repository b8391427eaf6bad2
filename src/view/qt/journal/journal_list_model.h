#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "journal/journal.h"

namespace view {

// The journal's readings that match a search, newest first, a page at a time as the list is
// scrolled: a journal of thousands of readings opens as fast as one of fifty.
class JournalListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { kDate, kSpread, kQuestion, kCards, kColumns };
  static constexpr int kPage = 50;

  explicit JournalListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  // Lists the journal's readings that match (no journal: none). Answers why it could not.
  QString Show(journal::Journal* journal, const journal::Query& query);
  const journal::Reading& ReadingAt(int row) const { return rows_[static_cast<size_t>(row)]; }
  int RowOf(const std::string& id) const;
  // A reading changed by the window itself, shown without asking the journal again.
  void Update(const journal::Reading& reading);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  // The next page, appended; false when the journal failed.
  bool FetchPage(QString& why);

  journal::Journal* journal_ = nullptr;
  journal::Query query_;
  std::vector<journal::Reading> rows_;
  bool more_ = false;
};

// The first cards of a reading, as a list shows them.
QString FirstCards(const journal::Reading& reading);

}  // namespace view
