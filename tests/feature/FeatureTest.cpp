/*
 * Tests features made from late types in a document: attribute access, lists, ownership of
 * children, deletion, update, copy, undo and links between documents. The types and keys are
 * globals that the tests share, while the fixture gives each test a new document with one Item
 * feature in it. The classes bound to the types add a letter to the global string calls whenever
 * one of their overrides runs, and tests compare that string to learn what ran, how often and in
 * what order.
 */
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/feature/QelDocument.h"
#include "platform/feature/QelFeature.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/feature/QelSpecLinkServices.h"
#include "platform/feature/QelSpecObjectExt.h"
#include "platform/feature/QelSpecTransaction.h"
#include "tests/support/Test.h"

namespace {

using Features = QelListValQelISpecObject_var;

// Globals in one file are initialized from top to bottom, so the keys have to stand above the type
// definitions that list them.
const QelAttrKey kSize = QelISpecAttrKey::Intern("Size", kQelRealAttr);
const QelAttrKey kLabel = QelISpecAttrKey::Intern("Label", kQelStringAttr);
const QelAttrKey kCodes = QelISpecAttrKey::Intern("Codes", kQelIntegerListAttr);
const QelAttrKey kPart = QelISpecAttrKey::Intern("Part", kQelChildAttr);
const QelAttrKey kParts = QelISpecAttrKey::Intern("Parts", kQelChildListAttr);
const QelAttrKey kPeer = QelISpecAttrKey::Intern("Peer", kQelReferenceAttr);
const QelAttrKey kPeers = QelISpecAttrKey::Intern("Peers", kQelReferenceListAttr);
const QelAttrKey kPins = QelISpecAttrKey::Intern("Pins", kQelPinnedListAttr);

// The sub-type comes first: the order of definition must not matter.
const QelLateType& kBolt = QelLateType::Define("Bolt", "Item", "Test.feat", {{kSize, 8.0}});
// A key listed without a value starts unset, so HasValue is false for it until something is
// written; Codes starts as the list {7}, which several tests below count on.
const QelLateType& kItem = QelLateType::Define("Item", "", "Test.feat",
                                               {{kSize, 1.0},
                                                {kLabel},
                                                {kCodes, QelRawCollint{7}},
                                                {kPart},
                                                {kParts},
                                                {kPeer},
                                                {kPeers},
                                                {kPins}});

// More attributes than a feature keeps apart from its type's startup, each starting at its number.
constexpr int kCrateSlots = 70;
// Defines the type empty and extends it by one attribute per pass, so a key's place in the
// returned vector is also its slot number and its startup value: Slot3 is at index 3 and starts at
// 3.
std::vector<QelAttrKey> CrateKeys() {
  QelLateType::Define("Crate", "", "Test.feat", {});
  std::vector<QelAttrKey> keys;
  for (int slot = 0; slot < kCrateSlots; ++slot) {
    const std::string name = "Slot" + std::to_string(slot);
    keys.push_back(QelISpecAttrKey::Intern(name, kQelIntegerAttr));
    QelLateType::Extend("Crate", {{keys.back(), slot}});
  }
  return keys;
}
const std::vector<QelAttrKey> kCrateKeys = CrateKeys();

// Shared by the bound classes and the callbacks; a test that wants only the letters of one step
// has to clear it just before that step.
std::string calls;

class ItemObject : public QelSpecObjectExt, public virtual QelISpecUndoListener {
  QEL_CLASS(ItemObject, QelSpecObjectExt);

 public:
  QelResult Build() override {
    calls += 'b';
    // Update is called from inside a build here, and this must not start a second build: the
    // update test expects a single 'b' for each pass.
    return Update();
  }
  void remove(int flag) override {
    calls += 'r';
    QelSpecObjectExt::remove(flag);
  }
  void AfterUndoRedo() override { calls += 'u'; }
};

class BoltObject : public QelSpecObjectExt {
  QEL_CLASS(BoltObject, QelSpecObjectExt);

