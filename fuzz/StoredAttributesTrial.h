/*
 * Drives a small drawing document with one fuzz input and reports the first rule that fails.
 * StoredBytes turns the input into numbers, lengths and strings, and StoredScene spends them in a
 * fixed order: flags, a call with its arguments, then attribute values until nothing is left. The
 * scene is then renewed, drawn and written as SVG, after which each annotation is read back
 * through its interfaces and given one modifying call. Faults gather in one field that keeps the
 * first, so the checks themselves need not stop the run.
 */
#pragma once

// What must hold for annotations whose stored attributes are anything at all, as a damaged or
// foreign document could hold them. The fuzzer searches for inputs that break it, and the tests
// replay those in fuzz/stored-attributes.
//
// An input is read as a few bytes that choose the scene and a call, then pairs of a stored
// attribute and the value it takes. Every value that a feature holds can be replaced: packed
// integers with any bits, lists of any length, strings of any content.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "QelDftWeldingData.h"
#include "QelIAnnCallout.h"
#include "QelIAnnFactory.h"
#include "QelIDrwTableModel.h"

#include "host/DraftingDocument.h"
#include "host/SvgWriter.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwBalloon.h"
#include "platform/annotation/QelIDrwDatum.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/feature/QelFeature.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/system/QelLog.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelVisManager.h"
#include "tests/endurance/StoredData.h"

/// The input, read from the front. Once it is used up every read gives 0.
class StoredBytes {
 public:
  // Only a view of the input is kept, so the characters must outlive this object.
  explicit StoredBytes(std::string_view input) : rest_(input) {}

  bool IsEmpty() const { return rest_.empty(); }

  int Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  // The count must not be 0, as it is the divisor. One byte is spent, so with more than 256
  // choices the later ones are never picked. Byte 250 with 11 choices gives 8.
  int Below(std::size_t count) {
    return static_cast<int>(static_cast<std::size_t>(Byte()) % count);
  }
  // Reads the flags and not the stream, so a bit can still be asked for when the input is used up.
  // The shift binds tighter than the mask.
  bool Bit(int number) const { return flags_ >> number & 1; }
  void ReadFlags() { flags_ = Byte() | Byte() << 8; }

  /// Any 32 bits, most often near the stored value or one of its bytes replaced, so that the small
  /// fields of packed words (versions among them) take every value.
  int Integer(int stored) {
    constexpr int kShifts[] = {0, 2, 4, 6, 8, 10, 12, 16, 20, 24, 28};
    const unsigned bits = static_cast<unsigned>(stored);
    switch (Below(4)) {
      case 0:
        // Small values on both sides of zero, from -16 to 239, whatever is stored.
        return Byte() - 16;
      case 1: {
        const int shift = kShifts[Below(std::size(kShifts))];
        // Replaces the eight bits from the shift upwards and keeps the others: 0x12345678 with
        // shift 8 and byte 0xAB becomes 0x1234AB78. With shift 28 only the low four bits of the
        // byte fit, and the rest fall off the unsigned word.
        return static_cast<int>((bits & ~(0xFFu << shift)) | static_cast<unsigned>(Byte())
                                                                 << shift);
      }
      case 2:
        // The shift comes before the exclusive or, so exactly one bit is flipped: a stored 5 with
        // bit 1 becomes 7.
        return static_cast<int>(bits ^ 1u << Below(32));
      default: {
        unsigned word = 0;
        // The first byte read ends up highest: 1, 2, 3, 4 gives 0x01020304. If the input runs out
        // halfway, the low bytes are 0.
        for (int byte = 0; byte < 4; ++byte) word = word << 8 | static_cast<unsigned>(Byte());
        return static_cast<int>(word);
      }
    }
  }

