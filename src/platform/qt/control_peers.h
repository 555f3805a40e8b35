// The Qt widgets that show the forms and controls of the platform core. Each peer mirrors its
// control's state and turns the user's input into the control's own calls, so the events fire
// exactly as they do when code makes the same change.
#pragma once

#include <QString>
#include <QtCore/qnamespace.h>
#include <string_view>

#include "platform/core/controls.h"
#include "platform/qt/text_painter.h"  // ToQColor, ToQString

class QAction;
class QWidget;

namespace plat::qt {

std::u16string FromQString(const QString& s);

// Makes the peers of a form and all its controls; returns the form's top-level widget. The
// tool windows and dialogs are owned by the main form's window, which must have its peers first.
QWidget* BuildPeers(Form& form);
// Deletes the peers of a control and its descendants; the controls keep their state.
void ReleasePeers(Control& control);
// Shows the form as a modal window and runs a nested event loop until the form ends the run
// with its modal result (Form::SetModalResult), or the application ends, which counts as
// cancel; returns that result.
int RunModal(Form& form);

// The window type and title-bar hints of a form's window; an owned window belongs to the main one.
Qt::WindowFlags WindowFlagsOf(const Form& form, bool owned);

// The widget or menu action that shows a control, or nullptr when it has none.
QWidget* WidgetOf(const Control& control);
QAction* ActionOf(const MenuItem& item);

}  // namespace plat::qt
