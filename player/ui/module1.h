#pragma once

#include <functional>

class QMouseEvent;
class QWidget;

// Moving the borderless windows with the mouse.
namespace mp3::Module1 {

// Lets the user move `form` with the mouse from a press on `source` (the form or one of its
// labels): the form follows while the left button stays down; `afterRelease` runs when the
// button comes up. A press of another button moves nothing and runs `afterRelease` at once,
// so no right-button press can leave a window moving. The mouse moves of the drag are taken
// by the drag, so nothing else reacts to them.
void DragForm(QWidget *form, QWidget *source, const QMouseEvent *press,
              std::function<void()> afterRelease = {});

// Whether a drag started by DragForm is still following the mouse.
bool isDragging();

} // namespace mp3::Module1