  /// An argument for a call: usually small, sometimes as bad as can be.
  int Argument() {
    using Limits = std::numeric_limits<int>;
    constexpr int kBad[] = {Limits::min(), Limits::max(), -1, 1000, 65536};
    const int byte = Byte();
    // Bytes below 240 give -2 to 17, and the others pick from the list: 240 gives the smallest
    // integer, 242 gives -1. A read past the end of the input gives -2, not 0.
    return byte >= 240 ? kBad[byte % std::size(kBad)] : byte % 20 - 2;
  }

  double Real() {
    using Limits = std::numeric_limits<double>;
    constexpr double kBad[] = {
        0, -1, 1e-300, 1e30, -1e300, Limits::infinity(), Limits::quiet_NaN(), 1e-9, 90, 180};
    const int byte = Byte();
    // Bytes below 200 give quarter steps from -12.5 to 37.25, with 50 as zero. The others pick by
    // remainder: 205 gives infinity and 206 a NaN.
    return byte >= 200 ? kBad[byte % std::size(kBad)] : (byte - 50) / 4.0;
  }

  /// Mostly short; at times empty or very long.
  int Length() {
    constexpr int kLong = 64;
    const int byte = Byte();
    // Bytes below 250 give 0 to 7. From 250 on a second byte scales the length: 250 gives 64 to
    // 16,384, and 255 up to 98,304, which is more than the element budget of a whole input.
    return byte >= 250 ? (byte - 249) * kLong * (1 + Byte()) : byte % 8;
  }

  /// The next bytes as they stand, in UTF-8: a plain or a rich text, or nothing sound at all.
  QelUnicodeString String() {
    const auto wanted = static_cast<std::size_t>(Byte());
    // The length byte may ask for more than is left, so it is cut to the rest. The cut goes by
    // bytes and can fall inside a multi-byte character.
    const auto length = std::min(wanted, rest_.size());
    const std::string_view text = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return QelUnicodeString(text);
  }

 private:
  std::string_view rest_;
  int flags_ = 0;
};

/// The annotations of one input, in one view of a real document.
class StoredScene {
 public:
  /// The elements that a list of any length may hold, over all the lists of an input.
  static constexpr int kElementBudget = 20000;

  // Only the reader is set here; the document, the view and the two geometry elements come from
  // the member initialisers.
  explicit StoredScene(std::string_view input) : bytes_(input) {}

  /// Gives what went wrong, or null.
  const char* Run() {
    // The flags come first because Build already depends on them. Bits 0 and 1 choose how the
    // frame and the roughness symbol are made, 2 to 5 the further kind, 6 and 7 the renewal, and 8
    // the move mode of leaders.
    bytes_.ReadFlags();
    Build();
    // The call and its arguments are read before StoreAll, which runs until the input is empty;
    // read later, they would be the same for every input. The braces of the array evaluate from
    // left to right, so the same bytes always give the same arguments.
    const int call = bytes_.Byte();
    const std::array<int, 4> arguments{bytes_.Argument(), bytes_.Argument(), bytes_.Argument(),
                                       bytes_.Argument()};
    StoreAll();
    Renew();
    const QelIDrwDressUp_var annotations = view_->GetDressUp();
    if (!annotations) return "the view lost its annotations";
    // The lists are copied into held references before anything is drawn, so the loops below visit
    // the same annotations even if drawing or a call changes the lists of the view.
    std::vector<QelBaseUnknown_var> drawn;
    for (const QelISpecObject_var& annotation : annotations->ListAnnotations())
      drawn.emplace_back(annotation);
    for (const QelISpecObject_var& arrow : annotations->ListArrows()) drawn.emplace_back(arrow);
    for (const QelBaseUnknown_var& annotation : drawn) Draw(annotation);
    document_.Update();
    // After the single drawings the whole sheet is built and written too, which takes the path
    // through the visualization manager.
    WriteSvg(QelVisManager::GetVisManager().BuildRep(document_.Sheet().Get()).Get(), kPaperA3);
    for (const QelBaseUnknown_var& annotation : drawn) {
      ReadBack(annotation);
      // Reading back comes first, since the call made by Refuse may succeed and change what was
      // stored.
      Refuse(annotation, call, arguments);
      if (fault_) return fault_;
    }
    // Reached with a fault only when there was nothing to draw, for example if Renew had met an
    // undocumented code.
    return fault_;
  }

