// The balloon's extensions that only answer the facts of its description.

#include "QelDftBalloonKind.h"

#include "QelDftKindAnnEditor.h"
#include "QelDftKindAnnEltWithFrame.h"
#include "QelDftKindDefault.h"
#include "QelDftKindLeadersAnchor.h"
#include "QelDftTextKindAnnIsolate.h"
#include "QelDftTextKindElementWithStyle.h"
#include "QelDftTextKindSubString.h"

#include "platform/annotation/QelIDftBalloon.h"

GLOSSMARK_BIND_KIND(DfDftBalloon, kBalloonKind);

GLOSSMARK_KIND_BOA(DfDftBalloon, QelIDrwAnnotationEditor, QelEDftBalloonAnnEditor,
                   QelDftKindAnnEditor);
GLOSSMARK_KIND_BOA(DfDftBalloon, QelIAnnElementWithFrame, QelEDftBalloonAnnEltWithFrame,
                   QelDftKindAnnEltWithFrame);
// QelDftBalloonVisu also reads isolateType from kBalloonKind to choose the default symbol of a
// leader, so a change to that value alters how leaders are drawn as well.
GLOSSMARK_KIND_BOA(DfDftBalloon, QelIAnnIsolate, QelEDftBalloonAnnIsolate,
                   QelDftTextKindAnnIsolate);
GLOSSMARK_KIND_BOA(DfDftBalloon, QelIAnnLeadersAnchor, QelEDftBalloonAnnLeadersAnchor,
                   QelDftKindLeadersAnchor);
GLOSSMARK_KIND_BOA(DfDftBalloon, QelIDftElementWithStyle, QelDftBalloonElementWithStyle,
                   QelDftTextKindElementWithStyle);
// The refused properties of kBalloonKind, of which Kerning is the only one, are also checked by
// QelDrwBalloonExt::CheckTextProperty, so a new entry in that list changes what the main extension
// accepts too.
GLOSSMARK_KIND_BOA(DfDftBalloon, QelIDrwSubString, QelDftBalloonExtIDrwSubString,
                   QelDftTextKindSubString);
GLOSSMARK_KIND_BOA(DfDftBalloon, QelIDrwDefault, QelDftBalloonDatumDefault, QelDftKindDefault);
