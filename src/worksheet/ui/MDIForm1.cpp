/*
 * Builds the frame window that hosts the worksheet and affidavit windows, with two button bars
 * sharing one strip at the top and a scroll area filling the client area below them. Adopt
 * reparents each hosted window into the scrolled widget and installs this frame as its event
 * filter. A Show event then calls MakeCurrent, which swaps in that window's menus, title and bar,
 * and hides the other hosted windows. The members children_, current_ and scrolled_ carry that
 * state between events. The worksheet buttons copy Form9's sheet, run a worksheet command on the
 * copy, and write the result back.
 */
#include "worksheet/ui/MDIForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/ShowBox.h"
#include "shell/ui/Fitting.h"
#include "shell/ui/Program.h"
#include "worksheet/WorksheetCommands.h"
#include "worksheet/ui/ExpressLinks.h"
#include "worksheet/ui/Form9.h"

namespace worksheet::ui {

namespace {

// Height of each button bar, in the same design units as kDesignWidth and kDesignHeight; the
// hidden strip Picture4 starts just below it.
constexpr double kBarHeight = 630;
const QString kWorksheetTitle = QStringLiteral("Child Support Guidelines Worksheet");

// Hiding looks the window up with Find rather than Load, and a null result is skipped.
void Show(shell::Program& program, const char* name, bool visible) {
  QWidget* w = visible ? program.Load(QString::fromLatin1(name)) : program.Find(QString::fromLatin1(name));
  if (w) w->setVisible(visible);
}

}  // namespace

MDIForm1::MDIForm1(shell::Program& program, QWidget* parent)
    : Form(QStringLiteral("MDIForm1"), parent), program_(program) {
  setWindowTitle(kWorksheetTitle);
  // The frame has no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  platform::ui::Place(this, 0, 0, kDesignWidth, kDesignHeight);
  MenuBar();  // it shows the menus of the window in use

  // Lays out `count` equal slots across the width less 240: with 6 buttons each slot is 1960 wide,
  // so slot 2 starts at 120 + 3920 = 4040 and the button is 1900 wide, leaving a 60 gap.
  auto button = [&](const char* name, QWidget* bar, int slot, int count, const char* caption) {
    const double width = (kDesignWidth - 240) / count;
    auto* b = add<platform::ui::ButtonPlus>(QString::fromLatin1(name), bar, 120 + slot * width, 75, width - 60, 480,
                                            QString::fromLatin1(caption));
    platform::ui::SetTag(b, QStringLiteral("1000"));
    QFont f = b->font();
    f.setFamily(QStringLiteral("Tahoma"));
    b->setFont(f);
    return b;
  };
  // Picture5 and Picture1 occupy the same rectangle; ShowWorksheetBar keeps exactly one of them
  // visible.
  Picture5 = add<QWidget>(QStringLiteral("Picture5"), nullptr, 0, 0, kDesignWidth, kBarHeight);
  ClearFinDec = button("ClearFinDec", Picture5, 0, 6, "Clear Form");
  Command3 = button("Command3", Picture5, 1, 6, "Transfer Data To Express Form");
  Command2 = button("Command2", Picture5, 2, 6, "Get Data From Express Form");
  Command4 = button("Command4", Picture5, 3, 6, "Return To Express Form");
  CalculateFD = button("CalculateFD", Picture5, 4, 6, "Calculate Financial Affidavit");
  EstimateTaxes = button("EstimateTaxes", Picture5, 5, 6, "Estimate Taxes");
  Picture4 = add<QWidget>(QStringLiteral("Picture4"), nullptr, 0, kBarHeight, kDesignWidth, 0);
  Picture4->hide();
  Picture1 = add<QWidget>(QStringLiteral("Picture1"), nullptr, 0, 0, kDesignWidth, kBarHeight);
  Clear = button("Clear", Picture1, 0, 4, "Clear Sheet");
  GetDataFromCommand = button("GetDataFromCommand", Picture1, 1, 4, "Get Data From Express Form");
  Return = button("Return", Picture1, 2, 4, "Return To Express Form");
  CalculateWSCommand = button("CalculateWSCommand", Picture1, 3, 4, "Calculate Worksheet");
  // The worksheet bar's buttons are reached by Tab; a click leaves the focus
  // in the sheet, so a command stops on the box the user was typing in (the
  // box's rule checked by the command itself) with one message.
  for (QWidget* b : {Clear, GetDataFromCommand, Return, CalculateWSCommand}) b->setFocusPolicy(Qt::TabFocus);
  // The frame starts with the worksheet bar; LayoutSheetArea measures from Picture1 either way,
  // since both bars have the same height.
  Picture5->hide();

  // widgetResizable is false, so Children keeps the current window's size and the scroll bars
  // appear whenever that window is larger than the area.
  Sheet = new QScrollArea(Client());
  Sheet->setObjectName(QStringLiteral("SheetArea"));
  Sheet->setWidgetResizable(false);
  Sheet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Children = new QWidget;
  Children->setObjectName(QStringLiteral("Children"));
  // The area has nothing to scroll until a window becomes current.
  Children->resize(0, 0);
  Sheet->setWidget(Children);

  connect(Clear, &QPushButton::clicked, this, &MDIForm1::Clear_Click);
  connect(GetDataFromCommand, &QPushButton::clicked, this, &MDIForm1::GetDataFromCommand_Click);
  connect(Return, &QPushButton::clicked, this, &MDIForm1::Return_Click);
  connect(CalculateWSCommand, &QPushButton::clicked, this, &MDIForm1::CalculateWSCommand_Click);
  connect(Command4, &QPushButton::clicked, this, &MDIForm1::Command4_Click);
  // The affidavit bar's other buttons are the affidavit's: the program's
  // assembly connects them.
  LayoutSheetArea();
}

// The QWidget base destructor deletes the children after children_ is already destroyed, so
// neither the filter nor the destroyed lambda may reach this object then.
MDIForm1::~MDIForm1() {
  // The windows still held go with the frame: they no longer report to it.
  for (QWidget* child : children_.keys()) {
    child->removeEventFilter(this);
    disconnect(child, nullptr, this, nullptr);
  }
}

void MDIForm1::Adopt(QWidget& child, const std::vector<QMenu*>& menus, bool worksheetBar) {
  // Adopting a window a second time changes nothing, including its menus and bar.
  if (children_.contains(&child)) return;
  Child entry{menus, worksheetBar};
  if (auto* sheet = qobject_cast<Form9*>(&child); sheet && menus.empty()) entry.menus = sheet->Menus;
  // setParent and setWindowFlags both hide a widget, so visibility is captured first and restored
  // afterwards.
  const bool shown = !child.isHidden();
  child.setParent(Children);
  child.setWindowFlags(Qt::Widget);
  children_.insert(&child, entry);
  // The filter is installed before show, so that show's Show event makes the window current.
  child.installEventFilter(this);
  // current_ is a QPointer and clears itself, so only the map needs pruning.
  connect(&child, &QObject::destroyed, this, [this, c = &child] { children_.remove(c); });
  if (shown) child.show();
  LayoutSheetArea();
}

// Events are only observed, never consumed.
bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
  auto* child = qobject_cast<QWidget*>(watched);
  if (child && children_.contains(child)) {
    switch (event->type()) {
      case QEvent::Show:
        MakeCurrent(child);
        break;
      case QEvent::Hide:
        // The next window shown shows its top left corner.
        if (current_ == child && !child->isVisibleTo(Children)) scrolled_ = false;
        break;
      case QEvent::Resize:
        if (current_ == child) Children->resize(child->size());
        break;
      default:
        break;
    }
  }
  return Form::eventFilter(watched, event);
}