 public:
  QelResult Build() override {
    calls += 'B';
    return kQelOk;
  }
};

QEL_BIND("Item", QelISpecObject, ItemObject);
QEL_BIND("Item", LifeCycleObject, ItemObject);
QEL_BIND("Item", QelISpecUndoListener, ItemObject);
// Bolt overrides only this interface. The other two still come from Item's bindings, so updating a
// bolt logs 'B' from BoltObject, while deleting it logs 'r' from ItemObject.
QEL_BIND("Bolt", QelISpecObject, BoltObject);

// The conversion asks the feature for its QelISpecObject interface. After the feature's deletion
// the result is null, so a test that needs the interface later must fetch it beforehand.
QelISpecObject_var Spec(const QelBaseUnknown_var& feature) { return feature; }

class Feature : public testing::Test {
 protected:
  // The members are initialized before this body runs, so any letter logged while item is made is
  // dropped as well.
  Feature() { calls.clear(); }

  QelISpecAttrAccess_var Make(const QelLateType& type = kItem) {
    return QelOsmSUHandler(type).Instanciate(document->GetContainer());
  }
  // Without a position, a list key appends. Under a child key the holder becomes the father and
  // owns the new feature; under a reference key the holder only points to it.
  QelISpecAttrAccess_var MakeIn(const QelISpecAttrAccess_var& holder, QelAttrKey key) {
    const QelISpecAttrAccess_var feature = Make();
    holder->SetSpecObject(key, feature);
    return feature;
  }

