// Forms and controls as state objects that fire their events as the form framework does, so that
// the forms and their logic run, and are tested, without a display. A peer (the Qt layer) mirrors
// the state on screen and turns the user's input into the same events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/canvas.h"
#include "platform/core/display_list.h"

namespace plat {

class Control;

// Told of every state change of its control, so that the screen follows the model.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void StateChanged() = 0;
};

using Event = std::function<void()>;

enum class MouseButton { Left, Right, Middle };

// What a control shows of itself: its caption and colours, to be taken and put back whole.
struct ControlLook {
  std::u16string caption;
  Color backColor;
  bool parentColor;
  Color fontColor;
  bool operator==(const ControlLook&) const = default;
};

class Control {
 public:
  Control(Control* parent, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }
  // The control of this name among the descendants, or nullptr.
  Control* Find(std::string_view name);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string_view c);
  const std::u16string& Hint() const { return hint_; }
  // Shown as a tooltip (the part before a '|') and in the status bar (the part after it).
  void SetHint(std::u16string_view h);

  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  bool ParentColor() const { return parentColor_; }
  Color FontColor() const { return fontColor_; }
  void SetFontColor(Color c);
  ControlLook Look() const { return {caption_, backColor_, parentColor_, fontColor_}; }
  void SetLook(const ControlLook& look);

  // Enter pressed while the control has the focus. A control with a handler takes the key
  // itself: its form's default button does not see it.
  Event OnEnterKey;
  // The focus moved from this control to another control of its form (not to another window).
  Event OnExit;
  // What the user's leaving the control for another of its form does: the focus leaves it (for
  // the control the user went to, if any), then OnExit.
  void Leave();
  // Asked before the form uses what the control holds: false, after telling the user why, when
  // it may not be used. Unset: always usable.
  std::function<bool()> OnAcceptValue;
  // The form shows, or has taken, what the control holds: what the user types from now on is his
  // until the form takes it.
  Event OnKeepValue;
  // The form closes without using what the user typed: the control goes back to what it held
  // when last kept, and refuses nothing of what it drops.
  Event OnDropTyping;

  // Whether the control has its form's focus: the one control of its form that the user's keys
  // go to while the form is active.
  bool Focused() const { return focused_; }
  // Gives the control its form's focus, bringing up the tab pages it stands on so that the user
  // sees where he is sent. Fires nothing.
  void SetFocus();

  // Owned: deleted with the control.
  ControlPeer* peer = nullptr;

 protected:
  void Notify();

 private:
  void DropFocus();

  std::string name_;
  Control* parent_;
  std::vector<Control*> children_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::u16string caption_;
  std::u16string hint_;
  Color backColor_ = 0xF0F0F0;
  bool parentColor_ = true;
  Color fontColor_ = 0x000000;
  bool focused_ = false;
};

// Whether every enabled control from `root` down may be used (Control::OnAcceptValue), asked in
// the order of the controls; the first that may not stops the asking. A disabled control and
// those inside it are not asked. When all may be used, every control keeps what it holds
// (Control::OnKeepValue).
bool ValuesAccepted(Control& root);

class Label : public Control {
 public:
  using Control::Control;
  bool transparent = false;
  // The caption is a figure computed from the user's entries: where the label is too narrow to
  // show it whole, the screen fills the label with "#" instead, so that no reader takes a cut
  // figure for the amount.
  bool figure = false;
  Event OnClick;
};

// A label with a sunken border, as the framework's static text.
class StaticText : public Label {
 public:
  using Label::Label;
};

class Button : public Control {
 public:
  using Control::Control;
  bool isDefault = false;
  bool isCancel = false;
  bool bold = false;    // the caption in bold
  int modalResult = 0;  // set on the owning form when clicked
  // Ends its form without using what was typed there (キャンセル, 閉じる): a click leaves the
  // focus where it is, so that no field is left and none refuses, and when the form closes its
  // fields drop what was typed since they were last kept.
  bool dropsTyping = false;
  Event OnClick;
  // What a user's click does, as one action of its form: the button's modal result on the
  // form, then the handler; a modal form is asked to close after both.
  void Click();
};

// A button with a glyph; the same state.
class BitBtn : public Button {
 public:
  using Button::Button;
};

class CheckBox : public Control {
 public:
  using Control::Control;
  bool Checked() const { return checked_; }
  // Fires OnClick whenever the state changes, from code too.
  void SetChecked(bool v);
  Event OnClick;