 private:
  // The scene.

  void Build() {
    const QelIAnnFactory_var factory = view_;
    constexpr double kTip[] = {20, 30}, kPosition[] = {60, 50};
    // With the bit set, the frame is instantiated from its late type alone, without the leader and
    // position that the factory call gives it.
    if (bytes_.Bit(0)) {
      AddEarlier(DfDrwGDT);
    } else {
      QelIDftLeader_var leader;
      QelIDftGDT_var frame;
      factory->CreateDftGDT(-1, kTip, kPosition, leader.Out(), frame.Out());
    }
    QelIDftWelding_var welding;
    factory->CreateDftWelding(kPosition, welding.Out(), point_.Get(), nullptr);
    if (bytes_.Bit(1)) {
      AddEarlier(DfDrwRough);
    } else {
      QelIDftRough_var rough;
      factory->CreateDftRough(kPosition, rough.Out());
    }
    BuildOther(*factory, kTip, kPosition);
    // Some leaders were moved on their own, and keep that.
    for (const QelRef<QelFeature>& feature : StoredFeatures()) {
      // Bit 8 is a single flag for the scene, so either all leaders found here get the move mode
      // or none does. StoredFeatures reaches them as children of the annotations.
      if (const QelIDrwLeader_var leader = feature.Get(); leader && bytes_.Bit(8))
        leader->SetMoveMode(true);
    }
  }

  /// One more kind, or none, so that every packed stored value is read somewhere.
  void BuildOther(QelIAnnFactory& factory, const double* tip, const double* position) {
    // These handles only receive the results of the calls. The rest of the scene finds the
    // annotations through the lists of the view, so the handles may go when the method returns.
    QelIDftDatumFeature_var feature;
    QelIDftDatumTarget_var target;
    QelIAnnIndicatorEdge_var edge;
    QelIDftCoordDimension_var dimension;
    QelIDftTable_var table;
    QelIDftBalloon_var balloon;
    QelIDftText_var text;
    QelIDftArrow_var arrow;
    QelIDrwCoordDimension_var earlier;
    constexpr double kSpacePoint[] = {20, 30, 5};
    // Four flag bits form a number from 0 to 15: bits 2 and 4 alone give 1 + 4 = 5, a balloon. The
    // values 13 to 15 add nothing, so some scenes hold only the three basic kinds.
    switch (bytes_.Bit(2) | bytes_.Bit(3) << 1 | bytes_.Bit(4) << 2 | bytes_.Bit(5) << 3) {
      case 0:
        return (void)factory.CreateDftDatumFeature(tip, position, feature.Out());
      case 1:
        return (void)factory.CreateDftDatumTarget(tip, position, target.Out());
      case 2:
        return (void)QelIAnnIndicatorEdgeFactory_var(&factory)->CreateIndicatorEdge(
            position, edge, segment_.Get(), nullptr);
      case 3:
        return (void)factory.CreateDftCoordDimension(kSpacePoint, point_.Get(), position, false,
                                                     dimension.Out());
      case 4:
        return (void)factory.CreateTable(position, 3, 2, 8, 20, table.Out(), nullptr);
      case 5:
        return (void)factory.CreateDftBalloon(tip, position, "12", balloon.Out());
      case 6:
        return (void)factory.CreateDftTextFromString(position, text.Out(), L"Note");
      case 7:
        return (void)factory.CreateDftArrow(tip, position, arrow.Out(), QelSymbolType{1},
                                            QelSymbolType{0}, point_.Get(), nullptr);
      case 8:
        return (void)factory.CreateDrwCoordDimension(kSpacePoint, point_.Get(), position, earlier,
                                                     true);
      case 9:
        return AddEarlier(DfDrwBalloon);
      case 10:
        return AddEarlier(DfDrwDatumFeature);
      case 11:
        return AddEarlier(DfDrwDatumTarget);
      case 12:
        return AddCallout(factory, tip, position);
      default:
        return;
    }
  }

