/*
 * Builds one affidavit page, a form, from its design. A white Sheet widget holds text and amount
 * boxes, check boxes, options, labels, panels, rules and buttons. Each control is registered under
 * "array(index)" in elements_ and mapped back to its design entry in designOf_. Element, Text,
 * Value and their setters reach controls through that name. Tab order follows KeyboardOrder, Tab
 * from an amount goes through TabFromAmount, and Ctrl+Tab walks every entry. Zoom, width and font
 * changes work from each control's full-size geometry and font size, which RecordFit records.
 * ApplySheetScale, SetFullSizeWidth and ApplyFont call RecordFit first when nothing is recorded
 * yet. Menu commands pass on to the AffidavitCommands functions.
 */
#include "affidavit/screens/ui/AffidavitPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShortcut>

#include <algorithm>

#include "affidavit/datafile/AmountBoxes.h"
#include "affidavit/datafile/ElementCaptions.h"
#include "affidavit/screens/ui/AffidavitCommands.h"
#include "affidavit/screens/ui/AffidavitField.h"
#include "affidavit/screens/ui/AffidavitPages.h"
#include "platform/ui/AmountLimitGuard.h"
#include "platform/ui/Beep.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/CaptionFit.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/ShowBox.h"
#include "shell/ui/Program.h"