 private:
  bool checked_ = false;
};

class RadioButton : public Control {
 public:
  using Control::Control;
  bool Checked() const { return checked_; }
  // Checking unchecks the siblings (the radios of the same parent) and fires this radio's
  // OnClick only; unchecking fires nothing.
  void SetChecked(bool v);
  Event OnClick;

 private:
  bool checked_ = false;
};

class Edit : public Control {
 public:
  using Control::Control;
  const std::u16string& Text() const { return text_; }
  // Fires OnChange when the text differs.
  void SetText(std::u16string_view t);
  // What the user's typing or pasting leaves of the text `t` it makes, with the caret after what
  // it inserted (at the end unless given): what it inserts is cut to the room that maxLength
  // code units leave beside the rest.
  void Type(std::u16string_view t, std::size_t caret = std::u16string_view::npos);
  int maxLength = 0;  // 0: no limit; the user cannot type beyond it
  bool readOnly = false;
  // Whether the whole text is selected, so that what the user types replaces it. A new text ends
  // the selection; the peer tells of the user's own.
  bool AllSelected() const { return allSelected_; }
  void SetAllSelected(bool all);
  void SelectAll() { SetAllSelected(true); }
  Event OnChange;
  Event OnDblClick;

 private:
  std::u16string text_;
  bool allSelected_ = false;
};

class ComboBox : public Control {
 public:
  enum class Style { DropDown, DropDownList };
  using Control::Control;
  Style style = Style::DropDown;
  int dropDownCount = 8;  // the rows its open list shows
  const std::vector<std::u16string>& Items() const { return items_; }
  void SetItems(std::vector<std::u16string> items);
  void AddItem(std::u16string_view item);
  int ItemIndex() const { return itemIndex_; }
  // Setting the item index from code fires nothing; the text follows the item.
  void SetItemIndex(int i);
  const std::u16string& Text() const { return text_; }
  // Setting the text fires OnChange; the item index becomes the item of that text, or -1.
  void SetText(std::u16string_view t);
  // What the user's typing or pasting leaves in an editable combo, as an edit's (Edit::Type).
  void Type(std::u16string_view t, std::size_t caret = std::u16string_view::npos);
  int maxLength = 0;  // 0: no limit; the user cannot type beyond it
  // What a user's choice of an item does: index and text, then OnClick and OnChange, in the
  // framework's order.
  void Choose(int i);
  // The whole text selected, as an edit's (Edit::AllSelected).
  bool AllSelected() const { return allSelected_; }
  void SetAllSelected(bool all);
  void SelectAll() { SetAllSelected(true); }
  Event OnChange;
  Event OnClick;

 private:
  std::vector<std::u16string> items_;
  int itemIndex_ = -1;
  std::u16string text_;
  bool allSelected_ = false;
};

class ListBox : public Control {
 public:
  using Control::Control;
  const std::vector<std::u16string>& Items() const { return items_; }
  void SetItems(std::vector<std::u16string> items);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  void Choose(int i);
  Event OnClick;

 private:
  std::vector<std::u16string> items_;
  int itemIndex_ = -1;
};

class GroupBox : public Control {
 public:
  using Control::Control;
};

// A radio group: its radios are children; none may be checked.
class RadioGroup : public Control {
 public:
  using Control::Control;
};

class Panel : public Control {
 public:
  using Control::Control;
  Event OnClick;
};

class ScrollBox : public Control {
 public:
  using Control::Control;
  int HorzPosition() const { return horzPosition_; }
  int VertPosition() const { return vertPosition_; }
  int HorzRange() const { return horzRange_; }
  int VertRange() const { return vertRange_; }
  // Positions are clamped to 0 .. range - client size, as a scroll bar holds them.
  void SetHorzPosition(int p);
  void SetVertPosition(int p);
  void SetRange(int horz, int vert);
  Event OnScroll;

 private:
  int Clamp(int p, int range, int client) const;
  int horzPosition_ = 0, vertPosition_ = 0;
  int horzRange_ = 0, vertRange_ = 0;
};

// What a paint box shows, drawn on between repaints: the XOR feedback that follows the mouse.
class PaintBoxScreen {
 public:
  virtual ~PaintBoxScreen() = default;
  // Runs `drawing` on a canvas over the image shown, in sheet coordinates, and shows the result.
  virtual void Draw(const std::function<void(Canvas&)>& drawing) = 0;
};