void MDIForm1::MakeCurrent(QWidget* child) {
  // An unknown window would get the default entry: no menus and the worksheet bar.
  const Child entry = children_.value(child);
  if (current_ != child || !scrolled_) {
    Sheet->verticalScrollBar()->setValue(0);
    Sheet->horizontalScrollBar()->setValue(0);
  }
  scrolled_ = true;
  if (current_ != child) {
    for (QAction* a : MenuBar()->actions()) MenuBar()->removeAction(a);
    for (QMenu* menu : entry.menus) MenuBar()->addMenu(menu);
    // This goes through this class's resizeEvent, so the scroll area is placed again below a menu
    // bar whose height may have changed.
    QResizeEvent relayout(size(), size());  // the menu bar's height may change
    resizeEvent(&relayout);
  }
  // current_ is set before the others are hidden; otherwise their Hide events would clear
  // scrolled_ for the window just shown.
  current_ = child;
  // The title names the form shown.
  setWindowTitle(child->windowTitle().isEmpty() ? kWorksheetTitle : child->windowTitle());
  // One window of the frame shows at a time.
  for (QWidget* other : children_.keys())
    if (other != child) other->hide();
  child->move(0, 0);
  Children->resize(child->size());
  ShowWorksheetBar(entry.worksheetBar);
  LayoutSheetArea();
}

void MDIForm1::ShowLaidOutAgain(const QWidget& child) {
  // Only the window in use is re-laid out; any other call is ignored.
  if (current_ != &child) return;
  Children->resize(current_->size());
  Sheet->verticalScrollBar()->setValue(0);
  Sheet->horizontalScrollBar()->setValue(0);
  if (QWidget* focus = QApplication::focusWidget(); focus && current_->isAncestorOf(focus))
    platform::ui::ScrollIntoView(*focus);
}