namespace affidavit::ui {

namespace {

// OleColor values hold blue in the high byte and red in the low one, so kBlue is 0xFF0000; the
// trailing comments give the RGB form.
constexpr platform::OleColor kWhite = 0xFFFFFF;
constexpr platform::OleColor kBlack = 0x000000;
constexpr platform::OleColor kBlue = 0xFF0000;  // RGB(0, 0, 255)
constexpr platform::OleColor kRed = 0x0000FF;   // RGB(255, 0, 0)
constexpr platform::OleColor kSectionTint = 0xFFFFC0;     // RGB(192, 255, 255)
constexpr platform::OleColor kContingentTint = 0xFFFF80;  // RGB(128, 255, 255)

// The value other than 0 and 1 that a check box was given, kept for the data file.
constexpr const char* kWrittenValue = "writtenValue";

// True for names listed in kNoteLabels; those labels take the note size rather than the control
// size when fonts are scaled or changed.
bool IsNoteLabel(const QString& name) {
  return std::any_of(std::begin(kNoteLabels), std::end(kNoteLabels),
                     [&](const char* n) { return name == QLatin1String(n); });
}

}  // namespace

// The menus are built before the controls, and the page is sized to its Sheet as Build ends.
AffidavitPage::AffidavitPage(shell::Program& program, PageId id, std::shared_ptr<AffidavitServices> services,
                             QWidget* parent)
    : platform::ui::Form(PageName(id), parent),
      program_(program),
      id_(id),
      design_(affidavit::Design(id)),
      services_(std::move(services)) {
  // The frame shows the page under this title.
  setWindowTitle(IsLongForm(id) ? QStringLiteral("Family Law Financial Affidavit (Long Form)")
                                : QStringLiteral("Family Law Financial Affidavit (Short Form)"));
  BuildMenus();
  Build();
}

// For example, array "A" with index 3 gives "A(3)"; a negative index gives the bare array name,
// for a control outside any array.
QString AffidavitPage::ElementName(const QString& array, int index) {
  return index < 0 ? array : QStringLiteral("%1(%2)").arg(array).arg(index);
}

QWidget* AffidavitPage::Element(const QString& array, int index) const {
  // Null when no control was registered under that name.
  return elements_.value(ElementName(array, index), nullptr);
}

// Each menu and its action carry the menu's name, and the captions begin with spaces.
void AffidavitPage::BuildMenus() {
  auto menu = [&](const char* name, const char* caption) {
    auto* m = new QMenu(QString::fromLatin1(caption), this);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    Menus.push_back(m);
    return m;
  };
  QMenu* file = menu("File", "     File");
  connect(addMenuItem("SaveFinDec", "Save Financial Affidavit Data To File", file), &QAction::triggered, this,
          &AffidavitPage::SaveFinDec_Click);
  file->addSeparator()->setObjectName("liner2");
  connect(addMenuItem("OpenFinDec", "Open Financial Affidavit Data From File", file), &QAction::triggered, this,
          &AffidavitPage::OpenFinDec_Click);
  file->addSeparator()->setObjectName("liner3");
  connect(addMenuItem("Quit", "Quit", file), &QAction::triggered, this, &AffidavitPage::Quit_Click);

  QMenu* print = menu("Print", "     Print");
  QAction* preview = addMenuItem("PreviewFinDec", "Preview And Print Long Form Financial Affidavit", print);
  // The long-form preview is enabled only on long-form pages, and the short-form item only on
  // short-form pages.
  preview->setEnabled(IsLongForm(id_));
  connect(preview, &QAction::triggered, this, &AffidavitPage::PreviewFinDec_Click);
  print->addSeparator()->setObjectName("liner");
  QAction* shortForm = addMenuItem("ShortFinDec", "Preview And Print Short Form Financial Affidavit", print);
  shortForm->setEnabled(!IsLongForm(id_));
  connect(shortForm, &QAction::triggered, this, &AffidavitPage::ShortFinDec_Click);
  print->addSeparator()->setObjectName("justline");
  QAction* blank = addMenuItem("PrintBlankFA", "Print A Blank Short Form", print);
  // The blank-form item and its separator stay hidden and disabled, but the item's handler is
  // still connected.
  blank->setVisible(false);
  blank->setEnabled(false);
  connect(blank, &QAction::triggered, this, &AffidavitPage::PrintBlankFA_Click);
  QAction* hiddenLine = print->addSeparator();
  hiddenLine->setObjectName("justanotherl");
  hiddenLine->setVisible(false);
  connect(addMenuItem("PrinterSetup", "Printer Setup", print), &QAction::triggered, this,
          &AffidavitPage::PrinterSetup_Click);

  QMenu* size = menu("Size", "     Size");
  connect(addMenuItem("ZoomIn", "Reduce Sheet Size", size), &QAction::triggered, this, &AffidavitPage::ZoomIn_Click);
  size->addSeparator()->setObjectName("line");
  connect(addMenuItem("ZoomOut", "Full Size", size), &QAction::triggered, this, &AffidavitPage::ZoomOut_Click);

  QMenu* font = menu("Font", "     Font");
  connect(addMenuItem("ChangeFont", "Change Affidavit Font", font), &QAction::triggered, this,
          &AffidavitPage::ChangeFont_Click);
}

void AffidavitPage::Build() {
  // The Sheet takes the design's full size; SizeToSheet later fits the page itself around it.
  Sheet = add<QWidget>(QStringLiteral("Sheet"), nullptr, 0, 0, design_.width, design_.height);
  Sheet->setAutoFillBackground(true);
  platform::ui::SetBackColor(Sheet, kWhite);  // the paper; panels shade blocks of it
  QHash<QString, QWidget*> containers;
  for (const PageControl& c : design_.controls) {
    // A control naming a container not yet built, or not present, is placed on the Sheet. So a
    // container must come before its children in the design's order.
    QWidget* container = c.container.isEmpty() ? Sheet : containers.value(c.container, Sheet);
    QWidget* w = BuildControl(c, container);
    // Containers are keyed by their array name, which is the name children give as c.container.
    if (c.kind == ControlKind::Container) containers.insert(c.array, w);
  }
  // Tab goes through the page in its reading order, but from an amount
  // (focusNextPrevChild); Ctrl+Tab through every entry.
  keyboardOrder_ = KeyboardOrder(design_);
  QWidget* previous = nullptr;
  for (const PageControl* c : keyboardOrder_) {
    QWidget* next = Element(c->array, c->index);
    // Controls missing from elements_ are skipped, and the chain links each found control to the
    // next found one.
    if (previous && next) QWidget::setTabOrder(previous, next);
    if (next) previous = next;
  }
  for (const bool next : {true, false}) {
    auto* keys = new QShortcut(this);
    // Ctrl+Tab goes forward. Backward takes both Ctrl+Shift+Backtab and Ctrl+Shift+Tab, because
    // with Shift held the key may arrive either way.
    keys->setKeys(next ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Tab)}
                       : QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    // The shortcuts work only while the focus is inside this page.
    keys->setContext(Qt::WidgetWithChildrenShortcut);
    connect(keys, &QShortcut::activated, this, [this, next] { TabThroughEveryEntry(next); });
  }
  // Geometry is applied and the page sized only after every control and the tab chain exist.
  ApplyGeometry();
  SizeToSheet();
}

