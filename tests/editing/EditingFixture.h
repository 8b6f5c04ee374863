/*
 * Sets up a text "abcd" for editing tests and turns the notifications of a text model into a
 * string of letters that can be compared in one go. The interfaces the fixture holds are all
 * obtained from that one text, so a selection made through one of them and a property read through
 * another concern the same feature. Nothing here attaches the listener; a test that wants to hear
 * changes does so itself.
 */
#pragma once

#include <string>

#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwTextModelObservable.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "tests/support/RichText.h"
#include "tests/support/TextFixture.h"

/// Notes what it hears, one letter each: text, reset, sYmbol, frame, selection, inserted field.
class Listener : public virtual QelIDrwTextModelListener {
  QEL_CLASS(Listener, QelBaseUnknown);

 public:
  void OnTextChanged() override { heard_ += 't'; }
  void OnContentReset() override { heard_ += 'r'; }
  void OnSymbolChanged() override { heard_ += 'y'; }
  void OnFrameChanged() override { heard_ += 'f'; }
  void OnSelectionChanged() override { heard_ += 's'; }
  void OnFieldInserted() override { heard_ += 'i'; }

  // Hands over what was heard and starts afresh, so each call covers only the time since the
  // previous one.
  std::string Take() { return std::exchange(heard_, {}); }

 private:
  std::string heard_;
};

/// A text, with the interfaces through which an editor works on it.
class EditingFixture : public TextFixture {
 protected:
  using Properties = QelIDrwTextProperties;
  using Property = QelDrwTextProperty;

  void Select(int start, int end) const {
    subString->SetSubString(start, end, QelDrwSubStringMode::Positions);
  }

  QelIAnn3DLeader_var Add3DLeader(const QelIAnnEltWith3DLeader_var& annotation) const {
    const QelIAnn3DLeader_var leader = NewFeature("Ann3DLeader");
    // The leader gets its point before it is handed to the annotation.
    leader->AddPoint(0, -30, 0, 5);
    annotation->Add3DLeader(leader);
    return leader;
  }

  /// The runs as they are stored.
  QelListPtrQelDrwTextGroup StoredRuns() const { return ReadRuns(StoredStringOf(text)); }

  /// As in a document of an earlier release.
  static void SetStoredVersion(const QelISpecAttrAccess_var& annotation, int version) {
    // The version takes up the low 8 bits of a packed integer. They are cleared and filled while
    // the rest is kept: 0x1234 with version 7 becomes 0x1207. The version must lie between 0 and
    // 255, or it would spill into the other bits.
    const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwTextTextGlobalParameter2();
    annotation->SetInteger(key, (annotation->GetInteger(key) & ~0xFF) | version);
  }

  /// A property whose read must succeed.
  template <class Value>
  static Value Read(const QelIDrwTextProperties_var& from, QelResult (Properties::*get)(Value&)) {
    // Starts from the type's zero value. A failed read is reported, but the test goes on.
    Value value{};
    EXPECT_TRUE(QelSucceeded(((*from).*get)(value)));
    return value;
  }

  /// As 0xRRGGBB.
  static unsigned Read(const QelIDrwTextProperties_var& from,
                       QelResult (Properties::*get)(unsigned&, unsigned&, unsigned&, unsigned&)) {
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    EXPECT_TRUE(QelSucceeded(((*from).*get)(red, green, blue, alpha)));
    EXPECT_EQ(alpha, 255u);
    // 10, 20 and 30 become 0x0A141E. Alpha is left out, since it has just been checked to be 255.
    return red << 16 | green << 8 | blue;
  }

  // Has to stay ahead of the three members below, which are initialised from it.
  QelIDrwText_var text = NewText("abcd");
  QelIDrwSubString_var subString = text;
  QelIDrwTextProperties_var properties = text;
  QelIDrwTextModelObservable_var observable = text;
};