class PaintBox : public Control {
 public:
  using Control::Control;
  // The peer goes first, while it may still take itself off the box as its screen.
  ~PaintBox() override {
    delete peer;
    peer = nullptr;
  }
  // Draws straight onto what the box shows, between repaints; nothing when no screen is there
  // (a headless run) or nothing has been painted yet.
  void DrawOnScreen(const std::function<void(Canvas&)>& drawing) {
    if (screen) screen->Draw(drawing);
  }
  // Put in by the backend (or a test); not owned.
  PaintBoxScreen* screen = nullptr;
  // Asks for a repaint; the backend runs OnPaint from its event loop (tests call Paint).
  void Invalidate();
  bool Invalidated() const { return invalidated_; }
  // Runs OnPaint on the canvas given; the canvas is valid only during the handler.
  void Paint(Canvas& canvas);
  Canvas* CurrentCanvas() const { return canvas_; }
  // Runs OnAfterPaint: what must not happen inside painting (a message box, a modal dialog)
  // waits for it. The backend calls it once a paint has finished and its canvas is gone; tests
  // call it after Paint.
  void AfterPaint();
  std::function<void(Canvas&)> OnPaint;
  Event OnAfterPaint;
  std::function<void(MouseButton, int x, int y)> OnMouseDown;
  std::function<void(MouseButton, int x, int y)> OnMouseUp;
  std::function<void(int x, int y)> OnMouseMove;
  Event OnMouseLeave;

 private:
  bool invalidated_ = false;
  Canvas* canvas_ = nullptr;
};

// Shows a picture: a recorded page, at its nominal size from the top-left corner, or stretched
// to the control's size.
class Image : public Control {
 public:
  using Control::Control;
  // Shared and never changed: a new page is a new picture. nullptr shows none.
  const std::shared_ptr<const DisplayList>& Picture() const { return picture_; }
  void SetPicture(std::shared_ptr<const DisplayList> picture);
  bool stretch = false;
  Event OnClick;

 private:
  std::shared_ptr<const DisplayList> picture_;
};

class TabSheet : public Control {
 public:
  using Control::Control;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);

 private:
  bool tabVisible_ = true;
};

class PageControl : public Control {
 public:
  using Control::Control;
  // Index among the visible tabs, as the framework counts it; -1 when none.
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int i);
  std::vector<TabSheet*> Pages() const;
  Event OnChange;

 private:
  int tabIndex_ = 0;
};

class StatusBar : public Control {
 public:
  using Control::Control;
  const std::u16string& SimpleText() const { return simpleText_; }
  void SetSimpleText(std::u16string_view t);

 private:
  std::u16string simpleText_;
};

class MenuItem : public Control {
 public:
  using Control::Control;
  std::u16string shortCut;  // "Ctrl+S"
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  Event OnClick;
  void Click();

 private:
  bool checked_ = false;
};

class MainMenu : public Control {
 public:
  using Control::Control;
};

enum class CloseAction { None, Hide, Free, Minimize };
enum class FormStyle { Normal, StayOnTop };
enum class BorderStyle { Sizeable, Dialog, Single, ToolWindow };
enum class WindowState { Normal, Maximized, Minimized };
// Where a form's window shows: at its own Left and Top, centred on the screen, or centred on the
// main form.
enum class FormPosition { Designed, ScreenCenter, MainFormCenter };
// The buttons of a title bar, as the framework's border icons.
enum BorderIcons : int { kBiSystemMenu = 1, kBiMinimize = 2, kBiMaximize = 4 };

class Form : public Control {
 public:
  explicit Form(std::string name);
  ~Form() override;

  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  // Sets the client area; the window's own Width and Height follow with the frame around it
  // (kFrameWidth, kFrameHeight).
  void SetClientSize(int w, int h);
  static constexpr int kFrameWidth = 8;    // the two borders
  static constexpr int kFrameHeight = 31;  // the title bar and the two borders

  // The design-time styles many forms share: a modeless tool window that stays on top with a
  // single border, or a dialog with a fixed border centred on the screen; each with its client
  // size.
  void DesignAsToolWindow(int clientWidth, int clientHeight);
  void DesignAsDialog(int clientWidth, int clientHeight);

  FormStyle formStyle = FormStyle::Normal;
  BorderStyle borderStyle = BorderStyle::Sizeable;
  WindowState windowState = WindowState::Normal;
  FormPosition position = FormPosition::Designed;
  int borderIcons = kBiSystemMenu | kBiMinimize | kBiMaximize;
  // The buttons its title bar shows: a dialog's border has no minimise and maximise buttons,
  // whatever its icons say.
  int TitleBarIcons() const;