void AffidavitPage::SizeToSheet() {
  platform::ui::Place(this, 0, 0, platform::ui::Width(Sheet), platform::ui::Height(Sheet));
}

QWidget* AffidavitPage::BuildControl(const PageControl& c, QWidget* container) {
  const QString name = ElementName(c.array, c.index);
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::Text:
    case ControlKind::Amount: {
      auto* field = add<AffidavitField>(name, container, c.left, c.top, c.width, c.height, c.text);
      field->setFrame(false);
      field->setReadOnly(c.locked);
      field->setAlignment(c.kind == ControlKind::Amount ? Qt::AlignHCenter : Qt::AlignLeft);
      if (c.kind == ControlKind::Text) field->setCursorPosition(0);  // a long design text shows its beginning
      platform::ui::SetBackColor(field, c.tint == Tint::SectionTotal      ? kSectionTint
                                        : c.tint == Tint::ContingentTotal ? kContingentTint
                                                                          : kWhite);
      // Whether entering this box selects the figure after its "$" depends on the page and the
      // array.
      field->SelectsFigure = SelectsFigureOnEntry(id_, c.array);
      if (ChecksWidth(id_, c)) {
        const QString array = c.array;
        const int index = c.index;
        // Only boxes with a width rule get the check. It runs on every key before the key takes
        // effect and may lock the box.
        field->KeyDown = [this, field, array, index](int key) { CheckWidth(field, array, index, key); };
      }
      // A guard is attached only to boxes with an amount rule. Its place text, the caption named
      // in an Entry Error, is worked out when the guard asks for it.
      if (const auto sign = AmountRuleOf({design_.name, c.array, c.index})) {
        const PageElement element{design_.name, c.array, c.index};
        platform::ui::AmountLimitGuard::Attach(field, program_.Dialogs, *sign)->SetPlace([this, element] {
          return ElementCaption(ProgramAffidavitPages(program_), element);
        });
      }
      w = field;
      break;
    }
    case ControlKind::Check: {
      auto* box = add<QCheckBox>(name, container, c.left, c.top, c.width, c.height, c.text);
      SetCheckValue(box, c.checkValue);
      // The user's click makes it an ordinary tick or none.
      connect(box, &QAbstractButton::clicked, box, [box] { box->setProperty(kWrittenValue, QVariant()); });
      box->setEnabled(!c.disabled);
      w = box;
      break;
    }
    case ControlKind::Option: {
      auto* option = add<QRadioButton>(name, container, c.left, c.top, c.width, c.height, c.text);
      option->setAutoExclusive(false);  // groups by container, none selected allowed
      option->setChecked(c.selected);
      // Exclusivity by hand: an option turning on turns off the other options that share its
      // parent. Turning off does nothing, so a group may have none selected.
      connect(option, &QRadioButton::toggled, this, [option](bool on) {
        if (!on) return;
        for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
          if (other != option) other->setChecked(false);
      });
      w = option;
      break;
    }
    case ControlKind::Label:
    case ControlKind::Heading: {
      auto* label = add<QLabel>(name, container, c.left, c.top, c.width, c.height, c.text);
      label->setWordWrap(c.wrap);
      if (c.framed) {
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
      }
      w = label;
      break;
    }
    case ControlKind::Panel:
    case ControlKind::Rule: {
      auto* furniture = add<QFrame>(name, container, c.left, c.top, c.width, c.height);
      // Panels are filled with the system button face and rules with black. Neither takes the
      // mouse, so clicks reach whatever lies under them.
      platform::ui::SetBackColor(furniture, c.kind == ControlKind::Panel ? platform::kSysButtonFace : kBlack);
      furniture->setAttribute(Qt::WA_TransparentForMouseEvents);
      if (c.kind == ControlKind::Panel) furniture->lower();  // behind the rules and every entry
      w = furniture;
      break;
    }
    case ControlKind::Container: {
      auto* frame = add<QFrame>(name, container, c.left, c.top, c.width, c.height);
      w = frame;
      break;
    }
    case ControlKind::Button: {
      auto* button = add<platform::ui::ButtonPlus>(name, container, c.left, c.top, c.width, c.height, c.text);
      platform::ui::SetTag(button, QStringLiteral("1000"));
      connect(button, &QPushButton::clicked, this,
              name == QLatin1String("ButtonPlus1") ? &AffidavitPage::ButtonPlus1_Click : &AffidavitPage::Command2_Click);
      w = button;
      break;
    }
  }
  // Containers, panels and rules keep their default font; every other control takes the design's
  // size and boldness.
  if (c.kind != ControlKind::Container && !IsFurniture(c.kind)) {
    platform::ui::SetFontSize(w, c.fontSize);
    QFont font = w->font();
    font.setBold(c.bold);
    w->setFont(font);
  }
  if (c.blue) platform::ui::SetForeColor(w, kBlue);
  // Red is set after blue, so a control marked both shows red.
  if (c.red) platform::ui::SetForeColor(w, kRed);
  if (c.hidden) w->setVisible(false);
  // A second control with the same name replaces the first in elements_, but both stay in
  // designOf_.
  elements_.insert(name, w);
  designOf_.insert(w, &c);
  return w;
}

