#pragma once

#include <optional>
#include <vector>

#include "platform/feature/QelISpecObject.h"
#include "platform/system/QelTime.h"

class QelFeatureContainer;
class QelSpecTransaction;

/// Identifies a document, also after it is closed. No two documents have the same.
enum class QelDocId : int {};

/// An open document: containers of features, in memory. Make one with `QelMake<QelDocument>()`.
class QEL_API QelDocument : public QelBaseUnknown {
  QEL_CLASS(QelDocument, QelBaseUnknown);

 public:
  /// The late type of the main container, and the base of that of every other.
  static constexpr char kMainContainer[] = "QelFeatureContainer";

  /// Null when that document is closed.
  static QelDocument* Find(QelDocId id);

  QelDocument();
  ~QelDocument() override;
  QelDocument(const QelDocument&) = delete;
  QelDocument& operator=(const QelDocument&) = delete;

  QelDocId GetId() const { return id_; }
  /// The container of that late type, made at the first call; extensions bind to that name.
  /// Empty once the document is closed.
  QelIContainer_var GetContainer(std::string_view lateType = kMainContainer);
  /// The features of all containers that are of that late type or of one derived from it.
  QelListValQelISpecObject_var ListFeatures(std::string_view lateType = "QelFeature") const;

  /// When the document was last saved; none before the first time.
  std::optional<QelTime> GetTimeStamp() const { return timeStamp_; }
  void SetTimeStamp(std::optional<QelTime> time) { timeStamp_ = time; }

  /// The open transaction, if any.
  QelSpecTransaction* GetTransaction() const { return transaction_; }

  /// Deletes every feature and leaves a null object. The last handle does so too.
  void Close();

 private:
  friend class QelSpecTransaction;

  QelDocId id_;
  bool closed_ = false;
  std::vector<QelRef<QelFeatureContainer>> containers_;
  std::optional<QelTime> timeStamp_;
  QelSpecTransaction* transaction_ = nullptr;
};