void MDIForm1::ShowWorksheetBar(bool worksheet) {
  Picture1->setVisible(worksheet);
  Picture5->setVisible(!worksheet);
}

void MDIForm1::ShowInFront() {
  show();
  raise();
  activateWindow();
  Show(program_, "Form1", false);
}

void MDIForm1::FitFrame(const shell::ScreenFactors& factors) {
  // Font size 0 marks a control without a font, and only a positive fitted size is applied.
  const ControlGeometry window = FitFrameWindow(
      {platform::ui::Left(this), platform::ui::Top(this), platform::ui::Width(this), platform::ui::Height(this), 0},
      factors);
  platform::ui::Place(this, window.left, window.top, window.width, window.height);
  for (QWidget* c : Controls()) {
    QFont f = c->font();
    f.setFamily(QStringLiteral("Tahoma"));
    c->setFont(f);
    const ControlGeometry g = FitFrameControl(
        {platform::ui::Left(c), platform::ui::Top(c), platform::ui::Width(c), platform::ui::Height(c),
         platform::ui::HasFont(c) ? platform::ui::FontSize(c) : 0},
        factors);
    if (g.fontSize > 0) platform::ui::SetFontSize(c, g.fontSize);
    platform::ui::Place(c, g.left, g.top, g.width, g.height);
    shell::ApplyButtonScheme(c);
  }
  // A caption wider than its button is broken between words (ButtonPlus), in
  // the type of the buttons beside it.
  LayoutSheetArea();
}

// Goes through Load on every call rather than keeping a pointer.
Form9* MDIForm1::Worksheet() { return program_.Load<Form9>(QStringLiteral("Form9")); }

void MDIForm1::Clear_Click() {
  const platform::ui::RewriteOfTheFocusBox rewrite;  // the box typed in keeps the keyboard
  Form9* sheetWindow = Worksheet();
  WorksheetSheet sheet = sheetWindow->Sheet();
  // The command works on a copy; the sheet is written back only when it returns true.
  if (worksheet::Clear_Click(sheet, program_.Dialogs)) sheetWindow->SetSheet(sheet);
}

void MDIForm1::GetDataFromCommand_Click() {
  const platform::ui::RewriteOfTheFocusBox rewrite;  // the box typed in keeps the keyboard
  Form9* sheetWindow = Worksheet();
  // When the worksheet refuses the entry held in its focused box, nothing is read or changed.
  if (sheetWindow->RefuseHeldEntry()) return;
  WorksheetSheet sheet = sheetWindow->Sheet();
  ProgramTransferLinks links(program_);
  if (GetDataFrom(sheet, program_.Case, links.Links())) sheetWindow->SetSheet(sheet);
}

void MDIForm1::CalculateWSCommand_Click() {
  const platform::ui::RewriteOfTheFocusBox rewrite;  // the box typed in keeps the keyboard
  Form9* sheetWindow = Worksheet();
  if (sheetWindow->RefuseHeldEntry()) return;
  WorksheetSheet sheet = sheetWindow->Sheet();
  const CalculationOutcome outcome =
      worksheet::CalculateWSCommand_Click(sheet, program_.Case, SharedPossession(program_), program_.Dialogs);
  // The sheet is written back even when the calculation stops; the box it stopped on then takes
  // the focus.
  sheetWindow->SetSheet(sheet);
  if (!outcome.completed) sheetWindow->FocusBox(outcome.focus);
}

void MDIForm1::Return_Click() {
  Show(program_, "Form1", true);
  Show(program_, "Form9", false);
  hide();
}

void MDIForm1::Command4_Click() {
  Show(program_, "Form1", true);
  // This variant hides Form12 rather than Form9.
  Show(program_, "Form12", false);
  hide();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  // The frame closes with the program: its close asks as the worksheet's does.
  event->ignore();
  if (auto* sheet = program_.Find<Form9>(QStringLiteral("Form9"))) sheet->Form_Unload();
  else if (program_.State.QuitConfirmed != 1) program_.QuitProgram();
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  LayoutSheetArea();
}

void MDIForm1::LayoutSheetArea() {
  // Guards calls made before the constructor has created Sheet.
  if (!Sheet) return;
  // If Picture1's bottom is at 41, the area starts at 42; a client area 30 tall then gives height
  // 0 rather than a negative one.
  const int top = Picture1 ? Picture1->geometry().bottom() + 1 : 0;
  Sheet->setGeometry(0, top, Client()->width(), std::max(0, Client()->height() - top));
}

}  // namespace worksheet::ui
