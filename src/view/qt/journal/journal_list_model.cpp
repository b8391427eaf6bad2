/*
 * Backs the journal window's list with the readings a query matches, fetched one page of kPage at
 * a time. Show resets the model and loads the first page through FetchPage. Qt's view then calls
 * canFetchMore and fetchMore as it scrolls, to append further pages. Each page asks the journal
 * for the query with its offset set to the number of rows already held, and more_ stays true only
 * while a page comes back full. Update swaps in a reading the window changed itself, and data
 * renders each column, the cards column through FirstCards.
 */
#include "view/qt/journal/journal_list_model.h"

#include "view/qt/journal/journal_access.h"

namespace view {
namespace {

// Only this many cards are named and the rest are counted: a reading of five cards shows three
// names and " and 2 more".
constexpr size_t kCardsListed = 3;

}  // namespace

QString FirstCards(const journal::Reading& reading) {
  QStringList names;
  for (size_t i = 0; i < reading.cards.size() && i < kCardsListed; ++i)
    names << QString::fromStdString(reading.cards[i].card);
  QString shown = names.join(", ");
  if (reading.cards.size() > kCardsListed)
    shown += QObject::tr(" and %n more", "", static_cast<int>(reading.cards.size() - kCardsListed));
  return shown;
}

QString JournalListModel::Show(journal::Journal* journal, const journal::Query& query) {
  beginResetModel();
  journal_ = journal;
  query_ = query;
  // The page size replaces any limit the caller set, so that more_ can tell a full page from the
  // last one.
  query_.limit = kPage;
  rows_.clear();
  // With no journal the list stays empty and canFetchMore never offers more.
  more_ = journal_ != nullptr;
  QString why;
  if (more_) FetchPage(why);
  endResetModel();
  return why;
}

bool JournalListModel::FetchPage(QString& why) {
  query_.offset = static_cast<int>(rows_.size());
  auto page = journal_->List(query_);
  if (!page.ok()) {
    more_ = false;
    why = QString::fromStdString(page.error);
    return false;
  }
  // A page shorter than kPage is the last one: with 120 readings, pages of 50, 50 and 20 leave
  // more_ false after the third. A journal of exactly 100 answers a full second page, so one more
  // fetch comes back empty.
  more_ = page.value.size() == static_cast<size_t>(kPage);
  for (auto& reading : page.value) rows_.push_back(std::move(reading));
  return true;
}

bool JournalListModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && more_; }

void JournalListModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  query_.offset = static_cast<int>(rows_.size());
  auto page = journal_->List(query_);
  // A failed page ends paging without a message, since only Show reports why. An empty page also
  // ends it before any rows are announced, so no empty range reaches the view.
  if (!page.ok() || page.value.empty()) {
    more_ = false;
    return;
  }
  const int first = static_cast<int>(rows_.size());
  // Rows are announced before they are appended: with 50 rows held and a full page, rows 50 to 99
  // are inserted.
  beginInsertRows({}, first, first + static_cast<int>(page.value.size()) - 1);
  more_ = page.value.size() == static_cast<size_t>(kPage);
  for (auto& reading : page.value) rows_.push_back(std::move(reading));
  endInsertRows();
}

// A linear search. It answers -1 when the id is not among the pages fetched so far, even if the
// journal holds that reading.
int JournalListModel::RowOf(const std::string& id) const {
  for (size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].id == id) return static_cast<int>(row);
  }
  return -1;
}

void JournalListModel::Update(const journal::Reading& reading) {
  const int row = RowOf(reading.id);
  // A reading that is not listed, because it is not fetched yet or does not match, is left alone.
  if (row < 0) return;
  rows_[static_cast<size_t>(row)] = reading;
  emit dataChanged(index(row, 0), index(row, kColumns - 1));
}

int JournalListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int JournalListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant JournalListModel::data(const QModelIndex& index, int role) const {
  // Tooltips carry the same text as the cell, so a question cut short by a narrow column can still
  // be read whole.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  const journal::Reading& reading = ReadingAt(index.row());
  switch (index.column()) {
    case kDate:
      return ShownDate(reading.when);
    case kSpread:
      return QString::fromStdString(reading.spread);
    case kQuestion:
      // One line of it: the question may run over several.
      return QString::fromStdString(reading.question).simplified();
    default:
      return FirstCards(reading);
  }
}

QVariant JournalListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kDate:
      return tr("Date");
    case kSpread:
      return tr("Spread");
    case kQuestion:
      return tr("Question");
    default:
      return tr("Cards");
  }
}

}  // namespace view
