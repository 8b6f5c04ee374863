#pragma once

class QelIDrwAssociativeOrientation;
class QelIDrwLeader;

/// After a link that keeps an offset has placed the tip: brings the other end of the first segment
/// onto the link's line. That is point 2 or, for a leader of one point, the annotation itself.
void PlaceOnOrientation(QelIDrwLeader& leader, QelIDrwAssociativeOrientation& orientation);

/// After the annotation has moved: makes the distance that the link keeps from its element that
/// of the end of the first segment, across the element. The offset stays where the link finds no
/// foot.
void RenewOffset(QelIDrwLeader& leader, QelIDrwAssociativeOrientation& orientation);