  // Modeless show: Visible, then OnShow and OnActivate. A stay-on-top tool window shown with
  // activate = false does not take the focus.
  void Show(bool activate = true);
  void Hide();
  void SetVisible(bool v) override;
  // Runs the form modally through the dialog backend and returns its ModalResult.
  int ShowModal();
  // Enter pressed on the form while `focused` (nullptr: none of its controls) has the focus:
  // the control's own handler, else the default button. False when neither takes it.
  bool PressEnter(Control* focused);
  // Escape pressed on the form: its cancel button, as in a dialog; while that button is
  // disabled a modal form is still asked to close, so that it may say why it stays open. False
  // when the form has no cancel button in view.
  bool PressEscape();
  bool IsModal() const { return modal_; }
  int ModalResult() const { return modalResult_; }
  // A result other than 0 asks a modal form to end its run: OnCloseQuery, then OnClose; a
  // refusal or the action None sets the result back to 0 and the run goes on. Set while a
  // user's action on the form runs (see Action), the result is asked for once the action has
  // finished, so that its handler may still take it back.
  void SetModalResult(int r);
  // A modal form: the result Cancel, asked for as above. Any other: OnCloseQuery, then OnClose,
  // and the form hides unless either keeps it. Either way, as by its close box: what was typed
  // since the fields were last kept is dropped once the form closes.
  void Close();

  // What a user's action on the form (a button's click) runs within, as the framework's modal
  // loop runs one message at a time.
  class Action {
   public:
    explicit Action(Form* form);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    Form* form_;
  };

  std::function<void()> OnCreate;
  // The client size changed (the user resized or maximised the window).
  Event OnResize;
  // One step of the mouse wheel anywhere over the form, towards the user (down) or away from
  // the user (up). A form with either handler takes every wheel step over it: its scroll boxes
  // then do not scroll by themselves.
  Event OnMouseWheelDown;
  Event OnMouseWheelUp;
  bool HandlesMouseWheel() const { return OnMouseWheelDown || OnMouseWheelUp; }
  void MouseWheel(bool down);
  Event OnShow;
  Event OnActivate;
  std::function<void(CloseAction&)> OnClose;
  std::function<void(bool&)> OnCloseQuery;

  // Called by the backend around a modal run.
  void BeginModal();
  void EndModal();

 private:
  // Whether OnCloseQuery and OnClose let the form close.
  bool CloseAllowed();
  // Ends the modal run with the result set, or sets it back to 0 when the form refuses.
  void AskToEndModal();

  friend class Button;  // a click of one that drops the typing

  int clientWidth_ = 0, clientHeight_ = 0;
  bool modal_ = false;
  int modalResult_ = 0;
  int actionDepth_ = 0;  // actions running; a result set within them waits for their end
  bool droppingTyping_ = false;  // the result asked for ends the form without using its fields
};

// The first button under `root` whose `flag` (isDefault, isCancel) is set, or nullptr.
Button* FindButton(Control& root, bool Button::*flag);

// The modal results, as the framework numbers them.
enum ModalResults : int { kMrNone = 0, kMrOk = 1, kMrCancel = 2, kMrYes = 6, kMrNo = 7 };

// The application object: the forms in their order of creation and the event loop.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual void Run() = 0;
  virtual void Quit() = 0;
  // A form was created and wants a peer.
  virtual void FormCreated(Form& form) = 0;
};

class Application {
 public:
  // Forms register themselves when constructed and leave when destroyed; the first is the main
  // form.
  void AddForm(Form& form);
  void RemoveForm(Form& form);
  // Application->CreateForm: constructs the form, gives it its peers, then runs its OnCreate.
  template <class T>
  T* CreateForm(T*& variable) {
    variable = new T();
    FormReady(*variable);
    return variable;
  }
  void FormReady(Form& form);
  const std::vector<Form*>& Forms() const { return forms_; }
  Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
  // Runs the event loop until the main form closes (returns at once without a loop).
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  void SetEventLoop(EventLoop* loop) { loop_ = loop; }
  std::string exeName;
  std::vector<std::string> arguments;  // the command line as given, in UTF-8

 private:
  std::vector<Form*> forms_;
  EventLoop* loop_ = nullptr;
  bool terminated_ = false;
};

Application& App();

}  // namespace plat
