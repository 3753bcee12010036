#pragma once

namespace mp3 {

// The title label's next left edge (twips) in its frame: 10 to the left per step; once its
// right edge has passed the frame's left edge it comes back in at the frame's right edge.
double nextMarqueeLeft(double left, double frameWidth = 2535, double labelWidth = 3015);

} // namespace mp3