  /// A section callout of a second view, whose cut crosses this one.
  void AddCallout(QelIAnnFactory& factory, const double* first, const double* second) {
    const QelIView_var definition = document_.AddView({.position = {300, 150}});
    view_->SetViewType(QelViewType::Front);
    definition->SetViewType(QelViewType::Front);
    // The name and the cutting plane are set on the defining view first, because the factory call
    // is given only that view and two points.
    const QelIDrwCalloutSpecEditor_var editor = definition;
    editor->SetCalloutName(QelUnicodeString("A"));
    editor->SetCuttingPlane({{50, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    QelIAnnCallout_var callout;
    factory.CreateSectionCallout(definition.Get(), first, second, callout);
  }

  // The name must be that of a known late type, as the result of Find is dereferenced without a
  // test. The new feature gets no further values here; it keeps what its instantiation gives it
  // until StoreAll writes to it.
  void AddEarlier(std::string_view lateType) {
    view_->GetDressUp()->AddAnnotation(
        QelOsmSUHandler(*QelLateType::Find(lateType)).Instanciate(document_.Container()));
  }

  /// Each feature of the view's annotations and arrows, with those below them (leaders, texts).
  /// They are held, since a stored value can delete some of them.
  std::vector<QelRef<QelFeature>> StoredFeatures() const {
    std::vector<QelRef<QelFeature>> features;
    const QelIDrwDressUp_var annotations = view_->GetDressUp();
    for (const auto& list : {annotations->ListAnnotations(), annotations->ListArrows()}) {
      for (const QelISpecObject_var& annotation : list) {
        if (QelFeature* feature = QelFeature::Of(annotation.Get())) features.emplace_back(feature);
      }
    }
    // The list grows while it is walked, so the loop goes by index and reads the size anew in each
    // pass; an iterator would be invalidated by push_back. Children are appended at the end and
    // get their own turn, which brings in theirs as well. It ends only if no feature is its own
    // descendant.
    for (std::size_t next = 0; next < features.size(); ++next) {
      for (const QelRef<QelFeature>& child : features[next]->Children()) features.push_back(child);
    }
    return features;
  }

  /// Its type's and those added to it.
  static std::vector<QelAttrKey> KeysOf(const QelFeature& feature) {
    std::vector<QelAttrKey> keys = feature.Type().Keys();
    // Attributes added to this one feature are not among the keys of its type, and would otherwise
    // never be replaced.
    for (const auto& added : feature.SaveState().added) keys.push_back(added.key);
    return keys;
  }

  // The stored values.

  void StoreAll() {
    // Taken once, before anything is stored, so an index means the same feature throughout, even
    // after a stored value has removed it from its parent.
    const std::vector<QelRef<QelFeature>> features = StoredFeatures();
    while (!bytes_.IsEmpty()) {
      // Each pass reads at least one byte here, so the loop ends. The list must not be empty,
      // since its size is the divisor; Build asks for a welding symbol in every scene for that
      // matter.
      QelFeature& feature = *features[static_cast<std::size_t>(bytes_.Below(features.size()))];
      const std::vector<QelAttrKey> keys = KeysOf(feature);
      if (!keys.empty()) Store(feature, keys[static_cast<std::size_t>(bytes_.Below(keys.size()))]);
    }
  }

  // Spends one byte on the choice to leave the attribute unset, which bytes 0, 16, 32 and so on
  // take. A pair cut off before its value reads 0 there, and so unsets the attribute too.
  // Otherwise the kind of the attribute decides how many bytes follow, and single values of other
  // kinds are left as they are.
  void Store(QelFeature& feature, QelAttrKey key) {
    // Some are left without a value, as a document of another release leaves them.
    if (bytes_.Below(16) == 0) return (void)feature.Unset(key);
    if (!key->IsList()) {
      switch (key->GetKind()) {
        case QelAttrKind::Integer:
        case QelAttrKind::Boolean:
          // The present value is passed in, since two of the four ways of making an integer alter
          // it and do not replace it outright.
          return (void)feature.SetInteger(key, bytes_.Integer(feature.GetInteger(key)));
        case QelAttrKind::Real:
          return (void)feature.SetDouble(key, bytes_.Real());
        case QelAttrKind::String:
          return (void)feature.SetString(key, bytes_.String());
        default:
          return;
      }
    }
    // The budget is shared by all lists of the input, which bounds time and memory. If one list
    // asks for 98,304 elements it gets at most 20,000, and once the budget is spent later lists
    // come out empty.
    const int length = std::min(bytes_.Length(), budget_);
    budget_ -= length;
    switch (key->GetValueKind()) {
      case QelAttrKind::Integer:
      case QelAttrKind::Boolean:
        return (void)feature.SetIntegers(
            key, ListOf<QelRawCollint>(length, [&](int k) {
              // Elements count from 1. Those past the stored end start from 0. The new list is
              // complete before SetIntegers is called, so the old elements can still be read while
              // it is made.
              return bytes_.Integer(k <= feature.GetListSize(key) ? feature.GetInteger(key, k) : 0);
            }));
      case QelAttrKind::Real:
        return (void)feature.SetDoubles(
            key, ListOf<QelRawColldouble>(length, [&](int) { return bytes_.Real(); }));
      case QelAttrKind::String:
        return (void)feature.SetStrings(
            key, ListOf<QelListValQelUnicodeString>(length, [&](int) { return bytes_.String(); }));
      default:
        // Of links only the length changes: the last ones go.
        while (feature.GetListSize(key) > length)
          feature.RemoveElement(key, feature.GetListSize(key));
        return;
    }
  }

  // Calls make with 1 to length in that order, so elements take their bytes from the input in list
  // order. A length of 0 gives an empty list and spends no byte.
  template <class List, class Make>
  static List ListOf(int length, Make make) {
    List list;
    for (int k = 1; k <= length; ++k) list.Append(make(k));
    return list;
  }

  /// Brings what was stored by an earlier release to the current one, as opening it would.
  void Renew() {
    for (const QelRef<QelFeature>& feature : StoredFeatures()) {
      // The input is used up by now, so the choice comes from the flags. The features are
      // collected anew for this loop, because stored values may have changed what the view holds.
      if (const QelIVurUpgrade_var upgrade = feature.Get(); upgrade && bytes_.Bit(6)) {
        Check(upgrade->Upgrade());
      }
    }
    // Runs after the upgrades of the single features and has its own bit, so all four combinations
    // of the two steps occur.
    if (bytes_.Bit(7)) QelMigrateAnnotations(*view_);
  }

  // What must hold.

  void Fail(const char* fault) {
    // The first fault wins, as later ones may merely follow from it. The pointer is returned after
    // the scene is destroyed, so the text must outlive it, as a string literal does.
    if (!fault_) fault_ = fault;
  }

  /// One of the codes that the interfaces document.
  void Check(QelResult result) {
    // Refusals are accepted here: a failure code passes as long as it is in this list. What a
    // failure or a success must mean for the data is checked by the callers.
    constexpr QelResult kDocumented[] = {
        kQelOk,   kQelFalse,          kQelClassValue,  kQelNotUniform, kQelStandardValue,
        kQelFail, kQelNotImplemented, kQelNoInterface, kQelUnexpected, kQelInvalidArg};
    if (std::ranges::find(kDocumented, result) == std::end(kDocumented))
      Fail("a call gave a code that no interface documents");
  }

  void Draw(const QelBaseUnknown_var& annotation) {
    // The feature is brought up to date before its drawing is asked for. Annotations without a
    // display interface end after this step.
    if (const QelISpecObject_var feature = annotation) feature->Update();
    const QelI2DGeoVisu_var display = annotation;
    if (!display) return;
    const QelRef<Qel2DRep> rep = display->GiveRep();
    WriteSvg(rep.Get(), kPaperA3);
  }

  void ReadText(const QelIDftTextRange_var& range) {
    if (!range) return;
    // The string is handed over to the caller, who releases it with free. It starts as null, so a
    // call that sets nothing leaves a pointer that free accepts.
    wchar_t* text = nullptr;
    Check(range->GetString(&text));
    std::free(text);
    int start = 0, length = 0;
    Check(range->GetStart(&start));
    Check(range->GetLength(&length));
  }

  void ReadBack(const QelBaseUnknown_var& annotation) {
    // A handle is null when the annotation lacks the interface, so these tests pick the matching
    // readers. They are independent of each other, unlike the chain in Refuse, which stops at the
    // first match.
    if (const QelIDftGDT_var frame = annotation) ReadFrame(*frame);
    if (const QelIDftWelding_var welding = annotation) ReadWelding(*welding);
    if (const QelIDftRough_var rough = annotation) ReadRough(*rough);
    if (const QelIDrwTableModel_var table = annotation) ReadTable(*table);
    const QelFeature* feature = QelFeature::Of(annotation.Get());
    if (!feature) return;
    // Only direct children are searched for leaders.
    for (const QelRef<QelFeature>& child : feature->Children()) {
      if (const QelIDrwLeader_var leader = child.Get()) ReadLeader(*leader);
    }
  }

  /// The fields of the packed global parameter.
  void ReadTable(QelIDrwTableModel& table) {
    // The values themselves are not judged, only the codes that come with them.
    int value = 0;
    unsigned char flip = 0;
    Check(table.GetVersion(value));
    Check(table.GetSplitParameters(value));
    Check(table.GetGlobalFlag(value));
    Check(table.GetBlanking(value));
    Check(table.GetScaleMode(value));
    Check(table.GetAutoFlip(flip));
  }

  void ReadLeader(QelIDrwLeader& leader) {
    const int type = leader.GetLeadAngleType();
    // The sign is tested first, because a negative type turned into an unsigned number would no
    // longer tell the two cases apart.
    if (type < 0 || static_cast<unsigned>(type) > kQelLeadAngleTypeField.Max())
      Fail("a leader gave a lead angle type wider than its field");
    // The results are dropped on purpose; these calls only have to cope with the stored values.
    leader.GetLeadAngle();
    leader.GetPoints();
    leader.GetAnchorPoint();
    leader.GetSymbolType();
    bool on = false;
    int gaps = 0;
    QelLeaderAnchorSymbol symbol{};
    Check(leader.GetMoveMode(&on));
    Check(leader.GetNbGaps(&gaps));
    Check(leader.GetAnchorSymbol(symbol));
    Check(leader.GetAnchorSymbolDisplay(&on));
  }

  void ReadFrame(QelIDftGDT& frame) {
    constexpr int kRowsRead = 40, kBoxesRead = 12;
    int rows = 0;
    Check(frame.GetNbRows(&rows));
    // Row 0, the text above the frame, is read along with the numbered rows. The count comes from
    // stored data and can be huge, so reading stops at row 40.
    for (int row = 0; row <= std::min(rows, kRowsRead); ++row) {
      int type = 0, boxes = 0;
      Check(frame.GetToleranceType(row, &type));
      Check(frame.GetNbBoxes(row, &boxes));
      // Boxes count from 0, so going up to the count asks for one past the last: 3 boxes are read
      // as 0 to 3. A row that claims none is still asked for boxes 0 and 1. Such requests may be
      // refused, but with a documented code.
      for (int box = 0; box <= std::min(std::max(boxes, 1), kBoxesRead); ++box) {
        QelIDftTextRange_var range;
        Check(frame.GetTextRange(row, box, range.Out()));
        ReadText(range);
      }
    }
    int position = 0;
    const QelResult anchored = frame.GetAnchorPosition(&position);
    Check(anchored);
    // The position is judged only if the call succeeded; after a refusal it is still the 0 set
    // above.
    if (QelSucceeded(anchored) && (position < 1 || position > 9))
      Fail("the anchor position of a frame is not 1 to 9");
  }

  template <class Read>
  void ReadName(QelDftWeldField field, Read read) {
    // Takes the getter as a function, so symbols, contours and finishes share one rule: a name
    // given with success must be among the words known for that field.
    QelUnicodeString name;
    const QelResult result = read(name);
    Check(result);
    const auto kinds = QelDftWeldingData::GetKinds(field);
    if (QelSucceeded(result) && std::ranges::none_of(kinds, [&](const QelDftWeldKind& known) {
          return name == QelUnicodeString(known.name);
        })) {
      Fail("a welding symbol gave a name that is not among its words");
    }
  }

  void ReadWelding(QelIDftWelding& welding) {
    using F = QelDftWeldField;
    // Sides and positions run from one below to one above their valid ranges, so each bad
    // neighbour is tried as well as the good values.
    for (int side = 0; side <= kWeldingSides + 1; ++side) {
      const bool sound = QelDftWeldingData::IsValidSide(side);
      for (int position = 0; position <= kWeldingPositions + 1; ++position) {
        int symbol = 0, contour = 0;
        const QelResult read = welding.GetSymbol(&symbol, side, position);
        Check(read);
        Check(welding.GetContour(&contour, side, position));
        if (!sound || !QelDftWeldingData::IsValidPosition(position)) {
          // For a bad side or position GetSymbol has to answer with exactly the invalid argument
          // code, not just any failure. The names are then skipped, as there is nothing to look
          // up.
          if (read != kQelInvalidArg) Fail("a welding symbol took a bad side or position");
          continue;
        }
        ReadName(F::Symbol,
                 [&](auto& name) { return welding.GetSymbolName(name, side, position); });
        ReadName(F::Contour,
                 [&](auto& name) { return welding.GetContourName(name, side, position); });
      }
      int finish = 0;
      Check(welding.GetFinish(&finish, side));
      if (sound) ReadName(F::Finish, [&](auto& name) { return welding.GetFinishName(name, side); });
    }
    int value = 0;
    constexpr int kLastSymmetry = 3;
    const QelResult symmetry = welding.GetSymmetry(&value);
    Check(symmetry);
    if (QelSucceeded(symmetry) && (value < 0 || value > kLastSymmetry))
      Fail("the symmetry of a welding symbol is not 0 to 3");
    // The three getters have the same signature, so pointers to members let them share the byte
    // range test.
    for (const auto read : {&QelIDftWelding::GetSideSwap, &QelIDftWelding::GetIdentificationLine,
                            &QelIDftWelding::GetForcedTail}) {
      const QelResult result = (welding.*read)(&value);
      Check(result);
      if (QelSucceeded(result) && (value < 0 || value > 255))
        Fail("a byte field of a welding symbol is not 0 to 255");
    }
    welding.IsStaggered();
    for (int index = 0; index <= kWeldingTexts + 1; ++index) {
      QelIDftTextRange_var range;
      Check(welding.GetTextRange(index, range.Out()));
      ReadText(range);
    }
  }

  void ReadRough(QelIDftRough& rough) {
    constexpr int kTexts = 8;
    int value = 0;
    bool on = false;
    Check(rough.GetType(&value));
    Check(rough.GetLayMode(&value));
    Check(rough.GetAllAround(&on));
    Check(rough.GetSpecificationLine(&on));
    Check(rough.GetInverted(&on));
    // Indexes 0 and 9 lie just outside the texts 1 to 8 and have to give a documented code too.
    for (int index = 0; index <= kTexts + 1; ++index) {
      QelIDftTextRange_var range;
      Check(rough.GetText(index, range.Out()));
      ReadText(range);
    }
    QelIDftTextRange_var lay;
    Check(rough.GetLayRange(lay.Out()));
    ReadText(lay);
  }

  /// Makes one call with the input's arguments; if it is refused, the stored data must stand.
  void Refuse(const QelBaseUnknown_var& annotation, int call, const std::array<int, 4>& a) {
    // Describes the stored data before the call, so that a refusal can be compared with it. The
    // same call number and arguments go to each annotation, and the remainder maps them to its
    // kind: call 7 inserts a box in a frame but sets a symbol name on a welding symbol.
    const std::string before = DescribeStoredData(annotation);
    QelResult result = kQelOk;
    QelIDftTextRange_var range;
    if (const QelIDftGDT_var frame = annotation) {
      switch (call % 5) {
        case 0:
          result = frame->SetToleranceType(a[0], a[1]);
          break;
        case 1:
          result = frame->AddRow(a[0], range.Out());
          break;
        case 2:
          result = frame->InsertBox(a[0], a[1], range.Out());
          break;
        case 3:
          result = frame->TruncateRow(a[0], a[1]);
          break;
        default:
          result = frame->SetAnchorPosition(a[0]);
          break;
      }
    } else if (const QelIDftWelding_var welding = annotation) {
      switch (call % 8) {
        case 0:
          result = welding->SetSymbol(a[0], a[1], a[2]);
          break;
        case 1:
          result = welding->SetContour(a[0], a[1], a[2]);
          break;
        case 2:
          result = welding->SetFinish(a[0], a[1]);
          break;
        case 3:
          result = welding->SetSideSwap(a[0]);
          break;
        case 4:
          result = welding->SetIdentificationLine(a[0]);
          break;
        case 5:
          result = welding->MakeSymmetric(a[0]);
          break;
        case 6:
          result = welding->SetForcedTail(a[0]);
          break;
        default:
          result = welding->SetSymbolName("Fillet", a[0], a[1]);
          break;
      }
    } else if (const QelIDftRough_var rough = annotation) {
      switch (call % 5) {
        case 0:
          result = rough->SetType(a[0]);
          break;
        case 1:
          result = rough->SetLayMode(a[0]);
          break;
        case 2:
          // The lowest bit turns the argument into a flag, also for negative ones: -2 gives false
          // and -1 gives true.
          result = rough->SetAllAround(a[0] & 1);
          break;
        case 3:
          result = rough->SetSpecificationLine(a[0] & 1);
          break;
        default:
          result = rough->SetInverted(a[0] & 1);
          break;
      }
    } else {
      // Other kinds get no call, so there is no result to compare.
      return;
    }
    Check(result);
    // A successful call may change the data, so only failures are compared. The description is
    // made a second time only in that case.
    if (QelFailed(result) && DescribeStoredData(annotation) != before)
      Fail("a refused call changed the stored data");
  }

  StoredBytes bytes_;
  int budget_ = kElementBudget;
  const char* fault_ = nullptr;
  DraftingDocument document_;
  // Members are initialised in the order they are declared, and each of these needs the one
  // before: the document makes the view, and the view takes the point and the segment. Moving the
  // document below them would use it before it exists.
  QelIView_var view_ = document_.AddView({{100, 100}, 1, 0});
  QelIDrwGeometry_var point_ = AddPoint(view_, {20, 30});
  QelIDrwGeometry_var segment_ = AddSegment(view_, {0, 0}, {50, 10});
};

/// Builds the annotations of `input` and does all that a document does with them. Gives what went
/// wrong, or null.
inline const char* TryStoredAttributes(std::string_view input) {
  // Damaged data fails checks, and rightly so.
  const QelLogRedirection silence([](std::string_view) {});
  // The scene is a temporary that is gone when this returns; only the pointer to the fault text is
  // passed on.
  return StoredScene(input).Run();
}