bool AffidavitPage::focusNextPrevChild(bool next) {
  // During Ctrl+Tab (everyEntry_), or when focus is on no design control, the toolkit's own Tab
  // handling is used. It is also used when TabFromAmount returns null.
  const PageControl* from = everyEntry_ ? nullptr : designOf_.value(QApplication::focusWidget(), nullptr);
  const PageControl* to =
      from ? TabFromAmount(keyboardOrder_, *from, next,
                           [this](const PageControl& c) {
                             const QWidget* w = Element(c.array, c.index);
                             // A target must be visible, enabled and able to take focus by Tab;
                             // otherwise TabFromAmount looks past it.
                             return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
                           })
           : nullptr;
  if (!to) return platform::ui::Form::focusNextPrevChild(next);
  Element(to->array, to->index)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // The box the keyboard is in now (the one Tab went to, or the one a
  // refusal kept it in) whole in the frame's view, as a Tab the toolkit
  // takes brings its box into view.
  if (const QWidget* focus = QApplication::focusWidget()) platform::ui::ScrollIntoView(*focus);
  return true;
}

void AffidavitPage::TabThroughEveryEntry(bool next) {
  QWidget* focus = QApplication::focusWidget();
  // Without a focused widget there is nothing to start from, and the shortcut does nothing.
  if (!focus) return;
  // The plain key, so that the application's Tab rules (the option rule)
  // take it as they take Tab, the amount rule set aside.
  const QScopedValueRollback walking(everyEntry_, true);
  // Backward is sent as Backtab with Shift held, the way the toolkit receives Shift+Tab.
  QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, next ? Qt::NoModifier : Qt::ShiftModifier);
  QCoreApplication::sendEvent(focus, &tab);
}

// Only 0 or 1; StoredValue gives back any other written value.
int AffidavitPage::CheckValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

void AffidavitPage::SetCheckValue(QCheckBox* box, int value) {
  box->setCheckState(value != 0 ? Qt::Checked : Qt::Unchecked);
  // For example, 2 checks the box and keeps 2 in the property; 1 checks and 0 unchecks, and both
  // clear it.
  box->setProperty(kWrittenValue, value != 0 && value != 1 ? QVariant(value) : QVariant());
}

QString AffidavitPage::Text(const QString& array, int index) const {
  if (auto* field = qobject_cast<QLineEdit*>(Element(array, index))) return field->text();
  return {};
}

void AffidavitPage::SetText(const QString& array, int index, const QString& text) {
  if (auto* field = qobject_cast<QLineEdit*>(Element(array, index))) field->setText(text);
}

int AffidavitPage::Value(const QString& array, int index) const {
  QWidget* w = Element(array, index);
  if (auto* box = qobject_cast<QCheckBox*>(w)) return CheckValue(box);
  if (auto* option = qobject_cast<QRadioButton*>(w)) return option->isChecked() ? 1 : 0;
  return 0;
}

// The written value counts only while the box is still checked. A box loaded with 2 reads 2. After
// a click off and on it reads 1, because each click clears the property.
int AffidavitPage::StoredValue(const QString& array, int index) const {
  if (auto* box = qobject_cast<QCheckBox*>(Element(array, index))) {
    const QVariant written = box->property(kWrittenValue);
    if (written.isValid() && box->isChecked()) return written.toInt();
  }
  return Value(array, index);
}

