/*
 * Isolates an element through the QelIAnnIsolate interface of the same object, always in full, for
 * annotations and two leader types alike.
 */
#include "QelEDrwAnnotationCCP.h"

#include "platform/drafting/QelIAnnIsolate.h"

QelResult QelEDrwAnnotationCCP::IsolateElement() {
  const QelIAnnIsolate_var isolation = this;
  QEL_REQUIRE_HANDLE(isolation);
  return isolation->Isolate(QelIAnnIsolate::ModeToIsolate::All);
}

constexpr std::string_view kPastableTypes[] = {"DrwAnnotation", "DrwLeader", "Ann3DLeader"};
QEL_BIND_BOA(kPastableTypes, QelICutAndPastable, QelEDrwAnnotationCCP);
