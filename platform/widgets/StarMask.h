#pragma once

class QLineEdit;

namespace qe::widgets {

// A password box that shows "*" for every character typed, whatever the style's own mask.
void maskWithStars(QLineEdit &box);

} // namespace qe::widgets