void AffidavitPage::SetValue(const QString& array, int index, int value) {
  QWidget* w = Element(array, index);
  if (auto* box = qobject_cast<QCheckBox*>(w)) SetCheckValue(box, value);
  // A control that is neither check box nor option is left as it is.
  if (auto* option = qobject_cast<QRadioButton*>(w)) option->setChecked(value != 0);
}

void AffidavitPage::CheckWidth(QWidget* field, const QString& array, int index, int keyCode) {
  auto* box = qobject_cast<QLineEdit*>(field);
  const PageControl* design = design_.Find(array, index);
  // A control without a line edit or a design entry is not checked.
  if (!box || !design) return;
  const auto& font = program_.Case.AffidavitPages;
  // The text is measured in the case's affidavit face at the points of this array's width rule.
  // guard_ compares the result with the design width and decides the lock and the beep.
  const double width = MeasureEntry(box->text(), font.FDFontName, WidthRulePoints(WidthRuleFor(id_, array)));
  const WidthGuard::Result r = guard_.Check(width, design->width, keyCode);
  platform::ui::SetLockedByLength(*box, r.locked);
  if (r.beep) platform::ui::Beep();
}

void AffidavitPage::RecordFit(const shell::ScreenFactors& fitted) {
  // The current geometry and font size of every control become the full-size baseline, replacing
  // any earlier record.
  fitted_ = fitted;
  isFitted_ = true;
  fittedControls_.clear();
  for (QWidget* c : Controls()) {
    Fitted f;
    f.geometry = {platform::ui::Left(c), platform::ui::Top(c), platform::ui::Width(c), platform::ui::Height(c),
                  platform::ui::FontSize(c)};
    f.fontSize = platform::ui::FontSize(c);
    fittedControls_.insert(c, f);
  }
  SizeToSheet();
}

void AffidavitPage::ApplySheetScale(double scale, const std::optional<SheetFonts>& fonts) {
  // With nothing recorded, the current state is recorded under the page's own factors before any
  // scaling.
  if (!isFitted_) RecordFit(fitted_);
  for (QWidget* c : Controls()) {
    const auto it = fittedControls_.constFind(c);
    if (it == fittedControls_.constEnd()) continue;
    const ControlGeometry g = SheetGeometry(it->geometry, scale);
    platform::ui::Place(c, g.left, g.top, g.width, g.height);
    // Without fonts, or at scale 1.0, each control returns to its recorded size; otherwise note
    // labels take the note size and the rest the control size.
    if (fonts && scale != 1.0) {
      platform::ui::SetFontSize(c, IsNoteLabel(c->objectName()) ? fonts->note : fonts->control);
    } else {
      platform::ui::SetFontSize(c, it->fontSize);
    }
  }
  platform::ui::FitCaptionFonts(Controls());  // one size for all may be too large for a caption's cell
  SizeToSheet();
}

// Changes the control's width and its recorded full-size width, so later scaling keeps the new
// width. An unknown name does nothing.
void AffidavitPage::SetFullSizeWidth(const QString& array, int index, double twips) {
  QWidget* c = Element(array, index);
  if (!c) return;
  if (!isFitted_) RecordFit(fitted_);
  platform::ui::SetWidth(c, twips);
  const auto it = fittedControls_.find(c);
  if (it != fittedControls_.end()) it->geometry.width = twips;
}

void AffidavitPage::ApplyFont(const QString& face, std::optional<double> size, std::optional<double> noteSize,
                              bool fullSize) {
  if (!isFitted_) RecordFit(fitted_);
  for (QWidget* c : Controls()) {
    QFont font = c->font();
    font.setFamily(face);
    c->setFont(font);
    const bool note = IsNoteLabel(c->objectName());
    // Note labels take noteSize when it is given, otherwise size. With size 8 and no noteSize,
    // notes become 8 as well.
    std::optional<double> newSize = note && noteSize ? noteSize : size;
    if (!newSize) {
      // At full size a caption narrowed for an earlier face gets its size back.
      const auto it = fittedControls_.constFind(c);
      if (fullSize && it != fittedControls_.constEnd()) platform::ui::SetFontSize(c, it->fontSize);
      continue;
    }
    platform::ui::SetFontSize(c, *newSize);
    // Only at full size does the new size become the recorded baseline; in a reduced view the
    // baseline keeps the earlier size.
    if (fullSize) fittedControls_[c].fontSize = *newSize;
  }
  platform::ui::FitCaptionFonts(Controls());  // a wider face may not fit a caption's cell
}