  // Must stay above item, whose initializer calls Make and needs the document.
  QelRef<QelDocument> document = QelMake<QelDocument>();
  QelISpecAttrAccess_var item = Make();
};

TEST_F(Feature, ASubtypeOverridesOneInterfaceAndOneValueAndInheritsTheRest) {
  const QelISpecAttrAccess_var bolt = Make(kBolt);
  EXPECT_EQ(&bolt->GetImpl()->MetaObject(), QueryMetaObject("Bolt"));
  // Bolt's own 8.0 wins over the 1.0 of Item, while Codes in the next check is inherited with its
  // 7.
  EXPECT_EQ(bolt->GetDouble(kSize), 8.0);
  EXPECT_EQ(bolt->GetInteger(bolt->GetAttrKey("Codes"), 1), 7);
  Spec(bolt)->Update();
  QelDeleteFeature(bolt);
  EXPECT_EQ(calls, "Br");
}

TEST_F(Feature, TheCatalogGivesABalloonTheAttributesOfATextAndOfAnAnnotation) {
  using Keys = QelKeySetDraftCatalog;
  // A type is looked up within one catalog, so the name that the drafting catalog knows is not
  // valid here.
  EXPECT_FALSE(QelOsmSUHandler("DftBalloon", kQelAnnCatalog).IsValid());
  const QelISpecAttrAccess_var startup =
      QelOsmSUHandler("DftBalloon", kQelDraftCatalog).RetrieveSU();
  EXPECT_TRUE(QelSpecIsAStartUp(startup.Get()));
  EXPECT_TRUE(startup->HasValue(Keys::GetKeyDrwTextRTFString()));
  // HasValue being false leaves open whether the attribute exists at all; HasAttribute being false
  // in the next check says that the type does not have it.
  EXPECT_FALSE(startup->HasValue(Keys::GetKeyDrwTextWrappingWidth()));
  EXPECT_FALSE(startup->HasAttribute(Keys::GetKeyDrwTextListAppKey()));
  EXPECT_EQ(startup->GetAttrKey("AnchorLeaderDelta"),
            Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
}

TEST_F(Feature, ListsCountFromOneAndMisuseChangesNothing) {
  // From the startup {7}: appending 8 gives {7, 8}, writing 9 at position 3, one past the end,
  // gives {7, 8, 9}, moving 3 to 1 gives {9, 7, 8}, and removing position 2 leaves {9, 8}.
  item->SetInteger(kCodes, 8);
  item->SetInteger(kCodes, 9, 3);
  item->MoveElement(kCodes, 3, 1);
  item->RemoveElement(kCodes, 2);
  // The count is compared as well as the list, since a refused call that wrote the old value back
  // would leave the list looking the same.
  const int writes = QelFeature::Of(item.Get())->WriteCount(kCodes);
  // With two elements, position 3 would still append, so 4 is the first one too far. The others
  // are a negative position, a wrong value type, a null key, positions outside the list, and an
  // object that is not a feature.
  for (const QelResult refused :
       {item->SetInteger(kCodes, 1, 4), item->SetInteger(kCodes, 1, -1), item->SetDouble(kCodes, 1),
        item->SetInteger(nullptr, 1), item->RemoveElement(kCodes, 3),
        item->MoveElement(kCodes, 0, 1), item->SetSpecObject(kCodes, item),
        item->SetSpecObject(kPeer, document)}) {
    EXPECT_EQ(refused, kQelFail);
  }
  EXPECT_EQ(QelFeature::Of(item.Get())->WriteCount(kCodes), writes);
  EXPECT_EQ(item->GetIntegers(kCodes), (QelRawCollint{9, 8}));
  // Reading past the end gives 0 and no error, so a caller can tell a missing element from a
  // stored 0 only by the list size.
  EXPECT_EQ(item->GetInteger(kCodes, 3), 0);
  EXPECT_EQ(Make()->GetIntegers(kCodes), QelRawCollint{7}) << "the startup is untouched";
}

TEST_F(Feature, AReorderPutsEveryElementInItsPlaceAtOnce) {
  const auto first = MakeIn(item, kParts);
  const auto second = MakeIn(item, kParts);
  const auto third = MakeIn(item, kParts);
  // Taking a child out of its list deletes it, which the check on first at the end confirms.
  item->RemoveElement(kParts, 1);
  MakeIn(item, kParts);
  // Entry n of the order names the old position of the element that goes to n. Here {second,
  // third, new} with {3, 1, 2} becomes {new, second, third}.
  ASSERT_EQ(item->ReorderElements(kParts, {3, 1, 2}), kQelOk);
  const Features parts = item->GetSpecObjects(kParts);
  EXPECT_TRUE(parts[2] == second && parts[3] == third);
  EXPECT_TRUE(Spec(parts[1])->GetFather() == item);
  item->SetIntegers(kCodes, {5, 6, 7});
  // By the same reading, {5, 6, 7} with {2, 3, 1} becomes {6, 7, 5}; the opposite reading would
  // give {7, 5, 6}.
  ASSERT_EQ(item->ReorderElements(kCodes, {2, 3, 1}), kQelOk);
  EXPECT_EQ(item->GetIntegers(kCodes), (QelRawCollint{6, 7, 5}));
  // The order must name each position exactly once: these repeat 1, leave out 3, and use 0, which
  // is below the first position.
  for (const QelRawCollint& refused : {QelRawCollint{1, 1, 2}, QelRawCollint{1, 2}, {0, 1, 2}}) {
    EXPECT_EQ(item->ReorderElements(kCodes, refused), kQelFail);
  }
  EXPECT_EQ(item->GetIntegers(kCodes), (QelRawCollint{6, 7, 5}));
  EXPECT_TRUE(first.IsNull());
}

TEST_F(Feature, AnAddedAttributeBelongsToOneFeature) {
  const QelAttrKey key = Spec(item)->AddAttribute("Extra", kQelIntegerAttr);
  EXPECT_FALSE(item->HasValue(key));
  item->SetInteger(key, 4);
  EXPECT_EQ(item->GetInteger(item->GetAttrKey("Extra")), 4);
  EXPECT_FALSE(Make()->HasAttribute(key));
  // The name is taken on this feature, so adding it again gives a null key, even with another
  // type.
  EXPECT_EQ(Spec(item)->AddAttribute("Extra", kQelRealAttr), nullptr);
  Spec(item)->RemoveAttribute(key);
  EXPECT_FALSE(item->HasAttribute(key));
}

TEST_F(Feature, AChildIsDeletedWhenItLeavesButNotWhenItMoves) {
  const auto replaced = MakeIn(item, kPart);
  const auto first = MakeIn(item, kParts);
  const auto second = MakeIn(item, kParts);
  // A child that is already in the list moves to the end and is not added twice, so {first,
  // second} becomes {second, first}.
  item->SetSpecObject(kParts, first);
  EXPECT_TRUE(item->GetSpecObjects(kParts) == (Features{second, first}));
  // second goes from kParts to kPart in one step and survives, because it has a father throughout.
  // The child that kPart held before has no place left and is deleted.
  item->SetSpecObject(kPart, second);
  EXPECT_TRUE(replaced.IsNull());
  EXPECT_TRUE(item->GetSpecObjects(kParts) == Features{first});
  // Accepting this would close a ring of fathers, with item below its own child.
  EXPECT_EQ(second->SetSpecObject(kPart, item), kQelFail) << "its own father";
  item->Unset(kParts);
  EXPECT_TRUE(first.IsNull());
  EXPECT_TRUE(Spec(second)->GetFather() == item);
}

TEST_F(Feature, ADeletedFeatureLeavesItsHoldersAndStaysSafeToCall) {
  const auto doomed = MakeIn(item, kParts);
  const auto grandchild = MakeIn(doomed, kPart);
  // kPeers gets the feature twice, so the deletion has to remove both elements before HasValue
  // turns false.
  for (const QelAttrKey key : {kPeer, kPeers, kPeers, kPins}) item->SetSpecObject(key, doomed);
  // Fetched while the feature still answers queries; the calls through held below check that an
  // interface obtained earlier can be used after the deletion.
  const QelISpecObject_var held = doomed;
  Spec(item)->Remove(doomed);

  // One letter for doomed and one for its grandchild, which is deleted along with it.
  EXPECT_EQ(calls, "rr");
  EXPECT_TRUE(grandchild.IsNull());
  for (const QelAttrKey key : {kParts, kPeer, kPeers}) EXPECT_FALSE(item->HasValue(key));
  // Pins differ from references here: the element stays in the list and still equals the deleted
  // feature.
  EXPECT_TRUE(item->GetSpecObject(kPins, 1) == doomed);
  EXPECT_TRUE(document->ListFeatures() == Features{item});
  EXPECT_EQ(doomed->SetDouble(kSize, 2), kQelFail);
  EXPECT_EQ(item->SetSpecObject(kPeer, doomed), kQelFail);
  EXPECT_FALSE(Spec(doomed)) << "a deleted feature answers no query";
  EXPECT_FALSE(held->GetFather());
  EXPECT_FALSE(held->GetFeatContainer());
  held->Update();
  QelDeleteFeature(doomed);
  // Neither the update nor the second deletion has run anything.
  EXPECT_EQ(calls, "rr");
}

TEST_F(Feature, ItsDeletionIsToldWhileItAnswersAndAPinKeepsItAsItWasHeld) {
  const auto doomed = MakeIn(item, kParts);
  doomed->SetDouble(kSize, 3);
  item->SetSpecObject(kPins, doomed);
  item->SetSpecObject(kPins, Make());
  // The start value matters: 0 at the end means that the callback never ran, -1 that the feature
  // no longer answered during the event, and 3 that its value could still be read.
  double told = 0;
  AddCallback(item.Get(), doomed.Get(), QelISpecEvents::GetDeleteEvent(),
              [&](QelBaseUnknown& publisher, auto&) {
                const QelISpecAttrAccess_var attributes = &publisher;
                told = attributes ? attributes->GetDouble(kSize) : -1;
              });
  QelDeleteFeature(doomed);

  EXPECT_EQ(told, 3);
  EXPECT_FALSE(Spec(doomed));
  const Features pins = item->GetSpecObjects(kPins);
  ASSERT_EQ(pins.Size(), 2);
  // The pinned element compares equal to doomed and is null at the same time, so IsNull tells
  // whether the feature is deleted, not whether the place is empty.
  EXPECT_TRUE(pins[1] == doomed && pins[1].IsNull());
  EXPECT_FALSE(pins[2].IsNull());
  EXPECT_TRUE(item->GetSpecObject(kPins, 1) == pins[1]);
  EXPECT_FALSE(pins[1]->GetFather());
}

TEST_F(Feature, ADeletedFeatureHandsOutNothingAndRefusesEveryWrite) {
  const auto doomed = Make();
  // Everything read below is given a value first, so an empty answer after the deletion cannot
  // simply mean that nothing was stored.
  ASSERT_EQ(doomed->SetDouble(kSize, 2), kQelOk);
  ASSERT_EQ(doomed->SetString(kLabel, u"M8"), kQelOk);
  ASSERT_EQ(doomed->SetIntegers(kCodes, {1, 2, 3}), kQelOk);
  ASSERT_EQ(doomed->SetSpecObject(kPeer, item), kQelOk);
  // Taken before the deletion, since afterwards the conversion would give null.
  const QelIProperty_var properties = doomed;
  ASSERT_EQ(properties->SetProperty("Owner", CORBAAny(QelUnicodeString(u"me"))), kQelOk);
  QelDeleteFeature(doomed);

  EXPECT_EQ(doomed->GetDouble(kSize), 0);
  EXPECT_TRUE(doomed->GetString(kLabel).IsEmpty());
  EXPECT_FALSE(doomed->ShareString(kLabel));
  EXPECT_TRUE(doomed->GetIntegers(kCodes).IsEmpty());
  EXPECT_EQ(doomed->GetInteger(kCodes, 1), 0);
  EXPECT_EQ(doomed->GetListSize(kCodes), 0);
  EXPECT_FALSE(doomed->HasAttribute(kSize));
  EXPECT_FALSE(doomed->GetSpecObject(kPeer));
  EXPECT_FALSE(properties->GetProperty("Owner"));

  // Position 1 was valid in the list of three, so the refusal comes from the deletion and not from
  // the range check.
  EXPECT_EQ(doomed->SetInteger(kCodes, 4, 1), kQelFail);
  EXPECT_EQ(doomed->SetIntegers(kCodes, {4}), kQelFail);
  EXPECT_EQ(doomed->RemoveElement(kCodes, 1), kQelFail);
  EXPECT_EQ(doomed->MoveElement(kCodes, 1, 2), kQelFail);
  EXPECT_EQ(doomed->ReorderElements(kCodes, {1}), kQelFail);
  EXPECT_EQ(doomed->Unset(kLabel), kQelFail);
  EXPECT_EQ(doomed->SetSpecObject(kPeers, item), kQelFail);
}

TEST_F(Feature, ACallbackMayDeleteItsOwnFeatureAndThePublishersFather) {
  // Raw pointers are enough here because the document holds the features after the temporary
  // handles are gone.
  QelBaseUnknown* const publisher = MakeIn(item, kPart)->GetImpl();
  QelBaseUnknown* const subscriber = Make()->GetImpl();
  AddCallback(subscriber, publisher, QelISpecEvents::GetDeleteEvent(), [&](auto&, auto&) {
    QelDeleteFeature(subscriber);
    // Deletes the publisher's father while the publisher's own deletion is still under way. The
    // exchange empties the fixture's handle before the call starts.
    QelDeleteFeature(std::exchange(item, nullptr));
  });
  QelDeleteFeature(publisher);
  EXPECT_TRUE(document->ListFeatures().IsEmpty());
}

TEST_F(Feature, ALongListKeepsItsOrderThroughDeletionsAnywhere) {
  Features expected;
  for (int i = 0; i < 300; ++i) expected.Append(MakeIn(item, kParts));
  // Seeded by default, so each run deletes in the same order and a failure can be repeated.
  std::minstd_rand random;
  while (!expected.IsEmpty()) {
    const int position = static_cast<int>(random() % expected.Items().size()) + 1;
    // Reads by position in about one round out of eight, so that several deletions often follow
    // each other without such a read between them.
    if (random() % 8 == 0) {
      ASSERT_TRUE(item->GetSpecObject(kParts, position) == expected[position]);
    }
    QelDeleteFeature(expected[position]);
    expected.RemovePosition(position);
    ASSERT_EQ(item->GetListSize(kParts), expected.Size());
    ASSERT_TRUE(item->GetSpecObjects(kParts) == expected);
  }
}

TEST_F(Feature, ClosingADocumentFreesFeaturesThatHoldEachOther) {
  const auto other = QelMake<QelDocument>();
  const QelISpecAttrAccess_var outside = QelOsmSUHandler(kItem).Instanciate(other->GetContainer());
  const auto child = MakeIn(item, kPart);
  // child holds its father and item holds itself, so counting references alone would never free
  // them; closing the document has to break these rings.
  child->SetSpecObject(kPins, item);
  item->SetSpecObject(kPins, item);
  outside->SetSpecObject(kPeer, child);
  // Outlives the document, so that the last check can try to create a feature in a container whose
  // document is gone and get null.
  const QelIContainer_var container = document->GetContainer();
  document.Reset();

  EXPECT_TRUE(item.IsNull() && child.IsNull() && !outside.IsNull());
  EXPECT_FALSE(outside->HasValue(kPeer));
  EXPECT_FALSE(QelOsmSUHandler(kItem).Instanciate(container));
}

TEST_F(Feature, AnUpdateBuildsOnlyWhatIsStale) {
  const auto child = MakeIn(item, kPart);
  const auto pointed = MakeIn(child, kPeer);
  AddCallback(document.Get(), item.Get(), QelISpecEvents::GetUpdateEvent(),
              [](auto&, auto&) { calls += 'e'; });
  const auto update = [&] {
    // Cleared on each call, so the returned string shows one update only.
    calls.clear();
    Spec(item)->Update();
    return calls;
  };
  // 'b' is item's own build and 'e' the update event after it. child has the same class and would
  // add another 'b' if it were built too.
  EXPECT_EQ(update(), "be");
  EXPECT_EQ(update(), "");
  QelIProperty_var(item)->SetProperty("Mark", CORBAAny(1));
  EXPECT_EQ(update(), "be");
  // item reaches this feature only through its child and then the child's reference, so being
  // stale has to travel over both kinds of link.
  pointed->SetDouble(kSize, 2);
  EXPECT_EQ(update(), "be");
}

TEST_F(Feature, ACopyIsDeepAndLinksInsideItFollow) {
  const auto child = MakeIn(item, kParts);
  // item refers to this feature but does not own it, so it lies outside the copied tree and the
  // copy points to the same one.
  const auto shared = MakeIn(item, kPeer);
  // This link stays inside the copied tree, so in the copy it must lead to the new root and not
  // back to item.
  child->SetSpecObject(kPeer, item);
  item->SetString(kLabel, "original");
  item->SetInteger(Spec(item)->AddAttribute("Extra", kQelIntegerAttr), 4);
  QelIProperty_var(item)->SetProperty("Mark", CORBAAny(2.5));

  const QelISpecAttrAccess_var copy = InstanciateForCopy(item, document->GetContainer());
  const QelISpecAttrAccess_var copiedChild = copy->GetSpecObject(kParts, 1);
  EXPECT_FALSE(copiedChild == child);
  EXPECT_TRUE(Spec(copiedChild)->GetFather() == copy);
  EXPECT_TRUE(copiedChild->GetSpecObject(kPeer) == copy);
  EXPECT_TRUE(copy->GetSpecObject(kPeer) == shared);
  EXPECT_EQ(copy->GetInteger(copy->GetAttrKey("Extra")), 4);
  EXPECT_EQ(*QelIProperty_var(copy)->GetProperty("Mark")->As<double>(), 2.5);
  // Writing to the copy must not show in the original, whatever the two share until then.
  copy->SetString(kLabel, "copy");
  EXPECT_EQ(item->GetString(kLabel), "original");
}

TEST_F(Feature, TheLinksInsideALargeCopyLeadToTheCopiesOfTheirTargets) {
  constexpr int kChildren = 40;
  std::vector<QelISpecAttrAccess_var> children;
  for (int place = 0; place < kChildren; ++place) children.push_back(MakeIn(item, kParts));
  // Each child refers to the one after it, the last to the root.
  for (int place = 0; place < kChildren; ++place) {
    children[place]->SetSpecObject(kPeer, place + 1 < kChildren ? children[place + 1] : item);
  }

  const QelISpecAttrAccess_var copy = InstanciateForCopy(item, document->GetContainer());
  ASSERT_EQ(copy->GetListSize(kParts), kChildren);
  // Positions count from one and the vector from zero, so the copy at position 1 is compared with
  // children[0].
  for (int place = 1; place <= kChildren; ++place) {
    const QelISpecAttrAccess_var copied = copy->GetSpecObject(kParts, place);
    EXPECT_FALSE(copied == children[place - 1]);
    const QelISpecObject_var next =
        place < kChildren ? copy->GetSpecObject(kParts, place + 1) : QelISpecObject_var(copy);
    EXPECT_TRUE(copied->GetSpecObject(kPeer) == next) << place;
  }
}

TEST_F(Feature, ATransactionUndoesAndRedoes) {
  const auto child = MakeIn(item, kPart);
  const auto doomed = MakeIn(item, kParts);
  // Opened after the two children are made, so Undo does not take them away.
  QelSpecTransaction transaction(*document);
  EXPECT_EQ(QelSpecObjServices::GetCurrentTransaction(item), &transaction);
  child->SetInteger(kCodes, 8);
  child->SetInteger(kCodes, 9);
  QelIProperty_var(child)->SetProperty("Mark", CORBAAny(1));
  item->SetSpecObject(kParts, child);
  QelDeleteFeature(doomed);
  // Drops the 'r' that the deletion of doomed has just logged.
  calls.clear();

  transaction.Undo();
  // One letter each for item and child, however many writes each of them had.
  EXPECT_EQ(calls, "uu");
  EXPECT_EQ(QelSpecObjServices::GetCurrentTransaction(item), nullptr);
  EXPECT_EQ(child->GetIntegers(kCodes), QelRawCollint{7});
  EXPECT_EQ(QelIProperty_var(child)->GetProperty("Mark"), nullptr);
  EXPECT_TRUE(item->GetSpecObject(kPart) == child);
  // Undo moves child back to kPart but does not bring doomed back, so kParts is without a value
  // although it held doomed before the transaction.
  EXPECT_FALSE(item->HasValue(kParts));

  transaction.Redo();
  // The two appended values return in their order behind the startup's 7.
  EXPECT_EQ(child->GetIntegers(kCodes), (QelRawCollint{7, 8, 9}));
  EXPECT_FALSE(item->HasValue(kPart));
  EXPECT_TRUE(item->GetSpecObjects(kParts) == Features{child});
}

TEST_F(Feature, EverySlotKeepsItsValueThroughWritesInAnyOrderACopyAndAnUndo) {
  const QelISpecAttrAccess_var crate = Make(*QelLateType::Find("Crate"));
  const auto values = [&](const QelISpecAttrAccess_var& feature) {
    std::vector<int> read;
    for (const QelAttrKey key : kCrateKeys) read.push_back(feature->GetInteger(key));
    return read;
  };
  // Holds 0 to 69, the same numbers that CrateKeys gave the attributes.
  std::vector<int> startup(kCrateSlots);
  std::iota(startup.begin(), startup.end(), 0);
  std::vector<int> written = startup;
  QelSpecTransaction transaction(*document);
  // Jumps between high and low slots, takes in both ends, 0 and 69, and writes slot 3 twice with
  // the same 1003.
  for (const int slot : {69, 3, 40, 65, 0, 63, 64, 3}) {
    written[slot] = 1000 + slot;
    crate->SetInteger(kCrateKeys[slot], written[slot]);
  }
  EXPECT_EQ(values(crate), written);
  EXPECT_EQ(values(InstanciateForCopy(crate, document->GetContainer())), written);
  // A new crate must still show the startup values, or the writes have leaked into the type.
  EXPECT_EQ(values(Make(*QelLateType::Find("Crate"))), startup);

  transaction.Undo();
  EXPECT_EQ(values(crate), startup);
  transaction.Redo();
  EXPECT_EQ(values(crate), written);
}

TEST_F(Feature, ALinkIntoAnotherDocumentIsFoundAgainInAThird) {
  const auto makeBolt = [](QelDocument& part) {
    const QelISpecAttrAccess_var father =
        QelOsmSUHandler(kItem).Instanciate(part.GetContainer(), "Flange");
    // A bolt of the same name without a father; binding the sequence must find the one under
    // Flange and not this one.
    QelOsmSUHandler(kBolt).Instanciate(part.GetContainer(), "M8");
    father->SetSpecObject(kPart, QelOsmSUHandler(kBolt).Instanciate(part.GetContainer(), "M8"));
    return father->GetSpecObject(kPart);
  };
  const auto second = QelMake<QelDocument>();
  const auto third = QelMake<QelDocument>();
  // Gives the document a known time, which is read back from the document id in the sequence
  // below.
  second->SetTimeStamp(QelTime(1000));
  // Fills position 1 with a feature of the same document, so that the bolt from the second
  // document lands at position 2 and position 3 does not exist.
  MakeIn(item, kPins);
  item->SetSpecObject(kPins, makeBolt(*second));
  const QelISpecObject_var twin = makeBolt(*third);

  // Three answers have to be told apart: kQelFalse for a link inside the document, kQelOk for an
  // external one, and kQelFail where there is no element.
  EXPECT_EQ(QelSpecLinkServices::IsLinkExternal(item, kPins, 1), kQelFalse);
  EXPECT_EQ(QelSpecLinkServices::IsLinkExternal(item, kPins, 2), kQelOk);
  EXPECT_EQ(QelSpecLinkServices::IsLinkExternal(item, kPins, 3), kQelFail);
  const QelSpecSequence sequence = QelSpecGetPointedObjectSequence(item, kPins, 2).value();
  EXPECT_TRUE(QelDfsTimeServices::GetTimeStampFromDocID(sequence.document) == QelTime(1000));
  EXPECT_TRUE(QelDfsOstrelToolbox::BindSequenceLink(sequence, third->GetId()) == twin);

  second->Close();
  // The pin still counts as external after its document has closed, but a sequence can no longer
  // be made from it.
  EXPECT_EQ(QelSpecLinkServices::IsLinkExternal(item, kPins, 2), kQelOk);
  EXPECT_FALSE(QelSpecGetPointedObjectSequence(item, kPins, 2));
}

}  // namespace