void AffidavitPage::ButtonPlus1_Click() {
  // PageButtonTarget picks the page to show, and whether to set its left edge, from this page and
  // the form type in use.
  const PageSwitch s = PageButtonTarget(id_, program_.State.FinDecFormType);
  HideAllPages(program_);
  ShowPage(program_, s.shown, true, s.setsLeft);
}

void AffidavitPage::Command2_Click() { ButtonPlus1_Click(); }

void AffidavitPage::Quit_Click() { program_.QuitProgram(); }

void AffidavitPage::closeEvent(QCloseEvent* event) {
  event->ignore();  // a page never closes on its own
  // Once quitting has been confirmed, nothing more happens. Otherwise the close request goes to
  // QuitProgram.
  if (program_.State.QuitConfirmed == 1) return;
  program_.QuitProgram();
}

void AffidavitPage::ZoomIn_Click() {
  // Reduces only from "Large"; the state changes before the sheets are reduced.
  if (program_.State.FDZoomState != QLatin1String("Large")) return;
  program_.State.FDZoomState = QStringLiteral("Small");
  ReduceAffidavitSheets(program_, id_);
}

void AffidavitPage::ZoomOut_Click() {
  // Restores only from "Small", setting the state back to "Large" first.
  if (program_.State.FDZoomState != QLatin1String("Small")) return;
  program_.State.FDZoomState = QStringLiteral("Large");
  ZoomOutOK();
}

void AffidavitPage::ZoomOutOK() { RestoreAffidavitSheets(program_, id_); }

void AffidavitPage::ChangeFont_Click() {
  auto& vars = program_.Case.AffidavitPages;
  // Printer faces at 9 points only: no size, style or effect to choose.
  const auto choice = program_.Dialogs.ShowFontDialog(platform::FaceOnlyFontRequest(vars.FDFontName, 9));
  if (!choice) return;  // Cancel changes nothing
  // The printer takes the new face at 9 points, the only size the dialog offers.
  program_.Printer.SetFontSize(9);
  program_.Printer.SetFontName(choice->face);
  vars.FDFontName = choice->face;
  const bool reduced = program_.State.FDZoomState == QLatin1String("Small");
  const int mode = program_.State.FinDecFormType;
  const FontCommandSizes sizes = FontCommandSizesFor(id_, mode, reduced, program_.State.FDZoomFactor,
                                                     fitted_.ScaleFactorMin, vars.FDScreenFontSize);
  // When FontCommandSizesFor gives an affidavit size, it is stored in points, and the print size
  // is set back to 9.
  if (sizes.fdFontSize) {
    vars.FDFontSizePoints = *sizes.fdFontSize;
    vars.FDFontSize = 9;
  }
  const bool longPair = IsLongForm(id_);
  // Both pages of this page's form get the new face: Form12 and Form122 for the long form, Form121
  // and Form123 for the short form.
  for (PageId page : {longPair ? PageId::Form12 : PageId::Form121, longPair ? PageId::Form122 : PageId::Form123}) {
    if (AffidavitPage* p = Page(program_, page)) p->ApplyFont(choice->face, sizes.controlSize, sizes.noteSize, !reduced);
  }
}

// The menu handlers drop the commands' results; the commands show their own messages.
void AffidavitPage::SaveFinDec_Click() { SaveFinDecCommand(program_); }
void AffidavitPage::OpenFinDec_Click() { OpenFinDecCommand(program_); }
void AffidavitPage::PreviewFinDec_Click() { PreviewAffidavit(program_, id_, true); }
void AffidavitPage::ShortFinDec_Click() { PreviewAffidavit(program_, id_, false); }
void AffidavitPage::PrintBlankFA_Click() { PrintBlankShortForm(program_); }
void AffidavitPage::PrinterSetup_Click() { AffidavitPrinterSetup(program_); }

}  // namespace affidavit::ui
